// The switch between a scene and its sister pictures (the same place at
// another time, say): shown while a scene with sisters is on, it brings the
// chosen picture at the view shown.

export class SisterSwitch {
    constructor(page) {
        this.page = page;
        this.element = page.root.ownerDocument.createElement('div');
        this.element.className = 'zlv-sisters';
        this.element.hidden = true;
        page.root.appendChild(this.element);
        page.events.addEventListener('scene-shown', ({ detail }) => this.show(detail.scene));
    }

    show(scene) {
        const main = this.page.mainScene();
        const sisters = main && main.sisters;
        this.element.textContent = '';
        this.element.hidden = !sisters;
        // Panels near the top make room for the switch.
        this.page.body.toggleAttribute('data-sisters', !!sisters);
        if (!sisters) {
            return;
        }
        const doc = this.element.ownerDocument;
        if (sisters.label) {
            const label = doc.createElement('span');
            label.className = 'zlv-sisters-label';
            label.textContent = sisters.label;
            this.element.appendChild(label);
        }
        const choices = [{ id: main.id, name: sisters.normalName || main.name }, ...sisters.list];
        for (const choice of choices) {
            const button = doc.createElement('button');
            button.type = 'button';
            button.className = 'zlv-sister';
            button.textContent = choice.name || String(choice.id);
            button.setAttribute('data-scene', String(choice.id));
            button.classList.toggle('zlv-current', choice.id === scene.id);
            button.addEventListener('click', () => {
                if (this.page.scene.id !== choice.id) {
                    this.page.goToSister(choice.id);
                }
            });
            this.element.appendChild(button);
        }
    }
}

export function installSisterSwitch(page) {
    return new SisterSwitch(page);
}
