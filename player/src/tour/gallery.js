// A picture album as a full-window gallery: arrows, keys, swipe and a close
// button come with the gallery itself. It needs each picture's size before
// it opens, so the pictures are loaded first; one that fails is left out.
import PhotoSwipe from 'photoswipe';
import 'photoswipe/style.css';

function pictureSize(url) {
    return new Promise((resolve) => {
        const picture = new Image();
        picture.onload = () => resolve({ src: url, width: picture.naturalWidth, height: picture.naturalHeight });
        picture.onerror = () => resolve(null);
        picture.src = url;
    });
}

// Opens the gallery on the pictures (addresses); resolves once it has
// opened and answers keys, with false when not one picture could be loaded.
// onClose runs when the visitor closes it.
export async function openGallery(urls, onClose) {
    const items = (await Promise.all(urls.map(pictureSize))).filter(Boolean);
    if (items.length === 0) {
        return false;
    }
    const gallery = new PhotoSwipe({ dataSource: items, index: 0, loop: true, mainClass: 'zlv-gallery' });
    gallery.on('destroy', onClose);
    const opened = new Promise((resolve) => gallery.on('openingAnimationEnd', () => resolve(true)));
    gallery.init();
    return opened;
}
