/*
 * Reads a playtest script line by line, carries out each command on the player, and writes one
 * line in answer to each. Words takes a line apart, answer chooses what the player does, and
 * runScript puts the line's number before the message of an Error. Blank lines and comments get no
 * answer. The run ends at the first Error, at the end of the script, or once the game asks to
 * exit.
 */
#include "harness/script.hpp"

#include "harness/inspect.hpp"
#include "platform/core/error.hpp"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace flourfling {
namespace {

/// The words of one line.
class Words {
public:
    // Drops a comment from the first # on; without one, find gives npos and the whole line is
    // kept. A name or label can therefore not contain a #.
    explicit Words(const std::string& line) : input_(line.substr(0, line.find('#'))) {}

    /// Empty at the end of the line.
    std::string word() {
        std::string text;
        input_ >> text;
        return text;
    }

    /// All that is left, with its inner blanks.
    std::string rest(std::string_view what) {
        std::string text;
        // Skipping the blanks first makes a line with nothing more on it fail here, rather than
        // give an empty text.
        if (!std::getline(input_ >> std::ws, text)) {
            throw Error("{} is missing", what);
        }
        // Trims the end, including the \r of a Windows line ending. Inner blanks stay, so a
        // button's label may have several words.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    GameTime time() {
        constexpr double aYear = 3e10;
        double milliseconds = 0;
        // The bound, about 347 days, is checked before the conversion below, so that a huge number
        // is refused instead of going beyond what a duration can hold.
        if (!(input_ >> milliseconds) || milliseconds < 0 || milliseconds > aYear) {
            throw Error("expected a number of milliseconds");
        }
        end();
        return std::chrono::round<GameTime>(
            std::chrono::duration<double, std::milli>(milliseconds));
    }

    Vec2 point() {
        constexpr float furthest = 1e6;
        Vec2 at;
        if (!(input_ >> at.x >> at.y) || length(at) > furthest) {
            throw Error("expected a point: X Y");
        }
        end();
        return at;
    }

    // Called before the player acts, so "tap 1 2 3" is refused without touching the game.
    void end() {
        if (const std::string spare = word(); !spare.empty()) {
            throw Error("did not expect \"{}\"", spare);
        }
    }

private:
    std::istringstream input_;
};

void expect(Player& player, Words& words) {
    const std::string what = words.word();
    if (what == "scene") {
        player.expectScene(words.rest("the scene's name"));
    } else if (what == "overlay") {
        player.expectOverlay(words.rest("the overlay's name"));
    } else {
        throw Error(R"(expected "scene" or "overlay")");
    }
}

std::string answer(Player& player, const Screenshot& screenshot, const std::string& command,
                   Words& words) {
    // The commands that take a single point share one branch through this table of methods.
    const std::map<std::string, void (Player::*)(Vec2)> touches{{"down", &Player::down},
                                                                {"move", &Player::move},
                                                                {"up", &Player::up},
                                                                {"tap", &Player::tap}};

    if (const auto touch = touches.find(command); touch != touches.end()) {
        (player.*touch->second)(words.point());
    } else if (command == "wait") {
        player.wait(words.time());
    } else if (command == "back") {
        words.end();
        player.back();
    } else if (command == "press") {
        player.press(words.rest("the button's label"));
    } else if (command == "expect") {
        expect(player, words);
    } else if (command == "screenshot") {
        screenshot(words.rest("the file's name"));
    } else if (command == "state") {
        words.end();
        // Without an indent dump() writes no line breaks, which keeps the state to one line like
        // the other answers.
        return describeState(player.platform()).dump();
    } else {
        throw Error("there is no command \"{}\"", command);
    }
    return "{}";
}

} // namespace

void runScript(Player& player, const Screenshot& screenshot, std::istream& script,
               std::ostream& answers) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        Words words(line);
        if (const std::string command = words.word(); !command.empty()) {
            try {
                // Flushed after each command, so that a program that talks to this one through a
                // pipe can read the answer before it sends the next line.
                answers << answer(player, screenshot, command, words) << '\n' << std::flush;
            } catch (const Error& fault) {
                // Errors from parsing and from the player alike come through here and gain the
                // line's number; the lines after it are not run.
                throw Error("line {}: {}", lineNumber, fault.what());
            }
        }
        // Asked after blank lines too. What is left of the script is not read, and the exit does
        // not count as an error.
        if (player.platform().isExitRequested()) {
            logLine("The game exited at line {}", lineNumber);
            return;
        }
    }
}

void runScript(HeadlessGame& game, std::istream& script, std::ostream& answers) {
    runScript(
        game, [&](const std::filesystem::path& file) { game.screenshot(file); }, script, answers);
}

} // namespace flourfling
