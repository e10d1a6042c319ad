#pragma once

#include "level/item.hpp"

#include <vector>

namespace flourfling {

/// The trail of the last flight, which stays as an aid to the next aim.
class GuideDots {
public:
    GuideDots(World& world, Scope& scope, const Item& item, Pictures& pictures);

    /// Replaces the old trail by that of the item just launched.
    void startTrail();

private:
    void addGuideDot();

    World& world_;
    Scope& scope_;
    const Item& item_;
    Picture dot_;
    std::vector<Image*> guideDots_;
    Subscription drawTimer_;
};

} // namespace flourfling
