/*
 * Shows an advert when a level entry finds the saved count at 2, before the count wraps.
 */
#include "services/adverts.hpp"

namespace flourfling {
namespace {

constexpr std::string_view provider = "admob";
constexpr int entriesPerAdvert = 3;

} // namespace

void Adverts::countLevelEntry() {
    if (isDue()) {
        showInterstitial();
    }
    // Runs 0, 1, 2, 0, which stays within the key's maximum of 2.
    save_.set(key::ah, (save_.get(key::ah) + 1) % entriesPerAdvert);
}

void Adverts::preloadInterstitial() {
    if (isDue()) {
        ads_.loadInterstitial();
    }
}

bool Adverts::isDue() const {
    return save_.get(key::ah) + 1 == entriesPerAdvert;
}

void Adverts::showInterstitial() {
    ads_.init(provider, appID_);
    ads_.showInterstitial();
}

} // namespace flourfling
