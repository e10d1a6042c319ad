#pragma once

#include <cstddef>

namespace flourfling {

/// All that the program holds allocated from malloc, in bytes.
[[nodiscard]] std::size_t heapBytesInUse();

} // namespace flourfling
