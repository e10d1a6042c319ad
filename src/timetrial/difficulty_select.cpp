/*
 * Offers the three trials and a way back to the menu, with the song running while the player
 * chooses and paused when a trial starts.
 */
#include "timetrial/difficulty_select.hpp"

namespace flourfling {

DifficultySelect::DifficultySelect(Services& services) : GameScene(services) {
    view().add<Image>(Screen::centre, "assets/screenNoChalk.jpg");
    view().add<Image>({640, 390}, "assets/endSquare.png");
    addBackButton({180, 150}, scene::menu);
    addTrialButton(200, "assets/buttons/TT_easy.png", scene::TT_levelEasy);
    addTrialButton(400, "assets/buttons/TT_normal.png", scene::TT_levelNormal);
    addTrialButton(600, "assets/buttons/TT_hard.png", scene::TT_levelHard);
}

void DifficultySelect::enter() {
    services().sfx.resumeMainSong();
    services().scenes.purge(services().scenes.previousName());
}

bool DifficultySelect::onKey() {
    services().scenes.goTo(scene::menu, fadeOptions);
    return true;
}

// The callback keeps `trial` as a view, not a copy, so the name must outlive the button; the
// constructor passes names from `scene`.
void DifficultySelect::addTrialButton(float y, std::string_view image, std::string_view trial) {
    view().add<Button>({Screen::centre.x, y}, ButtonLook{image}, [this, trial] {
        services().sfx.pauseMainSong();
        services().scenes.goTo(trial, fadeOptions);
    });
}

} // namespace flourfling
