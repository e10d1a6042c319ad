/*
 * Looks up the two captions once and leaves their texts empty, until `show` joins each caption to
 * its number.
 */
#include "timetrial/chalkboard.hpp"

#include "platform/display/image.hpp"
#include "services/look.hpp"

#include <fmt/core.h>

namespace flourfling {
namespace {

Text& addChalk(Group& view, float y, float size, float width) {
    return view.add<Text>(
        {1070, y}, "",
        TextStyle{
            .font = font::eraser, .size = size, .width = width, .alignment = Alignment::centre});
}

} // namespace

Chalkboard::Chalkboard(Group& view, const Screen& screen, const Localization& texts)
    : timeLabel_(texts.str("Time")), cakesLabel_(texts.str("Complete")),
      timeLeftTxt_(addChalk(view, screen.topOffset() + 128, 28, 140)),
      cakesTxt_(addChalk(view, screen.topOffset() + 205, 26, 230)) {
    // The texts are already in the view, made by the initializers above, so the board has to move
    // behind the first of them to lie under both.
    auto& board = view.add<Image>({1100, screen.topOffset()}, "assets/chalkboard.png");
    board.setAnchor(topCentre);
    board.setScale(1.3F);
    board.moveBehind(timeLeftTxt_);
}

void Chalkboard::show(std::chrono::seconds timeLeft, int cakesCompleted) {
    // Whole seconds, not minutes: 65 s reads 65.
    timeLeftTxt_.setText(fmt::format("  {}\n{}", timeLabel_, timeLeft.count()));
    cakesTxt_.setText(fmt::format("  {}\n{}", cakesLabel_, cakesCompleted));
}

} // namespace flourfling
