/*
 * Finds shots that win or lose a level, or that complete a time trial, by playing a headless game,
 * and prints the recorded play as a script. The level and trial routines drive one player through
 * the screens and hand each winning shot to a shared step, which searches first and then plays the
 * result in the real game. Each search therefore starts from the state the previous shot left.
 * Errors thrown on the way end the run with a failure code.
 */
#include "campaign/level_definition.hpp"
#include "game/command_line.hpp"
#include "harness/headless_game.hpp"
#include "harness/inspect.hpp"
#include "harness/routes.hpp"
#include "platform/core/error.hpp"
#include "platform/display/sprite.hpp"
#include "platform/window.hpp"
#include "search.hpp"
#include "timetrial/trial_definition.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace flourfling;

namespace {

// The search tries its shots in child processes, so this game moves on only when the found aim is
// played at the end. The item must be a Sprite, as its frame gives its kind; otherwise the cast
// throws.
void score(Player& player, Goal goal) {
    const auto& item = dynamic_cast<const Sprite&>(objectNamed(player.platform(), "item"));
    const std::string_view what = goal == Goal::honeyInBowl
                                      ? "Honey"
                                      : traitsOf(static_cast<ItemKind>(item.frame())).displayKey;
    const std::optional<FoundAim> found = findAim(player, goal);
    if (!found) {
        throw Error("found no shot for {}", what);
    }
    player.note(fmt::format("{}: {} of {} nearly equal shots score too", what,
                            found->goodNeighbours, neighbourCount));
    play(player, found->aim, goal);
    awaitNextItem(player);
}

void playLevel(Player& player, int levelNumber, bool toWin) {
    unlockAllLevels(player.platform());
    player.note(fmt::format("{} level {}, which has to be unlocked", toWin ? "Wins" : "Loses",
                            levelNumber));
    startLevel(player, levelNumber);
    // Level numbers start at 1, so level 1 reads entry 0. The honey needs its own shot first,
    // because the loop below only aims for the item.
    if (toWin && levelDefinitions().at(static_cast<std::size_t>(levelNumber - 1)).needsHoney) {
        score(player, Goal::honeyInBowl);
    }
    // Shots are not counted here: the level is over once an overlay appears.
    while (player.platform().scenes().overlay() == nullptr) {
        if (toWin) {
            score(player, Goal::itemInBowl);
        } else {
            wasteShot(player);
        }
    }

    player.note("The verdict, and back to the menu");
    player.expectOverlay(toWin ? scene::endGameBakeWinOverlayCA : scene::endGameBakeLoseOverlayCA);
    awaitJudge(player);
    player.expectOverlay(toWin ? scene::endGameJudgeWinOverlayCA
                               : scene::endGameJudgeLoseOverlayCA);
    leaveJudge(player);
    player.back();
    player.wait(fadeTime);
}

void playTrial(Player& player, const TrialDefinition& trial) {
    player.note(fmt::format("Bakes one cake in {}", trial.sceneName));
    reachMenu(player);
    enterTrial(player, trial.sceneName);
    player.wait(introTime);
    // One scoring shot for each entry of nextItemRef: with 4 entries, shots runs 4, 3, 2, 1.
    for (std::size_t shots = trial.kitchen.nextItemRef.size(); shots > 0; --shots) {
        score(player, Goal::itemInBowl);
    }

    player.note("The clock runs out; back to the menu");
    player.waitUntil([&] { return player.platform().scenes().overlay() != nullptr; }, 300s);
    player.wait(1s);
    player.expectOverlay(trial.resultOverlay);
    player.tap({280, 625});
    player.expectScene(scene::TT_difficultySelect);
}

} // namespace

int main(int argc, char** argv) try {
    std::string size(defaultWindowSize);
    int levelNumber = 0;
    std::size_t trialNumber = 0;
    bool lose = false;

    CLI::App options("Searches for winning shots, and prints a playtest script that plays them. "
                     "Each script runs from the launch or the menu, and ends on the menu.",
                     "shot_finder");
    options.add_option("--size", size, "The screen's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(checkWindowSize, ""));
    CLI::App* what = options.add_option_group("What to play")->require_option(1);
    what->add_option("--level", levelNumber)->check(CLI::Range(1, levelCount));
    what->add_option("--trial", trialNumber, "From 1 for easy to 3 for hard")
        ->check(CLI::Range(1, 3));
    options.add_flag("--lose", lose, "Throw the level away");
    CLI11_PARSE(options, argc, argv);

    HeadlessGame game({.size = parseWindowSize(size)});
    game.startRecording();
    // The option group demands exactly one choice and --level accepts nothing below 1, so 0 means
    // that --trial was given.
    if (levelNumber != 0) {
        playLevel(game, levelNumber, !lose);
    } else {
        playTrial(game, trialDefinitions().at(trialNumber - 1));
    }
    // Both branches stop one step short of the menu, a trial on the difficulty selection.
    game.back();
    game.wait(fadeTime);
    game.expectScene(scene::menu);
    // Printed only after the menu is confirmed, so a search that throws prints no partial script.
    std::cout << game.script();
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    logLine("shot_finder: {}", fault.what());
    return EXIT_FAILURE;
}
