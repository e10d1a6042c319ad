#pragma once

#include "platform/display/group.hpp"
#include "platform/input/touch.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace flourfling {

/// Follows one touch at a time and hands its events to the objects under it, from the top down.
class TouchRouter {
public:
    /// Only objects in `root` are touched from now on; with none, nothing is. A touch that began
    /// under another root is cancelled, and the rest of it ignored.
    void setRoot(Group* root);

    void deliver(TouchPhase phase, Vec2 position);

private:
    [[nodiscard]] std::vector<std::weak_ptr<DisplayObject>> targetsOf(Vec2 position) const;
    void cancel();

    std::weak_ptr<DisplayObject> root_;
    std::optional<Touch> touch_;
    std::weak_ptr<DisplayObject> focus_;
};

} // namespace flourfling
