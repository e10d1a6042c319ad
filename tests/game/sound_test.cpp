/*
 * Checks the sound in two ways: the samples of the song and effects themselves, and what the mixer
 * plays while the game moves between menus and a level. The song position in seconds tells whether
 * it ran on, jumped or started over.
 */
#include "support/game_test.hpp"

namespace flourfling {
namespace {

// Samples of the speakers are interleaved, so a second holds the rate times the speakers.
constexpr std::size_t samplesPerSecond = std::size_t{Mixer::sampleRate} * Mixer::speakers;

int peakOf(std::span<const std::int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // The negation is done in int, so even -32768 has a positive peak. The span must not be empty.
    return std::max<int>(-low, high);
}

class SoundTest : public GameTest {
protected:
    [[nodiscard]] Mixer& mixer() const { return platform().audio().mixer(); }
    [[nodiscard]] float songSeconds() const {
        return toSeconds(mixer().state(Sfx::songChannel).value().position);
    }
};

TEST_F(SoundTest, TheSongLoopsWithoutAClickTurnsLivelyAt36SecondsAndLeavesHeadroom) {
    const Sound song = platform().audio().load("audio/OST_full.mp3");
    const std::span samples(*song);
    ASSERT_GE(samples.size(), 90 * samplesPerSecond);
    // Both samples belong to the second speaker, so this is the step heard at the seam.
    EXPECT_LT(std::abs(samples.back() - samples[1]), 300);
    EXPECT_GT(peakOf(samples.last(samplesPerSecond / 100)), 0) << "no silent padding at the seam";

    constexpr std::size_t window = samplesPerSecond / 50;
    // The 20 ms from second 36 on must be over ten times as loud as the 20 ms before.
    EXPECT_GT(peakOf(samples.subspan(36 * samplesPerSecond, window)),
              10 * peakOf(samples.subspan(36 * samplesPerSecond - window, window)));

    for (const char* effect : {"audio/pressButton.wav", "audio/splat.wav", "audio/inside.wav"}) {
        const int peak = peakOf(*platform().audio().load(effect));
        EXPECT_GT(peak, 8000) << effect;
        // Song and effect at their peaks together still fit in 16 bits.
        EXPECT_LT(peak + peakOf(samples), 32'767) << effect;
    }
    EXPECT_LE(platform().audio().load("audio/pressButton.wav")->size(), samplesPerSecond / 20);
}

TEST_F(SoundTest, TheSongRunsThroughTheMenusJumpsForALevelAndStartsOverAfterIt) {
    reachMenu(*game);
    game->wait(2s);
    game->tap({180, 620});
    EXPECT_TRUE(mixer().state(2)) << "the click";
    game->back();
    game->wait(1s);
    // 2 s and 1 s: the change of scene did not restart the song.
    EXPECT_NEAR(songSeconds(), 3, 0.1);
    EXPECT_GT(peakOf(game->lastSound()), 0);

    reachLevelSelect(*game);
    enterLevel(*game, 1);
    EXPECT_NEAR(songSeconds(), 36, 0.1);
    // The sound is turned down while the recipe card is open.
    EXPECT_EQ(mixer().masterVolume(), 0.01F);
    closeRecipeCard(*game);
    EXPECT_FLOAT_EQ(mixer().masterVolume(), 0.95F);

    shoot(*game, {-10, 0});
    game->waitUntil([&] { return !item().isVisible(); }, 5s);
    EXPECT_TRUE(mixer().state(2)) << "the splat";
    quit();
    game->wait(1s);
    EXPECT_NEAR(songSeconds(), 1, 0.1);
    EXPECT_FALSE(mixer().state(2)) << "the level's sounds go with it";
}

} // namespace
} // namespace flourfling
