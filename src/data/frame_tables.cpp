/*
 * Maps the frames of three sprite sheets to rectangles of x, y, width and height in their
 * textures. Frames are found by their place in a table, so reordering rows changes what is drawn.
 */
#include "data/frame_tables.hpp"

#include <array>

namespace flourfling {
namespace {

// itemShape() lists its outlines in this same order, so a new item needs a row at the same place
// in both.
constexpr auto itemFrames = std::to_array<SpriteFrame>({
    {"bakingpowder.png", {228, 90, 48, 81}},
    {"berry.png", {84, 198, 43, 50}},
    {"butter.png", {145, 100, 81, 91}},
    {"cherry.png", {129, 198, 48, 42}},
    {"chocolate.png", {84, 100, 59, 96}},
    {"cream.png", {82, 2, 84, 96}},
    {"egg.png", {239, 2, 58, 74}},
    {"flour.png", {2, 2, 78, 113}},
    {"lemon.png", {278, 78, 44, 70}},
    {"milk.png", {2, 117, 80, 103}},
    {"sprinkles.png", {168, 2, 69, 86}},
    {"strawberry.png", {228, 173, 51, 77}},
});

// The first frame crops one pixel but keeps the 147 by 30 size of fill2.
constexpr auto fillFrames = std::to_array<SpriteFrame>({
    {.name = "fill1.png", .textureRect = {250, 2, 1, 1}, .spriteSourceSize = {147, 30}},
    {"fill2.png", {2, 312, 147, 30}},
    {"fill3.png", {2, 266, 183, 44}},
    {"fill4.png", {2, 196, 217, 68}},
    {"fill5.png", {2, 108, 235, 86}},
    {"fill6.png", {2, 2, 246, 104}},
});

constexpr auto jelloFrames = std::to_array<SpriteFrame>({
    {"jello1.png", {2, 115, 161, 36}},
    {"jello2.png", {2, 76, 161, 37}},
    {"jello3.png", {2, 271, 159, 39}},
    {"jello4.png", {2, 236, 160, 33}},
    {"jello5.png", {2, 196, 160, 38}},
    {"jello6.png", {2, 153, 160, 41}},
    {"jello7.png", {2, 39, 163, 35}},
    {"jello8.png", {2, 2, 163, 35}},
    {"jello9.png", {2, 115, 161, 36}},
});

} // namespace

// The extern declarations in the header give these constants external linkage; without that
// include they would be private to this translation unit.
constexpr SpriteSheet items_spriteData{"assets/items_spriteSheet.png", itemFrames};
constexpr SpriteSheet fill_spriteData{"assets/fill_spriteSheet.png", fillFrames};
constexpr SpriteSheet jello_spriteData{"assets/jello_spriteSheet.png", jelloFrames};

} // namespace flourfling
