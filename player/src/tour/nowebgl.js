// A browser without WebGL cannot draw the panorama: the tour says so once,
// in its own language, and what the visitor can do about it.

import { inLanguage } from './localfiles.js';

export class NoWebGLError extends Error {
    constructor() {
        super('WebGL is not available');
        this.name = 'NoWebGLError';
    }
}

const ADVICE = {
    en: 'This browser cannot show the tour, as WebGL is not available in it. '
        + 'Turn on hardware acceleration in the browser\'s settings, or open the tour in another browser.',
    zh: '此浏览器无法显示全景漫游，因为它不能使用 WebGL。请在浏览器设置中打开硬件加速，或换用其他浏览器打开漫游。',
    ja: 'このブラウザーでは WebGL が使えないため、ツアーを表示できません。'
        + 'ブラウザーの設定でハードウェア アクセラレーションを有効にするか、別のブラウザーでツアーを開いてください。',
};

export const noWebGLAdvice = (language) => inLanguage(ADVICE, language);
