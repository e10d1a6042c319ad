/*
 * Plays fixed routes through the game, mostly by tapping set content coordinates, and checks with
 * the player's expectations that the right scene or overlay came up. The routes chain, each
 * starting where another ends: startLevel runs four of them in a row. A button that moves in the
 * game must have its point changed here too.
 */
#include "harness/routes.hpp"

#include "harness/inspect.hpp"
#include "services/save_data.hpp"

namespace flourfling {
namespace {

void tapAndWait(Player& player, Vec2 position) {
    player.tap(position);
    player.wait(fadeTime);
}

} // namespace

void unlockAllLevels(Platform& platform) {
    LevelTable levelD;
    // Levels count from 1, hence the inclusive bound.
    for (int level = 1; level <= levelCount; ++level) {
        levelD[level] = 1;
    }
    SaveData(platform.preferences()).set(key::levelD, levelD);
}

void reachMenu(Player& player) {
    player.wait(5000ms);
    player.tap({640, 160});
    player.expectScene(scene::menu);
}

void reachLevelSelect(Player& player) {
    player.tap({180, 620});
    tapAndWait(player, {240, 390});
    player.expectScene(scene::levelSelect_campaign);
}

void enterLevel(Player& player, int levelNumber) {
    // The number is padded to three digits, so level 7 looks for "level007Icon". The level must be
    // one whose icon these taps can bring into view, as nothing else ends the loop.
    const auto& icon = objectNamed(player.platform(), fmt::format("level{:03}Icon", levelNumber));
    while (!icon.isVisible()) {
        player.tap({1100, 620});
    }
    player.tap(icon.position());
    tapAndWait(player, {770, 510});
    player.expectScene(scene::campaignLevel(levelNumber));
    player.expectOverlay(scene::recipeOverlayCA);
}

void closeRecipeCard(Player& player) {
    // Closes the advert if there is one; the card itself ignores the key.
    player.back();
    // The recipe card must be the overlay by now, with its button on it. The button is found by
    // its picture, not by a set point.
    const auto onCard = objectsIn(player.platform().scenes().overlay()->view());
    const auto okButton = std::ranges::find_if(
        onCard, [](const DisplayObject* object) { return pictureOf(*object) == "assets/ok.png"; });
    player.tap((*okButton)->position());
    player.wait(introTime);
}

void startLevel(Player& player, int levelNumber) {
    reachMenu(player);
    reachLevelSelect(player);
    enterLevel(player, levelNumber);
    closeRecipeCard(player);
}

void enterTrial(Player& player, std::string_view sceneName) {
    // Only these three scenes are trials; at() throws for another name.
    const std::map<std::string_view, float> buttonY{
        {scene::TT_levelEasy, 200}, {scene::TT_levelNormal, 400}, {scene::TT_levelHard, 600}};
    player.tap({480, 620});
    tapAndWait(player, {640, buttonY.at(sceneName)});
    player.expectScene(sceneName);
}

void awaitJudge(Player& player) {
    player.wait(4500ms);
}

void leaveJudge(Player& player) {
    tapAndWait(player, {200, 665});
    player.expectScene(scene::levelSelect_campaign);
}

void restartLevel(Player& player) {
    tapAndWait(player, {490, 660});
    player.expectOverlay(scene::recipeOverlayCA);
}

Vec2 slingPoint(const Player& player) {
    // The letterbox offset moves the grip down: with an offset of 40 it is at (360, 420).
    return {360, 380 + player.platform().stage().screen.letterboxOffset()};
}

void shoot(Player& player, Vec2 pull) {
    const Vec2 grip = slingPoint(player);
    // The pull is relative to the grip: (-10, 0) from (360, 380) lets go at (350, 380).
    player.down(grip);
    player.move(grip + pull);
    player.up(grip + pull);
}

bool awaitNextItem(Player& player, GameTime limit) {
    Platform& platform = player.platform();
    const DisplayObject& item = objectNamed(platform, "item");
    const DisplayObject& game = objectNamed(platform, "game");
    return player.waitUntil(
        [&] {
            // An overlay means that the run has ended, and is asked for first so that the item is
            // not looked at then. Otherwise the item must be fully faded in and held by a static
            // body, and the view back to within one unit of its resting place.
            return platform.scenes().overlay() != nullptr ||
                   (item.isVisible() && item.alpha() == 1 &&
                    item.body().type() == BodyType::staticBody && game.position().x > -1);
        },
        limit);
}

void wasteShot(Player& player) {
    shoot(player, {-10, 0});
    awaitNextItem(player);
}

} // namespace flourfling
