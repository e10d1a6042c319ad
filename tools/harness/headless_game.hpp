#pragma once

#include "game/game.hpp"
#include "harness/player.hpp"

#include <filesystem>
#include <optional>

namespace flourfling {

struct HeadlessOptions {
    PixelSize size{1280, 720};
    /// With none, nothing is written to disk.
    std::optional<std::filesystem::path> dataFolder;
    std::uint32_t seed = 0;
    Resources resources = Resources::ofThisProgram(programName);
};

/// The game from its launch, with no window and no sound device, on a clock that moves only when
/// its player acts or waits.
class HeadlessGame : public Player {
public:
    explicit HeadlessGame(const HeadlessOptions& options = {});

    /// Draws the present frame into memory.
    void draw();
    void screenshot(const std::filesystem::path& file);

    /// What the speakers would have been given in the last step.
    [[nodiscard]] const Samples& lastSound() const { return machine_->sound; }

private:
    struct Machine {
        explicit Machine(const HeadlessOptions& options);
        void step();

        Renderer renderer;
        Game game;
        Samples sound;
    };

    /// As the game is launched, so that the tools refuse a damaged copy as it does.
    static std::unique_ptr<Machine> launch(const HeadlessOptions& options);
    explicit HeadlessGame(std::unique_ptr<Machine> machine);

    std::unique_ptr<Machine> machine_;
};

} // namespace flourfling
