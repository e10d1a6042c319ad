/*
 * Supplies the collision outlines of items and scenery as plain point lists, built anew at each
 * call. Simple things are one polygon; the bigger bodies are several polygons that madeOf() joins
 * with one material. Y grows downward, so the top of the lamp's cord is at -280 and its shade ends
 * near 276.
 */
#include "data/outlines.hpp"

namespace flourfling {
namespace {

// Every piece gets the same material. A body with, say, one bouncier part could not be built
// through this helper.
Outline madeOf(Material material, std::initializer_list<Polygon> shapes) {
    Outline outline;
    for (const Polygon& shape : shapes) {
        outline.push_back({shape, material});
    }
    return outline;
}

// The three pieces are the handle, the middle and the lower edge. Neighbours repeat the corners
// they share, such as (-69, 1.5) and (31.5, 97), so moving one copy alone opens a gap or an
// overlap. At equal area, density 50 instead of 2 makes the pan 25 times as heavy.
Outline fryingPan(float density) {
    return madeOf(
        {.bounce = 0.5F, .friction = 0, .density = density},
        {{{-8, -99.5F}, {-10.5F, -24}, {-27, -24.5F}, {-29, -102.5F}, {-21.5F, -125}},
         {{58, 58.5F}, {31.5F, 97}, {-69, 1.5F}, {-27, -24.5F}, {-10.5F, -24}, {46, -2.5F}},
         {{-69, 1.5F}, {31.5F, 97}, {-16.5F, 113}, {-61, 91.5F}, {-84, 49.5F}}});
}

} // namespace

// The order must match the frames of the item sheet, since the position in this list is the only
// link between a picture and its outline.
Polygon itemShape(int frame) {
    const std::vector<Polygon> itemShapes{
        // bakingpowder
        {{19.13F, -35.45F}, {19.2F, 34.44F}, {-19, 34.03F}, {-20.2F, -35.96F}},
        // berry
        {{-15.26F, 4.7F}, {-18.02F, -20.45F}, {15.87F, -21}, {16.64F, 3.91F}, {-3.2F, 23.35F}},
        // butter
        {{14.66F, -42.55F},
         {27.53F, -4.95F},
         {29.62F, 42.04F},
         {-2.95F, 43.3F},
         {-30.03F, 6.74F},
         {-28.34F, -41.18F}},
        // cherry
        {{-15.5F, -16}, {18, -17}, {22, 1}, {11, 19}, {-11, 18}, {-23.5F, 2}},
        // chocolate
        {{-25.47F, -31.73F}, {21.75F, -45.28F}, {28, 27}, {-27.27F, 46.04F}},
        // cream
        {{-24.66F, 44.12F},
         {-38.2F, -33.69F},
         {1.18F, -46.85F},
         {40.12F, -33.81F},
         {28.25F, 43.43F}},
        // egg
        {{7, 34.5F},
         {-8, 34.5F},
         {-20, 28.5F},
         {-27.5F, -14},
         {-19, -28.5F},
         {17, -30.5F},
         {28.5F, -3},
         {25.5F, 18}},
        // flour
        {{-34.28F, 49.52F},
         {-37.2F, -12.04F},
         {-23.77F, -53.33F},
         {26.66F, -52.56F},
         {35.96F, -15.57F},
         {34.48F, 52.77F}},
        // lemon
        {{21.95F, -1.72F}, {1.26F, 32.77F}, {-21.04F, 0.26F}, {-0.78F, -33.81F}},
        // milk
        {{-36.74F, -11.02F},
         {-14.85F, -48.55F},
         {25.29F, -42.16F},
         {36.6F, -16.87F},
         {36.72F, 33.25F},
         {10.53F, 49.33F},
         {-36.14F, 42.31F}},
        // sprinkles
        {{-26.54F, 37.45F}, {-25.43F, -36.39F}, {27.41F, -36.84F}, {28.72F, 38.67F}},
        // strawberry
        {{-23.31F, 1.15F}, {-11.64F, -26.85F}, {15.16F, -26.5F}, {23.68F, 6.18F}, {0.68F, 36.58F}},
    };
    // Frames count from 1: frame 3 reads index 2, the butter. Frame 0 wraps to a huge index, so
    // at() throws std::out_of_range for it, as it does for frame 13.
    return itemShapes.at(static_cast<std::size_t>(frame - 1));
}

Polygon shelfShape() {
    // A trapezoid, 287 points wide along the top and 194.5 along the bottom.
    return {{-144, -71.5F}, {143, -71.5F}, {93.5F, 36}, {-101, 35.5F}};
}

Polygon cookieJarShape() {
    return {{-43.2F, -73.59F}, {41.8F, -73.89F}, {44.99F, 74.5F}, {-47.29F, 74.58F}};
}

Polygon honeyShape() {
    return {{-16.68F, 46.77F}, {-28, 21},    {-7.14F, -46.94F},
            {7.14F, -46.69F},  {27, 20.45F}, {17.17F, 46.67F}};
}

Outline sarten_shape_quieto() {
    return fryingPan(2);
}

Outline sarten_shape_gira() {
    return fryingPan(50);
}

Outline planta_shape() {
    // These two corners are the edge that both pieces share. The pieces list them in opposite
    // order, which keeps both polygons winding the same way.
    constexpr Vec2 shoulder{12.5209426879883F, -21.8900451660156F};
    constexpr Vec2 rim{48.2670135498047F, 6.53665161132812F};
    return madeOf({.bounce = 0, .friction = 0, .density = 2},
                  {{{-58.3350791931152F, 8.52617645263672F},
                    {-48.120418548584F, -10.6832427978516F},
                    {-30.6780090332031F, -21.5183258056641F},
                    {-8.29057312011719F, -24.2617797851562F},
                    shoulder,
                    rim,
                    {35.1675415039062F, 108.259162425995F},
                    {-47.9712028503418F, 108.214659690857F}},
                   {rim, shoulder, {33.7460784912109F, -12.5392684936523F}}});
}

Outline lamp_shape_quieto() {
    // The cord is a sliver of a triangle about 440 points long. A four-cornered piece joins its
    // lower end to the right side of the shade, and the named corners keep the three pieces in
    // contact.
    constexpr Vec2 cordTop{-2.80180358886719F, -280};
    constexpr Vec2 cordLeft{-4.38288116455078F, 160.788284301758F};
    constexpr Vec2 cordRight{-0.5F, 160.914413452148F};
    constexpr Vec2 shadeTop{-13.2882919311523F, 174.941436767578F};
    constexpr Vec2 shadeLeft{-116.891892433167F, 275.648651123047F};
    constexpr Vec2 shadeRight{116.198196411133F, 276.306304931641F};
    return madeOf({.bounce = 0, .friction = 0, .density = 3},
                  {{shadeTop, shadeRight, shadeLeft},
                   {shadeTop, cordLeft, cordRight, shadeRight},
                   {cordLeft, cordTop, cordRight}});
}

Outline longshelf_shape() {
    // The middle piece shares an edge with each of the other two, so their common corners have to
    // be changed together.
    return madeOf({.bounce = 0, .friction = 0, .density = 2},
                  {{{-229.5F, -26.5F}, {-200.5F, 7.5F}, {-213.5F, 25.5F}},
                   {{-200.5F, 7.5F}, {-229.5F, -26.5F}, {284.5F, -48.5F}, {220, 9}},
                   {{-280, -49}, {284.5F, -48.5F}, {-229.5F, -26.5F}}});
}

} // namespace flourfling
