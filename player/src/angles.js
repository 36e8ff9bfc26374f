// The angles of the program and the tour configuration against the
// viewer's: pan in degrees from the left edge of the panorama picture (0 to
// 360, its middle at 180), tilt in degrees upwards, the field of view in
// degrees; the viewer turns in radians around the picture's middle and zooms
// in levels 0 (widest) to 100.

// The viewer's field-of-view range; the editor's default view is 120 degrees.
export const MIN_FOV = 30;
export const MAX_FOV = 120;

const RAD = Math.PI / 180;

const clamp = (v, low, high) => Math.min(high, Math.max(low, v));

// Without -0.
export function roundTo(v, decimals) {
    const scale = 10 ** decimals;
    return Math.round(v * scale) / scale + 0;
}

// Two decimals of a degree are far below what a person can point at, and
// keep the reported numbers readable.
export const rounded = (v) => roundTo(v, 2);

// An angle in degrees turned into 0 to 360.
export const wrapDegrees = (a) => rounded(((a % 360) + 360) % 360);

export function yawOfPan(pan) {
    return (pan - 180) * RAD;
}

export function panOfYaw(yaw) {
    const pan = ((yaw / RAD + 180) % 360 + 360) % 360;
    return rounded(pan) === 360 ? 0 : rounded(pan);
}

export function pitchOfTilt(tilt) {
    return clamp(tilt, -90, 90) * RAD;
}

export function tiltOfPitch(pitch) {
    return rounded(clamp(pitch / RAD, -90, 90));
}

export function positionOf(pan, tilt) {
    return { yaw: yawOfPan(pan), pitch: pitchOfTilt(tilt) };
}

export function panTiltOf(position) {
    return { pan: panOfYaw(position.yaw), tilt: tiltOfPitch(position.pitch) };
}

// A field of view the viewer can show; none means the widest.
export const clampFov = (fov) => clamp(Number.isFinite(fov) ? fov : MAX_FOV, MIN_FOV, MAX_FOV);

export function zoomOfFov(fov) {
    const f = clampFov(fov);
    return ((MAX_FOV - f) / (MAX_FOV - MIN_FOV)) * 100;
}

export function fovOfZoom(zoom) {
    return rounded(MAX_FOV - (clamp(zoom, 0, 100) / 100) * (MAX_FOV - MIN_FOV));
}

// Where the editor's u, v of a point on the picture lie (fractions of the
// picture from its top-left corner).
export function uvOf(pan, tilt) {
    return { u: pan / 360, v: 1 - (tilt + 90) / 180 };
}

// The point on the unit sphere, in the viewer's world axes (y up, looking
// along -z at yaw 0).
export function vectorOf(pan, tilt) {
    const yaw = yawOfPan(pan);
    const pitch = pitchOfTilt(tilt);
    return {
        x: roundTo(Math.cos(pitch) * Math.sin(yaw), 5),
        y: roundTo(Math.sin(pitch), 5),
        z: roundTo(-Math.cos(pitch) * Math.cos(yaw), 5),
    };
}
