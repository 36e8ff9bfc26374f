// The view page's own words, by the program's language codes.
const TEXTS = {
    en: { littlePlanet: 'Little planet opening', switchText: 'Switch text', thisScene: 'This scene', sister: 'Sister scene', loading: 'Loading...' },
    cn: { littlePlanet: '小行星开场', switchText: '切换文字', thisScene: '本场景', sister: '姊妹场景', loading: '加载中...' },
    jp: { littlePlanet: 'リトルプラネット表示', switchText: '切替テキスト', thisScene: 'このシーン', sister: '姉妹シーン', loading: '読み込み中...' },
};

export const textsOf = (code) => TEXTS[code] || TEXTS.en;
