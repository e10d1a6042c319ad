#pragma once

#include "platform/platform.hpp"
#include "services/adverts.hpp"
#include "services/leaderboards.hpp"
#include "services/localization.hpp"
#include "services/names.hpp"
#include "services/save_data.hpp"
#include "services/settings.hpp"
#include "services/sfx.hpp"

namespace flourfling {

/// What a scene is given when it is created. Outlives every scene's use of it.
struct Services {
    Services(Platform& host, const Settings& settings)
        : platform(host), scenes(host.scenes()), save(host.preferences()),
          sfx(host.audio(), host.stage().clock), adverts(host.ads(), settings.appID, save),
          leaderboards(host.gameServices(), settings.leaderboards, save) {
        save.keepOnlyKnown();
    }

    /// The texts in the player's present language.
    [[nodiscard]] Localization texts() const { return {platform.resources(), save.get(key::lang)}; }

    Platform& platform;
    SceneManager& scenes;
    SaveData save;
    Sfx sfx;
    Adverts adverts;
    Leaderboards leaderboards;
};

} // namespace flourfling
