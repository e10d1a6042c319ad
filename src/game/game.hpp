#pragma once

#include "services/services.hpp"

#include <string_view>

namespace flourfling {

inline constexpr std::string_view programName = "flourfling";
inline constexpr std::string_view defaultWindowSize = "1280x720";

/// The whole game, wired together and showing its first scene. The window and the tools drive it
/// in the same way, through platform().
class Game {
public:
    /// Throws an Error that names the file if something that the game ships with is amiss.
    Game(Renderer& renderer, const Environment& environment);

    [[nodiscard]] Platform& platform() { return platform_; }

private:
    void addFrontEnd();
    void addLevels();

    template <typename SceneType, typename... Args>
    void add(std::string_view name, Args... args);

    Settings settings_;
    Platform platform_;
    Services services_;
};

} // namespace flourfling
