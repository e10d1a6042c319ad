/*
 * Drives a headless game for the tests: launches it on the fixture's data folder, plays through
 * it, and reads back what is on show. Launching and playing act on the one game held by the
 * fixture, so a relaunch ends the old one. The reading methods share seen(), which decides what a
 * player could make out.
 */
#include "support/game_test.hpp"

#include "harness/script.hpp"
#include "platform/display/text.hpp"
#include "support/files.hpp"

#include <sstream>

namespace flourfling {

void GameTest::relaunch(PixelSize size) {
    // The old game has to close, and save, before the new one reads the same folder.
    game.reset();
    game = std::make_unique<HeadlessGame>(HeadlessOptions{size, dataFolder.path()});
}

void GameTest::replay(std::string_view name, std::string_view stopAt) {
    std::string text = readFile(sourceFile(fmt::format("tests/replays/{}.txt", name))).value();
    if (!stopAt.empty()) {
        // Ends the script before the line that holds stopAt: "a\nb\nc" with "b" leaves "a". The
        // text must occur, and not in the first line.
        text.resize(text.rfind('\n', text.find(stopAt)));
    }
    std::istringstream script(text);
    std::ostringstream answers;
    runScript(*game, script, answers);
    ASSERT_FALSE(platform().isExitRequested());
}

void GameTest::playLevel(int levelNumber) {
    unlockAllLevels(platform());
    startLevel(*game, levelNumber);
}

void GameTest::quit() {
    game->back();
    game->press("YES");
    game->wait(fadeTime);
}

void GameTest::throwFrom(Vec2 position, Vec2 velocity) {
    // The shot releases the item; its place and speed are then overwritten, so the aim given here
    // does not matter.
    shoot(*game, {-10, 0});
    item().setPosition(position);
    item().body().setLinearVelocity(velocity);
}

void GameTest::dropInBowl(DisplayObject& falling) {
    // 80 points above the bowl's limit, as y grows downwards, which also makes the 400 a fall.
    falling.setPosition(object("bowlLimit").position() - Vec2{0, 80});
    falling.body().setLinearVelocity({0, 400});
}

void GameTest::land() {
    shoot(*game, {-10, 0});
    dropInBowl(item());
    ASSERT_TRUE(awaitNextItem(*game));
}

DisplayObject& GameTest::object(std::string_view name) const {
    return objectNamed(platform(), name);
}

Sprite& GameTest::sprite(std::string_view name) const {
    // Throws std::bad_cast if the object is no sprite.
    return dynamic_cast<Sprite&>(object(name));
}

std::vector<std::string> GameTest::texts() const {
    std::vector<std::string> found;
    for (const DisplayObject* shown : seen()) {
        if (const auto* text = dynamic_cast<const Text*>(shown)) {
            found.push_back(text->text());
        }
    }
    return found;
}

std::vector<std::string> GameTest::pictures() const {
    std::vector<std::string> found;
    for (const DisplayObject* shown : seen()) {
        if (const std::filesystem::path path = pictureOf(*shown); !path.empty()) {
            found.push_back(path.stem());
        }
    }
    return found;
}

std::vector<std::string> GameTest::topScores() {
    game->wait(1s);
    game->tap({1080, 620});
    const std::vector<std::string> rows = texts();
    game->back();
    // The scores are the second, fourth, sixth and eighth text on the screen; at() throws if there
    // are fewer.
    return {rows.at(1), rows.at(3), rows.at(5), rows.at(7)};
}

std::vector<DisplayObject*> GameTest::seen() const {
    const SystemScreen* screen = platform().systemScreen();
    // An open system screen is read in place of the game beneath it.
    auto objects = screen != nullptr ? objectsIn(screen->view()) : shownObjects(platform());
    std::erase_if(objects, [](const DisplayObject* candidate) {
        return !candidate->isVisible() || candidate->alpha() <= 0.01F;
    });
    return objects;
}

} // namespace flourfling
