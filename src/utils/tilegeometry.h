#ifndef TILEGEOMETRY_H
#define TILEGEOMETRY_H

// The shape of a published panorama's tiles, shared by the tiler that cuts
// them and the scene's tile model that tells the player where they are. The
// player's own fallback for a tile model without sizes says the same.
namespace TileGeometry {

constexpr int kTileWidth = 1024;
constexpr int kTileHeight = 512;

// Level one, the level the player loads, is at most this wide (and half as
// high); each further level doubles it.
constexpr int kLevelWidth = 8192;
constexpr int kLevelHeight = kLevelWidth / 2;

// Narrower than two tiles, a panorama is kept whole as one picture.
constexpr int kWholePictureBelowWidth = 2 * kTileWidth;

} // namespace TileGeometry

#endif // TILEGEOMETRY_H
