// The viewer draws from a loop that asks for every animation frame for as
// long as it lives, also while nothing moves: the browser then composes the
// page on every frame, which with software rendering keeps several cores
// busy in an editor that only sits there. Here the viewer's loop runs only
// while there is something to draw or to move, and sleeps otherwise.
//
// It wakes when the viewer is asked to draw (needsUpdate, which every turn,
// zoom, resize, texture and marker change calls), when continuous drawing
// is asked for (videos), and when a movement starts (keys, wheel, inertia).
// It keeps running while a movement goes on or slows down.

const STOP = 0;

const isMoving = (dynamic) => dynamic.mode !== STOP || dynamic.currentSpeed !== 0;

// The single movements of the viewer: zoom, roll and the two of position.
function dynamicsOf(viewer) {
    const { zoom, roll, position } = viewer.dynamics;
    return [zoom, roll, ...Object.values(position.dynamics)];
}

export function renderOnDemand(viewer) {
    const engine = viewer.renderer.renderer;
    const dynamics = dynamicsOf(viewer);
    let loop = null;
    let request = 0;

    const busy = () => viewer.state.needsUpdate || viewer.state.continuousUpdateCount > 0
        || dynamics.some(isMoving);

    const onFrame = (time) => {
        request = 0;
        if (!loop) {
            return;
        }
        loop(time);
        if (busy()) {
            schedule();
        } else {
            // The first frame after a sleep must not count the sleep as
            // time a movement went on.
            viewer.renderer.timestamp = null;
        }
    };

    function schedule() {
        if (loop && !request) {
            request = window.requestAnimationFrame(onFrame);
        }
    }

    engine.setAnimationLoop = (callback) => {
        loop = callback;
        if (loop) {
            schedule();
        } else if (request) {
            window.cancelAnimationFrame(request);
            request = 0;
        }
    };

    const needsUpdate = viewer.needsUpdate.bind(viewer);
    viewer.needsUpdate = () => {
        needsUpdate();
        schedule();
    };
    const needsContinuousUpdate = viewer.needsContinuousUpdate.bind(viewer);
    viewer.needsContinuousUpdate = (enabled) => {
        needsContinuousUpdate(enabled);
        schedule();
    };
    for (const dynamic of dynamics) {
        for (const start of ['goto', 'roll']) {
            const original = dynamic[start].bind(dynamic);
            dynamic[start] = (...args) => {
                original(...args);
                schedule();
            };
        }
    }
}
