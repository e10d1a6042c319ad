#pragma once

// The solid parts of the pictures, in points from each picture's centre.

#include "platform/physics/body.hpp"

#include <vector>

namespace flourfling {

/// The ingredient in this frame of the item sheet.
Polygon itemShape(int frame);

Polygon shelfShape();
Polygon cookieJarShape();
Polygon honeyShape();

/// The convex pieces of one body, with their material.
using Outline = std::vector<Fixture>;

/// The hanging frying pan.
Outline sarten_shape_quieto();
/// The spinning frying pan: the same shape, but far heavier.
Outline sarten_shape_gira();
/// The pot and the lower leaves.
Outline planta_shape();
Outline lamp_shape_quieto();
Outline longshelf_shape();

} // namespace flourfling
