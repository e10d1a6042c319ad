/*
 * Sums the sounds on the channels into 16-bit stereo each time mix is called, which also moves on
 * every channel that is not paused. The other methods edit or read the channel records and the
 * volume, under the same mutex, so that no change lands in the middle of a mix. A channel holds
 * its sound weakly and is free once nobody else holds it.
 */
#include "platform/audio/mixer.hpp"

#include <algorithm>
#include <functional>
#include <limits>

namespace flourfling {
namespace {

using Frames = std::chrono::duration<std::size_t, std::ratio<1, Mixer::sampleRate>>;

} // namespace

void Mixer::play(const Sound& sound) {
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) {
        if (channel.sound.expired()) {
            channel = {.sound = sound};
            return;
        }
    }
}

void Mixer::play(const Sound& sound, int channel, Looping looping) {
    const std::scoped_lock lock(mutex_);
    // Replaces whatever was there, its pause and position included. Channel 0 wraps to a huge
    // index, so at() throws for it as it does for 17.
    channels_.at(indexOf(channel)) = {.sound = sound, .looping = looping};
}

void Mixer::pause(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(indexOf(channel)).isPaused = true;
}

void Mixer::pauseAll() {
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) {
        channel.isPaused = true;
    }
}

void Mixer::resume(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(indexOf(channel)).isPaused = false;
}

void Mixer::stop(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(indexOf(channel)) = {};
}

void Mixer::seek(int channel, GameTime position) {
    const std::scoped_lock lock(mutex_);
    // Counts samples, not frames, so that left and right stay in step: 1.5 seconds is 66150
    // frames, so 132300.
    channels_.at(indexOf(channel)).next =
        std::chrono::duration_cast<Frames>(position).count() * speakers;
}

void Mixer::setMasterVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    masterVolume_ = volume;
}

float Mixer::masterVolume() const {
    const std::scoped_lock lock(mutex_);
    return masterVolume_;
}

std::optional<Mixer::ChannelState> Mixer::state(int channel) const {
    const std::scoped_lock lock(mutex_);
    const Channel& asked = channels_.at(indexOf(channel));
    if (asked.sound.expired()) {
        return std::nullopt;
    }
    return ChannelState{asked.isPaused,
                        std::chrono::duration_cast<GameTime>(Frames(asked.next / speakers))};
}

void Mixer::mix(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(out.size(), 0);
    for (Channel& channel : channels_) {
        if (!channel.isPaused) {
            addTo(sum_, channel);
        }
    }
    using Limits = std::numeric_limits<std::int16_t>;
    // Clamped only after the volume, so 30000 + 30000 gives 30000 at half volume and 32767 at
    // full.
    std::ranges::transform(sum_, out.begin(), [this](int sample) {
        return static_cast<std::int16_t>(std::clamp<float>(
            static_cast<float>(sample) * masterVolume_, Limits::min(), Limits::max()));
    });
}

void Mixer::addTo(std::span<int> sum, Channel& channel) {
    // Holding the sound here keeps its samples alive until this call is done with them.
    const Sound sound = channel.sound.lock();
    while (sound && !sum.empty()) {
        if (channel.next >= sound->size()) {
            // An empty sound ends even when looping, or this loop would never finish.
            if (channel.looping == Looping::once || sound->empty()) {
                channel = {};
                return;
            }
            channel.next = 0;
        }
        const auto rest = std::span(*sound).subspan(channel.next);
        const std::size_t count = std::min(sum.size(), rest.size());
        // A looping sound of 6 samples at 4, asked for 8, gives its last 2, wraps, then gives all
        // 6.
        std::ranges::transform(sum.first(count), rest, sum.begin(), std::plus());
        channel.next += count;
        sum = sum.subspan(count);
    }
}

} // namespace flourfling
