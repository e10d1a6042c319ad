#pragma once

#include "platform/core/log.hpp"
#include "platform/storage/preferences.hpp"
#include "services/save_keys.hpp"

#include <optional>
#include <tuple>

namespace flourfling {

/// The saved values by their typed keys. Nothing in the file is trusted: a value outside its
/// key's shape or range is logged and reads as absent.
class SaveData {
public:
    explicit SaveData(Preferences& store) : store_(store) {}

    /// The key's default if it is absent.
    template <typename Key>
    [[nodiscard]] typename Key::Value get(const Key& key) const {
        return find(key).value_or(defaultOf(key));
    }

    template <typename Key>
    void set(const Key& key, const typename Key::Value& value) {
        store_.save(key.name, key.encode(value));
    }

    /// Leaves in the store only the values of key::all, each as set() would store it, so that
    /// whatever the file held, what is written back is no larger than what the game saves.
    void keepOnlyKnown() {
        store_.tidy([](std::string_view name, const Preferences::Value& stored) {
            std::optional<Preferences::Value> kept;
            const auto tryKey = [&](const auto& key) {
                if (key.name == name) {
                    kept = reencoded(key, stored);
                }
            };
            std::apply([&](const auto&... keys) { (tryKey(keys), ...); }, key::all);
            return kept;
        });
    }

    /// Saves the default of each key that is absent.
    template <typename... Keys>
    void createDefaults(const Keys&... keys) {
        ((find(keys) ? void() : set(keys, defaultOf(keys))), ...);
    }

private:
    template <typename Key>
    static typename Key::Value defaultOf(const Key& key) {
        if constexpr (requires { key.defaultValue(); }) {
            return key.defaultValue();
        } else {
            return {};
        }
    }

    template <typename Key>
    static std::optional<Preferences::Value> reencoded(const Key& key,
                                                       const Preferences::Value& stored) {
        const auto value = key.decode(stored);
        if (!value) {
            logLine("Ignoring the saved \"{}\": not a value that it can have", key.name);
            return std::nullopt;
        }
        return key.encode(*value);
    }

    template <typename Key>
    [[nodiscard]] std::optional<typename Key::Value> find(const Key& key) const {
        const Preferences::Value* stored = store_.get(key.name);
        if (stored == nullptr) {
            return std::nullopt;
        }
        auto value = key.decode(*stored);
        if (!value) {
            logLine("Ignoring the saved \"{}\": not a value that it can have", key.name);
        }
        return value;
    }

    Preferences& store_;
};

} // namespace flourfling
