#pragma once

#include "level/item.hpp"
#include "level/level_rules.hpp"

namespace flourfling {

/// Slides the world sideways, and zooms out the further right it looks. It first shows the bowl,
/// then travels to the fork, and from then on follows the item or the player's pan.
class Camera {
public:
    Camera(World& world, Scope& scope, const Item& item, const LevelRules& rules,
           float cameraStartOffset);

    void startCameraIntro();
    [[nodiscard]] bool isIntroDone() const { return camera_ == nullptr; }

    /// Once a frame.
    void follow();

    TouchResult onBackgroundPan(const Touch& touch);

private:
    struct Lens {
        float furthestX;
        float zoomPerPoint;
    };

    static constexpr Lens introLens{-1200, 0.0004F};
    static constexpr Lens playLens{-1000, 0.00035F};

    void easeTowards(const DisplayObject& subject, Lens lens);
    void slideTo(float x, Lens lens);

    World& world_;
    Scope& scope_;
    const Item& item_;
    const LevelRules& rules_;
    /// The unseen point that the intro follows; gone once the intro is over.
    Rectangle* camera_;
    bool isPanning_ = false;
};

} // namespace flourfling
