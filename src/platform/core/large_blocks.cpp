#include "platform/core/large_blocks.hpp"

#include "platform/core/parallel.hpp"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <thread>

namespace flourfling {
namespace {

/// Each core maps at least this much, or handing it out would cost more than it saves.
constexpr std::size_t sharePerCore = std::size_t{256} << 10;

/// Blocks of the reserve are whole multiples of this, so that its free stretches stay few.
constexpr std::size_t reserveGrain = std::size_t{64} << 10;
/// How much the thread that maps the reserve in asks the system for at a time.
constexpr std::size_t mappingStep = std::size_t{2} << 20;

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

/// Memory for textures, mapped in on a thread of its own from the moment it is set aside, and
/// kept from one scene to the next: a scene's textures are made from pages that are already
/// there. First fit, from one region that the system maps in as it is touched.
class Reserve {
public:
    explicit Reserve(std::size_t capacity)
        : capacity_(capacity / reserveGrain * reserveGrain),
          base_(static_cast<std::byte*>(mmap(nullptr, capacity_, PROT_READ | PROT_WRITE,
                                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0))) {
        if (base_ == MAP_FAILED) {
            base_ = nullptr;
            return;
        }
        free_.emplace(0, capacity_);
        // Populating leaves the pages' contents as they are, so it may run over blocks that are
        // already in use; on a kernel without it, the pages come as they are first touched.
        mapper_ = std::jthread([this] {
            for (std::size_t at = 0; at < capacity_; at += mappingStep) {
                if (madvise(base_ + at, std::min(mappingStep, capacity_ - at),
                            MADV_POPULATE_WRITE) != 0) {
                    return;
                }
            }
        });
    }
    Reserve(const Reserve&) = delete;
    Reserve& operator=(const Reserve&) = delete;
    ~Reserve() = delete;

    void* take(std::size_t size) {
        const std::size_t length = (size + reserveGrain - 1) / reserveGrain * reserveGrain;
        const std::scoped_lock lock(mutex_);
        const auto fit = std::ranges::find_if(
            free_, [&](const auto& stretch) { return stretch.second >= length; });
        if (fit == free_.end()) {
            return nullptr;
        }
        const auto [offset, available] = *fit;
        free_.erase(fit);
        if (available > length) {
            free_.emplace(offset + length, available - length);
        }
        taken_.emplace(offset, length);
        return base_ + offset;
    }

    /// Its length, or 0 if the block is not from here.
    [[nodiscard]] std::size_t lengthOf(const void* block) {
        const std::scoped_lock lock(mutex_);
        const auto found = taken_.find(offsetOf(block));
        return found == taken_.end() ? 0 : found->second;
    }

    /// False if the block is not from here.
    bool give(const void* block) {
        const std::scoped_lock lock(mutex_);
        const auto found = taken_.find(offsetOf(block));
        if (found == taken_.end()) {
            return false;
        }
        auto [offset, length] = *found;
        taken_.erase(found);
        const auto after = free_.lower_bound(offset);
        if (after != free_.end() && after->first == offset + length) {
            length += after->second;
            free_.erase(after);
        }
        if (auto before = free_.lower_bound(offset); before != free_.begin()) {
            --before;
            if (before->first + before->second == offset) {
                before->second += length;
                return true;
            }
        }
        free_.emplace(offset, length);
        return true;
    }

private:
    /// Past the end for a block that is not from here.
    [[nodiscard]] std::size_t offsetOf(const void* block) const {
        const auto* byte = static_cast<const std::byte*>(block);
        return base_ != nullptr && byte >= base_ && byte < base_ + capacity_
                   ? static_cast<std::size_t>(byte - base_)
                   : capacity_;
    }

    std::mutex mutex_;
    std::size_t capacity_;
    std::byte* base_;
    /// From offset to length.
    std::map<std::size_t, std::size_t> free_;
    std::map<std::size_t, std::size_t> taken_;
    std::jthread mapper_;
};

/// Never destroyed: SDL frees some of its blocks after everything else has gone.
std::atomic<Reserve*> reserve = nullptr;

void* allocate(std::size_t size) {
    if (size < mappedInParallelFrom) {
        return sdlMalloc(size);
    }
    if (Reserve* const from = reserve; from != nullptr) {
        if (void* block = from->take(size)) {
            return block;
        }
    }
    void* block = sdlMalloc(size);
    if (block != nullptr) {
        mapInParallel(block, size);
    }
    return block;
}

void release(void* block) {
    if (Reserve* const from = reserve; from == nullptr || !from->give(block)) {
        sdlFree(block);
    }
}

void* reallocate(void* block, std::size_t size) {
    Reserve* const from = reserve;
    const std::size_t length = from != nullptr ? from->lengthOf(block) : 0;
    if (length == 0) {
        return sdlRealloc(block, size);
    }
    void* moved = allocate(std::max<std::size_t>(size, 1));
    if (moved != nullptr) {
        std::memcpy(moved, block, std::min(length, size));
        from->give(block);
    }
    return moved;
}

} // namespace

Scratch::Scratch(std::size_t size) : size_(std::max<std::size_t>(size, 1)) {
    if (Reserve* const from = reserve; from != nullptr) {
        block_ = static_cast<std::byte*>(from->take(size_));
        isReserved_ = block_ != nullptr;
    }
    if (block_ == nullptr) {
        void* const mapped =
            mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            throw std::bad_alloc();
        }
        block_ = static_cast<std::byte*>(mapped);
    }
}

Scratch::~Scratch() {
    if (isReserved_) {
        reserve.load()->give(block_);
    } else {
        munmap(block_, size_);
    }
}

void mapInParallel(void* block, std::size_t size) {
    static const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const int shares = static_cast<int>(std::max<std::size_t>(size / sharePerCore, 1));
    const std::size_t share =
        (size / static_cast<std::size_t>(shares) + pageSize - 1) / pageSize * pageSize;
    auto* const bytes = static_cast<volatile char*>(block);
    inParallel(shares, [&](int index) {
        const std::size_t start = static_cast<std::size_t>(index) * share;
        for (std::size_t at = start; at < std::min(start + share, size); at += pageSize) {
            bytes[at] = 0;
        }
    });
}

void manageLargeBlocks() {
    if (sdlMalloc != nullptr) {
        return;
    }
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largeBlock));
#endif
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    // A block that SDL had before is freed as it would have been.
    SDL_SetMemoryFunctions(allocate, sdlCalloc, reallocate, release);
}

void reserveForTextures(std::size_t size) {
    manageLargeBlocks();
    if (reserve == nullptr) {
        reserve = new Reserve(size); // NOLINT(cppcoreguidelines-owning-memory)
    }
}

} // namespace flourfling
