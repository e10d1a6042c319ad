#pragma once

#include "platform/core/geometry.hpp"

namespace flourfling {

enum class TouchPhase {
    began,
    moved,
    ended,
    /// For the object with the focus: an alert, an overlay or another scene has come between, and
    /// it will not hear the touch end.
    cancelled,
};

/// A finger, or the mouse with its left button down. Positions are content coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;
};

enum class TouchResult {
    /// The event goes on to the objects beneath.
    pass,
    consume,
    /// Consumes the event and takes the focus: the touch's next event comes to this object alone,
    /// wherever the finger is. The focus lasts for as long as the object answers so.
    capture,
};

} // namespace flourfling
