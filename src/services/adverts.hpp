#pragma once

#include "platform/phone/advert_client.hpp"
#include "services/save_data.hpp"

#include <string>

namespace flourfling {

/// An advert at every third entry into a campaign level.
class Adverts {
public:
    Adverts(AdvertClient& ads, std::string appID, SaveData& save)
        : ads_(ads), appID_(std::move(appID)), save_(save) {}

    void countLevelEntry();

    /// Loads an advert ahead of time if the next entry will show one.
    void preloadInterstitial();

private:
    [[nodiscard]] bool isDue() const;
    void showInterstitial();

    AdvertClient& ads_;
    std::string appID_;
    SaveData& save_;
};

} // namespace flourfling
