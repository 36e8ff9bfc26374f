// The layout package uses Object.hasOwn and structuredClone, which Chromium
// 87 does not have yet. It clones only plain data (its layer orders), which
// a JSON round trip copies exactly.
if (typeof Object.hasOwn !== 'function') {
    Object.defineProperty(Object, 'hasOwn', {
        value: (object, key) => Object.prototype.hasOwnProperty.call(object, key),
        configurable: true,
        writable: true,
    });
}
if (typeof window.structuredClone !== 'function') {
    window.structuredClone = (value) => (value === undefined ? undefined : JSON.parse(JSON.stringify(value)));
}
