// Scenes as the program sends them to its pages (the player JSON of the
// editing mode, styled text), with the test panorama as their picture.

// pictureUrl: the address of the test panorama.
export function lobbyScene(pictureUrl, overrides = {}) {
    return {
        sceneId: 1001,
        sceneName: 'Lobby',
        sceneFilePath: pictureUrl,
        sceneType: 0,
        sceneSpeed: 1,
        thumbnail: pictureUrl,
        miPan: 0,
        maPan: 360,
        miTilt: -90,
        maTilt: 90,
        initNotRotate: false,
        initPan: 180,
        initTilt: 0,
        initFov: 120,
        group: 101,
        text: '',
        isLittlePlanetEffect: false,
        hots: [
            {
                id: 10001, type: 'changeScene', title: 'To the hall <b>',
                pic: '../HotPoint/static/change_1_normal.png', active: '../HotPoint/static/change_1_active.png',
                pan: 150, tilt: 10, dynamic: false, normalWidth: 66, normalHeight: 66, width: 100, height: 100,
                fov: 90, noPic: false, area: false, indicator: false,
                target: { sceneId: 1002, pan: 180, tilt: 0, fov: 120, littlePlanet: false },
            },
            {
                id: 10002, type: 'pic', title: 'Window',
                pic: '../HotPoint/dynamic/common_1_normal.png', active: '../HotPoint/dynamic/common_1_active.png',
                pan: 215, tilt: 0, dynamic: true, normalWidth: 66, normalHeight: 66, width: 100, height: 100,
                fov: 90, noPic: false, area: true,
                areaData: [205, 10, 225, 10, 225, -10, 205, -10], index: [0, 1, 2, 0, 2, 3],
                drawArray: [0, 0, 0], uv: [0, 0], indicator: false,
            },
            {
                id: 10003, type: 'slideDoor', title: 'Door',
                pic: '../HotPoint/static/slidingdoor_1_normal.png', active: '../HotPoint/static/slidingdoor_1_active.png',
                pan: 180, tilt: -20, cyclic: false,
                positionArr: [170, -12, 190, -12, 190, -28, 170, -28],
                data: [{ src: '../HotPoint/static/slidingdoor_1_active.png' }],
            },
            {
                id: 10004, type: 'text', title: 'Note', value: 'A text', NoAlert: false,
                pic: '../HotPoint/static/change_1_normal.png', active: '../HotPoint/static/change_1_active.png',
                pan: 160, tilt: -5, dynamic: false, normalWidth: 66, noPic: false, area: false,
                indicator: true, indicatorPos: { pan: 165, tilt: 5, offsetX: 20, offsetY: -40 },
            },
        ],
        ...overrides,
    };
}

export const hallScene = (pictureUrl) => lobbyScene(pictureUrl, {
    sceneId: 1002, sceneName: 'Hall', initPan: 90, hots: [{
        id: 10010, type: 'custom', title: 'Link', pic: '../HotPoint/static/change_1_normal.png',
        active: '../HotPoint/static/change_1_active.png', pan: 90, tilt: 0, dynamic: false,
        normalWidth: 66, area: false, indicator: false, isUrl: true, url_target: false, value: 'https://example.org',
    }],
});

// The program pastes the styled JSON text into its call.
export const styled = (value) => JSON.stringify(value, null, 3);

// A scene with two sister scenes, turned to pan 90 at first.
export function sisterScene(pictureUrl) {
    const sister = (id, name) => ({
        scene: {
            sceneId: id, sceneName: name, sceneFilePath: pictureUrl, thumbnail: pictureUrl, sceneType: 0,
            sceneModel: 'Sphere',
            sceneBlockModel: { fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 2048, sceneHeight: 1024,
                fileBlockWidth: 1024, fileBlockHeight: 512 },
        },
        sceneName: name,
    });
    const scene = lobbyScene(pictureUrl, {
        initPan: 90,
        sisters: { listName: 'Floors', normalName: 'Ground', sceneFilePath: pictureUrl,
            list: [sister(1003, 'First'), sister(1004, 'Second')] },
    });
    delete scene.hots;
    return scene;
}
