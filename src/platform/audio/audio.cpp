#include "platform/audio/audio.hpp"

#include "platform/core/log.hpp"
#include "platform/core/parallel.hpp"
#include "platform/core/sdl.hpp"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace flourfling {
namespace {

/// About 23 ms: short enough for a splat to meet its picture.
constexpr int bufferFrames = 1024;
/// About 93 ms. Nobody hears a device that plays nothing, so it may wake the mixer less often.
constexpr int silentBufferFrames = 4096;

void closeDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// ALSA fills the console with its complaints when there is no sound card.
class MutedConsole {
public:
    MutedConsole() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;
    ~MutedConsole() {
        dup2(console_, STDERR_FILENO);
        close(console_);
    }

private:
    int console_ = dup(STDERR_FILENO);
};

/// Without a sound card ALSA has no device to open, and giving it up for the silent device then
/// waits up to 100 ms for its thread that watches for new cards: a third of a launch. Every ALSA
/// device but a sound server's, which is tried first, needs one of the kernel's sound devices.
/// The player's own choice of driver stands. True if ALSA was left out.
bool leaveOutAlsaWithoutSoundCards() {
    std::error_code unknown;
    return !std::filesystem::exists("/dev/snd", unknown) && !unknown &&
           SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,sndio") == SDL_TRUE;
}

bool openDevice(int frames) {
    const MutedConsole whileProbing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(Mixer::sampleRate, AUDIO_S16SYS, Mixer::speakers, frames, nullptr, 0) !=
        0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

/// SDL_mixer decodes only while some device is open.
void openSilentDevice() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!openDevice(silentBufferFrames)) {
        throw Error("cannot decode sounds: {}", SDL_GetError());
    }
}

void feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(stream),
                                     static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

Sound decode(const std::filesystem::path& file, const std::string& name) {
    const std::string doing = "read the sound " + name;
    // Opened here because SDL_mixer forgets to close a file that is too short to be a sound.
    const auto input = owned(SDL_RWFromFile(file.c_str(), "rb"), doing);
    const auto chunk = owned(Mix_LoadWAV_RW(input.get(), 0), doing);
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return std::make_shared<Samples>(first, first + chunk->alen / sizeof(std::int16_t));
}

} // namespace

Audio::Audio(const Resources& resources, AudioOutput output)
    : resources_(resources), output_(output), device_(closeDevice) {
    // SDL would turn Ctrl-C into a window event, which a tool with no window never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (output == AudioOutput::none) {
        openSilentDevice();
    } else {
        const bool noSoundCard = leaveOutAlsaWithoutSoundCards();
        if (!openDevice(bufferFrames)) {
            // SDL's error would name only the last sound server tried.
            logLine("No sound device, so the game is silent ({})",
                    noSoundCard ? "no sound card, and no sound server" : SDL_GetError());
            openSilentDevice();
        }
    }
    setSuspended(false);
}

Sound Audio::load(std::string_view path) const {
    return decode(resources_.locate(path), std::string(path));
}

std::shared_future<Sound> Audio::loadInBackground(std::string_view path) const {
    return startingAThread([file = resources_.locate(path), name = std::string(path)] {
        return std::async(std::launch::async, [file, name] {
            // SDL tidies up only after the threads that it started itself.
            const LibraryGuard threadStorage(SDL_TLSCleanup);
            return decode(file, name);
        });
    });
}

void Audio::setSuspended(bool isSuspended) {
    const bool isHeard = output_ == AudioOutput::device && !isSuspended;
    Mix_HookMusic(isHeard ? feed : nullptr, &mixer_);
}

} // namespace flourfling
