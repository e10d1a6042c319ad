/*
 * Lets the player pick one of two characters, stores the choice and moves on to the level select.
 * The constructor builds the pictures once, while enter() attaches their touch handlers, which is
 * why the two images are kept as members.
 */
#include "frontend/char_select.hpp"

#include "platform/display/text.hpp"

namespace flourfling {

CharSelect::CharSelect(Services& services) : GameScene(services) {
    view().add<Image>(Screen::centre, "assets/background_selectchar.jpg");
    addBackButton({630, 600}, scene::menu);
    view().add<Text>(
        {645, 160}, services.texts().str("Select Your Character"),
        TextStyle{.font = font::eraser, .size = 26, .width = 210, .alignment = Alignment::centre});
    zhiImg_ = &view().add<Image>({240, 390}, "assets/selectzhi.png");
    lyonImg_ = &view().add<Image>({1050, 390}, "assets/selectlyon.png");
}

void CharSelect::enter() {
    // Coming back from the level select, this discards that scene, so the next visit builds it
    // from the current save data.
    services().scenes.purge(services().scenes.previousName());
    logLine("Entre mode select");
    zhiImg_->onTouch(scope(), TouchPhase::ended, [this] { onCharacterTouch(Character::zhi); });
    lyonImg_->onTouch(scope(), TouchPhase::ended, [this] { onCharacterTouch(Character::lyon); });
}

bool CharSelect::onKey() {
    services().scenes.goTo(scene::menu, fadeOptions);
    return true;
}

void CharSelect::exit() {
    logLine("Sali mode select");
}

void CharSelect::onCharacterTouch(Character character) {
    // Stored before the transition starts, so the next scene already finds the new choice.
    services().save.set(key::selectedChar, character);
    clickThroughTo(scene::levelSelect_campaign, fadeOptions);
}

} // namespace flourfling
