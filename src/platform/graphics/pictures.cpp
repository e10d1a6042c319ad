#include "platform/graphics/pictures.hpp"

#include "platform/core/file_formats.hpp"
#include "platform/core/sdl.hpp"
#include "platform/graphics/picture_workers.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <span>

namespace flourfling {
namespace {

/// In real pixels. From the single set, about 40 MB: a kitchen and the screens around it. The
/// double set needs 60 million for all the screens that the campaign goes between, and below that
/// it decodes them over and over; 64 million keep it all within the campaign's memory budget.
/// Emulated OpenGL takes some 100 MB more of its own, so there the cache keeps 24 million, less
/// than the screens that stay loaded already hold: a kitchen is decoded again at each visit, as
/// fast as with nothing cached.
constexpr std::int64_t cacheBudgetPixels(int density, bool isEmulated) {
    if (density == 1) {
        return 10'000'000;
    }
    return isEmulated ? 24'000'000 : 64'000'000;
}
constexpr int discDiameter = 128;
/// Pictures in use are given the other set for about this long in a frame, the largest first, and
/// the rest in the frames after: all of a kitchen at once would hold one frame for longer than a
/// change of scene may take.
constexpr auto renewingPerFrame = std::chrono::milliseconds(30);

constexpr int alphaShift = 24;
constexpr Uint32 channelMax = 0xFF;
constexpr Uint32 clearWhite = 0x00FF'FFFF;

std::int64_t pixelCount(const Picture& picture) {
    return std::int64_t{picture->size.width} * picture->size.height * picture->density *
           picture->density;
}

/// `coverage` gives the alpha at a pixel's centre.
Picture makeShape(const Renderer& renderer, PixelSize size, float (*coverage)(Vec2)) {
    const auto surface = makeSurface(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const float alpha = std::clamp(coverage(toVec2({x, y}) + Vec2{0.5F, 0.5F}), 0.F, 1.F);
            pixelAt(*surface, x, y) =
                static_cast<Uint32>(alpha * channelMax) << alphaShift | clearWhite;
        }
    }
    return std::make_shared<Texture>(
        Texture{.size = size, .full = renderer.upload(*surface, false)});
}

float discCoverage(Vec2 point) {
    constexpr float radius = discDiameter / 2.F;
    return radius - length(point - Vec2{radius, radius});
}

float strokeCoverage(Vec2 point) {
    return point.y > 1 && point.y < Pictures::strokeRows - 1 ? 1 : 0;
}

float barCoverage(Vec2 /*point*/) {
    return 1;
}

} // namespace

Sdl<SDL_Surface> decodePicture(const Resources& resources, std::string_view path) {
    Sdl<SDL_Surface> surface;
    decodePixels(path, resources.read(path), [&](PixelSize size) {
        surface = makeSurface(size.width, size.height);
        return pixelsOf(*surface);
    });
    return surface;
}

Pixels readPixels(const Resources& resources, std::string_view path) {
    const auto surface = decodePicture(resources, path);
    Pixels pixels{.size = {surface->w, surface->h}};
    pixels.argb.reserve(static_cast<std::size_t>(surface->w) *
                        static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const std::span row(&pixelAt(*surface, 0, y), static_cast<std::size_t>(surface->w));
        pixels.argb.insert(pixels.argb.end(), row.begin(), row.end());
    }
    return pixels;
}

std::string doubleOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t name = path.rfind('/') + 1;
    const std::size_t end = dot != std::string_view::npos && dot > name ? dot : path.size();
    return fmt::format("{}@2x{}", path.substr(0, end), path.substr(end));
}

/// A picture laid out from its file's header, whose pixels are still being prepared.
struct Pictures::Pending {
    PictureWorkers::Ticket ticket;
    std::shared_ptr<Texture> texture;
    /// The full texture, while a worker writes it.
    Sdl<SDL_Texture> writing;
};

Pictures::Pictures(const Resources& resources, const Renderer& renderer)
    : resources_(resources), renderer_(renderer),
      disc_(makeShape(renderer, {discDiameter, discDiameter}, discCoverage)),
      bar_(makeShape(renderer, {2, 2}, barCoverage)),
      stroke_(makeShape(renderer, {2, strokeRows}, strokeCoverage)),
      workers_(std::make_unique<PictureWorkers>()) {}

Pictures::~Pictures() = default;

int Pictures::density() const {
    return renderer_.pixelsPerPoint() > doubleSetAbove ? 2 : 1;
}

Picture Pictures::load(std::string_view path) {
    while (uploadFinished(false)) {
    }
    const int density = this->density();
    const auto cached = std::ranges::find_if(cache_, [&](const auto& picture) {
        return picture->path == path && picture->density == density;
    });
    if (cached != cache_.end()) {
        std::rotate(cached, cached + 1, cache_.end());
        return cache_.back();
    }
    return loadAfresh(path);
}

std::shared_ptr<Texture> Pictures::loadAfresh(std::string_view path) {
    const int density = this->density();
    std::string file = density == 1 ? std::string(path) : doubleOf(path);
    std::string bytes = resources_.read(file);
    const std::optional<PixelSize> pixels = sizeInHeader(bytes);
    if (!pixels) {
        throw Error("{} is not a PNG or JPEG picture", file);
    }
    if (pixels->width % density != 0 || pixels->height % density != 0) {
        throw Error("{} is {} × {} pixels, which is no double", file, pixels->width,
                    pixels->height);
    }
    if (!loadingMemory_) {
        loadingMemory_.emplace();
    }
    ++decodedSoFar_;
    auto texture = std::make_shared<Texture>(
        Texture{.path = std::string(path),
                .size = {pixels->width / density, pixels->height / density},
                .density = density});
    const bool opaque = !mayBeTransparent(bytes);
    // The worker inflates while the texture is made here, and writes the pixels once it has it.
    std::promise<std::optional<ArgbPixels>> target;
    pending_.push_back({workers_->start({.file = std::move(file),
                                         .bytes = std::move(bytes),
                                         .size = *pixels,
                                         .into = target.get_future().share()}),
                        texture, nullptr});
    cache_.emplace_back(texture);
    Renderer::Writable writable;
    try {
        writable = renderer_.makeWritable(*pixels, opaque);
    } catch (...) {
        // Lets the worker finish into a surface of its own rather than wait for ever.
        target.set_value(std::nullopt);
        throw;
    }
    target.set_value(writable.texture
                         ? std::optional(ArgbPixels{
                               .pixels = writable.pixels, .size = *pixels, .pitch = writable.pitch})
                         : std::nullopt);
    pending_.back().writing = std::move(writable.texture);
    forgetOldestUnused();
    return texture;
}

std::shared_ptr<Texture> Pictures::stale() const {
    const int density = this->density();
    std::shared_ptr<Texture> largest;
    for (const auto& picture : cache_) {
        if (picture->density != density && picture.use_count() > 1 &&
            (!largest || pixelCount(picture) > pixelCount(largest))) {
            largest = picture;
        }
    }
    return largest;
}

// Decoded afresh, rather than taken from the cache, where a scene loaded since the change may
// show a copy at the new density already.
bool Pictures::matchDensity() {
    const auto started = std::chrono::steady_clock::now();
    bool renewed = false;
    for (std::shared_ptr<Texture> shown = stale();
         shown && (!renewed || std::chrono::steady_clock::now() - started < renewingPerFrame);
         shown = stale()) {
        const std::shared_ptr<Texture> other = loadAfresh(shown->path);
        finishLoading();
        std::swap(shown->density, other->density);
        std::swap(shown->opaque, other->opaque);
        std::swap(shown->full, other->full);
        std::swap(shown->half, other->half);
        std::erase(cache_, other);
        renewed = true;
    }
    return renewed;
}

void Pictures::finishLoading() {
    if (pending_.empty()) {
        return;
    }
    while (!pending_.empty()) {
        uploadFinished(true);
    }
    loadingMemory_.reset();
}

bool Pictures::uploadFinished(bool wait) {
    if (pending_.empty()) {
        return false;
    }
    std::optional<PictureWorkers::Finished> finished = workers_->collect(wait);
    if (!finished) {
        return false;
    }
    const auto at = std::ranges::find(pending_, finished->ticket, &Pending::ticket);
    Pending pending = std::move(*at);
    pending_.erase(at);
    if (finished->error) {
        // Asked for again, it is tried again, rather than found without its pixels.
        std::erase(cache_, pending.texture);
        std::rethrow_exception(finished->error);
    }

    Texture& texture = *pending.texture;
    PreparedPicture& pixels = *finished->pixels;
    texture.opaque = pixels.opaque;
    if (pending.writing) {
        Renderer::finishWriting(*pending.writing);
        texture.full = std::move(pending.writing);
    } else {
        texture.full = renderer_.upload(pixels.full->pixels(), pixels.opaque);
    }
    if (pixels.half) {
        texture.half = renderer_.upload(pixels.half->pixels(), false);
    }
    return true;
}

void Pictures::forgetOldestUnused() {
    std::int64_t pixels = 0;
    for (const auto& picture : cache_) {
        pixels += pixelCount(picture);
    }
    const std::int64_t budget = cacheBudgetPixels(density(), renderer_.isEmulated());
    for (auto oldest = cache_.begin(); pixels > budget && oldest != cache_.end();) {
        if (oldest->use_count() == 1) {
            pixels -= pixelCount(*oldest);
            oldest = cache_.erase(oldest);
        } else {
            ++oldest;
        }
    }
}

} // namespace flourfling
