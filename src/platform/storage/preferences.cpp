#include "platform/storage/preferences.hpp"

#include "platform/core/error.hpp"
#include "platform/core/log.hpp"
#include "platform/core/printable.hpp"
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

/// About a second of play between two tries on a disk that is full, so that the game neither
/// gives up on a save nor spends its steps failing one.
constexpr int callsBetweenTries = 60;

Preferences::Table readTable(const std::string& key, const Json& object) {
    Preferences::Table table;
    for (const auto& [entry, value] : object.items()) {
        if (value.is_number()) {
            table.emplace(entry, value.get<double>());
        } else {
            logLine(R"(Ignoring "{}" in the saved "{}": not a number)", printable(entry),
                    printable(key));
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
            logLine("Ignoring the saved \"{}\": not a number, a text or a table", printable(key));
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

/// The values in `file`, or nothing if it is not there or cannot be read. One that cannot be read
/// is set aside, and named in `stuck` if even that fails.
std::optional<Preferences::Values> readOrSetAside(const fs::path& file,
                                                  std::optional<fs::path>& stuck) {
    // A file that is not there is not unreadable: another instance's very first save may be on
    // its way.
    try {
        return readValues(file);
    } catch (const Error& unreadable) {
        try {
            logLine("{} is unreadable ({}); it is now {}", file.string(), unreadable.what(),
                    setAside(file).string());
        } catch (const std::system_error& fault) {
            logLine("{} is unreadable ({}) and cannot be set aside ({})", file.string(),
                    unreadable.what(), fault.code().message());
            stuck = file;
        }
    }
    return std::nullopt;
}

} // namespace

Preferences::Preferences(std::optional<fs::path> file, ClaimedFolder folder)
    : file_(std::move(file)), folder_(std::move(folder)) {
    if (file_) {
        load();
    }
}

Preferences::~Preferences() {
    if (!isFailing_) {
        return;
    }
    try {
        write();
    } catch (const std::exception& fault) {
        logLine("Cannot save {}: {}", file_->string(), fault.what());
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
    if (callsToSkip_ > 0) {
        --callsToSkip_;
        return;
    }
    write();
}

void Preferences::tidy(const Tidier& known) {
    int dropped = 0;
    for (auto entry = values_.begin(); entry != values_.end();) {
        if (std::optional<Value> value = known(entry->first, entry->second)) {
            entry->second = std::move(*value);
            ++entry;
        } else {
            entry = values_.erase(entry);
            ++dropped;
        }
    }
    if (dropped > 0 && file_) {
        logLine("Not keeping {} unknown or unusable values of {}", dropped, file_->string());
    }
}

void Preferences::write() {
    if (!isChanged_ || !file_) {
        return;
    }
    Json json = Json::object();
    for (const auto& [key, value] : values_) {
        json[key] = std::visit([](const auto& held) { return toJson(held); }, value);
    }
    // Why not is for the folder to log, once for both files.
    if (folder_ && !folder_->holdsPath()) {
        isFailing_ = true;
        if (folder_->isTaken()) {
            // Written now or later, the file would take the other game's progress.
            file_.reset();
        } else {
            callsToSkip_ = callsBetweenTries;
        }
        return;
    }
    try {
        const std::error_code backupFault = replaceFile(*file_, json.dump(2) + '\n');
        isChanged_ = false;
        if (std::exchange(isFailing_, false)) {
            logLine("Saved {} after all", file_->string());
        }
        if (backupFault && !isBackupFailing_) {
            logLine("Cannot keep the last good copy of {}: {}", file_->string(),
                    backupFault.message());
        }
        isBackupFailing_ = static_cast<bool>(backupFault);
    } catch (const std::system_error& fault) {
        if (!std::exchange(isFailing_, true)) {
            logLine("Cannot save {}: {}; trying again as the game goes on", file_->string(),
                    fault.code().message());
        }
        callsToSkip_ = callsBetweenTries;
    }
}

void Preferences::load() {
    const fs::path file = *file_;
    std::optional<fs::path> damaged;
    std::optional<Values> values = readOrSetAside(file, damaged);
    // Read even beside a good file: a damaged copy is never overwritten, so it is set aside too.
    std::optional<Values> backup = readOrSetAside(backupOf(file), damaged);
    if (damaged) {
        logLine("So that {} stays as it is, nothing will be saved", damaged->string());
        file_.reset();
    }
    if (values) {
        values_ = std::move(*values);
    } else if (backup) {
        logLine("Using the last good copy of {}", file.string());
        values_ = std::move(*backup);
        isChanged_ = true;
    }
}

} // namespace flourfling
