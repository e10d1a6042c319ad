#pragma once

// The kinds of obstacle, as a level writes them down. Kinds that differ only in numbers
// share a file.

#include "level/kitchen.hpp"
#include "platform/time/game_time.hpp"

#include <map>
#include <optional>

namespace flourfling {

/// How a solid obstacle meets an item.
struct Surface {
    float bounce = 0;
    float friction = 0;

    [[nodiscard]] constexpr Material material() const { return {bounce, friction}; }
};

/// What most shelves are made of.
inline constexpr Surface icy{.bounce = 0, .friction = 0};
inline constexpr Surface slippery{.bounce = 0.1F, .friction = 0.2F};
inline constexpr Surface smooth{.bounce = 0.2F, .friction = 0.5F};
inline constexpr Surface rough{.bounce = 0.2F, .friction = 1};
inline constexpr Surface lively{.bounce = 0.5F, .friction = 0.5F};

enum class Axis { x, y };

/// To and fro between where an obstacle is built and `moverEnd`.
struct Travel {
    Axis moverAxis = Axis::x;
    float moverEnd = 0;
    GameTime legTime{};
};

// Shelves.

/// Without a surface, a picture that items fly through.
ObstacleEntry shelfBlock(std::string_view name, Position position,
                         std::optional<Surface> surface = {});

/// A shelf that slides, with all that stands on it.
ObstacleEntry movingShelf(std::string_view name, Position position, Travel travel,
                          std::optional<Surface> surface = {});

/// A shelf right over the bowl.
ObstacleEntry lidShelf(DrawLayer drawLayer = DrawLayer::shelfLayer);

struct LongShelf {
    Surface surface;
    float scale = 1;
    DrawLayer drawLayer = DrawLayer::shelfLayer;
};

ObstacleEntry longShelfBlock(std::string_view name, Position position, LongShelf shelf);

/// The bowl slides on a long shelf in place of its table. Without a surface the shelf is solid
/// along its traced outline, with one over the whole of its picture.
ObstacleEntry movingBowl(Travel travel, float scale = 1, std::optional<Surface> surface = {});

// Things that stand on shelves.

struct Jello {
    float bounce = 0;
    float friction = 0;
    /// A touch divides the item's speed across by the first and multiplies its speed down by the
    /// second, before it throws the item up.
    float jelloVxDivisor = 1.5F;
    float jelloVyFactor = 0;
    /// In place of these kinds' own jelloBounceDivisor.
    std::map<ItemKind, float> bounceDivisorOverride;
    int plateOffsetY = 78;
    float plateRotation = 0;
};

ObstacleEntry jelloPad(std::string_view name, Host host, const Jello& jello = {});

/// Items fly behind its leaves.
ObstacleEntry pottedPlant(std::string_view name, Host host, Offset offset = {0, -180});

struct CookieJar {
    float bounce = 0.2F;
    Offset offset{0, -150};
};

ObstacleEntry cookieJar(std::string_view name, Host host, CookieJar jar = {});

/// A loose jar that has to be knocked into the bowl. One that falls elsewhere is put back.
ObstacleEntry honeyJar(Host host, Offset offset = {40, -98});

// Things that hang.

/// Newton metres; the less, the longer a struck pan or lamp swings.
inline constexpr float usualMotorTorque = 30;

ObstacleEntry hangingPan(Position position, float motorTorque = usualMotorTorque);
ObstacleEntry hangingLamp(Position position);

/// A black cord with no body; `position` is its lower end.
ObstacleEntry lampLine(Position position);

/// Positive values turn the pan clockwise.
struct Spin {
    float hubOffsetY = 105;
    float startImpulse = 0;
    float startTorque = 1'000'000;
    /// Applied once a second.
    float spinTorque = 50'000;
};

/// Two pans that are pushed off in opposite senses.
inline constexpr Spin clockwise{.hubOffsetY = 120, .startImpulse = 120};
inline constexpr Spin anticlockwise{
    .startImpulse = -120, .startTorque = -1'000'000, .spinTorque = -50'000};

/// A weightless, heavy pan on a free pivot. `name` ends in the pan's number, as its hub's will.
ObstacleEntry spinningPan(std::string_view name, Position position, Spin spin = {});

} // namespace flourfling
