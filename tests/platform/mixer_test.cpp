/*
 * Feeds the mixer short sounds whose samples are easy to tell apart and compares the exact numbers
 * that come out. Each call of next() moves the playing channels on, so the expected values depend
 * on the calls before. Channels are numbered from 1 in the order in which sounds start.
 */
#include "platform/audio/mixer.hpp"

#include <gmock/gmock.h>

namespace flourfling {
namespace {

using testing::ElementsAre;

Sound soundOf(const Samples& samples) {
    return std::make_shared<Samples>(samples);
}

Samples next(Mixer& mixer, std::size_t count) {
    Samples out(count);
    mixer.mix(out);
    return out;
}

TEST(MixerTest, ASoughtLoopGoesOnFromThereAndThenStartsOverFromItsBeginning) {
    // Samples are stored for the speakers in turn, so a time in seconds is multiplied by both the
    // rate and the number of speakers.
    constexpr std::size_t at36s = std::size_t{36} * Mixer::sampleRate * Mixer::speakers;
    Samples samples(at36s);
    samples[0] = samples[1] = 1;
    samples.insert(samples.end(), {36, 36, 37, 37});
    const Sound song = soundOf(samples);

    Mixer mixer;
    mixer.play(song, 1, Looping::withoutEnd);
    mixer.seek(1, 36'000ms);
    // The last four samples of the song, then its first four: the loop closes without a gap.
    EXPECT_THAT(next(mixer, 8), ElementsAre(36, 36, 37, 37, 1, 1, 0, 0));
}

TEST(MixerTest, ChannelsPauseResumeRewindAndStopOnTheirOwn) {
    const Sound song = soundOf({1, 2, 3, 4, 5, 6});
    const Sound effect = soundOf({100, 200, 300, 400});
    Mixer mixer;
    mixer.play(song, 1, Looping::withoutEnd);
    mixer.play(effect);
    // Both channels add up: 1 + 100 and 2 + 200.
    EXPECT_THAT(next(mixer, 2), ElementsAre(101, 202));

    mixer.pauseAll();
    EXPECT_THAT(next(mixer, 2), ElementsAre(0, 0));
    mixer.resume(1);
    // The song goes on at 3, so the silent stretch did not use up any of it, and the effect stays
    // paused.
    EXPECT_THAT(next(mixer, 2), ElementsAre(3, 4));
    mixer.rewind(1);
    mixer.resume(2);
    mixer.stop(2);
    EXPECT_THAT(next(mixer, 2), ElementsAre(1, 2));
}

TEST(MixerTest, TheSumIsScaledThenClampedAndADisposedSoundFreesItsChannel) {
    Sound loud = soundOf({30'000, -30'000, 30'000, -30'000, 5, 5});
    Mixer mixer;
    mixer.play(loud);
    mixer.play(loud);
    // The two channels sum to 60,000, which is beyond 16 bits and is cut to the nearest limit.
    EXPECT_THAT(next(mixer, 2), ElementsAre(32'767, -32'768));
    mixer.setMasterVolume(0.5F);
    // 60,000 × 0.5 is 30,000. Clamping before scaling would give about 16,383.
    EXPECT_THAT(next(mixer, 2), ElementsAre(30'000, -30'000));

    // The mixer does not keep a sound alive, so the samples 5, 5 that were still to come are not
    // played.
    loud.reset();
    EXPECT_THAT(next(mixer, 2), ElementsAre(0, 0));
    EXPECT_FALSE(mixer.state(1));
}

} // namespace
} // namespace flourfling
