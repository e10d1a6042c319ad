#pragma once

#include "platform/core/resources.hpp"
#include "platform/graphics/color.hpp"
#include "platform/graphics/renderer.hpp"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace flourfling {

/// A font's name in the game and the file that plays it.
struct FontFace {
    std::string_view name;
    std::string_view file;
    /// Scales every size asked of this font.
    float sizeFactor = 1;
    /// The distance from line to line, as a multiple of the size.
    float lineHeight = 1.2F;
};

enum class Alignment { left, centre };

struct TextStyle {
    std::string_view font;
    /// The height of the font's em, in points.
    float size = 0;
    Color color = white;
    /// The width of the text's box, at which lines wrap; 0 for a box as wide as the longest line.
    float width = 0;
    Alignment alignment = Alignment::left;
    /// A text that would be larger than this, or than its box, is set smaller. 0 is no limit.
    Vec2 maxSize;
};

/// A text as pixels of its colour, opaque where the letters are, with a margin all round for
/// letters that reach out of their box. Its colour's alpha is left to the drawing.
struct RasterisedText {
    Picture picture;
    /// In points, without the margin.
    Vec2 size;
    float pixelsPerPoint = 0;
};

class Fonts {
public:
    /// Throws an Error that names the file if a font is missing or unreadable.
    Fonts(const Resources& resources, const Renderer& renderer, std::span<const FontFace> faces);

    /// Sets UTF-8 text at the output's present resolution.
    RasterisedText rasterise(std::string_view text, const TextStyle& style);

    [[nodiscard]] bool isCurrent(const RasterisedText& text) const {
        return text.pixelsPerPoint == renderer_.pixelsPerPoint();
    }

    [[nodiscard]] std::size_t rasterisedSoFar() const { return rasterisedSoFar_; }

private:
    struct OpenFont {
        FontFace face;
        Sdl<TTF_Font> font;
    };

    const Renderer& renderer_;
    LibraryGuard library_;
    std::map<std::string_view, OpenFont> fonts_;
    std::size_t rasterisedSoFar_ = 0;
};

} // namespace flourfling
