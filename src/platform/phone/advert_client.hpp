#pragma once

#include "platform/phone/phone_theme.hpp"
#include "platform/phone/system_screens.hpp"

#include <string_view>

namespace flourfling {

/// An advert network. Every request is sent and forgotten.
class AdvertClient {
public:
    virtual ~AdvertClient() = default;

    virtual void init(std::string_view provider, std::string_view appID) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
};

/// Stands in for the network with a card of the game's own, closed by a touch or the back key.
/// With an empty application identifier it shows nothing.
class LocalAdvertClient : public AdvertClient {
public:
    LocalAdvertClient(Stage& stage, SystemScreens& screens, const PhoneTheme& theme)
        : stage_(stage), screens_(screens), theme_(theme) {}

    void init(std::string_view provider, std::string_view appID) override;
    void loadInterstitial() override;
    void showInterstitial() override;

private:
    Stage& stage_;
    SystemScreens& screens_;
    const PhoneTheme& theme_;
    bool isReady_ = false;
    Picture loaded_;
};

} // namespace flourfling
