#pragma once

// Private to the platform layer.

#include <string_view>

namespace flourfling {

/// Whether raw deflate data, read from its first byte as the start of a block, is whole blocks
/// that end with a full flush: an empty stored block, ending the data, and no final block anywhere.
/// Only there does a stream read in one go stand where a stretch inflated on its own ends, ready
/// for a block of the next: a stretch that ended inside a final block, say, could be completed by
/// whatever was put after it, and give pixels that no other reader sees. The blocks are walked,
/// their symbols decoded but nothing written, which costs a fraction of inflating them.
bool endsAtFullFlush(std::string_view deflated);

} // namespace flourfling
