#pragma once

#include "platform/audio/audio.hpp"
#include "platform/display/emitter.hpp"
#include "platform/display/group.hpp"
#include "platform/platform.hpp"

namespace flourfling {

/// The bursts of batter with which a shot ends, and their sounds.
class Splashes {
public:
    Splashes(Platform& platform, Group& game, Scope& scope);

    void splat(Vec2 position) { showSplash(position, audio_splat_); }
    void plop(Vec2 position) { showSplash(position, audio_inside_); }

private:
    void showSplash(Vec2 position, const Sound& sound);

    Mixer& mixer_;
    Group& game_;
    Scope& scope_;
    EmitterParams emitterParams_;
    Sound audio_splat_;
    Sound audio_inside_;
};

} // namespace flourfling
