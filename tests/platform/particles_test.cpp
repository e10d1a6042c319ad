/*
 * Puts one bad value at a time into the shipped particle file and expects ParticleFile::parse to
 * refuse it with an error that names the file and the field. The shipped file itself must pass
 * first, so that a refusal can be laid to the one changed field.
 */
#include "platform/display/emitter.hpp"
#include "support/files.hpp"
#include "support/matchers.hpp"

#include <nlohmann/json.hpp>

namespace flourfling {
namespace {

constexpr std::string_view file = "particle_texture.json";

nlohmann::json shippedParticles() {
    return nlohmann::json::parse(readFile(sourceFile(file)).value());
}

TEST(ParticlesTest, EachFieldIsRefusedByNameOutsideItsRange) {
    EXPECT_NO_THROW(static_cast<void>(ParticleFile::parse(file, shippedParticles().dump())));
    // The two values made with + 1 lie just past their limits, 2.5 is no whole number and 1e20 is
    // beyond any 64-bit integer.
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, nlohmann::json>>{{"particleCount", 1'000'000'000},
                                                             {"particleCount", 1e20},
                                                             {"particleCount", 2.5},
                                                             {"particleCount", mostParticles + 1},
                                                             {"size", {20, largestParticle + 1}},
                                                             {"lifespan", {0.6, 1e9}},
                                                             {"lifespan", {-1, 0.6}},
                                                             {"speed", "fast"},
                                                             {"size", {20}},
                                                             {"gravity", -1e300},
                                                             {"texture", 7}}) {
        // A fresh copy for each case, so that no earlier bad value is left to cause the error.
        nlohmann::json particles = shippedParticles();
        particles[field] = value;
        EXPECT_THAT([&] { static_cast<void>(ParticleFile::parse(file, particles.dump())); },
                    throwsErrorWith(fmt::format("{}: \"{}\"", file, field)))
            << value;
        // The same field is then left out, which has a message of its own.
        particles.erase(field);
        EXPECT_THAT([&] { static_cast<void>(ParticleFile::parse(file, particles.dump())); },
                    throwsErrorWith(fmt::format("{}: \"{}\" is missing", file, field)));
    }
}

} // namespace
} // namespace flourfling
