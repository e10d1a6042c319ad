#pragma once

#include "platform/audio/mixer.hpp"
#include "platform/core/resources.hpp"
#include "platform/core/sdl_handles.hpp"

#include <future>
#include <string_view>

namespace flourfling {

enum class AudioOutput {
    /// The sound device; without one the game runs silently.
    device,
    /// Nothing is heard, and the channels move only when Mixer::mix is called.
    none,
};

/// Decodes sounds and feeds the mixer to the sound device.
class Audio {
public:
    Audio(const Resources& resources, AudioOutput output);

    [[nodiscard]] Mixer& mixer() { return mixer_; }

    /// Throws an Error that names the file if it is missing or unreadable.
    [[nodiscard]] Sound load(std::string_view path) const;

    /// For a long sound, whose decoding would hold up the first frame. A missing file throws
    /// here, an unreadable one when the sound is taken.
    [[nodiscard]] std::shared_future<Sound> loadInBackground(std::string_view path) const;

    /// Holds all sound where it is, without touching the channels.
    void setSuspended(bool isSuspended);

private:
    const Resources& resources_;
    AudioOutput output_;
    Mixer mixer_;
    LibraryGuard device_;
};

} // namespace flourfling
