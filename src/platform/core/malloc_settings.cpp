#include "platform/core/malloc_settings.hpp"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#ifdef FLOURFLING_JEMALLOC
#include <jemalloc/jemalloc.h>

// jemalloc reads its options from this variable of the program's before main() runs. Outside a
// launch, freed pages go back to the system at once: with jemalloc's usual ten seconds, the
// pictures decoded for a few scenes in a row raised the campaign's peak from 372 MB to 596.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf = "dirty_decay_ms:0,muzzy_decay_ms:0";
}
#endif

namespace flourfling {
namespace {

#ifdef FLOURFLING_JEMALLOC

/// The main thread's heap, once setUpMalloc has made it; set before any other thread starts.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::optional<unsigned> mainHeap;

template <typename T>
std::optional<T> readSetting(const std::string& name) {
    T value{};
    std::size_t length = sizeof value;
    return mallctl(name.c_str(), &value, &length, nullptr, 0) == 0 ? std::optional(value)
                                                                   : std::nullopt;
}

template <typename T>
bool writeSetting(const std::string& name, T value) {
    return mallctl(name.c_str(), nullptr, nullptr, &value, sizeof value) == 0;
}

void setDecay(const std::string& prefix, ssize_t decay) {
    writeSetting(prefix + ".dirty_decay_ms", decay);
    writeSetting(prefix + ".muzzy_decay_ms", decay);
}

/// Whether a heap keeps the pages that it frees, or gives them back at once, those it kept too.
void heapKeepsFreedPages(unsigned heap, bool keep) {
    const std::string prefix = fmt::format("arena.{}", heap);
    setDecay(prefix, keep ? -1 : 0);
    if (!keep) {
        mallctl((prefix + ".purge").c_str(), nullptr, nullptr, nullptr, 0);
    }
}

/// The same for the main thread's heap.
void keepFreedPages(bool keep) {
    heapKeepsFreedPages(*mainHeap, keep);
}

/// The same for every heap but the main thread's, and for those that threads make later.
void othersKeepFreedPages(bool keep) {
    setDecay("arenas", keep ? -1 : 0);
    const unsigned heaps = readSetting<unsigned>("arenas.narenas").value_or(0);
    for (unsigned heap = 0; heap < heaps; ++heap) {
        if (heap != *mainHeap) {
            // Fails for the heaps that no thread has taken yet, which start with the default.
            heapKeepsFreedPages(heap, keep);
        }
    }
}

/// Free pages that a heap holds, mapped in, or all heaps with MALLCTL_ARENAS_ALL.
std::size_t freePagesOf(unsigned heap) {
    // jemalloc's figures are as of the last change of epoch.
    writeSetting<std::uint64_t>("epoch", 1);
    const std::string stats = fmt::format("stats.arenas.{}", heap);
    return readSetting<std::size_t>("arenas.page").value_or(0) *
           (readSetting<std::size_t>(stats + ".pdirty").value_or(0) +
            readSetting<std::size_t>(stats + ".pmuzzy").value_or(0));
}

/// What a heap has handed out and not had back.
std::size_t bytesInUseOf(unsigned heap) {
    writeSetting<std::uint64_t>("epoch", 1);
    const std::string stats = fmt::format("stats.arenas.{}", heap);
    return readSetting<std::size_t>(stats + ".small.allocated").value_or(0) +
           readSetting<std::size_t>(stats + ".large.allocated").value_or(0);
}

/// Until a launch is over, every heap keeps what it frees.
void keepAllFreedPages(bool keep) {
    othersKeepFreedPages(keep);
    keepFreedPages(keep);
}

/// Maps in a block of the main thread's heap and frees it again, where it stays.
void mapIn(std::size_t bytes) {
    constexpr int outsideAnyCache = MALLOCX_TCACHE_NONE;
    void* const block = mallocx(bytes, MALLOCX_ARENA(*mainHeap) | outsideAnyCache);
    if (block == nullptr) {
        return;
    }
    // jemalloc starts a large block at a random line of its first page, so that blocks do not all
    // fall on the same cache sets; madvise takes whole pages alone. Populating leaves the contents
    // as they are; kernels before 5.14 have it not, and there the pages are touched one by one.
    // It holds the process's map of memory while it works, so it works a piece at a time, and
    // the main thread, which maps memory of its own as it draws, waits for a piece at most.
    constexpr std::uintptr_t piece = std::uintptr_t{2} << 20;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t end = (start + bytes) / page * page;
    for (std::uintptr_t first = (start + page - 1) / page * page; first < end; first += piece) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages are those of the block.
        if (madvise(reinterpret_cast<void*>(first), std::min(piece, end - first),
                    MADV_POPULATE_WRITE) != 0) {
            std::memset(block, 0, bytes);
            break;
        }
    }
    dallocx(block, outsideAnyCache);
}

#endif

} // namespace

void setUpMalloc() {
#ifdef FLOURFLING_JEMALLOC
    if (mainHeap) {
        return;
    }
    const auto heap = readSetting<unsigned>("arenas.create");
    if (heap && readSetting<bool>("config.stats").value_or(false) &&
        writeSetting("thread.arena", *heap)) {
        mainHeap = heap;
        keepAllFreedPages(true);
    }
#endif
}

std::size_t heapBytesInUse() {
#ifdef FLOURFLING_JEMALLOC
    writeSetting<std::uint64_t>("epoch", 1);
    return readSetting<std::size_t>("stats.allocated").value_or(0);
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void shareMainHeap() {
#ifdef FLOURFLING_JEMALLOC
    if (mainHeap) {
        writeSetting("thread.arena", *mainHeap);
    }
#endif
}

bool PagePool::isAvailable() {
#ifdef FLOURFLING_JEMALLOC
    return mainHeap.has_value();
#else
    return false;
#endif
}

std::size_t PagePool::freeBytes() {
#ifdef FLOURFLING_JEMALLOC
    return mainHeap ? freePagesOf(MALLCTL_ARENAS_ALL) : 0;
#else
    return 0;
#endif
}

PagePool::PagePool(std::size_t bytes, Keeping keeping) : bytes_(bytes), keeping_(keeping) {
    if (isAvailable()) {
        stage_ = Stage::launching;
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
}

PagePool::~PagePool() {
    thread_ = {};
#ifdef FLOURFLING_JEMALLOC
    if (isAvailable()) {
        keepAllFreedPages(false);
        // The next game's launch, if one follows, finds the heaps as at the program's start.
        keepAllFreedPages(true);
    }
#endif
}

void PagePool::launched() {
    const std::scoped_lock lock(mutex_);
    launchIsOver_ = true;
    changed_.notify_all();
}

void PagePool::sceneLoaded() {
#ifdef FLOURFLING_JEMALLOC
    const std::scoped_lock lock(mutex_);
    // Until it is mapped in, the block is held, and nothing could have drawn on it. What a scene
    // took is told by what it holds, not by the pages left free: the decoders give theirs back
    // to this heap as each picture is uploaded, and the free pages would never run low.
    if (stage_ == Stage::kept && keeping_ == Keeping::untilDrawnOn &&
        bytesInUseOf(*mainHeap) >= inUseWhenMapped_ + bytes_ / 2) {
        toGiveBack_ = true;
        changed_.notify_all();
    }
#endif
}

void PagePool::waitUntilSettled() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] {
        return (stage_ == Stage::launching && !launchIsOver_) ||
               (stage_ == Stage::kept && !toGiveBack_) || stage_ == Stage::given;
    });
}

void PagePool::run(const std::stop_token& stop) {
#ifdef FLOURFLING_JEMALLOC
    std::unique_lock lock(mutex_);
    const auto moveTo = [&](Stage stage) {
        stage_ = stage;
        changed_.notify_all();
    };
    // Done here, with the lock released, since each takes milliseconds that a frame would wait.
    const auto unlocked = [&](auto work) {
        lock.unlock();
        work();
        lock.lock();
    };
    moveTo(Stage::launching);
    if (!changed_.wait(lock, stop, [this] { return launchIsOver_; })) {
        return;
    }
    moveTo(Stage::mapping);
    unlocked([this] {
        othersKeepFreedPages(false);
        if (bytes_ > 0) {
            mapIn(bytes_);
        }
        inUseWhenMapped_ = bytesInUseOf(*mainHeap);
    });
    // Without pages of its own to keep, the main thread's heap has nothing to wait for.
    if (keeping_ == Keeping::untilDrawnOn && bytes_ == 0) {
        toGiveBack_ = true;
    }
    moveTo(Stage::kept);
    if (changed_.wait(lock, stop, [this] { return toGiveBack_; })) {
        unlocked([] { keepFreedPages(false); });
        moveTo(Stage::given);
    }
#else
    static_cast<void>(stop);
#endif
}

} // namespace flourfling
