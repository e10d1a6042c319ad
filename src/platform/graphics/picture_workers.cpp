#include "platform/graphics/picture_workers.hpp"

#include "platform/core/parallel.hpp"
#include "platform/core/sdl.hpp"
#include "platform/graphics/jpeg_reader.hpp"
#include "platform/graphics/png_reader.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace flourfling {
namespace {

/// A handful: a large picture is spread over every core by its restart points, so more workers
/// would only hold more pixels at once.
constexpr unsigned mostWorkers = 4;
/// Beyond those being prepared, how many may wait for the main thread to upload them.
constexpr int mostWaiting = 2;

constexpr int alphaShift = 24;
constexpr Uint32 channelMax = 0xFF;

/// From bytes of red, green, blue and perhaps alpha to ARGB8888, noting on the way whether every
/// pixel is opaque. SDL's general converter would take half as long again as the decoding.
template <int BytesPerPixel>
bool packPixels(const SDL_Surface& bytes, const ArgbPixels& packed) {
    Uint32 allAlpha = channelMax;
    for (int y = 0; y < bytes.h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(bytes.pixels) + std::ptrdiff_t{y} * bytes.pitch;
        for (Uint32& out : packed.row(y)) {
            const Uint32 alpha = BytesPerPixel == 4 ? in[3] : channelMax;
            allAlpha &= alpha;
            out = alpha << alphaShift | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
            in += BytesPerPixel;
        }
    }
    return allAlpha == channelMax;
}

/// Weighted by alpha, or the black of transparent pixels would darken every edge.
Uint32 average(const std::array<Uint32, 4>& pixels) {
    Uint32 alphaSum = 0;
    std::array<Uint32, 3> sums{};
    for (const Uint32 pixel : pixels) {
        const Uint32 alpha = pixel >> alphaShift;
        alphaSum += alpha;
        for (std::size_t channel = 0; channel < sums.size(); ++channel) {
            sums[channel] += alpha * (pixel >> (8 * channel) & channelMax);
        }
    }
    if (alphaSum == 0) {
        return 0;
    }
    return alphaSum / 4 << alphaShift | sums[2] / alphaSum << 16 | sums[1] / alphaSum << 8 |
           sums[0] / alphaSum;
}

/// In bands on several cores, since the largest take as long as their decoding.
PixelBuffer halve(const ArgbPixels& full) {
    constexpr int bandRows = 128;
    // Plain names: the compilers here cannot capture a structured binding.
    const int width = full.size.width;
    const int height = full.size.height;
    PixelBuffer half({(width + 1) / 2, (height + 1) / 2});
    const ArgbPixels halves = half.pixels();
    inParallel((halves.size.height + bandRows - 1) / bandRows, [&](int band) {
        for (int y = band * bandRows * 2; y < std::min(height, (band + 1) * bandRows * 2); y += 2) {
            const std::span row = full.row(y);
            const std::span next = full.row(std::min(y + 1, height - 1));
            for (int x = 0; x < width; x += 2) {
                const auto left = static_cast<std::size_t>(x);
                const auto right = static_cast<std::size_t>(std::min(x + 1, width - 1));
                halves.row(y / 2)[static_cast<std::size_t>(x / 2)] =
                    average({row[left], row[right], next[left], next[right]});
            }
        }
    });
    return half;
}

} // namespace

ArgbPixels pixelsOf(const SDL_Surface& surface) {
    return {.pixels = static_cast<std::uint32_t*>(surface.pixels),
            .size = {surface.w, surface.h},
            .pitch = surface.pitch / 4};
}

bool decodePixels(std::string_view file, std::string_view bytes, const PixelsFor& into) {
    bool opaque = false;
    if (readPlainPng(bytes, into, opaque) != PngDecoding::notPlain) {
        return opaque;
    }
    if (readJpeg(bytes, into)) {
        return true;
    }
    const std::string doing = fmt::format("read the picture {}", file);
    auto decoded = owned(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), doing);
    // A colour key is left for SDL's converter, which makes its pixels transparent.
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(decoded.get()) == 0) {
        return packPixels<3>(*decoded, into({decoded->w, decoded->h}));
    }
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded = owned(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), doing);
    }
    return packPixels<4>(*decoded, into({decoded->w, decoded->h}));
}

PreparedPicture preparePicture(const PictureJob& job) {
    PreparedPicture prepared;
    ArgbPixels full;
    prepared.opaque = decodePixels(job.file, job.bytes, [&](PixelSize size) {
        if (size != job.size) {
            throw Error("{} holds {} × {} pixels, but its header says {} × {}", job.file,
                        size.width, size.height, job.size.width, job.size.height);
        }
        if (const std::optional<ArgbPixels> target =
                job.into.valid() ? job.into.get() : std::nullopt) {
            full = *target;
        } else {
            full = prepared.full.emplace(size).pixels();
        }
        return full;
    });
    if (!prepared.opaque) {
        prepared.half = halve(full);
    }
    return prepared;
}

PictureWorkers::PictureWorkers() {
    // Here rather than on the first decoding, which may run on any thread.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, mostWorkers + 1) - 1;
    mostInHand_ = static_cast<int>(count) + mostWaiting;
    ready_.reserve(static_cast<std::size_t>(mostInHand_));
    for (unsigned i = 0; i < count; ++i) {
        threads_.push_back(startThread([this](const std::stop_token& stop) { work(stop); }));
    }
}

PictureWorkers::~PictureWorkers() {
    for (std::jthread& thread : threads_) {
        thread.request_stop();
    }
}

PictureWorkers::Ticket PictureWorkers::start(PictureJob job) {
    const std::scoped_lock lock(mutex_);
    const Ticket ticket = nextTicket_++;
    jobs_.push_back({ticket, std::move(job)});
    wanted_.notify_one();
    return ticket;
}

std::optional<PictureWorkers::Finished> PictureWorkers::collect(bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) {
        finished_.wait(lock, [this] { return !ready_.empty(); });
    } else if (ready_.empty()) {
        return std::nullopt;
    }
    Finished finished = std::move(ready_.front());
    ready_.erase(ready_.begin());
    --inHand_;
    lock.unlock();
    wanted_.notify_one();
    return finished;
}

void PictureWorkers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wanted_.wait(lock, stop, [this] { return !jobs_.empty() && inHand_ < mostInHand_; }) &&
           !stop.stop_requested()) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++inHand_;
        lock.unlock();
        Finished finished{.ticket = job.ticket};
        try {
            finished.pixels = preparePicture(job.picture);
        } catch (...) {
            finished.error = std::current_exception();
        }
        lock.lock();
        ready_.push_back(std::move(finished));
        finished_.notify_one();
    }
    lock.unlock();
    // SDL keeps an error message for each thread that had one, and frees it only for its own.
    SDL_TLSCleanup();
}

} // namespace flourfling
