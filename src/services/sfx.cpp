#include "services/sfx.hpp"

namespace flourfling {
namespace {

constexpr GameTime livelySection = 36'000ms;

constexpr float volumeAtLevelEntry = 0.01F;
constexpr GameTime rampPeriod = 100ms;
constexpr int rampSteps = 20;
constexpr float rampStep = 0.05F;

/// The first channel that is free while the song plays.
constexpr int buttonChannel = 2;
constexpr GameTime longestClick = 50ms;

} // namespace

Sfx::Sfx(Audio& audio, Clock& clock)
    : mixer_(audio.mixer()), scope_(clock), buttonSound_(audio.load("audio/pressButton.wav")),
      mainSong_(audio.loadInBackground("audio/OST_full.mp3")) {}

void Sfx::playMainSong() {
    if (!isPlayingMainSong_) {
        mixer_.play(mainSong_.get(), songChannel, Looping::withoutEnd);
        isPlayingMainSong_ = true;
    }
}

void Sfx::pauseMainSong() {
    mixer_.pause(songChannel);
    isPlayingMainSong_ = false;
}

void Sfx::resumeMainSong() {
    mixer_.resume(songChannel);
    isPlayingMainSong_ = true;
}

void Sfx::enterLevel() {
    // The song resumes last, or the sound device could catch a blip of it, loud and out of place.
    mixer_.setMasterVolume(volumeAtLevelEntry);
    mixer_.seek(songChannel, livelySection);
    resumeMainSong();
    scope_.every(
        rampPeriod, [this, step = 0.F]() mutable { mixer_.setMasterVolume(rampStep * step++); },
        rampSteps);
}

void Sfx::exitLevel() {
    mixer_.pauseAll();
    mixer_.rewind(songChannel);
    isPlayingMainSong_ = false;
}

void Sfx::playButtonSound() {
    mixer_.play(buttonSound_);
    scope_.after(longestClick, [this] { mixer_.stop(buttonChannel); });
}

} // namespace flourfling
