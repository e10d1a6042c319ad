/*
 * Works off a queue of requests and at most one fade, both in update(). A scene change fades to
 * black, swaps the scenes in switchScene(), then fades back in before enter() is called; an
 * overlay has a single fade. Scenes stay in loaded_ between visits until purged and scene_ only
 * points into that map, while the overlay is owned on its own and built anew each time.
 */
#include "platform/scenes/scene_manager.hpp"

#include "platform/core/error.hpp"

#include <utility>

namespace flourfling {

void SceneManager::add(std::string_view name, Factory factory) {
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

void SceneManager::goTo(std::string_view name, Transition transition) {
    // The name is copied, since the caller's view need not last until update(). Whether a scene is
    // fading is judged when the request runs: of two goTo() calls in one handler, the second is
    // dropped if the first fades, but follows it if the first is a cut.
    requests_.emplace_back([this, next = std::string(name), transition] {
        if (!isChangingScene()) {
            beginChange(next, transition);
        }
    });
}

void SceneManager::showOverlay(std::string_view name, Transition transition) {
    requests_.emplace_back([this, next = std::string(name), transition] {
        if (scene_ == nullptr || isChangingScene()) {
            return;
        }
        closeOverlay();
        overlay_ = create(next);
        overlayName_ = next;
        fade_ = Fade{Fade::Kind::overlayIn, clock_.now(), transition.fade};
    });
}

void SceneManager::hideOverlay() {
    requests_.emplace_back([this] {
        if (!isChangingScene()) {
            closeOverlay();
        }
    });
}

void SceneManager::purge(std::string_view name) {
    requests_.emplace_back([this, purged = std::string(name)] {
        if (purged == sceneName_) {
            purgeWhenLeft_ = true;
        } else {
            loaded_.erase(purged);
        }
    });
}

Group* SceneManager::touchRoot() const {
    if (fade_ || scene_ == nullptr) {
        return nullptr;
    }
    return overlay_ ? &overlay_->view() : &scene_->view();
}

bool SceneManager::onKey() {
    // The root is null during a fade or before the first scene, so scene_ is reached only when it
    // is set.
    return touchRoot() == nullptr || (overlay_ && overlay_->onKey()) || scene_->onKey();
}

// A cut is a fade of no length, so it runs through the same stages within one update.
void SceneManager::update() {
    for (;;) {
        if (fade_ && clock_.now() >= fade_->start + fade_->length) {
            finishFade();
        } else if (!requests_.empty()) {
            const Action request = std::move(requests_.front());
            requests_.pop_front();
            request();
        } else {
            return;
        }
    }
}

void SceneManager::draw(DrawList& out, const Screen& screen) const {
    if (scene_ != nullptr) {
        scene_->view().draw(out, {}, 1);
    }
    if (overlay_) {
        overlay_->view().draw(out, {}, fade_ && !isChangingScene() ? fadeProgress() : 1);
    }
    if (isChangingScene()) {
        const float darkness =
            fade_->kind == Fade::Kind::sceneOut ? fadeProgress() : 1 - fadeProgress();
        out.push_back(
            {.centre = Screen::centre, .size = screen.size(), .tint = black.faded(darkness)});
    }
}

std::optional<GameTime> SceneManager::nextChange() const {
    if (fade_ || !requests_.empty()) {
        // One step ahead leaves Platform::stillSteps() at none: 1 - 1 = 0.
        return clock_.now() + stepTime;
    }
    return earliest(scene_ != nullptr ? scene_->view().nextChange() : std::nullopt,
                    overlay_ ? overlay_->view().nextChange() : std::nullopt);
}

std::unique_ptr<Scene> SceneManager::create(const std::string& name) const {
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) {
        throw Error("there is no scene named \"{}\"", name);
    }
    return factory->second();
}

bool SceneManager::isChangingScene() const {
    return fade_ && fade_->kind != Fade::Kind::overlayIn;
}

float SceneManager::fadeProgress() const {
    // update() finishes a fade of no length before it returns, so draw() never divides by zero
    // here.
    return toSeconds(clock_.now() - fade_->start) / toSeconds(fade_->length);
}

void SceneManager::beginChange(const std::string& name, Transition transition) {
    if (overlay_) {
        overlay_->leave();
    }
    if (scene_ != nullptr) {
        scene_->leave();
    }
    nextName_ = name;
    // Half for each way: a fade of 400 ms takes 200 ms to black and 200 ms back. An overlay that
    // was left above is still drawn until switchScene(), and the scene gets no overlayEnded() for
    // it.
    fade_ = Fade{Fade::Kind::sceneOut, clock_.now(), transition.fade / 2};
}

void SceneManager::switchScene() {
    overlay_.reset();
    overlayName_.clear();
    // Cleared before the erase below, which may destroy the scene it points to. That erase needs
    // sceneName_ to be still the old name.
    scene_ = nullptr;
    if (std::exchange(purgeWhenLeft_, false)) {
        loaded_.erase(sceneName_);
    }
    previousName_ = std::exchange(sceneName_, nextName_);
    std::unique_ptr<Scene>& next = loaded_[sceneName_];
    if (!next) {
        next = create(sceneName_);
    }
    scene_ = next.get();
}

void SceneManager::finishFade() {
    const Fade finished = *std::exchange(fade_, std::nullopt);
    switch (finished.kind) {
    case Fade::Kind::sceneOut:
        switchScene();
        fade_ = Fade{Fade::Kind::sceneIn, clock_.now(), finished.length};
        break;
    case Fade::Kind::sceneIn:
        scene_->enter();
        break;
    case Fade::Kind::overlayIn:
        overlay_->enter();
        scene_->overlayBegan(overlayName_);
        break;
    }
}

void SceneManager::closeOverlay() {
    if (overlay_) {
        overlay_->leave();
        overlay_.reset();
        // Ends a fade-in still under way, which would otherwise reach finishFade() with no overlay
        // to enter.
        fade_.reset();
        scene_->overlayEnded(std::exchange(overlayName_, {}));
    }
}

} // namespace flourfling
