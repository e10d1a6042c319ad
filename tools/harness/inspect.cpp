/*
 * Flattens the display trees of the running game into lists, finds objects in them by name, and
 * describes them as JSON. The searches and the state share one depth-first walk, so the object
 * that a name finds is also the first of that name in the state's list. The pointers handed out
 * own nothing: they are taken from the groups' children and are good only while those objects
 * live.
 */
#include "harness/inspect.hpp"

#include "platform/core/error.hpp"
#include "platform/display/sprite.hpp"
#include "platform/display/text.hpp"

#include <nlohmann/json.hpp>

namespace flourfling {
namespace {

using Json = nlohmann::ordered_json;

// A group that holds b and is followed by c gives group, b, c. The group passed in is not listed
// itself.
void collect(const Group& group, std::vector<DisplayObject*>& objects) {
    for (const auto& child : group.children()) {
        objects.push_back(child.get());
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
            collect(*inner, objects);
        }
    }
}

/// The shortest decimal that gives the float back: 0.3, not 0.30000001192092896.
Json number(float value) {
    // An infinite value or a NaN is formatted as a word that is not JSON, so the parse throws.
    return Json::parse(fmt::format("{}", value));
}

// A default Json is null, so a scene or overlay without a name reads as null and not as an empty
// string.
Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json describe(const DisplayObject& object) {
    Json json;
    // Keys that do not apply are left out rather than set to null, and the ordered Json keeps them
    // in the order written here.
    if (!object.name().empty()) {
        json["name"] = object.name();
    }
    if (!pictureOf(object).empty()) {
        json["image"] = pictureOf(object);
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        json["frame"] = sprite->frame();
    }
    if (const auto* text = dynamic_cast<const Text*>(&object)) {
        json["text"] = text->text();
    }
    json["x"] = number(object.position().x);
    json["y"] = number(object.position().y);
    json["rotation"] = number(object.rotation());
    json["alpha"] = number(object.alpha());
    json["visible"] = object.isVisible();
    if (const Body& body = object.body(); body.exists()) {
        json["body"] = {{"type", body.type() == BodyType::dynamicBody ? "dynamic" : "static"},
                        {"bounce", number(body.material().bounce)},
                        {"friction", number(body.material().friction)}};
    }
    return json;
}

Json describe(const std::vector<DisplayObject*>& objects) {
    // Starts as an array so that an empty list gives [] and not null.
    Json list = Json::array();
    for (const DisplayObject* object : objects) {
        list.push_back(describe(*object));
    }
    return list;
}

} // namespace

std::vector<DisplayObject*> objectsIn(const Group& view) {
    std::vector<DisplayObject*> objects;
    collect(view, objects);
    return objects;
}

std::vector<DisplayObject*> shownObjects(Platform& platform) {
    std::vector<DisplayObject*> objects;
    for (const Scene* scene : {platform.scenes().scene(), platform.scenes().overlay()}) {
        if (scene != nullptr) {
            collect(scene->view(), objects);
        }
    }
    return objects;
}

DisplayObject* findObject(Platform& platform, std::string_view name) {
    const auto objects = shownObjects(platform);
    // An empty name would match the first unnamed object.
    const auto found = std::ranges::find(objects, name, &DisplayObject::name);
    return found != objects.end() ? *found : nullptr;
}

DisplayObject& objectNamed(Platform& platform, std::string_view name) {
    DisplayObject* object = findObject(platform, name);
    if (object == nullptr) {
        throw Error("{} has no object named {}", platform.scenes().sceneName(), name);
    }
    return *object;
}

std::string_view pictureOf(const DisplayObject& object) {
    if (const auto* image = dynamic_cast<const Image*>(&object)) {
        return image->picture()->path;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        return sprite->picture()->path;
    }
    return {};
}

const AlertScreen* openAlert(const Platform& platform) {
    // The cast gives null both when no system screen is open and when the open one is not an
    // alert.
    return dynamic_cast<const AlertScreen*>(platform.systemScreen());
}

Json describeState(Platform& platform) {
    const auto time = std::chrono::round<std::chrono::milliseconds>(platform.stage().clock.now());
    // The alert's key is always there, null until filled in below, which keeps its place before
    // the objects.
    Json state{{"timeMs", time.count()},
               {"scene", nameOrNull(platform.scenes().sceneName())},
               {"overlay", nameOrNull(platform.scenes().overlayName())},
               {"alert", nullptr},
               {"objects", describe(shownObjects(platform))}};
    if (const AlertScreen* open = openAlert(platform)) {
        const Alert& alert = open->alert();
        state["alert"] = {
            {"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}};
    } else if (const SystemScreen* screen = platform.systemScreen()) {
        // The objects above come from the scene and the overlay alone, so a system screen that is
        // not an alert lists its own here. This key is missing at other times.
        state["systemScreen"] = {{"name", screen->name()},
                                 {"objects", describe(objectsIn(screen->view()))}};
    }
    return state;
}

} // namespace flourfling
