#include "platform/core/malloc_settings.hpp"

#include <malloc.h>

#include <cstdint>

#ifdef FLOURFLING_JEMALLOC
#include <jemalloc/jemalloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

// The memory policy, with LoadingMemory below. jemalloc reads these options from this variable of
// the program's before main() runs; the platform library has the linker keep it in every program.
// One arena, made before main(), serves every thread, and no thread keeps a cache of its own: a
// thread that started where memory ran short could find no arena made for it, or make no cache,
// and jemalloc crashed on either. Freed pages go back to the system at once, and a block is mapped
// for each large allocation and unmapped when it is freed (no retained address space), so that
// every fresh block passes through the hook below; that arena takes blocks of every size, where
// jemalloc would give the largest an arena of its own.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf =
    "narenas:1,tcache:false,retain:false,oversize_threshold:0,dirty_decay_ms:0,muzzy_decay_ms:0";
}
#endif

namespace flourfling {

std::size_t heapBytesInUse() {
#ifdef FLOURFLING_JEMALLOC
    // jemalloc's figures are as of the last change of epoch.
    std::uint64_t epoch = 1;
    mallctl("epoch", nullptr, nullptr, &epoch, sizeof epoch);
    std::size_t allocated = 0;
    std::size_t length = sizeof allocated;
    return mallctl("stats.allocated", &allocated, &length, nullptr, 0) == 0 ? allocated : 0;
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

#ifdef FLOURFLING_JEMALLOC
namespace {

// On a virtual machine the system may take as long to hand over a page that a process touches for
// the first time as to decode it, and a kitchen's textures are made on one thread. Touched in
// across cores, and taken from pages that the same scene change freed, they come several times as
// fast.

/// Smaller blocks are touched in as they are used.
constexpr std::size_t smallestPrefaulted = std::size_t{256} << 10;
/// What one core touches in at a time.
constexpr std::size_t piece = std::size_t{2} << 20;
/// Beyond some eight cores in all, more go no faster.
constexpr unsigned mostHelpers = 7;
constexpr std::size_t pageSize = 4096;

/// Touches in blocks on threads of its own as well as on the caller's. Once made it allocates
/// nothing, since it runs within malloc.
class Prefaulter {
public:
    Prefaulter() {
        const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
        for (unsigned i = 1; i < std::min(cores, mostHelpers + 1); ++i) {
            try {
                threads_.emplace_back([this](const std::stop_token& stop) { help(stop); });
            } catch (const std::system_error&) {
                // Fewer helpers only touch in more slowly.
                break;
            }
        }
    }
    Prefaulter(const Prefaulter&) = delete;
    Prefaulter& operator=(const Prefaulter&) = delete;
    ~Prefaulter() {
        for (std::jthread& thread : threads_) {
            thread.request_stop();
        }
    }

    void touchIn(std::byte* block, std::size_t size) {
        const std::scoped_lock caller(callers_);
        std::unique_lock lock(mutex_);
        // A helper that woke late may still be taking pieces of the last block.
        finished_.wait(lock, [this] { return working_ == 0; });
        block_ = block;
        size_ = size;
        next_ = 0;
        ++round_;
        lock.unlock();
        wanted_.notify_all();
        work(block, size);
        // Every piece is taken by now, and a helper that took one counts as working till it ends.
        lock.lock();
        finished_.wait(lock, [this] { return working_ == 0; });
    }

private:
    void help(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        std::unique_lock lock(mutex_);
        while (wanted_.wait(lock, stop, [&] { return round_ != seen; })) {
            seen = round_;
            ++working_;
            std::byte* const block = block_;
            const std::size_t size = size_;
            lock.unlock();
            work(block, size);
            lock.lock();
            --working_;
            finished_.notify_all();
        }
    }

    void work(std::byte* block, std::size_t size) {
        const std::size_t pieces = (size + piece - 1) / piece;
        for (std::size_t index = next_++; index < pieces; index = next_++) {
            const std::size_t from = index * piece;
            // Where this fails, as where memory has run out, the pages are touched in as they are
            // used, and fail there as they would have.
            madvise(block + from, std::min(piece, size - from), MADV_POPULATE_WRITE);
        }
    }

    std::mutex callers_;
    std::mutex mutex_;
    std::condition_variable_any wanted_;
    std::condition_variable finished_;
    std::byte* block_ = nullptr;
    std::size_t size_ = 0;
    std::uint64_t round_ = 0;
    int working_ = 0;
    std::atomic<std::size_t> next_ = 0;
    /// Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> threads_;
};

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): jemalloc's hooks are plain
// functions, and what they use is set once before they are installed.
Prefaulter* prefaulter = nullptr;
extent_hooks_t* systemHooks = nullptr;
extent_hooks_t prefaultingHooks;
thread_local int loadingHere = 0;
std::mutex holding;
int holders = 0;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): jemalloc's signature.
void* mapBlock(extent_hooks_t* /*hooks*/, void* at, std::size_t size, std::size_t alignment,
               bool* zero, bool* commit, unsigned arena) {
    void* const block = systemHooks->alloc(systemHooks, at, size, alignment, zero, commit, arena);
    if (block != nullptr && loadingHere > 0 && *commit && size >= smallestPrefaulted) {
        // Large sizes come in four steps to each doubling, so whatever was asked for fills at
        // least four fifths of its block; the rest, which it may leave untouched, is left alone.
        const std::size_t used = size / 5 * 4 / pageSize * pageSize;
        prefaulter->touchIn(static_cast<std::byte*>(block), used);
    }
    return block;
}

bool installHooks() {
    static Prefaulter helpers;
    prefaulter = &helpers;
    extent_hooks_t* current = nullptr;
    std::size_t length = sizeof(extent_hooks_t*);
    if (mallctl("arena.0.extent_hooks", &current, &length, nullptr, 0) != 0) {
        return false;
    }
    systemHooks = current;
    prefaultingHooks = *current;
    prefaultingHooks.alloc = mapBlock;
    extent_hooks_t* prefaulting = &prefaultingHooks;
    return mallctl("arena.0.extent_hooks", nullptr, nullptr, &prefaulting,
                   sizeof(extent_hooks_t*)) == 0;
}

void setDirtyDecay(ssize_t milliseconds) {
    mallctl("arena.0.dirty_decay_ms", nullptr, nullptr, &milliseconds, sizeof milliseconds);
}

} // namespace

LoadingMemory::LoadingMemory() {
    // Here, as the first scene loads: the hooks must not allocate, so their helpers start now.
    [[maybe_unused]] static const bool hooked = installHooks();
    const std::scoped_lock lock(holding);
    if (holders++ == 0) {
        // Kept for ever, until the last holder goes.
        setDirtyDecay(-1);
    }
    ++loadingHere;
}

LoadingMemory::~LoadingMemory() {
    const std::scoped_lock lock(holding);
    --loadingHere;
    if (--holders == 0) {
        setDirtyDecay(0);
        mallctl("arena.0.purge", nullptr, nullptr, nullptr, 0);
    }
}
#else
LoadingMemory::LoadingMemory() = default;
LoadingMemory::~LoadingMemory() = default;
#endif

} // namespace flourfling
