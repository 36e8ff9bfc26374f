// A tour with sister pictures, as the program's scene list and scene model
// write it (the scene's player entry with its "sisters", the group's scenes
// in "scenesArr"), on the pictures of the visitor tour (tools/testtour.js
// writeVisitorTour: scenes 1001 to 1005 in VISITOR_COLOURS):
//   1001 "Hall", outside every group, with the sister 1002 "Hall at dusk":
//        a scene outside a group has a tile of its own only as a head, so
//        the sister is written inside its head alone;
//   group 102 "Cellar": 1004 "Cellar" with the sister 1005 "Cellar at night"
//        and a text hotspot, and 1003 "Store": the group writes every scene
//        it holds, the sister too.

const ROOT_GROUP = 101;

const blocks = (id) => ({ fileBlockDir: `./Scene/${id}/1/`, sceneWidth: 1200, sceneHeight: 600, fileBlockWidth: 1024,
    fileBlockHeight: 512 });

function sceneEntry(id, name, group, extra = {}) {
    return {
        sceneId: id, sceneName: name, sceneFilePath: `./Scene/${id}/preview.jpg`, sceneType: '', sceneSpeed: 1,
        thumbnail: `./Scene/${id}/thumb.jpg`, miPan: 0, maPan: 360, miTilt: -90, maTilt: 90, initNotRotate: false,
        initPan: 180, initTilt: 0, initFov: 90, group, text: '', isLittlePlanetEffect: false,
        sceneBlockModel: blocks(id), ...extra, bgMusic: { audioFilePath: '', global: false },
    };
}

// The head's "sisters": the switch's label, the head's own name on it, and
// each sister's scene with its name on the switch.
function sistersOf(headId, headName, sisters) {
    return {
        listName: 'Sister Scene Switching', normalName: headName, sceneFilePath: `./Scene/${headId}/preview.jpg`,
        list: sisters.map(([id, name]) => ({
            scene: { sceneId: id, sceneName: name, sceneFilePath: `./Scene/${id}/preview.jpg`,
                thumbnail: `./Scene/${id}/thumb.jpg`, sceneType: '', sceneModel: 'Sphere', sceneBlockModel: blocks(id) },
            sceneName: name,
        })),
    };
}

export const SISTER_TOUR = {
    rootHead: 1001, rootSister: 1002, groupHead: 1004, groupSister: 1005, groupScene: 1003, groupHotspot: 21004,
};

export function sisterTourConfig() {
    const icon = { pic: './HotPoint/icon.png', active: './HotPoint/icon.png', normalWidth: 32, normalHeight: 32 };
    return {
        title: 'Sister tour',
        params: {
            scenesArr: [
                sceneEntry(1001, 'Hall', ROOT_GROUP, { sisters: sistersOf(1001, 'Hall', [[1002, 'Hall at dusk']]) }),
                sceneEntry(1004, 'Cellar', 102, {
                    sisters: sistersOf(1004, 'Cellar', [[1005, 'Cellar at night']]),
                    hots: [{ ...icon, id: SISTER_TOUR.groupHotspot, type: 'text', title: 'Wine rack', value: 'Old wine',
                        pan: 180, tilt: -10 }],
                }),
                sceneEntry(1005, 'Cellar at night', 102),
                sceneEntry(1003, 'Store', 102),
            ],
            groups: [{ groupId: 102, groupName: 'Cellar', isGlobalIntroduction: false, introduction: '' }],
        },
    };
}
