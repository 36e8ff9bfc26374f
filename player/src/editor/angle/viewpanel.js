// The initial-view page's controls over the panorama: the little-planet
// opening and the names of the scene's sister scenes.

import { callProgram } from '../bridge.js';
import { textsOf } from './texts.js';

function labelled(text, input) {
    const label = document.createElement('label');
    const caption = document.createElement('span');
    caption.textContent = text;
    label.append(caption, input);
    return label;
}

function textField(name, value) {
    const input = document.createElement('input');
    input.type = 'text';
    input.name = name;
    input.value = value;
    return input;
}

export class ViewPanel {
    constructor(element) {
        this.element = element;
        this.texts = textsOf('en');
        this.scene = null;
    }

    setLanguage(code) {
        this.texts = textsOf(code);
        if (this.scene) {
            this.show(this.scene);
        }
    }

    show(scene) {
        this.scene = scene;
        this.element.textContent = '';
        const planet = document.createElement('input');
        planet.type = 'checkbox';
        planet.name = 'littlePlanet';
        planet.checked = scene.littlePlanet;
        planet.addEventListener('change', () => callProgram('toggleLittlePlanetCallback', planet.checked));
        this.element.append(labelled(this.texts.littlePlanet, planet));
        if (scene.sisters) {
            this.showSisters(scene.sisters);
        }
        this.element.hidden = false;
    }

    showSisters(sisters) {
        const listName = textField('listName', sisters.listName);
        const normalName = textField('normalName', sisters.normalName);
        const names = sisters.names.map((name, i) => textField(`sister${i}`, name));
        const report = () => callProgram('changeSisterCallBack', {
            listName: listName.value,
            normalName: normalName.value,
            list: names.map((input) => ({ sceneName: input.value })),
        });
        for (const input of [listName, normalName, ...names]) {
            input.addEventListener('change', report);
        }
        this.element.append(labelled(this.texts.switchText, listName), labelled(this.texts.thisScene, normalName),
            ...names.map((input, i) => labelled(`${this.texts.sister} ${i + 1}`, input)));
    }
}
