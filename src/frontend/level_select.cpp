/*
 * Lays out every level's cupcake, stars, number and lock at construction and shows one page of
 * them at a time. Touching an unlocked cupcake saves the selection and opens the popup; confirming
 * reads that selection back and goes to the level. Unlocks and stars are read only while building,
 * so new progress appears only in a newly built scene.
 */
#include "frontend/level_select.hpp"

#include <array>

namespace flourfling {
namespace {

constexpr std::array<Vec2, 12> slots{{{160, 180},
                                      {330, 180},
                                      {600, 240},
                                      {740, 200},
                                      {890, 240},
                                      {1170, 200},
                                      {170, 440},
                                      {340, 470},
                                      {500, 440},
                                      {800, 430},
                                      {970, 460},
                                      {1130, 430}}};
constexpr int levelsPerPage = slots.size();
// Rounds up, so a partly filled page counts: 30 levels would need (30 + 11) / 12 = 3 pages.
constexpr int pageCount = (levelCount + levelsPerPage - 1) / levelsPerPage;

struct Cupcake {
    std::string_view image;
    Vec2 numberOffset;
    Vec2 lockOffset;
};

constexpr std::array<Cupcake, 3> cupcakes{{
    {"assets/lvl1.png", {3, -12}, {0, 0}},
    {"assets/lvl2.png", {0, -10}, {-3, 3}},
    {"assets/lvl3.png", {3, -12}, {0, 0}},
}};

constexpr Vec2 starsOffset{0, -65};
constexpr TextStyle numberStyle{.font = font::andikaBasic, .size = 26, .color = {146, 56, 38}};
constexpr float lockedAlpha = 0.7F;
// Almost invisible rather than hidden: showPage() sets the visibility of every paged object, so a
// lock switched off that way would come back with its page.
constexpr float unlockedAlpha = 0.001F;
constexpr float arrowScale = 0.85F;

/// The entry of a table that repeats level by level.
template <typename Table>
const auto& entryFor(const Table& table, int levelNumber) {
    // Levels count from 1. Level 17 takes slot 16 % 12 = 4, at (890, 240), and cupcake 16 % 3 = 1,
    // which is lvl2.png.
    return table.at(static_cast<std::size_t>(levelNumber - 1) % table.size());
}

} // namespace

LevelSelect::LevelSelect(Services& services) : GameScene(services) {
    view().add<Image>(Screen::centre, "assets/background_levelSelect.jpg");
    addBackButton({630, 645}, scene::charSelect);
    // The first page gets no arrow back and the last none forward; a single page gets neither.
    for (int page = 1; page < pageCount; ++page) {
        addArrow(page, {1100, 620}, "assets/buttons/tutorialNext.png", page + 1);
    }
    for (int page = 2; page <= pageCount; ++page) {
        addArrow(page, {150, 620}, "assets/buttons/tutorialPrevious.png", page - 1);
    }
    addLevels();
    // Created after the levels so that it lies in front of them, and before showPage(), which
    // dereferences it. emplace() builds it in place, as its handlers hold its address.
    popup_.emplace(view(), scope(), services.texts(), [this] { onConfirmOk(); });
    showPage(1);
}

void LevelSelect::enter() {
    // Drops the level last selected, so that choosing it again starts it from the beginning.
    services().scenes.purge(services().save.get(key::selectedCAname));
    if (services().scenes.previousName() != scene::charSelect) {
        services().adverts.preloadInterstitial();
    }
    services().sfx.resumeMainSong();
    logLine("Entre menu");
}

bool LevelSelect::onKey() {
    services().scenes.goTo(scene::charSelect, fadeOptions);
    return true;
}

void LevelSelect::exit() {
    logLine("Sali menu");
}

void LevelSelect::addArrow(int page, Vec2 position, std::string_view image, int toPage) {
    auto& arrow = view().add<Image>(position, image);
    arrow.setScale(arrowScale);
    arrow.onTouch(scope(), [this, toPage](const Touch& touch) {
        if (touch.phase == TouchPhase::ended) {
            showPage(toPage);
        }
        // showPage() may just have revealed the next page's arrow at the same spot. Consuming the
        // touch keeps it from reaching that arrow and skipping a page.
        return TouchResult::consume;
    });
    paged_.push_back({page, &arrow});
}

template <typename T, typename... Args>
T& LevelSelect::addForLevel(int levelNumber, Vec2 offset, Args&&... args) {
    T& object = view().add<T>(entryFor(slots, levelNumber) + offset, std::forward<Args>(args)...);
    // Levels 1 to 12 give page 1, and level 13 gives 12 / 12 + 1 = 2.
    paged_.push_back({(levelNumber - 1) / levelsPerPage + 1, &object});
    return object;
}

// Kind by kind, so that no cupcake covers its neighbour's stars.
void LevelSelect::addLevels() {
    const LevelTable localLevelD = services().save.get(key::levelD);
    const LevelTable starsCA = services().save.get(key::CAstars);
    for (int level = 1; level <= levelCount; ++level) {
        auto& icon = addForLevel<Image>(level, {}, entryFor(cupcakes, level).image);
        icon.setName(fmt::format("level{:03}Icon", level));
        // Locked levels get no handler, so touching their cupcake opens nothing.
        if (localLevelD[level] == 1) {
            icon.onTouch(scope(), TouchPhase::ended, [this, level] { onLevelIconTouch(level); });
        }
    }
    for (int level = 1; level <= levelCount; ++level) {
        addForLevel<Image>(level, starsOffset, fmt::format("assets/stars{}.png", starsCA[level]));
    }
    for (int level = 1; level <= levelCount; ++level) {
        addForLevel<Text>(level, entryFor(cupcakes, level).numberOffset,
                          fmt::format("{:02}", level), numberStyle);
    }
    for (int level = 1; level <= levelCount; ++level) {
        addForLevel<Image>(level, entryFor(cupcakes, level).lockOffset, "assets/cupcakeBlack.png")
            .setAlpha(localLevelD[level] == 1 ? unlockedAlpha : lockedAlpha);
    }
}

void LevelSelect::showPage(int page) {
    for (const OnPage& entry : paged_) {
        entry.object->setVisible(entry.page == page);
    }
    // An open popup would otherwise stay up over a page that lacks its level.
    popup_->close();
}

void LevelSelect::onLevelIconTouch(int levelNumber) {
    SaveData& save = services().save;
    // Saved before the player confirms, so cancelling leaves this level selected. Both
    // onConfirmOk() and the restart button of the end screen depend on the saved name.
    save.set(key::selectedCAnumber, levelNumber);
    save.set(key::selectedCAname, scene::campaignLevel(levelNumber));
    popup_->open(levelNumber, save.get(key::CAs)[levelNumber]);
}

void LevelSelect::onConfirmOk() {
    services().scenes.goTo(services().save.get(key::selectedCAname), fadeOptions);
    // The counterpart of resumeMainSong() in enter(), so the song is paused while a level is
    // played.
    services().sfx.pauseMainSong();
}

} // namespace flourfling
