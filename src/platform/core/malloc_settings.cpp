#include "platform/core/malloc_settings.hpp"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstring>
#include <optional>
#include <string>

#ifdef FLOURFLING_JEMALLOC
#include <jemalloc/jemalloc.h>

// jemalloc reads its options from this variable of the program's before main() runs. Freed pages
// go back to the system at once: with jemalloc's usual ten seconds, the pictures decoded for a few
// scenes in a row raised the campaign's peak from 372 MB to 596.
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

std::string ofMainHeap(std::string_view prefix, std::string_view setting) {
    return fmt::format("{}.{}.{}", prefix, *mainHeap, setting);
}

/// Whether the main thread's heap keeps the pages that it frees, or gives them back at once.
void keepFreedPages(bool keep) {
    const ssize_t decay = keep ? -1 : 0;
    writeSetting(ofMainHeap("arena", "dirty_decay_ms"), decay);
    if (!keep) {
        mallctl(ofMainHeap("arena", "purge").c_str(), nullptr, nullptr, nullptr, 0);
    }
}

/// Maps in a block of the main thread's heap and frees it again, where it stays.
void mapIn(std::size_t bytes) {
    constexpr int outsideAnyCache = MALLOCX_TCACHE_NONE;
    void* const block = mallocx(bytes, MALLOCX_ARENA(*mainHeap) | outsideAnyCache);
    if (block == nullptr) {
        return;
    }
    // A block this large starts on a page. Populating leaves the contents as they are; kernels
    // before 5.14 have it not, and there the pages are touched one by one.
    if (madvise(block, bytes, MADV_POPULATE_WRITE) != 0) {
        std::memset(block, 0, bytes);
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
    if (!mainHeap) {
        return 0;
    }
    // jemalloc's figures are as of the last change of epoch.
    writeSetting<std::uint64_t>("epoch", 1);
    return readSetting<std::size_t>("arenas.page").value_or(0) *
           readSetting<std::size_t>(ofMainHeap("stats.arenas", "pdirty")).value_or(0);
#else
    return 0;
#endif
}

PagePool::PagePool(std::size_t bytes, Keeping keeping) : bytes_(bytes), keeping_(keeping) {
    if (isAvailable() && (bytes > 0 || keeping == Keeping::always)) {
        stage_ = Stage::mapping;
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
}

PagePool::~PagePool() {
    thread_ = {};
#ifdef FLOURFLING_JEMALLOC
    if (stage_ != Stage::given) {
        keepFreedPages(false);
    }
#endif
}

void PagePool::sceneLoaded() {
    const std::scoped_lock lock(mutex_);
    // Until it is mapped in, the block is held, and nothing could have drawn on it.
    if (stage_ == Stage::kept && keeping_ == Keeping::untilDrawnOn && freeBytes() < bytes_ / 2) {
        stage_ = Stage::givingBack;
        changed_.notify_all();
    }
}

void PagePool::waitUntilSettled() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stage_ == Stage::kept || stage_ == Stage::given; });
}

void PagePool::run(const std::stop_token& stop) {
#ifdef FLOURFLING_JEMALLOC
    keepFreedPages(true);
    if (bytes_ > 0) {
        mapIn(bytes_);
    }
    std::unique_lock lock(mutex_);
    stage_ = Stage::kept;
    changed_.notify_all();
    // Given back here, since purging takes some milliseconds that a scene's first frame would wait.
    if (changed_.wait(lock, stop, [this] { return stage_ == Stage::givingBack; })) {
        lock.unlock();
        keepFreedPages(false);
        lock.lock();
        stage_ = Stage::given;
        changed_.notify_all();
    }
#else
    static_cast<void>(stop);
#endif
}

} // namespace flourfling
