#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace flourfling {

/// Gives the main thread a heap of its own: to be called first in main(), before any thread
/// starts; once is enough. Every heap keeps the pages that it frees until a `PagePool` sees the
/// launch end, and from then on gives them back to the system at once. Built without jemalloc, as
/// under the sanitizers, malloc is left as it is.
void setUpMalloc();

/// All that the program holds allocated from malloc, in bytes.
[[nodiscard]] std::size_t heapBytesInUse();

/// Has the calling thread allocate from the main thread's heap too: for the threads that decode
/// pictures, so that they find the pages that a `PagePool` mapped in, and the next scene's
/// pictures the pages that they free. Without `setUpMalloc` it does nothing.
void shareMainHeap();

/// Free pages of the main thread's heap, mapped in ahead, for the first scenes after a launch.
///
/// The main thread makes every texture, and with an emulated GPU the driver clears a copy of
/// each there. On a machine where page faults are dear, as on a virtual one, the system took 0.45
/// to 0.55 ms to map in each megabyte that the game touched for the first time, and a kitchen's
/// textures come to 95 MB from the double set: half the time of a scene change. So a thread of
/// the pool's own maps the pages in, and the heap keeps them free, until the scenes since hold at
/// least half as much as it mapped in; then what is left goes back, and the heap gives back
/// freed pages at once, as every other does. Kept for longer, free pages raised the campaign's
/// peak past 400 MB, since a kitchen is decoded while the last one's pages are still held.
///
/// In software, which needs some 100 MB less for the same scenes, the heap may keep every freed
/// page for as long as the pool lives, so that each scene finds the pages of the last.
///
/// Until the first frame is on the screen, the launch, every heap keeps its freed pages: a launch
/// reads, decodes and compiles much that it frees and takes again at once. The pool's pages are
/// mapped in only then, since while its thread maps them in, the first frame at 1920 × 1080 took
/// 75 to 110 ms rather than 30.
/// Without `setUpMalloc` it does nothing.
class PagePool {
public:
    enum class Keeping { untilDrawnOn, always };

    /// The launch starts here; `bytes` are mapped in once it is over.
    PagePool(std::size_t bytes, Keeping keeping);
    PagePool(const PagePool&) = delete;
    PagePool& operator=(const PagePool&) = delete;
    /// Gives back what is left, so that a later pool starts afresh.
    ~PagePool();

    /// Once the first frame is on the screen: the other heaps give back what they kept, and the
    /// pool's pages are mapped in. Later calls do nothing.
    void launched();

    /// Once a scene's textures are all made: the pool's pages go back once the scenes since it
    /// was mapped in hold half as much as it mapped in.
    void sceneLoaded();

    /// Whether the main thread has a heap of its own, for a pool to keep pages in.
    [[nodiscard]] static bool isAvailable();

    /// Free pages that the heaps hold, mapped in; for the tests.
    [[nodiscard]] static std::size_t freeBytes();

    /// Waits until what the pool was last asked is done; for the tests.
    void waitUntilSettled();

private:
    enum class Stage { launching, mapping, kept, given };

    void run(const std::stop_token& stop);

    std::size_t bytes_;
    Keeping keeping_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    Stage stage_ = Stage::given;
    bool launchIsOver_ = false;
    bool toGiveBack_ = false;
    /// What the main thread's heap held once the pool's pages were mapped in.
    std::size_t inUseWhenMapped_ = 0;
    std::jthread thread_;
};

} // namespace flourfling
