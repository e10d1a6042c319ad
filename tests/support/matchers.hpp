/*
 * Lets tests compare points within a distance and check part of a thrown Error's message, and
 * prints a Vec2 as coordinates so that failures are readable.
 */
#pragma once

#include "platform/core/error.hpp"
#include "platform/core/geometry.hpp"

#include <gmock/gmock.h>

#include <ostream>

namespace flourfling {

inline std::ostream& operator<<(std::ostream& out, Vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P2(IsNear, expected, tolerance, "") {
    return length(arg - expected) <= static_cast<float>(tolerance);
}

inline auto throwsErrorWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

} // namespace flourfling
