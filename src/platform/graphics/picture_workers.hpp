#pragma once

// Private to the platform layer.

#include "platform/core/sdl_handles.hpp"
#include "platform/graphics/argb_pixels.hpp"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace flourfling {

/// A picture to decode.
struct PictureJob {
    std::string file;
    std::string bytes;
    /// As its header says.
    PixelSize size;
    /// Where its pixels go, if not to a surface of their own. Given by the main thread once the
    /// job has started, so that a large picture inflates while its texture is being made.
    std::shared_future<std::optional<ArgbPixels>> into;
};

/// A picture's pixels, ready to be uploaded.
struct PreparedPicture {
    /// None if they went where the job said.
    std::optional<PixelBuffer> full;
    /// None for an opaque picture: those are backdrops, large and never shown small.
    std::optional<PixelBuffer> half;
    bool opaque = false;
};

ArgbPixels pixelsOf(const SDL_Surface& surface);

/// Decodes a picture file's bytes to ARGB8888 and says whether every pixel is opaque. Touches
/// nothing but its arguments, so it is safe on any thread; throws an Error that names `file`.
bool decodePixels(std::string_view file, std::string_view bytes, const PixelsFor& into);

/// Decodes the pixels and, for a picture that is not opaque, makes their half. Safe on any thread.
PreparedPicture preparePicture(const PictureJob& job);

/// A few threads that run `preparePicture`. They see only the bytes that they are handed, never
/// the game, which stays on one thread. At most `mostInHand` pictures are being prepared or wait to
/// be collected at once, so that a scene of many large pictures does not hold all their pixels
/// together.
class PictureWorkers {
public:
    using Ticket = std::uint64_t;

    PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;
    ~PictureWorkers();

    Ticket start(PictureJob job);

    struct Finished {
        Ticket ticket;
        /// Empty if the picture could not be prepared.
        std::optional<PreparedPicture> pixels;
        std::exception_ptr error;
    };

    /// A picture that is ready, if there is one; with `wait`, waits for one, which must have been
    /// started and not yet collected.
    std::optional<Finished> collect(bool wait);

private:
    struct Job {
        Ticket ticket;
        PictureJob picture;
    };

    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::condition_variable finished_;
    std::deque<Job> jobs_;
    /// Never more than `mostInHand_`, all reserved, so that a worker never allocates to hand a
    /// picture over, where running out of memory would leave the main thread waiting for ever.
    std::vector<Finished> ready_;
    int inHand_ = 0;
    int mostInHand_ = 0;
    Ticket nextTicket_ = 0;
    /// Last, so that the threads are stopped before what they use goes.
    std::vector<std::jthread> threads_;
};

} // namespace flourfling
