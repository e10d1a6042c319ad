#include "platform/storage/preferences.hpp"

#include "platform/core/error.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/safe_file.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace flourfling {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Generous: a save after the whole campaign and the trials is 2.5 kB. A larger file is junk,
/// and keeping it would make every save slow.
constexpr std::size_t largestFile = 1 << 20;

Preferences::Table readTable(const std::string& key, const Json& object) {
    Preferences::Table table;
    for (const auto& [entry, value] : object.items()) {
        if (value.is_number()) {
            table.emplace(entry, value.get<double>());
        } else {
            logLine(R"(Ignoring "{}" in the saved "{}": not a number)", entry, key);
        }
    }
    return table;
}

/// Nothing if there is no file. Throws an Error that says what is wrong with one that is no store.
std::optional<Preferences::Values> readValues(const fs::path& file) {
    const std::optional<std::string> content = readSmallFile(file, largestFile);
    if (!content) {
        return std::nullopt;
    }
    const Json json = Json::parse(*content, nullptr, false);
    if (!json.is_object()) {
        throw Error("not a JSON object");
    }
    Preferences::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number()) {
            values.emplace(key, value.get<double>());
        } else if (value.is_string()) {
            values.emplace(key, value.get<std::string>());
        } else if (value.is_object()) {
            values.emplace(key, readTable(key, value));
        } else {
            logLine("Ignoring the saved \"{}\": not a number, a text or a table", key);
        }
    }
    return values;
}

/// Whole numbers are written without ".0".
Json toJson(double number) {
    constexpr double exactLimit = 1e15;
    const bool isWhole = number == std::trunc(number) && std::abs(number) < exactLimit;
    return isWhole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json toJson(const std::string& text) {
    return text;
}

Json toJson(const Preferences::Table& table) {
    Json object = Json::object();
    for (const auto& [key, number] : table) {
        object[key] = toJson(number);
    }
    return object;
}

} // namespace

Preferences::Preferences(std::optional<fs::path> file) : file_(std::move(file)) {
    if (file_) {
        load();
    }
}

const Preferences::Value* Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

void Preferences::save(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    isChanged_ = true;
}

void Preferences::flush() {
    if (!std::exchange(isChanged_, false) || !file_) {
        return;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        json[key] = std::visit([](const auto& held) { return toJson(held); }, value);
    }
    try {
        replaceFile(*file_, json.dump(2) + '\n');
    } catch (const std::system_error& fault) {
        logLine("Cannot save {}: {}", file_->string(), fault.code().message());
    }
}

void Preferences::load() {
    const fs::path file = *file_;
    // A file that is not there is not unreadable: another instance's very first save may be on
    // its way.
    try {
        if (auto values = readValues(file)) {
            values_ = std::move(*values);
            return;
        }
    } catch (const Error& unreadable) {
        try {
            logLine("{} is unreadable ({}); it is now {}", file.string(), unreadable.what(),
                    setAside(file).string());
        } catch (const std::system_error& fault) {
            logLine("{} is unreadable ({}) and cannot be set aside ({}), so nothing will be saved",
                    file.string(), unreadable.what(), fault.code().message());
            file_.reset();
        }
    }
    try {
        if (auto values = readValues(backupOf(file))) {
            logLine("Using the last good copy of {}", file.string());
            values_ = std::move(*values);
            isChanged_ = true;
        }
    } catch (const Error&) {
        // A damaged copy is as good as none, and is replaced by the next save.
    }
}

} // namespace flourfling
