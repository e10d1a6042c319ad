#pragma once

#include "platform/audio/audio.hpp"
#include "platform/time/clock.hpp"

#include <future>

namespace flourfling {

/// The main song and the button sound. Its timers are its own, so they run on through a change
/// of scene.
class Sfx {
public:
    static constexpr int songChannel = 1;

    Sfx(Audio& audio, Clock& clock);

    /// From its beginning and without end, unless it is playing.
    void playMainSong();
    void pauseMainSong();
    void resumeMainSong();

    /// Jumps to the song's lively section and fades it in.
    void enterLevel();

    /// Pauses all sound and rewinds the song.
    void exitLevel();

    void playButtonSound();

private:
    Mixer& mixer_;
    Scope scope_;
    Sound buttonSound_;
    std::shared_future<Sound> mainSong_;
    bool isPlayingMainSong_ = false;
};

} // namespace flourfling
