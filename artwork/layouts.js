// Writes the drawings of the skin page's galleries and prints their manifest:
// the player's five UI layouts and six menu styles, as each device shows
// them. The drawings follow what the player does in each layout and style.
//
//   node layouts.js <folder for the drawings> > layouts.manifest
'use strict';
const fs = require('fs');
const path = require('path');

const outFolder = process.argv[2];
if (!outFolder) {
    console.error('usage: node layouts.js <folder for the drawings>');
    process.exit(2);
}
fs.mkdirSync(outFolder, { recursive: true });

// Drawing size (the hover preview) and gallery tile size of each device.
const devices = {
    pc: { w: 800, h: 450, tile: '290x190', layoutFolder: 'pc', menuFolder: 'PC' },
    phone: { w: 307, h: 450, tile: '100x179', layoutFolder: 'phone', menuFolder: 'Phone' },
    pad: { w: 600, h: 450, tile: '254x190', layoutFolder: 'pad', menuFolder: 'Pad' },
};

function panorama(w, h) {
    return `<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
<stop offset="0" stop-color="#4f7fb3"/><stop offset="0.75" stop-color="#b7d0e6"/></linearGradient></defs>
<rect width="${w}" height="${h}" fill="url(#sky)"/>
<path d="M0 ${h * 0.62} C${w * 0.2} ${h * 0.5} ${w * 0.35} ${h * 0.6} ${w * 0.55} ${h * 0.52} C${w * 0.75} ${h * 0.45} ${w * 0.85} ${h * 0.58} ${w} ${h * 0.5} L${w} ${h} L0 ${h} Z" fill="#6f8f6a"/>
<path d="M0 ${h * 0.78} C${w * 0.25} ${h * 0.68} ${w * 0.5} ${h * 0.8} ${w * 0.7} ${h * 0.72} C${w * 0.85} ${h * 0.66} ${w * 0.95} ${h * 0.74} ${w} ${h * 0.7} L${w} ${h} L0 ${h} Z" fill="#4f6d4c"/>`;
}

const button = (x, y, r, selected = false) =>
    `<circle cx="${x}" cy="${y}" r="${r}" fill="${selected ? '#1c6bd0' : '#000000'}" fill-opacity="${selected ? 1 : 0.55}" stroke="#ffffff" stroke-opacity="0.6" stroke-width="${r / 8}"/>`;
const thumb = (x, y, w, h, selected = false) =>
    `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${h / 8}" fill="#e8eaed" fill-opacity="0.85" stroke="${selected ? '#1c6bd0' : '#ffffff'}" stroke-width="${selected ? h / 10 : h / 20}"/>`;

function rowOfButtons(cx, cy, count, r, gap, vertical = false) {
    let out = '';
    const span = count * 2 * r + (count - 1) * gap;
    for (let i = 0; i < count; ++i) {
        const offset = -span / 2 + r + i * (2 * r + gap);
        out += vertical ? button(cx, cy + offset, r, i === 1) : button(cx + offset, cy, r, i === 1);
    }
    return out;
}
function stripOfThumbs(cx, cy, count, tw, th, gap) {
    let out = '';
    const span = count * tw + (count - 1) * gap;
    for (let i = 0; i < count; ++i)
        out += thumb(cx - span / 2 + i * (tw + gap), cy - th / 2, tw, th, i === 2);
    return out;
}

function layout(id, d) {
    const { w, h } = d;
    const small = w < 400;
    const r = small ? 11 : 14;
    const gap = small ? 6 : 10;
    const buttons = small ? 5 : 8;
    const thumbs = small ? 3 : w < 700 ? 5 : 7;
    const tw = small ? 70 : 84;
    const th = small ? 42 : 50;
    let body = panorama(w, h);
    switch (id) {
    case 0: // buttons along the bottom, the scene strip above them
        body += stripOfThumbs(w / 2, h - 3 * r - th / 2 - 18, thumbs, tw, th, gap);
        body += rowOfButtons(w / 2, h - r - 10, buttons, r, gap);
        break;
    case 1: // buttons down the left side, the strip along the bottom
        body += rowOfButtons(r + 14, h / 2 - 30, Math.min(buttons, 6), r, gap, true);
        body += stripOfThumbs(w / 2, h - th / 2 - 12, thumbs, tw, th, gap);
        break;
    case 2: // buttons down the right side, the strip along the bottom
        body += rowOfButtons(w - r - 14, h / 2 - 30, Math.min(buttons, 6), r, gap, true);
        body += stripOfThumbs(w / 2, h - th / 2 - 12, thumbs, tw, th, gap);
        break;
    case 3: // the strip along the top, buttons along the bottom
        body += stripOfThumbs(w / 2, th / 2 + 12, thumbs, tw, th, gap);
        body += rowOfButtons(w / 2, h - r - 10, buttons, r, gap);
        break;
    default: // a few buttons in the lower right corner, the strip folded away
        body += rowOfButtons(w - (small ? 3 : 4) * (2 * r + gap) / 2 - 12, h - r - 12, small ? 3 : 4, r, gap);
        body += button(r + 14, h - r - 12, r);
        break;
    }
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}">${body}</svg>`;
}

const entries = {
    cn: ['首页', '关于我们', '联系我们', '官网'],
    en: ['Home', 'About us', 'Contact', 'Web site'],
    jp: ['ホーム', '会社概要', 'お問い合わせ', '公式サイト'],
};
const font = 'font-family="Noto Sans CJK SC, DejaVu Sans, sans-serif"';

function menu(id, d, language) {
    const { w, h } = d;
    const small = w < 400;
    const fs = small ? 13 : 16;
    const names = entries[language];
    let body = panorama(w, h);
    const item = (x, y, text, width, anchor = 'start') =>
        `<text x="${x}" y="${y}" ${font} font-size="${fs}" fill="#ffffff" text-anchor="${anchor}">${text}</text>`;
    switch (id) {
    case 0: { // a list that drops from the menu button in the upper left
        body += button(24, 24, 14, true);
        const lw = small ? 120 : 160;
        body += `<rect x="10" y="46" width="${lw}" height="${names.length * 34 + 10}" rx="8" fill="#15171b" fill-opacity="0.85"/>`;
        names.forEach((n, i) => { body += item(24, 74 + i * 34, n); });
        break;
    }
    case 1: { // a bar of entries along the top
        body += `<rect width="${w}" height="${small ? 34 : 40}" fill="#15171b" fill-opacity="0.8"/>`;
        const shown = small ? names.slice(0, 2) : names;
        shown.forEach((n, i) => { body += item(14 + i * (small ? 60 : 120), small ? 22 : 26, n); });
        break;
    }
    case 2: { // a drawer from the left edge
        const dw = small ? w * 0.6 : w * 0.28;
        body += `<rect width="${w}" height="${h}" fill="#000000" fill-opacity="0.35"/>`;
        body += `<rect width="${dw}" height="${h}" fill="#1c1f24" fill-opacity="0.95"/>`;
        names.forEach((n, i) => {
            body += item(18, 60 + i * 44, n);
            body += `<rect x="14" y="${72 + i * 44}" width="${dw - 28}" height="1" fill="#3a4048"/>`;
        });
        break;
    }
    case 3: { // a grid of tiles in the middle
        const cols = small ? 2 : 4;
        const tw = small ? 100 : 140;
        const th = small ? 60 : 80;
        const x0 = (w - cols * tw - (cols - 1) * 12) / 2;
        body += `<rect width="${w}" height="${h}" fill="#000000" fill-opacity="0.45"/>`;
        names.forEach((n, i) => {
            const x = x0 + (i % cols) * (tw + 12);
            const y = h / 2 - th + Math.floor(i / cols) * (th + 12) - (small ? 20 : 0);
            body += `<rect x="${x}" y="${y}" width="${tw}" height="${th}" rx="10" fill="#24282e" fill-opacity="0.95" stroke="#5aa2ff" stroke-width="${i === 0 ? 2 : 0}"/>`;
            body += item(x + tw / 2, y + th / 2 + fs / 3, n, tw, 'middle');
        });
        break;
    }
    case 4: { // floating pills in the upper right
        names.forEach((n, i) => {
            const pw = small ? 80 : 110;
            const x = w - pw - 12;
            const y = 14 + i * (small ? 30 : 38);
            body += `<rect x="${x}" y="${y}" width="${pw}" height="${small ? 24 : 30}" rx="${small ? 12 : 15}" fill="#ffffff" fill-opacity="0.9"/>`;
            body += `<text x="${x + pw / 2}" y="${y + (small ? 17 : 21)}" ${font} font-size="${fs}" fill="#15171b" text-anchor="middle">${n}</text>`;
        });
        break;
    }
    default: { // a sheet rising from the bottom edge
        const sh = names.length * 36 + 30;
        body += `<rect x="0" y="${h - sh}" width="${w}" height="${sh}" rx="14" fill="#1c1f24" fill-opacity="0.95"/>`;
        body += `<rect x="${w / 2 - 20}" y="${h - sh + 8}" width="40" height="4" rx="2" fill="#959ca6"/>`;
        names.forEach((n, i) => { body += item(w / 2, h - sh + 46 + i * 36, n, w, 'middle'); });
        break;
    }
    }
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}">${body}</svg>`;
}

const out = ['# Generated by layouts.js: the skin page\'s layout and menu-style galleries.'];
for (const [name, d] of Object.entries(devices)) {
    for (let id = 0; id <= 4; ++id) {
        const file = path.join(outFolder, `layout-${name}-${id}.svg`);
        fs.writeFileSync(file, layout(id, d));
        out.push(`skin/image/UILayout/${d.layoutFolder}/Layout0${id}.gif ${file} ${d.tile}`);
        out.push(`skin/image/UILayout/${d.layoutFolder}/Layout0${id}_Preview.png ${file} ${d.w}x${d.h} - scales=1`);
    }
    for (const language of Object.keys(entries)) {
        for (let id = 0; id <= 5; ++id) {
            const file = path.join(outFolder, `menu-${name}-${language}-${id}.svg`);
            fs.writeFileSync(file, menu(id, d, language));
            const tile = name === 'phone' ? '100x179' : '254x190';
            out.push(`skin/image/MenuStyle/${d.menuFolder}/${language}/MenuStyle0${id}.jpg ${file} ${tile}`);
        }
    }
}
console.log(out.join('\n'));
