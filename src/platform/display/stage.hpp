#pragma once

#include "platform/core/random.hpp"
#include "platform/graphics/fonts.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/time/clock.hpp"

namespace flourfling {

/// What display objects are made from. Outlives them all.
struct Stage {
    Screen screen;
    Pictures pictures;
    Fonts fonts;
    Random random;
    Clock clock;
};

} // namespace flourfling
