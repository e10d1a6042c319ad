#pragma once

#include "platform/time/game_time.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace flourfling {

/// 16-bit stereo at Mixer::sampleRate, left and right in turn.
using Samples = std::vector<std::int16_t>;

/// A sound plays only for as long as someone holds it: letting go of it disposes of it.
using Sound = std::shared_ptr<const Samples>;

enum class Looping { once, withoutEnd };

/// Sounds on numbered channels, from 1. The mixing is our own because SDL_mixer cannot seek a
/// channel. Any thread may call.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int speakers = 2;
    static constexpr int channelCount = 16;

    struct ChannelState {
        bool isPaused = false;
        GameTime position{};
    };

    /// On the first free channel; if there is none, the sound is dropped.
    void play(const Sound& sound);
    void play(const Sound& sound, int channel, Looping looping);

    void pause(int channel);
    void pauseAll();
    void resume(int channel);
    void stop(int channel);

    /// A looping sound still starts each later pass from its beginning.
    void seek(int channel, GameTime position);
    void rewind(int channel) { seek(channel, {}); }

    /// From 0 to 1, for all channels.
    void setMasterVolume(float volume);
    [[nodiscard]] float masterVolume() const;

    /// Nothing for a free channel.
    [[nodiscard]] std::optional<ChannelState> state(int channel) const;

    /// Fills `out` with what comes next, and moves the channels on.
    void mix(std::span<std::int16_t> out);

private:
    struct Channel {
        std::weak_ptr<const Samples> sound;
        Looping looping = Looping::once;
        bool isPaused = false;
        std::size_t next = 0;
    };

    static std::size_t indexOf(int channel) { return static_cast<std::size_t>(channel - 1); }
    static void addTo(std::span<int> sum, Channel& channel);

    mutable std::mutex mutex_;
    std::array<Channel, channelCount> channels_;
    float masterVolume_ = 1;
    std::vector<int> sum_;
};

} // namespace flourfling
