/*
 * Draws one frame by turning each quad's centre and size into output pixels and issuing SDL calls
 * in list order, later quads on top. Painting starts at the last quad that hides everything
 * beneath it, skips quads out of view, then sets blending and tint and picks the texture before
 * the copy step chooses how to place it. The transform and content area are fixed at construction,
 * so a painter serves one output size.
 */
#include "platform/graphics/quad_painter.hpp"

#include <algorithm>
#include <span>

namespace flourfling {
namespace {

/// Rounds each edge, so that neighbouring tiles meet without a seam.
SDL_Rect roundEdges(const SDL_FRect& area) {
    // With x 0.4 and width 10.2, the right edge 10.6 rounds to 11, which is also where a neighbour
    // starting at 10.6 begins.
    const int left = roundToInt(area.x);
    const int top = roundToInt(area.y);
    return {left, top, roundToInt(area.x + area.w) - left, roundToInt(area.y + area.h) - top};
}

/// Rounds the size on its own, so that a moving picture does not shiver.
SDL_Rect roundSize(const SDL_FRect& area) {
    return {roundToInt(area.x), roundToInt(area.y), roundToInt(area.w), roundToInt(area.h)};
}

SDL_FRect areaAround(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Clamping comes first because an alpha above 1 would wrap in the byte: 1.2 gives 306, stored as
// 50.
Uint8 alphaByte(Color color) {
    return static_cast<Uint8>(roundToInt(std::clamp(color.alpha, 0.F, 1.F) * SDL_ALPHA_OPAQUE));
}

// A turned quad never counts, since its corners leave parts of its upright area bare.
bool isOpaque(const Quad& quad) {
    return alphaByte(quad.tint) == SDL_ALPHA_OPAQUE && quad.rotation == 0 &&
           (!quad.picture || quad.picture->opaque);
}

} // namespace

// Members initialise in declaration order: `exactArea` reads `toPixels_`, and `hasBars_` reads
// `content_`.
QuadPainter::QuadPainter(SDL_Renderer& renderer, bool isSoftware, const Screen& screen,
                         PixelSize output)
    : renderer_(renderer), isSoftware_(isSoftware), toPixels_(screen.fitInto(output)),
      content_(roundEdges(exactArea({.centre = Screen::centre, .size = screen.size()}))),
      hasBars_(content_.w != output.width || content_.h != output.height) {}

void QuadPainter::paint(const DrawList& quads) const {
    const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                    [this](const Quad& quad) { return hidesAllBeneath(quad); });
    const bool isCovered = cover != quads.rend();
    // Bars need clearing because the clip set below keeps quads out of them.
    if (hasBars_ || !isCovered) {
        SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&renderer_);
    }
    SDL_RenderSetClipRect(&renderer_, &content_);
    // `base()` points one past the quad found: with the cover at index 2 it gives 3, so stepping
    // back starts at the cover itself.
    for (const Quad& quad : std::span(isCovered ? cover.base() - 1 : quads.begin(), quads.end())) {
        if (isInView(quad)) {
            paint(quad);
        }
    }
}

void QuadPainter::paint(const Quad& quad) const {
    const Color tint = quad.tint;
    const SDL_BlendMode blending = isOpaque(quad) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!quad.picture) {
        const SDL_Rect area = roundEdges(exactArea(quad));
        SDL_SetRenderDrawBlendMode(&renderer_, blending);
        SDL_SetRenderDrawColor(&renderer_, tint.red, tint.green, tint.blue, alphaByte(tint));
        SDL_RenderFillRect(&renderer_, &area);
        return;
    }

    SDL_Texture* texture = quad.picture->full.get();
    if (texture == nullptr) {
        throw Error("{} was drawn before its pixels were loaded", quad.picture->path);
    }
    const int density = quad.picture->density;
    // The quad's source is in units of density 1; at density 2, x 10 and width 50 become 20 and
    // 100.
    SDL_Rect source{quad.source.x * density, quad.source.y * density, quad.source.width * density,
                    quad.source.height * density};
    // A source 100 wide switches to the half picture when drawn narrower than 50. Sizes round up,
    // so 101 becomes 51 and 1 never becomes 0.
    if (quad.picture->half && exactArea(quad).w * 2 < static_cast<float>(source.w)) {
        texture = quad.picture->half.get();
        source = {source.x / 2, source.y / 2, (source.w + 1) / 2, (source.h + 1) / 2};
    }
    // These settings stay with the texture, so each quad sets them all afresh.
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(texture, alphaByte(tint));
    copy(quad, *texture, source);
}

void QuadPainter::copy(const Quad& quad, SDL_Texture& texture, SDL_Rect source) const {
    const SDL_FRect exact = exactArea(quad);
    // Turning is dear in software, and a hanging lamp is never quite straight.
    const float cornerShift = std::abs(toRadians(quad.rotation)) * std::hypot(exact.w, exact.h) / 2;
    // A 30 × 40 quad turned by 1° shifts its corners about 0.44 pixels and is drawn straight; at
    // 2° they shift 0.87 and it is turned.
    if (cornerShift > 0.5F) {
        // Not SDL_RenderGeometry, whose software version can crash on large turned textures.
        SDL_RenderCopyExF(&renderer_, &texture, &source, &exact, quad.rotation, nullptr,
                          SDL_FLIP_NONE);
        return;
    }
    const SDL_Rect rounded = quad.picture->opaque ? roundEdges(exact) : roundSize(exact);
    // At one to one, whole pixels keep the picture sharp, where a fractional position would blur
    // it.
    const bool isUnscaled = rounded.w == source.w && rounded.h == source.h;
    if (isSoftware_) {
        copyVisiblePart(texture, source, rounded);
    } else if (isUnscaled || quad.picture->opaque) {
        SDL_RenderCopy(&renderer_, &texture, &source, &rounded);
    } else {
        SDL_RenderCopyF(&renderer_, &texture, &source, &exact);
    }
}

// Left to itself, the software renderer would stretch the whole picture and then clip it.
void QuadPainter::copyVisiblePart(SDL_Texture& texture, const SDL_Rect& source,
                                  const SDL_Rect& to) const {
    SDL_Rect visible;
    if (SDL_IntersectRect(&to, &content_, &visible) == SDL_FALSE) {
        return;
    }
    // Source pixels per output pixel. A source 200 wide drawn 100 wide from 30 pixels left of the
    // content has ratio 2, so its part starts at 60 and is 140 wide.
    const Vec2 ratio = toVec2({source.w, source.h}) / toVec2({to.w, to.h});
    const Vec2 corner = toVec2({visible.x - to.x, visible.y - to.y}) * ratio;
    const Vec2 size = toVec2({visible.w, visible.h}) * ratio;
    SDL_Rect part = roundEdges({corner.x, corner.y, size.x, size.y});
    // Enlarging can round a sliver away: the last 3 of 100 pixels from a source 10 wide give start
    // 10 and width 0, corrected to 9 and 1.
    part = {source.x + std::min(part.x, source.w - 1), source.y + std::min(part.y, source.h - 1),
            std::max(part.w, 1), std::max(part.h, 1)};
    SDL_RenderCopy(&renderer_, &texture, &part, &visible);
}

SDL_FRect QuadPainter::exactArea(const Quad& quad) const {
    return areaAround(toPixels_.apply(quad.centre), quad.size * toPixels_.scale);
}

bool QuadPainter::hidesAllBeneath(const Quad& quad) const {
    const SDL_Rect area = roundEdges(exactArea(quad));
    SDL_Rect covered;
    return isOpaque(quad) && SDL_IntersectRect(&area, &content_, &covered) == SDL_TRUE &&
           SDL_RectEquals(&covered, &content_) == SDL_TRUE;
}

bool QuadPainter::isInView(const Quad& quad) const {
    // A square as wide as the diagonal holds the quad at any angle: 30 × 40 is tested as 50 × 50.
    const float diagonal = length(quad.size);
    const Vec2 reach = quad.rotation == 0 ? quad.size : Vec2{diagonal, diagonal};
    const SDL_Rect area = roundEdges(exactArea({.centre = quad.centre, .size = reach}));
    return SDL_HasIntersection(&area, &content_) == SDL_TRUE;
}

} // namespace flourfling
