// The layout package uses Object.hasOwn, which Chromium 87 does not have yet.
if (typeof Object.hasOwn !== 'function') {
    Object.defineProperty(Object, 'hasOwn', {
        value: (object, key) => Object.prototype.hasOwnProperty.call(object, key),
        configurable: true,
        writable: true,
    });
}
