#include "platform/graphics/pictures.hpp"

#include "platform/core/sdl.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <span>

namespace flourfling {
namespace {

/// About 40 MB: a kitchen and the screens around it.
constexpr int cacheBudgetPixels = 10'000'000;
constexpr int discDiameter = 128;

constexpr int alphaShift = 24;
constexpr Uint32 channelMax = 0xFF;
constexpr Uint32 clearWhite = 0x00FF'FFFF;

int pixelCount(const Picture& picture) {
    return picture->size.width * picture->size.height * picture->density * picture->density;
}

/// From bytes of red, green, blue and perhaps alpha to ARGB8888. SDL's general converter would take
/// half as long again as the decoding.
template <int BytesPerPixel>
Sdl<SDL_Surface> packPixels(const SDL_Surface& bytes) {
    auto packed = makeSurface(bytes.w, bytes.h);
    for (int y = 0; y < bytes.h; ++y) {
        const Uint8* in = static_cast<const Uint8*>(bytes.pixels) + std::ptrdiff_t{y} * bytes.pitch;
        for (Uint32& out : std::span(&pixelAt(*packed, 0, y), static_cast<std::size_t>(bytes.w))) {
            const Uint32 alpha = BytesPerPixel == 4 ? in[3] : channelMax;
            out = alpha << alphaShift | Uint32{in[0]} << 16 | Uint32{in[1]} << 8 | in[2];
            in += BytesPerPixel;
        }
    }
    return packed;
}

bool isOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (pixelAt(surface, x, y) >> alphaShift != channelMax) {
                return false;
            }
        }
    }
    return true;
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

Sdl<SDL_Surface> halve(const SDL_Surface& full) {
    auto half = makeSurface((full.w + 1) / 2, (full.h + 1) / 2);
    for (int y = 0; y < full.h; y += 2) {
        const int below = std::min(y + 1, full.h - 1);
        for (int x = 0; x < full.w; x += 2) {
            const int right = std::min(x + 1, full.w - 1);
            pixelAt(*half, x / 2, y / 2) =
                average({pixelAt(full, x, y), pixelAt(full, right, y), pixelAt(full, x, below),
                         pixelAt(full, right, below)});
        }
    }
    return half;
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
    const std::string doing = fmt::format("read the picture {}", path);
    auto decoded = owned(IMG_Load(resources.locate(path).c_str()), doing);
    if (decoded->format->format == SDL_PIXELFORMAT_RGB24) {
        return packPixels<3>(*decoded);
    }
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        decoded = owned(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), doing);
    }
    return packPixels<4>(*decoded);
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

Pictures::Pictures(const Resources& resources, const Renderer& renderer)
    : resources_(resources), renderer_(renderer),
      disc_(makeShape(renderer, {discDiameter, discDiameter}, discCoverage)),
      bar_(makeShape(renderer, {2, 2}, barCoverage)),
      stroke_(makeShape(renderer, {2, strokeRows}, strokeCoverage)) {}

Picture Pictures::load(std::string_view path) {
    const int density = renderer_.pixelsPerPoint() > doubleSetAbove ? 2 : 1;
    const auto cached = std::ranges::find_if(cache_, [&](const Picture& picture) {
        return picture->path == path && picture->density == density;
    });
    if (cached != cache_.end()) {
        std::rotate(cached, cached + 1, cache_.end());
        return cache_.back();
    }

    const std::string file = density == 1 ? std::string(path) : doubleOf(path);
    const auto pixels = decodePicture(resources_, file);
    if (pixels->w % density != 0 || pixels->h % density != 0) {
        throw Error("{} is {} × {} pixels, which is no double", file, pixels->w, pixels->h);
    }
    ++decodedSoFar_;
    const bool opaque = isOpaque(*pixels);
    // The opaque pictures are backdrops: large, and never shown small.
    Picture picture = std::make_shared<Texture>(
        Texture{.path = std::string(path),
                .size = {pixels->w / density, pixels->h / density},
                .density = density,
                .opaque = opaque,
                .full = renderer_.upload(*pixels, opaque),
                .half = opaque ? nullptr : renderer_.upload(*halve(*pixels), false)});
    cache_.push_back(picture);
    forgetOldestUnused();
    return picture;
}

void Pictures::forgetOldestUnused() {
    int pixels = 0;
    for (const Picture& picture : cache_) {
        pixels += pixelCount(picture);
    }
    for (auto oldest = cache_.begin(); pixels > cacheBudgetPixels && oldest != cache_.end();) {
        if (oldest->use_count() == 1) {
            pixels -= pixelCount(*oldest);
            oldest = cache_.erase(oldest);
        } else {
            ++oldest;
        }
    }
}

} // namespace flourfling
