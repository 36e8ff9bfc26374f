// What the tour says to its visitor when a hotspot's media cannot be shown,
// in the tour's language (the page's html lang attribute).
import { inLanguage } from './localfiles.js';

const NOTICES = {
    en: {
        notPdf: 'This document is not a PDF file and is not shown.',
        documentFailed: 'The document could not be loaded.',
        albumFailed: 'The pictures of this album could not be loaded.',
        documentElsewhere: 'The document opens in a window of its own: ',
        openDocument: 'open the document',
    },
    zh: {
        notPdf: '此文档不是 PDF 文件，无法显示。',
        documentFailed: '文档无法加载。',
        albumFailed: '此相册的图片无法加载。',
        documentElsewhere: '文档在单独的窗口中打开：',
        openDocument: '打开文档',
    },
    ja: {
        notPdf: 'このドキュメントは PDF ファイルではないため、表示されません。',
        documentFailed: 'ドキュメントを読み込めませんでした。',
        albumFailed: 'このアルバムの写真を読み込めませんでした。',
        documentElsewhere: 'ドキュメントは別のウィンドウで開きます：',
        openDocument: 'ドキュメントを開く',
    },
};

export const tourNotices = (language) => inLanguage(NOTICES, language);
