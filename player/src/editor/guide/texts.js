// The guide page's own words, by the program's language codes.
const TEXTS = {
    en: { record: 'Record key point', keyPoint: 'Key point', noScene: 'No scene is shown' },
    cn: { record: '记录导览点', keyPoint: '导览点', noScene: '没有显示场景' },
    jp: { record: 'キーポイントを記録', keyPoint: 'キーポイント', noScene: 'シーンが表示されていません' },
};

export const textsOf = (code) => TEXTS[code] || TEXTS.en;
