/*
 * Loads the particle settings and both sounds once, then gives each splash an emitter of its own
 * in the `game` group, which a timer removes after two seconds.
 */
#include "level/splashes.hpp"

namespace flourfling {
namespace {

constexpr GameTime splashLife = 2000ms;

} // namespace

Splashes::Splashes(Platform& platform, Group& game, Scope& scope)
    : mixer_(platform.audio().mixer()), game_(game), scope_(scope),
      emitterParams_(EmitterParams::load(platform.resources(), platform.stage().pictures,
                                         "particle_texture.json")),
      audio_splat_(platform.audio().load("audio/splat.wav")),
      audio_inside_(platform.audio().load("audio/inside.wav")) {}

void Splashes::showSplash(Vec2 position, const Sound& sound) {
    auto& emitter = game_.add<Emitter>(position, emitterParams_);
    emitter.setName("splash");
    // The callback keeps a reference, so the emitter must stay in the group until then.
    scope_.after(splashLife, [&emitter] { emitter.remove(); });
    mixer_.play(sound);
}

} // namespace flourfling
