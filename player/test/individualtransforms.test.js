import { test } from 'node:test';
import assert from 'node:assert/strict';

import {
    installIndividualTransforms,
    rotateToTransform,
    scaleToTransform,
    translateToTransform,
} from '../src/shims/individualtransforms.js';

test('values convert to the transform functions CSS applies for them', () => {
    const cases = [
        [translateToTransform, '10px', 'translate(10px)'],
        [translateToTransform, '10px 20px', 'translate(10px, 20px)'],
        [translateToTransform, '  12.5px   -3px 0px ', 'translate3d(12.5px, -3px, 0px)'],
        [translateToTransform, 'calc(50% + 2px) 4px', 'translate(calc(50% + 2px), 4px)'],
        [translateToTransform, 'none', ''],
        [translateToTransform, '', ''],
        [translateToTransform, '1px 2px 3px 4px', null],
        [rotateToTransform, '45deg', 'rotate(45deg)'],
        [rotateToTransform, '-0.5turn', 'rotate(-0.5turn)'],
        [rotateToTransform, '0', 'rotate(0)'],
        [rotateToTransform, 'x 30deg', 'rotateX(30deg)'],
        [rotateToTransform, '30deg Y', 'rotateY(30deg)'],
        [rotateToTransform, 'z 1rad', 'rotate(1rad)'],
        [rotateToTransform, '1 0 0 90deg', 'rotate3d(1, 0, 0, 90deg)'],
        [rotateToTransform, '90deg 0 1 0', 'rotate3d(0, 1, 0, 90deg)'],
        [rotateToTransform, 'none', ''],
        [rotateToTransform, '45', null],
        [rotateToTransform, 'x y', null],
        [rotateToTransform, '1 0 90deg', null],
        [scaleToTransform, '2', 'scale(2)'],
        [scaleToTransform, '1.5 0.5', 'scale(1.5, 0.5)'],
        [scaleToTransform, '50%', 'scale(0.5)'],
        [scaleToTransform, '1 2 3', 'scale3d(1, 2, 3)'],
        [scaleToTransform, 'none', ''],
        [scaleToTransform, '2px', null],
        [scaleToTransform, '1 1 1 1', null],
    ];
    for (const [convert, value, expected] of cases) {
        assert.equal(convert(value), expected, `${convert.name}('${value}')`);
    }
});

// A browser without the three properties: styles have a plain transform.
function oldBrowser() {
    class CSSStyleDeclaration {
        constructor() {
            this.transform = '';
        }
    }
    const win = { CSSStyleDeclaration, CSS: { supports: () => false } };
    assert.equal(installIndividualTransforms(win), true);
    return win;
}

test('the three properties compose the inline transform in CSS order', () => {
    const { CSSStyleDeclaration } = oldBrowser();
    const style = new CSSStyleDeclaration();

    // The viewer's markers: position, then scale, then rotation.
    style.translate = '120px 45px 0px';
    style.scale = '1.5';
    style.rotate = '30deg';
    assert.equal(style.transform, 'translate3d(120px, 45px, 0px) rotate(30deg) scale(1.5)');
    assert.equal(style.translate, '120px 45px 0px');
    assert.equal(style.rotate, '30deg');

    style.rotate = null; // a marker without rotation
    assert.equal(style.transform, 'translate3d(120px, 45px, 0px) scale(1.5)');
    assert.equal(style.rotate, '');

    style.scale = '2px'; // CSS ignores a value it cannot read
    assert.equal(style.scale, '1.5');
    assert.equal(style.transform, 'translate3d(120px, 45px, 0px) scale(1.5)');

    style.translate = 'none';
    style.scale = '';
    assert.equal(style.transform, '');
});

test('a transform the page sets itself is kept after the three', () => {
    const { CSSStyleDeclaration } = oldBrowser();
    const style = new CSSStyleDeclaration();
    style.transform = 'skewX(10deg)';
    style.translate = '1px 2px';
    assert.equal(style.transform, 'translate(1px, 2px) skewX(10deg)');
    style.translate = '3px 4px';
    assert.equal(style.transform, 'translate(3px, 4px) skewX(10deg)');

    style.transform = 'scaleX(-1)'; // the page changes its own transform
    style.rotate = '90deg';
    assert.equal(style.transform, 'translate(3px, 4px) rotate(90deg) scaleX(-1)');

    const other = new CSSStyleDeclaration();
    other.scale = '2';
    assert.equal(other.transform, 'scale(2)', 'each element keeps its own values');
    assert.equal(style.transform, 'translate(3px, 4px) rotate(90deg) scaleX(-1)');
});

test('a browser that has the properties is left alone', () => {
    class CSSStyleDeclaration {}
    const win = { CSSStyleDeclaration, CSS: { supports: (name, value) => name === 'translate' && value === '1px' } };
    assert.equal(installIndividualTransforms(win), false);
    assert.equal(Object.getOwnPropertyDescriptor(CSSStyleDeclaration.prototype, 'translate'), undefined);
});
