// The program and its pages talk through global functions: the program
// calls functions that the page defines, and the page calls back functions
// that the program defines in it (by running their definitions as scripts
// once the page has loaded; they forward to QCefClient.invokeMethod).

// Calls the program's callback of that name; a page opened without the
// program (or before it has defined its callbacks) only logs the call.
export function callProgram(name, ...args) {
    const callback = window[name];
    if (typeof callback !== 'function') {
        console.info(`${name} is not defined (yet): not reported`, args);
        return false;
    }
    try {
        callback(...args);
    } catch (error) {
        console.error(`${name} failed`, error);
    }
    return true;
}

// Makes the page's own functions callable by the program's script texts.
export function definePageFunctions(functions) {
    for (const [name, fn] of Object.entries(functions)) {
        window[name] = fn;
    }
}

// The program writes flags as "1"/"0", true/false or 1/0, depending on the call.
export function flagOf(value) {
    return value === true || value === 1 || value === '1' || value === 'true';
}

export function numberOf(value, fallback = 0) {
    const n = typeof value === 'number' ? value : Number.parseFloat(value);
    return Number.isFinite(n) ? n : fallback;
}
