#pragma once

#include "platform/core/resources.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/stage.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

/// A burst of particles. Each draws its own value from every range.
struct EmitterParams {
    struct Range {
        float low = 0;
        float high = 0;
    };

    Picture texture;
    int particleCount = 0;
    /// Seconds.
    Range lifespan;
    /// Degrees clockwise from the right.
    Range angle;
    /// Points a second.
    Range speed;
    /// Points.
    Range size;
    /// How far to either side of the emitter a particle may start.
    float spread = 0;
    /// Points a second squared, downwards.
    float gravity = 0;

    /// Reads a particle file. Throws an Error that names the file, and the field if one is wrong.
    static EmitterParams load(const Resources& resources, Pictures& pictures,
                              std::string_view path);
};

/// The most that a particle file may ask for. A splash of this many particles at this size, all on
/// screen for as long as they live, still leaves a frame at 1280 × 720 on time on a machine with no
/// GPU, drawn in software or with OpenGL; `tools/benchmark` measures it.
inline constexpr int mostParticles = 100;
inline constexpr float largestParticle = 64;
/// Seconds. A level takes a splash away after two, so a longer life costs no more a frame.
inline constexpr float longestParticleLife = 10;

/// A particle file: a JSON object of EmitterParams' fields, a range being `[low, high]`, and the
/// name of its texture.
struct ParticleFile {
    std::string texture;
    /// All but the texture.
    EmitterParams params;

    /// Throws an Error that names the file and the first field that is missing or out of its
    /// range; a wild value would otherwise ask for a billion particles, or overflow an int.
    static ParticleFile parse(std::string_view path, std::string_view json);
};

/// Bursts when it is made; the particles fall and fade.
class Emitter : public DisplayObject {
public:
    Emitter(Stage& stage, const EmitterParams& params);

private:
    struct Particle {
        Vec2 start;
        Vec2 velocity;
        float lifespan;
        float size;
    };

    void drawSelf(DrawList& out, const Transform& transform, float alpha) const override;
    [[nodiscard]] std::optional<GameTime> nextChangeOfSelf() const override;

    const Clock& clock_;
    GameTime burstAt_;
    Picture texture_;
    float gravity_;
    std::vector<Particle> particles_;
};

} // namespace flourfling
