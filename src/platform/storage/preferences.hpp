#pragma once

#include "platform/storage/folder_lock.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace flourfling {

/// A key/value store kept as one flat JSON object.
///
/// A file that cannot be read is set aside, never overwritten, and the last good copy is used;
/// so is a last good copy that cannot be read. A write that fails is logged once, leaves the old
/// file whole and is tried again, the last time when the store ends. Neither stops the game.
class Preferences {
public:
    using Table = std::map<std::string, double, std::less<>>;
    using Value = std::variant<double, std::string, Table>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// What an owner makes of a stored value: the value as it would save it, or nothing for a key
    /// or a value that it does not know.
    using Tidier = std::function<std::optional<Value>(std::string_view key, const Value& stored)>;

    /// With no file the values last only as long as the store. A file in a claimed folder is
    /// written only while the claim holds its path; once another game has the path, never again.
    explicit Preferences(std::optional<std::filesystem::path> file, ClaimedFolder folder = nullptr);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    /// Tries once more to write what could not be written. What was never tried is left to
    /// flush(): a store may end beside a file that its owner means to keep as it is.
    ~Preferences();

    /// Nothing for a key that was never saved. Good until that key is saved again.
    [[nodiscard]] const Value* get(std::string_view key) const;

    /// Seen by get() at once, and written by the next flush().
    void save(std::string_view key, Value value);

    /// Writes all that was saved since the last write that succeeded, or none of it. Meant to be
    /// called at every step: after a failure, the next few calls do nothing.
    void flush();

    /// Whether the last write failed and what it held is still to be written.
    [[nodiscard]] bool isFailing() const { return isFailing_; }

    /// Whether flush() has something to write.
    [[nodiscard]] bool hasUnwritten() const { return isChanged_ && file_.has_value(); }

    /// Keeps only what `known` gives a value for, as it gives it. Whatever a file held, the store
    /// then writes no more than its owners save, so that it can always read its own file back.
    void tidy(const Tidier& known);

private:
    void load();
    void write();

    std::optional<std::filesystem::path> file_;
    ClaimedFolder folder_;
    Values values_;
    bool isChanged_ = false;
    bool isFailing_ = false;
    bool isBackupFailing_ = false;
    int callsToSkip_ = 0;
};

} // namespace flourfling
