#pragma once

// A large PNG is rewritten with restart points, so that the game can inflate and unfilter it on
// several cores at once. The file stays an ordinary PNG that any reader decodes; what it adds is:
//
// - Its rows are cut into segments of ceil(1 MiB / (stride + 1)) rows, stride being width times
//   channels; the last segment takes what is left. A segment's first row is filtered None or Sub,
//   which need nothing of the row above.
// - The one zlib stream over all the filtered rows is fully flushed just before each segment after
//   the first, so that raw inflating can start there with no history.
// - The chunks are IHDR, flRS, the IDATs and IEND. flRS (ancillary, private, unsafe to copy: an
//   editor that changes the pixels drops it) holds, for each segment after the first, its first
//   row and the offset in the zlib stream at which that row's deflate data starts, both 32 bits
//   big-endian. The zlib stream is the data of the IDATs put together, its first byte at offset 0.
//
// Only files whose filtered rows take at least 2 MiB are rewritten: below that, one core is quick
// enough, and the flushes would only cost bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace flourfling {

/// A file that is not a PNG or is damaged: it is not touched, and the export should stop.
class BrokenPng : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Outcome : std::uint8_t {
    rewritten,
    /// Decoded quickly enough on one core; the file is left as it is.
    small,
    /// Not 8-bit RGB or RGBA without interlacing, larger than 16384 pixels a side, or with a colour
    /// key or palette, so the game does not decode it itself; the file is left as it is.
    otherKind,
};

struct Rewriting {
    Outcome outcome = Outcome::small;
    /// The whole file with restart points, when it was rewritten.
    std::string bytes;
};

/// The PNG file `png` with restart points and exactly the same pixels. Throws BrokenPng.
Rewriting withRestartPoints(std::string_view png);

} // namespace flourfling
