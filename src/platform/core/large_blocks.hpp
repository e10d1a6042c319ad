#pragma once

// Private to the platform layer.

#include <cstddef>
#include <span>

namespace flourfling {

/// Memory for a moment's work, such as a stretch of a picture being decoded, straight from the
/// system: it goes back whole, rather than lingering in the heap of whichever thread used it.
class Scratch {
public:
    explicit Scratch(std::size_t size);
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    [[nodiscard]] std::span<std::byte> bytes() const { return {block_, size_}; }

private:
    std::size_t size_;
    std::byte* block_ = nullptr;
};

} // namespace flourfling
