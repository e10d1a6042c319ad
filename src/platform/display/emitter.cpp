/*
 * Reads particle files into checked parameters and draws bursts from them. ParticleFile::parse()
 * checks the fields, EmitterParams::load() adds the texture, and the Emitter's constructor then
 * draws random values for each particle once. After that the particles stay as they are: each
 * frame works out place and fade from the burst's age on the stage's clock, which must outlive the
 * emitter.
 */
#include "platform/display/emitter.hpp"

#include "platform/core/error.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace flourfling {
namespace {

/// The values that a field may take: generous for any splash, safe for any arithmetic, and for
/// those that decide how much is drawn, a frame on time.
struct Bounds {
    double low;
    double high;
};

constexpr Bounds particleCountBounds{0, mostParticles};
// A lifespan of 0 is allowed: such a particle is never younger than its lifespan, so it is not
// drawn and nothing is divided by 0.
constexpr Bounds lifespanBounds{0, longestParticleLife};
constexpr Bounds angleBounds{-360, 360};
constexpr Bounds speedBounds{0, 10'000};
constexpr Bounds sizeBounds{0, largestParticle};
// Negative values are let in because parse() drops the sign.
constexpr Bounds spreadBounds{-1000, 1000};
constexpr Bounds gravityBounds{-10'000, 10'000};

// Fetches one field at a time and throws an Error with the path and the key when it does not fit.
// It keeps a view and a reference, so the path and the parsed JSON must outlive it.
class FieldReader {
public:
    FieldReader(std::string_view path, const nlohmann::json& json) : path_(path), json_(json) {}

    /// Checked as a double, since converting an out-of-range one to an int is undefined.
    [[nodiscard]] double number(const char* key, Bounds bounds) const {
        return within(key, field(key), bounds);
    }

    [[nodiscard]] int wholeNumber(const char* key, Bounds bounds) const {
        const double value = number(key, bounds);
        // 12.0 passes and 12.5 throws. The bounds were checked by number(), so the cast below
        // cannot overflow as long as they fit an int.
        if (value != std::floor(value)) {
            throw Error("{}: \"{}\" must be a whole number, not {}", path_, key, value);
        }
        return static_cast<int>(value);
    }

    [[nodiscard]] EmitterParams::Range range(const char* key, Bounds bounds) const {
        const nlohmann::json& pair = field(key);
        if (!pair.is_array() || pair.size() != 2) {
            throw Error("{}: \"{}\" must be [low, high]", path_, key);
        }
        const auto low = static_cast<float>(within(key, pair[0], bounds));
        const auto high = static_cast<float>(within(key, pair[1], bounds));
        // The ends may come in either order: [5, 2] gives low 2 and high 5.
        return {std::min(low, high), std::max(low, high)};
    }

    [[nodiscard]] std::string text(const char* key) const {
        if (!field(key).is_string()) {
            throw Error("{}: \"{}\" must be a text", path_, key);
        }
        return field(key).get<std::string>();
    }

private:
    [[nodiscard]] const nlohmann::json& field(const char* key) const {
        // Asked first, because operator[] on a const JSON object must not be given a key that is
        // not there.
        if (!json_.contains(key)) {
            throw Error("{}: \"{}\" is missing", path_, key);
        }
        return json_[key];
    }

    [[nodiscard]] double within(const char* key, const nlohmann::json& value, Bounds bounds) const {
        if (!value.is_number()) {
            throw Error("{}: \"{}\" must be a number", path_, key);
        }
        const auto number = value.get<double>();
        // NaN compares false with both bounds and would slip through without the check for a
        // finite number.
        if (!std::isfinite(number) || number < bounds.low || number > bounds.high) {
            throw Error("{}: \"{}\" is {}, outside {} to {}", path_, key, value.dump(), bounds.low,
                        bounds.high);
        }
        return number;
    }

    std::string_view path_;
    const nlohmann::json& json_;
};

} // namespace

ParticleFile ParticleFile::parse(std::string_view path, std::string_view json) {
    // With exceptions turned off, malformed text gives a discarded value. That is not an object
    // either, so the one check below catches both cases.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        throw Error("{} is not a JSON object", path);
    }
    const FieldReader fields(path, parsed);
    // Braced initializers run from top to bottom, so the first bad field in this order is the one
    // that the error names.
    return {
        .texture = fields.text("texture"),
        .params = {.particleCount = fields.wholeNumber("particleCount", particleCountBounds),
                   .lifespan = fields.range("lifespan", lifespanBounds),
                   .angle = fields.range("angle", angleBounds),
                   .speed = fields.range("speed", speedBounds),
                   .size = fields.range("size", sizeBounds),
                   .spread = static_cast<float>(std::abs(fields.number("spread", spreadBounds))),
                   .gravity = static_cast<float>(fields.number("gravity", gravityBounds))}};
}

EmitterParams EmitterParams::load(const Resources& resources, Pictures& pictures,
                                  std::string_view path) {
    ParticleFile file = ParticleFile::parse(path, resources.read(path));
    // parse() leaves this picture unset, since it knows the texture just by name.
    file.params.texture = pictures.load(file.texture);
    return file.params;
}
Emitter::Emitter(Stage& stage, const EmitterParams& params)
    : clock_(stage.clock), burstAt_(clock_.now()), texture_(params.texture),
      gravity_(params.gravity) {
    const auto pick = [&](EmitterParams::Range range) {
        return stage.random.between(range.low, range.high);
    };
    for (int i = 0; i < params.particleCount; ++i) {
        // The order of the picks decides which random number goes to which value, so changing it
        // changes every burst that follows from the same random sequence.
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
    // Half of gravity times age squared: at a gravity of 200, a particle has fallen 25 points
    // after half a second. All particles share the same fall.
    const Vec2 fall{0, gravity_ * age * age / 2};
    for (const Particle& particle : particles_) {
        if (age < particle.lifespan) {
            // The cube keeps a particle bright for most of its life and fades it quickly at the
            // end: 0.875 of its alpha is left at half its life, and 0.271 at nine tenths.
            const float spent = age / particle.lifespan;
            out.push_back(quad(texture_, transform, particle.start + particle.velocity * age + fall,
                               {particle.size, particle.size},
                               white.faded(alpha * (1 - spent * spent * spent))));
        }
    }
}

// Moves at every step for as long as a particle lives.
std::optional<GameTime> Emitter::nextChangeOfSelf() const {
    const float age = toSeconds(clock_.now() - burstAt_);
    const bool isAlive = std::ranges::any_of(
        particles_, [age](const Particle& particle) { return age < particle.lifespan; });
    // Once the last particle has died, or if there were none, the emitter asks for no more frames.
    return isAlive ? std::optional(clock_.now() + stepTime) : std::nullopt;
}

} // namespace flourfling
