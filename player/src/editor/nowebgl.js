// Without WebGL the editor pages cannot draw the panorama: they say so in
// the program's language, which the program puts in the page's address
// ("lang", its codes cn, en and jp), as the viewer gives up before the
// program could tell the page anything else. The words are the tour's
// (tour/nowebgl.js) where they say the same.

const MESSAGES = {
    en: 'The panorama cannot be shown, as WebGL is not available in this browser.',
    cn: '无法显示全景图，因为此浏览器不能使用 WebGL。',
    jp: 'このブラウザーでは WebGL が使えないため、パノラマを表示できません。',
};

// The program's language code in the address of the page, or null.
export function pageLanguageCode(search = window.location.search) {
    return new URLSearchParams(search).get('lang');
}

export const noWebGLMessage = (code) => MESSAGES[code] || MESSAGES.en;

// The viewer's option that puts the message in the page's language.
export const noWebGLLang = (search) => ({ webglError: noWebGLMessage(pageLanguageCode(search)) });
