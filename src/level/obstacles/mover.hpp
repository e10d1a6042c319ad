#pragma once

#include "level/obstacles/kinds.hpp"
#include "level/obstacles/obstacle.hpp"

#include <vector>

namespace flourfling {

/// The one driver of all that slides: from the start of play, leg after leg until the run ends.
/// A leg under way is always finished.
class Mover : public Obstacle {
public:
    Mover(const ObstacleSite& site, DisplayObject& lead, Travel travel);

    void enterObstacle() override;
    void armObstacle() override { canMove_ = true; }
    void carry(DisplayObject& rider) override;

private:
    struct Rider {
        std::weak_ptr<DisplayObject> object;
        Vec2 start;
    };

    void updateShelfMotion();

    Scope& scope_;
    const LevelState& state_;
    /// From where the lead was built to the far end.
    Vec2 way_;
    GameTime legTime_;
    std::vector<Rider> riders_;
    bool canMove_ = false;
    bool isNextLegOutward_ = true;
};

} // namespace flourfling
