/*
 * Shows a picture as a system screen that closes when a touch on it ends. Loading holds the
 * picture until the next show, and showing opens a screen only after init was given a non-empty
 * identifier.
 */
#include "platform/phone/advert_client.hpp"

#include "platform/core/log.hpp"

namespace flourfling {
namespace {

class AdvertScreen : public SystemScreen {
public:
    AdvertScreen(Stage& stage, std::string_view picture) : SystemScreen(stage, "advert") {
        view().add<Image>(Screen::centre, picture).onTouch(scope(), TouchPhase::ended, [this] {
            close();
        });
    }
};

} // namespace

void LocalAdvertClient::init(std::string_view /*provider*/, std::string_view appID) {
    isReady_ = !appID.empty();
}

void LocalAdvertClient::loadInterstitial() {
    logLine("Loading an advert");
    loaded_ = stage_.pictures.load(theme_.advert);
}

void LocalAdvertClient::showInterstitial() {
    if (isReady_) {
        screens_.open(std::make_unique<AdvertScreen>(stage_, theme_.advert));
    }
    // Released last, so the picture is still held while the screen is being built.
    loaded_.reset();
}

} // namespace flourfling
