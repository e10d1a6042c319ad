#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace flourfling {

/// A key/value store kept as one flat JSON object.
///
/// A file that cannot be read is set aside, never overwritten, and the last good copy is used.
/// A write that fails is logged and leaves the old file whole. Neither stops the game.
class Preferences {
public:
    using Table = std::map<std::string, double, std::less<>>;
    using Value = std::variant<double, std::string, Table>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// With no file the values last only as long as the store.
    explicit Preferences(std::optional<std::filesystem::path> file);

    /// Nothing for a key that was never saved. Good until that key is saved again.
    [[nodiscard]] const Value* get(std::string_view key) const;

    /// Seen by get() at once, and written by the next flush().
    void save(std::string_view key, Value value);

    /// Writes all that was saved since the last flush, or none of it.
    void flush();

private:
    void load();

    std::optional<std::filesystem::path> file_;
    Values values_;
    bool isChanged_ = false;
};

} // namespace flourfling
