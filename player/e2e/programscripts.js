// The script texts with which the program defines its callbacks in each
// page, and the calls it makes, as the program writes them: the pages must
// work with exactly these.

export const PIC_CALLBACKS = [
    'function movePositionCallback(obj) {QCefClient.invokeMethod("onSetPos", obj.id, obj.pan, obj.tilt);'
        + 'if(obj.indicator)QCefClient.invokeMethod("onIndicator", obj.id, obj.indicatorPos.pan, obj.indicatorPos.tilt, '
        + 'obj.indicatorPos.offsetX, obj.indicatorPos.offsetY);'
        + 'if(obj.type == "slideDoor" || obj.type == "pictureMap")QCefClient.invokeMethod("onGetPositionArr", obj.id, '
        + 'obj.positionArr[0], obj.positionArr[1], obj.positionArr[2], obj.positionArr[3], obj.positionArr[4], '
        + 'obj.positionArr[5], obj.positionArr[6], obj.positionArr[7]);}',
    'function unActiveAllHotSpotCallBack() {QCefClient.invokeMethod("onUnActiveAllHotSpot");}',
    'function changeFocusCallback(obj) {if(obj.area)QCefClient.invokeMethod("onChangeFocus", obj.id,'
        + 'obj.areaData.toString(), obj.index.toString(),obj.drawArray.toString(),obj.uv.toString());'
        + 'QCefClient.invokeMethod("onSetPos",  obj.id, obj.pan, obj.tilt);}',
];

// The initial-view page; the last one for a scene with two sister scenes.
export function angleCallbacks(sisterCount) {
    const names = Array.from({ length: sisterCount }, (_, i) => `obj.list[${i}].sceneName`).join(',');
    return [
        'function mouseCallback(obj){QCefClient.invokeMethod("onSceneAngle",obj.pan, obj.tilt, obj.fov);}',
        'function toggleLittlePlanetCallback(checked){QCefClient.invokeMethod("onLittlePlanetChecked",checked);}',
        'function changeSisterCallBack(obj){QCefClient.invokeMethod("onChangeSister",obj.listName, obj.normalName, '
            + `${sisterCount}, ${names});}`,
    ];
}

export const TARGET_CALLBACKS = [
    'function mouseCallback(obj){QCefClient.invokeMethod("onSceneAngle", obj.pan, obj.tilt, obj.fov);}',
];

export const MAP_CALLBACKS = [
    'function api_addMarkerCallback(params){QCefClient.invokeMethod("onAddMarkerChangeLoacl",params.id, params.lng, '
        + 'params.lat, params.angle);}',
    'function api_changeMapCenterCallback(lng,lat,zoom){QCefClient.invokeMethod("onChangeMapCenter",lng, lat, zoom);}',
    'function deleteMarkerCallback(id){QCefClient.invokeMethod("onDeleteScenePoint",id);}',
    'function hotUpdateCallback(params){QCefClient.invokeMethod("onHotUpdateCallback",params.id, params.angle, '
        + 'params.lng, params.lat);}',
    'function changeFocusCallback(params){QCefClient.invokeMethod("onClickedHotspot", params.lng, params.lat ,params.id);}',
];

export const LOGIC_CALLBACKS = [
    "function editCallback(obj) { if (obj.changeHot.type == 'changeScene')  QCefClient.invokeMethod('onEditCallback',"
        + ' obj.sceneId, obj.hotIndex, obj.changeHot.title, obj.changeHot.target.sceneId); else'
        + " QCefClient.invokeMethod('onEditCallback', obj.sceneId, obj.hotIndex, obj.changeHot.title); }",
    "function editEventCallback(obj) { QCefClient.invokeMethod('onEditEventCallback', obj.id); }",
    "function panoChangeCallback(obj, index) { QCefClient.invokeMethod('onPanoChangeCallback', index); }",
];

// The functions the program calls in each page.
export const PIC_FUNCTIONS = ['initScene', 'changeScene', 'changeFocus', 'setHotPic', 'changeDomHotToArea',
    'changeIndicator', 'changePicTitle', 'changeHotPic', 'addNewHotByDrag', 'addSlideDoorHotByDrag', 'changeSlidePic',
    'removeHot'];
export const ANGLE_FUNCTIONS = ['setLanguage', 'initScene', 'changeScene', 'showSceneSettings', 'changeTiltRange',
    'changePanRange'];
export const MAP_FUNCTIONS = ['setLanguage', 'addMarkerByArr', 'changeMapCenter', 'changeFocusById', 'createMarker',
    'createMarkerByGPS'];
export const LOGIC_FUNCTIONS = ['ajax', 'setPanoIndex'];

// The guide page: each callback hands the key point's six values over.
const guideCallback = (name, method, more = '') => `function ${name}(obj){QCefClient.invokeMethod("${method}", `
    + `obj.id, obj.title, obj.pos.pan, obj.pos.tilt, obj.pos.fov, obj.sceneId);${more}}`;
export const GUIDE_CALLBACKS = [
    guideCallback('movePositionCallback', 'onMovePosition'),
    guideCallback('addNewGuideCallback', 'onAddNewGuide', 'console.log(obj, "增加新导览点成功");'),
    guideCallback('changeFocusCallback', 'onChangeFocus'),
];
export const GUIDE_FUNCTIONS = ['changeScene', 'changeGuideArr', 'changeFocus', 'setLanguage'];
