// The side panel of the relationship map: the chosen scene (or the arrow
// between two scenes) with its switches, each with its title and target
// editable and a button that opens it in the scene editor.

function element(name, className, text) {
    const e = document.createElement(name);
    if (className) {
        e.className = className;
    }
    if (text !== undefined) {
        e.textContent = text;
    }
    return e;
}

export class SwitchPanel {
    constructor(container, { onApply, onEdit, onScene }) {
        this.container = container;
        this.onApply = onApply;
        this.onEdit = onEdit;
        this.onScene = onScene;
    }

    clear(texts) {
        this.container.textContent = '';
        this.container.appendChild(element('p', 'zlv-hint', texts.hint));
    }

    showScene(graph, scene, incoming, texts) {
        this.container.textContent = '';
        this.container.appendChild(element('h2', 'zlv-panel-title', scene.name));
        this.container.appendChild(element('h3', '', texts.switchesOut));
        this.addSwitches(graph, scene.switches, texts);
        this.container.appendChild(element('h3', '', texts.switchesIn));
        if (incoming.length === 0) {
            this.container.appendChild(element('p', 'zlv-none', texts.none));
        }
        for (const sw of incoming) {
            const from = graph.byId.get(sw.sceneId);
            const link = element('button', 'zlv-link', `${from ? from.name : sw.sceneId} — ${sw.title}`);
            link.type = 'button';
            link.addEventListener('click', () => this.onScene(sw.sceneId));
            this.container.appendChild(link);
        }
    }

    showLink(graph, from, to, texts) {
        this.container.textContent = '';
        this.container.appendChild(element('h2', 'zlv-panel-title', from.name));
        this.container.appendChild(element('h3', '', `${texts.between} ${to.name}`));
        this.addSwitches(graph, from.switches.filter((sw) => sw.targetId === to.id), texts);
    }

    addSwitches(graph, switches, texts) {
        if (switches.length === 0) {
            this.container.appendChild(element('p', 'zlv-none', texts.none));
            return;
        }
        // Every scene of the tour as a target, made once and copied into
        // each switch's list: a large tour has thousands.
        const targets = document.createDocumentFragment();
        for (const scene of graph.scenes) {
            const option = element('option', '', scene.name || String(scene.id));
            option.value = String(scene.id);
            targets.appendChild(option);
        }
        for (const sw of switches) {
            this.container.appendChild(this.switchForm(graph, sw, targets, texts));
        }
    }

    switchForm(graph, sw, targets, texts) {
        const form = element('form', 'zlv-switch');
        form.setAttribute('data-hotspot-id', sw.id);
        const titleLabel = element('label', '', texts.title);
        const title = element('input');
        title.name = 'title';
        title.value = sw.title;
        titleLabel.appendChild(title);
        const targetLabel = element('label', '', texts.target);
        const target = element('select');
        target.name = 'target';
        if (sw.targetId === null || !graph.byId.has(sw.targetId)) {
            const none = element('option', '', texts.noTarget);
            none.value = '';
            target.appendChild(none);
        }
        target.appendChild(targets.cloneNode(true));
        const looping = sw.targetId === sw.sceneId;
        // The switch's own scene is offered only to show where one stored so leads.
        if (!looping) {
            const own = [...target.options].find((option) => option.value === String(sw.sceneId));
            if (own) {
                own.remove();
            }
        }
        target.value = sw.targetId !== null && graph.byId.has(sw.targetId) ? String(sw.targetId) : '';
        targetLabel.appendChild(target);
        const buttons = element('div', 'zlv-buttons');
        const apply = element('button', 'zlv-apply', texts.apply);
        apply.type = 'submit';
        const edit = element('button', 'zlv-edit', texts.edit);
        edit.type = 'button';
        edit.addEventListener('click', () => this.onEdit(sw));
        buttons.append(apply, edit);
        form.append(titleLabel, targetLabel);
        if (looping) {
            form.classList.add('zlv-self-switch');
            form.appendChild(element('p', 'zlv-problem-note', texts.selfSwitch));
        }
        form.append(buttons);
        form.addEventListener('submit', (event) => {
            event.preventDefault();
            const chosen = target.value === '' ? null : Number(target.value);
            this.onApply(sw, title.value, chosen);
        });
        return form;
    }
}
