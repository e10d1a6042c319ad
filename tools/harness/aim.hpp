#pragma once

// Where a finger goes to touch an object, whatever the groups above it have done to it.

#include "platform/core/random.hpp"
#include "platform/display/group.hpp"
#include "platform/graphics/screen.hpp"

#include <vector>

namespace flourfling {

struct Aim {
    DisplayObject* object;
    /// In content coordinates, where the touch router would find the object.
    Vec2 point;
};

/// A random point on each object under `root` that a touch can reach, for those points that lie on
/// the screen. Hidden or wholly faded objects, those in such groups, and groups themselves, which
/// never take a touch, have none.
std::vector<Aim> aimsIn(const Group& root, const Screen& screen, Random& random);

} // namespace flourfling
