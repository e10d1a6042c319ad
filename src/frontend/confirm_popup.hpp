#pragma once

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "services/localization.hpp"

#include <vector>

namespace flourfling {

/// The level select's "Do you want to play the level?", with the level's best score.
class ConfirmPopup {
public:
    /// Starts closed, in front of all that `view` holds so far.
    ConfirmPopup(Group& view, const Lifetime& owner, Localization texts, Action onConfirmOk);

    void open(int levelNumber, int topScore);
    void close() { setShown(false); }

private:
    void setShown(bool isShown);

    Localization texts_;
    std::vector<DisplayObject*> parts_;
    Text* levelText_;
};

} // namespace flourfling
