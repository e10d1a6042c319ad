#pragma once

// The words in which a level says where its obstacles stand: `{bowlX - 300, bowlY - 350}`.

#include <string_view>

namespace flourfling {

/// One axis of a position in the world: an offset from a reference that is known only once the
/// level is built. A plain number is absolute.
struct Coordinate {
    enum class Ref { absolute, midX, bowlX, bowlY, letterboxOffset, entry };

    constexpr Coordinate(int absolute) : offset(absolute) {}
    constexpr explicit Coordinate(Ref reference, std::string_view entry = {})
        : ref(reference), objectName(entry) {}

    friend constexpr Coordinate operator+(Coordinate base, int more) {
        base.offset += more;
        return base;
    }
    friend constexpr Coordinate operator-(Coordinate base, int less) { return base + -less; }

    Ref ref = Ref::absolute;
    std::string_view objectName;
    int offset = 0;
};

struct Position {
    Coordinate x;
    Coordinate y;
};

/// Half way between the fork and the bowl.
inline constexpr Coordinate midX{Coordinate::Ref::midX};
inline constexpr Coordinate bowlX{Coordinate::Ref::bowlX};
inline constexpr Coordinate bowlY{Coordinate::Ref::bowlY};
/// The height of the tables, which sinks with the floor on a tall screen.
inline constexpr Coordinate letterboxOffset{Coordinate::Ref::letterboxOffset};

/// The x or the y, whichever it is used as, at which an earlier entry was built.
constexpr Coordinate at(std::string_view objectName) {
    return Coordinate(Coordinate::Ref::entry, objectName);
}

/// From a host's centre, in points.
struct Offset {
    int right = 0;
    int down = 0;
};

/// The earlier entry that an obstacle stands on, and rides with if it moves.
struct Host {
    std::string_view hostName;

    [[nodiscard]] constexpr Position plus(Offset offset) const {
        return {at(hostName) + offset.right, at(hostName) + offset.down};
    }
};

constexpr Host on(std::string_view hostName) {
    return {hostName};
}

/// Fixed places in the world's drawing order, back to front.
enum class DrawLayer { tableLayer, shelfLayer, aboveTopShelf, obstacleLayer };

} // namespace flourfling
