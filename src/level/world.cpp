/*
 * Builds the room in the `game` group: background, limits, furniture, bowl, fork and bands,
 * together with the physics bodies that items meet. Most of this happens in the constructor's
 * initialiser list, whose order settles both what is drawn in front and which members later ones
 * may use. Heights of the fork and tables follow the screen's letterbox offset, and y grows
 * downwards, so subtracting from it moves things up. Other code then adds obstacles through
 * `addSolid` and `putInLayer`.
 */
#include "level/world.hpp"

#include "data/frame_tables.hpp"
#include "platform/core/log.hpp"

#include <algorithm>

namespace flourfling {
namespace {

constexpr Vec2 gravity{0, 9.8F};
// Anchors are fractions of an object's size, and y 1 is its lower edge.
constexpr Vec2 bottomLeft{0, 1};
constexpr float forkX = 400;

constexpr Color bandBrown{102, 34, 0};
constexpr Vec2 rearBandAnchor{-50, -80};
constexpr Vec2 frontBandAnchor{5, -100};

Vec2 forkPosition(const Screen& screen) {
    return {forkX, screen.letterboxOffset() - 150};
}

Vec2 topShelfPosition(const Screen& screen) {
    return {350, screen.topOffset() - 435};
}

// Like the two helpers below, returns the object it was given, so that calls can be nested inside
// a member initialiser, where no separate statement fits.
template <typename T>
T& named(T& object, std::string_view name) {
    object.setName(name);
    return object;
}

template <typename T>
T& scaled(T& object, Vec2 scale) {
    object.setScale(scale);
    return object;
}

template <typename T>
T& hidden(T& object) {
    object.setVisible(false);
    return object;
}

/// Three copies side by side from x 0; returns the first.
Image& addRow(Group& game, std::string_view picture, float firstBottom, float otherBottom) {
    auto& first = game.add<Image>({0, firstBottom}, picture);
    first.setAnchor(bottomLeft);
    // A picture 1000 wide stands at x 0, 1000 and 2000.
    for (const float place : {1.F, 2.F}) {
        game.add<Image>({first.size().x * place, otherBottom}, picture).setAnchor(bottomLeft);
    }
    return first;
}

Image& addBackground(Group& game, const Screen& screen) {
    const float bottom = screen.letterboxOffset() + 200;
    Image& firstTile = addRow(game, "assets/background_tiles.png", bottom, bottom - 5);
    addRow(game, "assets/background_wood.png", bottom, bottom);
    return firstTile;
}

/// The cupboards that close the room at either end; returns the left one.
Image& addCupboards(Group& game, const Screen& screen) {
    // A screen 1.2 times the base height scales the left cupboard's height by 1.2 and the right
    // one's by 1.35 * 1.2 = 1.62.
    const float stretch = screen.height() / Screen::baseHeight;
    auto& shelfStart = scaled(game.add<Image>({45, -290}, "assets/shelf_start.png"), {1, stretch});
    game.add<Image>({3450, -290}, "assets/shelf_end.png").setScale({1.25F, 1.35F * stretch});
    return shelfStart;
}

std::vector<Sprite*> addSlots(Group& game, const Screen& screen, const Kitchen& kitchen) {
    constexpr float slotPitch = 90;
    // A sprite 100 high stays centred, as 1 - 33 / 100 = 0.67 is above 0.5. One 50 high gets the
    // anchor 1 - 33 / 50 = 0.34, which puts its lower edge 0.66 * 50 = 33 below the slot's place,
    // on the board.
    constexpr float slotAboveBoard = 33;
    std::vector<Sprite*> slots;
    Vec2 place{150, topShelfPosition(screen).y - 70};
    for (const ItemKind kind : kitchen.nextItemRef) {
        auto& slot = game.add<Sprite>(place, items_spriteData, kindIndex(kind));
        // Centred on its slot, a small fruit would hover over the board.
        slot.setAnchor({0.5F, std::min(0.5F, 1 - slotAboveBoard / slot.size().y)});
        // The size is read before the slot is added, so the names count from `nextItem1`.
        slots.push_back(&named(slot, fmt::format("nextItem{}", slots.size() + 1)));
        place.x += slotPitch;
    }
    return slots;
}

// Both ends start at the anchor, so the band has no length until it is first drawn.
Line& addBand(Group& game, Vec2 anchor, float width) {
    return game.add<Line>(anchor, anchor, width, bandBrown);
}

} // namespace

void logCollision(const DisplayObject& object, const DisplayObject& other) {
    logLine("{} collision with: {}", object.body().myName(), other.body().myName());
}

// Members are initialised in the order of their declaration, whatever the order here. `physics`
// and `game` must precede every `addSolid`, `bowlBot` the walls and pictures placed from it, and
// `catapult` the touch circle, which calls `launchAnchor`. Moving a declaration changes the
// drawing order as well.
World::World(Group& view, Scope& scope, const Screen& shownOn, const Kitchen& kitchen)
    : screen(shownOn), physics(scope, gravity),
      game(named(scaled(view.add<Group>({0, 650}), {0.6F, 0.6F}), "game")),
      background_tiles1(addBackground(game, screen)), floorLimit(addLimits(kitchen.topLimitY)),
      leftTable(game.add<Image>({forkX, screen.letterboxOffset() + 20}, "assets/table.png")),
      rightTable(
          &scaled(game.add<Image>({kitchen.bowlX, screen.letterboxOffset()}, "assets/table.png"),
                  {1.33F, 1.33F})),
      shelfStart(addCupboards(game, screen)), nextItem(addSlots(game, screen, kitchen)),
      bowlBot(named(hidden(game.add<Rectangle>({kitchen.bowlX, screen.letterboxOffset() - 125},
                                               Vec2{190, 20})),
                    "bowlBot")),
      bowlLeft(addBowlWall("bowlLeft", -125, -30)), bowlRight(addBowlWall("bowlRight", 135, 30)),
      bowlLimit(addSolid(tag::bowlLimit, bowlBot.position() - Vec2{0, 150}, {250, 20})),
      topShelf(game.add<Image>(topShelfPosition(screen), "assets/longshelf.png")),
      backLine(addBand(game, forkPosition(screen) + rearBandAnchor, 5)),
      item(named(game.add<Sprite>({}, items_spriteData), "item")),
      frontLine(addBand(game, forkPosition(screen) + frontBandAnchor, 7)),
      slingshot(game.add<Image>({}, "assets/slingshot.png")),
      bowlIMGFront(game.add<Image>(bowlBot.position() - Vec2{0, 55}, "assets/bowl_front.png")),
      bowlIMGBack(game.add<Image>(bowlIMGFront.position() - Vec2{0, 88}, "assets/bowl_back.png")),
      fill(named(game.add<Sprite>(bowlBot.position() + Vec2{0, 27}, fill_spriteData), "fill")),
      catapult(game.add<Image>(forkPosition(screen), "assets/fork.png")),
      itemInfo_background(
          game.add<Image>(topShelf.position() + Vec2{-150, 150}, "assets/itemInfo.png")),
      circleItemHelper(game.add<Circle>(launchAnchor() + Vec2{10, 12}, 80.F)) {
    topShelf.setAnchor({0.5F, 0.4F});
    fill.setAnchor({0.5F, 1});
    fill.setScale({1.25F, 1.1F});
    // Almost clear rather than hidden, as this circle has to take touches.
    circleItemHelper.setAlpha(0.01F);
}

// Each layer ends at a fixed landmark, and a new object goes just behind it, in front of those
// placed there earlier. `obstacleLayer` ends at `fill`, so its objects cover the item and the
// bowl's pictures but not the filling or the fork.
void World::putInLayer(DisplayObject& object, DrawLayer layer) const {
    switch (layer) {
    case DrawLayer::tableLayer:
        return object.moveBehind(shelfStart);
    case DrawLayer::shelfLayer:
        return object.moveBehind(topShelf);
    case DrawLayer::aboveTopShelf:
        return object.moveBehind(backLine);
    case DrawLayer::obstacleLayer:
        return object.moveBehind(fill);
    }
}

Rectangle& World::addSolid(std::string_view myName, Vec2 centre, Vec2 size, Material material) {
    auto& solid = named(hidden(game.add<Rectangle>(centre, size)), myName);
    // The body takes its tag from the rectangle's name, which must therefore be set first. `Shot`
    // tells contacts apart by this tag.
    physics.addBody(solid, {.myName = solid.name(), .fixtures = {{boxOf(solid), material}}});
    return solid;
}

std::vector<DisplayObject*> World::bowlParts() const {
    return {&bowlBot, &bowlLeft, &bowlRight, &bowlIMGFront, &bowlIMGBack, &bowlLimit, &fill};
}

// Up and to the left of the fork's centre: for a picture of 210 by 150, 70 left and 60 up.
// `forkRestPoint` would be 60 left and 50 up, a little nearer the centre.
Vec2 World::launchAnchor() const {
    return catapult.position() - catapult.size() / Vec2{3, 2.5F};
}

Vec2 World::forkRestPoint() const {
    return catapult.position() - catapult.size() / Vec2{3.5F, 3};
}

// The level bars run from x -7012 to 5988, well past the uprights at -500 and 4000, and the
// uprights reach from y -5000 to 1000, past the floor at 200. The floor is returned because a
// retry measures its drop from there.
Rectangle& World::addLimits(float topLimitY) {
    constexpr Vec2 level{13'000, 2};
    constexpr Vec2 upright{2, 6000};
    Rectangle& floor = addSolid(tag::floorLimit, {-512, 200}, level);
    addSolid(tag::rightLimit, {4000, -2000}, upright);
    addSolid(tag::leftLimit, {-500, -2000}, upright);
    addSolid(tag::topLimit, {-512, topLimitY}, level);
    return floor;
}

Rectangle& World::addBowlWall(std::string_view myName, float offsetX, float rotation) {
    Rectangle& wall = addSolid(myName, bowlBot.position() + Vec2{offsetX, -55}, {20, 190},
                               {.bounce = 0.2F, .friction = 0.5F});
    // Turned only after `addSolid` has made the body, so the wall's box is measured while it is
    // upright.
    wall.setRotation(rotation);
    return wall;
}

} // namespace flourfling
