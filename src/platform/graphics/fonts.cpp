/*
 * Turns a string and a style into a texture of its letters. A request finds its open font, tries
 * sizes from the wanted one downwards until the wrapped lines fit, paints those lines on one
 * surface and uploads it. Layout works in whole output pixels, and the size is handed back in
 * points. An open font is shared by the texts that name it and carries its current size as state,
 * so measuring and painting rely on the layout that last set it.
 */
#include "platform/graphics/fonts.hpp"

#include "platform/core/sdl.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace flourfling {
namespace {

// Shrinking stops here whether or not the text fits, and smaller styles are raised to it.
constexpr int smallestPixelSize = 4;

/// Lines of text at one size; everything in pixels.
struct Layout {
    std::vector<std::string> lines;
    int fontSize = 0;
    int linePitch = 0;
    PixelSize size;
};

// Measures at the size the font was last set to, so `layOut` sets that first.
int widthOf(TTF_Font& font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(&font, line.c_str(), &width, nullptr);
    return width;
}

/// Breaks at blanks. A word wider than the box is left whole, and the caller sets the text smaller.
void wrap(TTF_Font& font, const std::string& paragraph, int boxWidth,
          std::vector<std::string>& lines) {
    std::size_t end = paragraph.size();
    // Gives up one word at a time from the end until the rest fits. A box width of 0 leaves the
    // paragraph whole.
    while (boxWidth > 0 && widthOf(font, paragraph.substr(0, end)) > boxWidth) {
        // Starting at `end - 1` finds a blank before the last cut: "ab cd ef" is cut at 5, then at
        // 2.
        const std::size_t blank = paragraph.rfind(' ', end - 1);
        if (blank == std::string::npos || blank == 0) {
            break;
        }
        end = blank;
    }
    lines.push_back(paragraph.substr(0, end));
    // The blank at the cut belongs to neither line.
    if (end < paragraph.size()) {
        wrap(font, paragraph.substr(end + 1), boxWidth, lines);
    }
}

Layout layOut(TTF_Font& font, std::string_view text, int fontSize, float lineHeight, int boxWidth) {
    TTF_SetFontSize(&font, fontSize);
    Layout layout{.fontSize = fontSize,
                  .linePitch = roundToInt(static_cast<float>(fontSize) * lineHeight)};
    // An empty line between two breaks is kept as a line, a break at the very end adds none, and
    // an empty text has no lines and no height.
    std::istringstream paragraphs{std::string(text)};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        wrap(font, paragraph, boxWidth, layout.lines);
    }
    // The width starts at the box's and grows only for a line that sticks out, which is how
    // `layOutToFit` notices a word too wide to wrap.
    layout.size = {boxWidth, layout.linePitch * static_cast<int>(layout.lines.size())};
    for (const std::string& line : layout.lines) {
        layout.size.width = std::max(layout.size.width, widthOf(font, line));
    }
    return layout;
}

Layout layOutToFit(TTF_Font& font, const FontFace& face, std::string_view text,
                   const TextStyle& style, float pixelsPerPoint) {
    const auto pixels = [=](float points) { return roundToInt(points * pixelsPerPoint); };
    const auto within = [&](int extent, float limit) {
        return limit == 0 || extent <= pixels(limit);
    };
    // Starts at the floor or above, so counting down by one must reach it and end the loop.
    for (int size = std::max(pixels(style.size * face.sizeFactor), smallestPixelSize);; --size) {
        Layout layout = layOut(font, text, size, face.lineHeight, pixels(style.width));
        if (size == smallestPixelSize ||
            (within(layout.size.width, style.width) && within(layout.size.width, style.maxSize.x) &&
             within(layout.size.height, style.maxSize.y))) {
            return layout;
        }
    }
}

/// Keeps the stronger alpha, so that the tall letters of two lines can meet without a dark fringe.
void stamp(const SDL_Surface& letters, SDL_Surface& page, int left, int top) {
    // Visits only the overlap of letters and page, so what reaches past an edge is cut off instead
    // of written outside the pixels.
    for (int y = std::max(0, -top); y < std::min(letters.h, page.h - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(letters.w, page.w - left); ++x) {
            Uint32& pixel = pixelAt(page, left + x, top + y);
            // The page is filled with the letters' colour, so the two words differ in alpha alone
            // and the larger has the stronger.
            pixel = std::max(pixel, pixelAt(letters, x, y));
        }
    }
}

/// In the text's own colour rather than white to be tinted: the software renderer blends a tinted
/// picture several times as slowly, and a screen's texts took a third of its first frame.
Sdl<SDL_Surface> paint(TTF_Font& font, const Layout& layout, Alignment alignment, Color color) {
    const int margin = layout.fontSize / 3;
    auto page = makeSurface(layout.size.width + 2 * margin, layout.size.height + 2 * margin);
    // Clear in the letters' colour, not clear black, which would seep into their edges when they
    // are scaled.
    SDL_FillRect(page.get(), nullptr,
                 SDL_MapRGBA(page->format, color.red, color.green, color.blue, 0));

    // Centres the font's height in the line pitch: a pitch of 36 and a height of 30 start the
    // letters 3 pixels down. A font taller than the pitch starts above its line, in the margin for
    // the first.
    int top = margin + (layout.linePitch - TTF_FontHeight(&font)) / 2;
    for (const std::string& line : layout.lines) {
        // SDL_ttf renders no surface for a text without width; such a line still moves `top` down.
        if (widthOf(font, line) > 0) {
            const auto letters = owned(
                TTF_RenderUTF8_Blended(&font, line.c_str(),
                                       {color.red, color.green, color.blue, SDL_ALPHA_OPAQUE}),
                "set a text");
            const int indent =
                alignment == Alignment::centre ? (layout.size.width - letters->w) / 2 : 0;
            stamp(*letters, *page, margin + indent, top);
        }
        top += layout.linePitch;
    }
    return page;
}

} // namespace

Fonts::Fonts(const Resources& resources, const Renderer& renderer, std::span<const FontFace> faces)
    : renderer_(renderer), library_(TTF_Quit) {
    if (TTF_Init() != 0) {
        throw Error("cannot set text: {}", TTF_GetError());
    }
    for (const FontFace& face : faces) {
        auto font = owned(TTF_OpenFont(resources.locate(face.file).c_str(), smallestPixelSize),
                          fmt::format("read the font {}", face.file));
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        // The key is a view, so the name's characters must outlive this object. Of two faces with
        // one name, the first stays.
        fonts_.emplace(face.name, OpenFont{face, std::move(font)});
    }
}

RasterisedText Fonts::rasterise(std::string_view text, const TextStyle& style) {
    const auto found = fonts_.find(style.font);
    if (found == fonts_.end()) {
        throw Error("there is no font named \"{}\"", style.font);
    }
    TTF_Font& font = *found->second.font;
    const float pixelsPerPoint = renderer_.pixelsPerPoint();
    const Layout layout = layOutToFit(font, found->second.face, text, style, pixelsPerPoint);
    const auto page = paint(font, layout, style.alignment, style.color);
    ++rasterisedSoFar_;
    return {.picture = std::make_shared<Texture>(
                Texture{.size = {page->w, page->h}, .full = renderer_.upload(*page, false)}),
            .size = toVec2(layout.size) / pixelsPerPoint,
            .pixelsPerPoint = pixelsPerPoint};
}

} // namespace flourfling
