#include "platform/display/emitter.hpp"

#include "platform/core/error.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace flourfling {

EmitterParams EmitterParams::load(const Resources& resources, Pictures& pictures,
                                  std::string_view path) {
    try {
        const auto json = nlohmann::json::parse(resources.read(path));
        const auto range = [&](const char* key) {
            const auto [low, high] = json.at(key).get<std::pair<float, float>>();
            return Range{std::min(low, high), std::max(low, high)};
        };
        return {.texture = pictures.load(json.at("texture").get<std::string>()),
                .particleCount = json.at("particleCount"),
                .lifespan = range("lifespan"),
                .angle = range("angle"),
                .speed = range("speed"),
                .size = range("size"),
                .spread = std::abs(json.at("spread").get<float>()),
                .gravity = json.at("gravity")};
    } catch (const nlohmann::json::exception& fault) {
        throw Error("cannot read {}: {}", path, fault.what());
    }
}

Emitter::Emitter(Stage& stage, const EmitterParams& params)
    : clock_(stage.clock), burstAt_(clock_.now()), texture_(params.texture),
      gravity_(params.gravity) {
    const auto pick = [&](EmitterParams::Range range) {
        return stage.random.between(range.low, range.high);
    };
    for (int i = 0; i < params.particleCount; ++i) {
        const float angle = pick(params.angle);
        particles_.push_back({.start = {pick({-params.spread, params.spread}), 0},
                              .velocity = rotated({pick(params.speed), 0}, angle),
                              .lifespan = pick(params.lifespan),
                              .size = pick(params.size)});
    }
}

// A particle's place follows from its age alone, so the emitter needs no update step.
void Emitter::drawSelf(DrawList& out, const Transform& transform, float alpha) const {
    const float age = toSeconds(clock_.now() - burstAt_);
    const Vec2 fall{0, gravity_ * age * age / 2};
    for (const Particle& particle : particles_) {
        if (age < particle.lifespan) {
            const float spent = age / particle.lifespan;
            out.push_back(quad(texture_, transform, particle.start + particle.velocity * age + fall,
                               {particle.size, particle.size},
                               white.faded(alpha * (1 - spent * spent * spent))));
        }
    }
}

} // namespace flourfling
