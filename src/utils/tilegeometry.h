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

// At most three levels: a wider panorama is not cut.
constexpr int kMaxLevels = 3;
constexpr int kMaxWidth = kLevelWidth << (kMaxLevels - 1);

// The levels a panorama of this width is cut into: one up to kLevelWidth,
// one more for each doubling; 0 when it is too wide to cut.
constexpr int levelCount(int width)
{
    if (width <= 0 || width > kMaxWidth)
        return 0;
    int levels = 1;
    while (width > (kLevelWidth << (levels - 1)))
        ++levels;
    return levels;
}

// The width of a level below the top, which is the panorama scaled to it
// (and half as high); the top level keeps the panorama's own size.
constexpr int scaledLevelWidth(int level)
{
    return kLevelWidth << (level - 1);
}

} // namespace TileGeometry

#endif // TILEGEOMETRY_H
