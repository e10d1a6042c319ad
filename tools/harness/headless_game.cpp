/*
 * Runs the game on a renderer that draws into memory, and steps the game and its mixer together so
 * that sound keeps pace with the game's clock.
 */
#include "harness/headless_game.hpp"

#include "game/shipped_files.hpp"

namespace flourfling {
namespace {

// The samples of one step over all speakers; this holds for a step of 1/den seconds.
constexpr std::size_t samplesPerStep = Mixer::sampleRate / Steps::period::den * Mixer::speakers;

} // namespace

HeadlessGame::Machine::Machine(const HeadlessOptions& options)
    : renderer(options.size),
      game(renderer,
           {options.resources, options.dataFolder ? claimFolder(*options.dataFolder) : nullptr,
            AudioOutput::none, options.seed}),
      sound(samplesPerStep) {}

void HeadlessGame::Machine::step() {
    game.platform().step();
    game.platform().audio().mixer().mix(sound);
}

std::unique_ptr<HeadlessGame::Machine> HeadlessGame::launch(const HeadlessOptions& options) {
    checkShippedFiles(options.resources);
    return std::make_unique<Machine>(options);
}

HeadlessGame::HeadlessGame(const HeadlessOptions& options) : HeadlessGame(launch(options)) {}

// A separate constructor, because the Player base needs the platform before machine_ can be set.
// The step keeps a plain pointer, which stays good after the move since the Machine itself does
// not change its address.
HeadlessGame::HeadlessGame(std::unique_ptr<Machine> machine)
    : Player(machine->game.platform(), [running = machine.get()] { running->step(); }),
      machine_(std::move(machine)) {}

void HeadlessGame::draw() {
    DrawList frame;
    platform().describeFrame(frame);
    machine_->renderer.draw(frame);
}

void HeadlessGame::screenshot(const std::filesystem::path& file) {
    draw();
    machine_->renderer.saveScreenshot(file);
}

} // namespace flourfling
