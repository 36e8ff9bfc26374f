// The initial-view page's controls over the panorama: the little-planet
// opening and the names of the scene's sister family. They show what the
// program last sent (showSceneSettings), which is the model's value
// whoever changed it, and report only what the user changes here.

import { callProgram } from '../bridge.js';
import { textsOf } from './texts.js';

function labelled(text, input) {
    const label = document.createElement('label');
    const caption = document.createElement('span');
    caption.textContent = text;
    label.append(caption, input);
    return label;
}

function textField(name) {
    const input = document.createElement('input');
    input.type = 'text';
    input.name = name;
    return input;
}

const textOf = (value) => (typeof value === 'string' ? value : '');

// { littlePlanet, sisters: null | { listName, normalName, names } } of the
// program's settings object.
export function readSettings(settings) {
    const given = settings && typeof settings === 'object' ? settings : {};
    const sisters = given.sisters && typeof given.sisters === 'object' ? given.sisters : null;
    return {
        littlePlanet: given.littlePlanet === true,
        sisters: sisters && {
            listName: textOf(sisters.listName),
            normalName: textOf(sisters.normalName),
            names: (Array.isArray(sisters.names) ? sisters.names : []).map(textOf),
        },
    };
}

export class ViewPanel {
    constructor(element) {
        this.element = element;
        this.texts = textsOf('en');
        this.settings = null;
        this.fields = null;
    }

    setLanguage(code) {
        this.texts = textsOf(code);
        if (this.settings) {
            this.build(this.settings);
        }
    }

    show(settings) {
        const shown = readSettings(settings);
        const sisterCount = shown.sisters ? shown.sisters.names.length : -1;
        if (!this.fields || this.fields.sisterCount !== sisterCount) {
            this.build(shown);
        } else {
            this.settings = shown;
            this.fill();
        }
    }

    build(settings) {
        this.settings = settings;
        this.element.textContent = '';
        const planet = document.createElement('input');
        planet.type = 'checkbox';
        planet.name = 'littlePlanet';
        planet.addEventListener('change', () => callProgram('toggleLittlePlanetCallback', planet.checked));
        this.element.append(labelled(this.texts.littlePlanet, planet));
        this.fields = { planet, texts: [], sisterCount: -1 };
        if (settings.sisters) {
            this.buildSisters(settings.sisters.names.length);
        }
        this.fill();
        this.element.hidden = false;
    }

    buildSisters(count) {
        const listName = textField('listName');
        const normalName = textField('normalName');
        const names = Array.from({ length: count }, (_, i) => textField(`sister${i}`));
        const texts = [listName, normalName, ...names];
        const report = (input) => {
            // A scene keeps a name and the switch a caption: a field left
            // blank shows the one kept again and reports nothing.
            if (input.value.trim() === '') {
                this.fill();
                return;
            }
            callProgram('changeSisterCallBack', {
                listName: listName.value,
                normalName: normalName.value,
                list: names.map((field) => ({ sceneName: field.value })),
            });
        };
        for (const input of texts) {
            input.addEventListener('change', () => report(input));
        }
        this.element.append(labelled(this.texts.switchText, listName), labelled(this.texts.thisScene, normalName),
            ...names.map((input, i) => labelled(`${this.texts.sister} ${i + 1}`, input)));
        this.fields.texts = texts;
        this.fields.sisterCount = count;
    }

    // Writes only what differs, so that a field keeps its caret when its
    // own report comes back.
    fill() {
        const { planet, texts } = this.fields;
        planet.checked = this.settings.littlePlanet;
        const sisters = this.settings.sisters;
        if (!sisters) {
            return;
        }
        const values = [sisters.listName, sisters.normalName, ...sisters.names];
        texts.forEach((input, i) => {
            if (input.value !== values[i]) {
                input.value = values[i];
            }
        });
    }
}
