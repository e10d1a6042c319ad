#pragma once

#include "platform/core/malloc_settings.hpp"
#include "platform/core/resources.hpp"
#include "platform/graphics/renderer.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace flourfling {

class PictureWorkers;

/// Loads pictures and keeps the recent ones, so that coming back to a scene decodes nothing.
///
/// Every picture comes in two sets: as drawn for one pixel to the point, and its double, from the
/// same source at twice the size each way. A picture is loaded from the double set where the
/// output has more than `doubleSetAbove` pixels to the point when it is asked for; its size in
/// points is the same either way.
///
/// A picture is laid out from its file's header at once, and its pixels are prepared on other
/// cores; the main thread uploads each as soon as it is ready, and all that were asked for by the
/// end of `finishLoading`, before anything is drawn.
class Pictures {
public:
    /// Below this the single set, stretched, looks as sharp as the double squeezed: 1366 × 768 gets
    /// the single set, 1600 × 900 and more the double.
    static constexpr float doubleSetAbove = 1.1F;

    Pictures(const Resources& resources, const Renderer& renderer);
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;
    ~Pictures();

    /// Throws an Error that names the file if it, or the double it is loaded from, is missing or
    /// is not a picture. Its pixels come with `finishLoading`.
    Picture load(std::string_view path);

    /// Where the output's density has crossed `doubleSetAbove` since pictures in use were loaded,
    /// gives some of them the pixels of the other set, decoded as a scene would decode them; their
    /// size in points stays. Called between frames, it brings what is on show to the sharpness of a
    /// launch at this size within a few. Whether it gave any.
    bool matchDensity();

    /// Whether pictures in use are still of the set that the output no longer calls for.
    [[nodiscard]] bool isStale() const { return stale() != nullptr; }

    /// Waits for the pictures loaded so far and uploads them. Throws an Error that names the file
    /// if one could not be decoded. Called at the end of every step and input.
    void finishLoading();

    /// Whether `finishLoading` would have to wait for pixels.
    [[nodiscard]] bool isLoading() const { return !pending_.empty(); }

    /// White shapes, to be stretched and tinted.
    [[nodiscard]] const Picture& disc() const { return disc_; }
    [[nodiscard]] const Picture& bar() const { return bar_; }

    /// A bar whose first and last rows are clear, which gives a slanting line smooth edges.
    [[nodiscard]] const Picture& stroke() const { return stroke_; }
    static constexpr int strokeRows = 6;

    [[nodiscard]] std::size_t decodedSoFar() const { return decodedSoFar_; }

private:
    struct Pending;

    /// As `load` does with a picture that is not in the cache.
    std::shared_ptr<Texture> loadAfresh(std::string_view path);
    /// The largest of the pictures in use that are of the other set, if any.
    [[nodiscard]] std::shared_ptr<Texture> stale() const;

    /// Pixels to the point of the set that pictures come from now.
    [[nodiscard]] int density() const;
    /// Uploads one picture whose pixels are ready; with `wait`, waits for one if any is pending.
    bool uploadFinished(bool wait);
    void forgetOldestUnused();

    const Resources& resources_;
    const Renderer& renderer_;
    Picture disc_;
    Picture bar_;
    Picture stroke_;
    /// Least recently asked for first.
    std::vector<std::shared_ptr<Texture>> cache_;
    std::size_t decodedSoFar_ = 0;
    std::vector<Pending> pending_;
    /// From the first picture of a scene until all of them are uploaded.
    std::optional<LoadingMemory> loadingMemory_;
    /// Last, so that its threads stop before anything else goes.
    std::unique_ptr<PictureWorkers> workers_;
};

/// The picture as ARGB8888 pixels.
Sdl<SDL_Surface> decodePicture(const Resources& resources, std::string_view path);

/// A picture's pixels for code that sees no SDL: ARGB, row after row.
struct Pixels {
    PixelSize size;
    std::vector<std::uint32_t> argb;
};

/// Throws an Error that names the file if it is missing or unreadable.
Pixels readPixels(const Resources& resources, std::string_view path);

/// Where the double of a picture lies: beside it, with "@2x" before the extension.
std::string doubleOf(std::string_view path);

} // namespace flourfling
