#pragma once

#include "platform/core/resources.hpp"
#include "platform/graphics/renderer.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace flourfling {

/// Loads pictures and keeps the recent ones, so that coming back to a scene decodes nothing.
class Pictures {
public:
    Pictures(const Resources& resources, const Renderer& renderer);

    /// Throws an Error that names the file if it is missing or unreadable.
    Picture load(std::string_view path);

    /// White shapes, to be stretched and tinted.
    [[nodiscard]] const Picture& disc() const { return disc_; }
    [[nodiscard]] const Picture& bar() const { return bar_; }

    /// A bar whose first and last rows are clear, which gives a slanting line smooth edges.
    [[nodiscard]] const Picture& stroke() const { return stroke_; }
    static constexpr int strokeRows = 6;

    [[nodiscard]] std::size_t decodedSoFar() const { return decodedSoFar_; }

private:
    void forgetOldestUnused();

    const Resources& resources_;
    const Renderer& renderer_;
    Picture disc_;
    Picture bar_;
    Picture stroke_;
    /// Least recently asked for first.
    std::vector<Picture> cache_;
    std::size_t decodedSoFar_ = 0;
};

/// The picture as ARGB8888 pixels.
Sdl<SDL_Surface> decodePicture(const Resources& resources, std::string_view path);

} // namespace flourfling
