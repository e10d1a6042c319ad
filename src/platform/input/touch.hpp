#pragma once

#include "platform/core/geometry.hpp"

namespace flourfling {

enum class TouchPhase {
    began,
    moved,
    ended,
    /// The last word to an object that heard of a touch but will not hear it end: it ended
    /// elsewhere, or an alert, an overlay or another scene came between.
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
