// Adds a classic script to the page; settles when it has run or failed.
// A script tag works from the disk (file://) as well as over HTTP, where a
// module import or a fetch would not.
export function loadScript(doc, url) {
    return new Promise((resolve, reject) => {
        const script = doc.createElement('script');
        script.src = url;
        script.onload = resolve;
        script.onerror = () => reject(new Error(`${url} could not be loaded`));
        doc.head.appendChild(script);
    });
}
