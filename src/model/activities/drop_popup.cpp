/*
 * Plays received goods as one timed pop-up over state shared by all its steps. Goods collect in
 * the pending list, and an entry that is not blocked also queues an opening. When the queue opens
 * it, the create function builds the root and schedules the steps by name, so
 * bindDropPopupCallbacks must have run before. The steps draw under the root and read the pending
 * list only when the icons are due. A tap deletes the root, whose destructor empties the state and
 * closes the queue keys of the goods shown.
 */
#include "model/activities/drop_popup.h"

#include <utility>

#include "base/game_state.h"
#include "core/tap_catcher.h"
#include "data/conf_getters.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "model/activities/activity_slots.h"
#include "model/tutorial/guide_overlay.h"
#include "ui/animation.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr Point origin{320, 240};
constexpr int tableCap = 10;
constexpr double frameStep = 0.083;
// Takes three steps off the schedule, the time that the falling box would use, so in table mode
// the box opens at 3 * 0.083 - 3 * 0.083 = 0.
constexpr double tableOffset = -3 * frameStep;
constexpr Point hintAt{320, 120};
constexpr double hintDelay = 14.0 / 12;
constexpr Point fallingBoxAt{320, 900};
constexpr int smokeMovie = 20141;
constexpr Point smokeAt{315, 230};
constexpr double smokeTurn = -32;
constexpr int maskOpacity = 240; ///< dark enough that the screen behind does not read between the goods and their names
constexpr int iconZ = 10;
constexpr int lightMovie = 20466;
constexpr Point lightMovieAt{320, 390};
constexpr double lightLeft = 30;
constexpr double lightScale = 23.0 / 12;
constexpr Point finalLightAt{310, 260};
constexpr double finalLightScale = 2.3;
constexpr double iconStartY = 340;
constexpr double iconTurn = 96;
// Two frame steps. The icon's move and turn share this length, so it stops turning as it arrives.
constexpr double flight = 0.166;
constexpr double nameBelow = 62;
constexpr int nameStyle = 4;
constexpr double tenPlaceNameSize = 22;
/// Places stand 140 apart: a long name beside another shrinks rather than come within 20 of its neighbour's and
/// read as one with it. A name alone keeps its size.
constexpr double nameWidth = 120;

// A pending good with its place in the pop-up queue. The key stays empty for a good added with
// blockDeq, which relies on another entry to open the pop-up.
struct Entry {
    DropPopupItem item;
    PopupKey key;
};

// What the steps share between the queueing of goods and the closing of the pop-up. The node ids
// belong to the pop-up now open; the callbacks and the table mode are set before it opens and last
// until its destructor runs.
struct DropPopup {
    std::vector<Entry> pending;
    NodeId root;
    NodeId light;
    Callback onTap;
    Callback onFinished;
    bool tableMode = false;
};

GameState<DropPopup> popup;

double stepTime(int steps) {
    return steps * frameStep;
}

void showFallingBox() {
    const NodeId box =
        _uiCreatePicture(popup->root, "res/animation/effect/box/fallingBox.png", {.at = fallingBoxAt, .scale = 2});
    QZSpriteAnimation(box, "collectionFallingBox");
}

void showOpenBox() {
    CQZCreateSceneMask(popup->root, -1, maskOpacity);
    activitySlots->openChestEffect(popup->root, origin);
    // The smoke goes with the landing of the box, so it is left out in table mode, where none has
    // fallen.
    if (!popup->tableMode)
        CQZSetRotate(_uiPlayMovie(popup->root, smokeMovie, {.at = smokeAt, .scale = 2, .once = true}), smokeTurn);
}

void showLight() {
    _uiPlayMovie(popup->root, lightMovie, {.at = lightMovieAt, .ownScale = true, .once = true});
    // Behind the movie, which stands at z 0.
    popup->light = _uiCreatePicture(popup->root, "res/animation/effect/box/openLight.png",
                                    {.at = lightMovieAt - Point{lightLeft, 0}, .z = -1, .scale = lightScale});
}

/// The icon and its name plate, hidden until their sequences show them.
void showIcon(const DropPopupItem& item, Point place, bool tenPlaces, bool alone) {
    const NodeId root = popup->root;
    NodeId icon;
    std::string name;
    Rgb colour = 0;
    // A goods id takes precedence; the reward type picks the icon, name and colour only when there
    // is none.
    if (item.itemId) {
        icon = QZCreateCardHead(root, *item.itemId, {.z = iconZ});
        name = QZGetResConfArticleName(*item.itemId);
        colour = QZGetNameColorOnQuality(*item.itemId);
    } else {
        icon = QZCreateDropTypeIcon(root, item.itemType, {.z = iconZ});
        name = QZGetDropGoodsName(item.itemType);
        colour = QZGetNameColorOnQuality(item.itemType);
    }
    // The icon starts near the box, at a random x around the middle, small and turned back by 96.
    // The sequence below turns it by 96 again, so it stands upright at its place.
    CQZSetSpritePosition(icon, {static_cast<double>(CQZgetRandNum(300, 340)), iconStartY});
    CQZSpriteSetScale(icon, 0.9);
    CQZSetRotate(icon, -iconTurn);
    CQZSpriteVisible(icon, false);
    const LabelStyle base(nameStyle);
    const LabelStyle style(tenPlaces ? tenPlaceNameSize : base.size, colour);
    const NodeId label =
        _uiCreateQZLabelTTF(root, name + "*" + std::to_string(item.itemCount), style,
                            {.at = place - Point{0, nameBelow}, .z = iconZ, .maxWidth = alone ? 0 : nameWidth});
    CQZSpriteVisible(label, false);
    QZSpriteAnimation(label, "collectionIconNameShow");
    // The wait is drawn for each icon, so goods need not leave the box together, and it shifts the
    // whole sequence. Without a wait the icon lands at 0.166, swells to 1.1 by 0.249 and settles
    // at 1.0 by 0.332.
    const double delay = CQZgetRandNum(0, 1) * frameStep;
    QZSpriteAnimation(icon, Sequence{Anim::show().at(delay), Anim::moveTo(place, flight).at(delay),
                                     Anim::turnBy(iconTurn, flight).at(delay),
                                     Anim::zoomTo(1.1, frameStep).at(delay + flight),
                                     Anim::zoomTo(1.0, frameStep).at(delay + flight + frameStep)});
}

void showIcons() {
    // Reads the list when the step runs, so a good added after the pop-up opened but before this
    // step still shows. It relies on at most ten pending goods: a larger count gets nine places,
    // and the index below is not checked.
    const std::vector<Point> places = dropPopupPlaces(popup->pending.size());
    const bool tenPlaces = places.size() == static_cast<size_t>(tableCap);
    for (size_t index = 0; index < popup->pending.size(); ++index)
        showIcon(popup->pending[index].item, places[index], tenPlaces, places.size() == 1);
}

void showFinal() {
    // The glow comes from showLight, which the schedule runs seven steps earlier.
    CQZSpriteDelete(popup->light);
    _uiCreatePicture(popup->root, "res/animation/effect/box/box_open.png", {.at = origin, .anchor = Anchor::bottom});
    _uiCreatePicture(popup->root, "res/animation/effect/box/openLight.png",
                     {.at = finalLightAt, .anchor = Anchor::bottom, .scale = finalLightScale});
    // The callback is moved out before it runs, so it runs once at most, and one that it registers
    // itself is not overwritten afterwards.
    if (const Callback finished = std::exchange(popup->onFinished, {}))
        finished();
}

// Runs when the root is destroyed and returns the state to its resting values. A pop-up closed
// before its final step drops onFinished without calling it.
void QZCollectionPushDestructor() {
    DropPopup& state = *popup;
    state.onTap = {};
    state.onFinished = {};
    state.tableMode = false;
    // The list leaves the state before any key is closed, so whatever the closing sets off finds
    // nothing pending and cannot change the list being walked.
    const std::vector<Entry> closing = std::exchange(state.pending, {});
    // Several goods may each have queued an opening although one pop-up showed them all, so every
    // key is closed here. Blocked entries have none.
    for (const Entry& entry : closing) {
        if (entry.key)
            closeYouLayerForDeque(entry.key);
    }
}

void QZCollectionPushStandbyHandler() {
    // Must come before the deletion, because the root's destructor clears onTap.
    if (const Callback tapped = std::exchange(popup->onTap, {}))
        tapped();
    CQZSpriteDelete(popup->root);
    CQZGuideOnSpriteResume();
}

// The queue calls this to open the pop-up. The key is not needed here, since each entry keeps its
// own for the destructor.
void QZCollectionPushCreateDeque(PopupKey) {
    const NodeId root = QZStandbyCreate();
    popup->root = root;
    CQZAddSpriteToPopupLayer(root);
    QZRenderAlignCenterNew(root);
    QZStandbySetSelector(root, QZCollectionPushStandbyHandler);
    QZStandbySetActionNode(root, _uiCreatePicture(root, "newRes/uiWord/dianjijixu.png", {.at = hintAt}), hintDelay);
    CQZsetNodeDestructor(root, QZCollectionPushDestructor);
    const double offset = popup->tableMode ? tableOffset : 0;
    // With a falling box the steps run at 0, 0.249 (open), 0.498 (light), 0.581 (icons) and 1.079
    // (final); in table mode the last four come at 0, 0.249, 0.332 and 0.830. The times decide the
    // order, not the listing. Each name must match one bound in bindDropPopupCallbacks.
    QZSpriteAnimation(root, Sequence{Anim::callNamed(popup->tableMode ? "QZCollectionFallingBoxShowDoNothing"
                                                                      : "QZCollectionFallingBoxShow"),
                                     Anim::callNamed("QZCollectionOpenBoxShow").at(stepTime(3) + offset),
                                     Anim::callNamed("QZCollectionIconShow").at(stepTime(7) + offset),
                                     Anim::callNamed("QZCollectionLightShow").at(stepTime(6) + offset),
                                     Anim::callNamed("QZCollectionFinalShow").at(stepTime(13) + offset)});
    // Paired with the resume in the tap handler.
    CQZGuideOnSpritePause();
}

} // namespace

void QZCollectionPushInit() {
    popup->pending.clear();
}

void QZCollectionPushCreate(std::optional<int> itemId, int64_t itemCount, int maxDeqCount, bool blockDeq,
                            int itemType) {
    // At the cap the good is dropped silently, and no opening is queued for it.
    if (std::ssize(popup->pending) >= maxDeqCount)
        return;
    Entry entry{.item = {.itemId = itemId, .itemCount = itemCount, .itemType = itemType}};
    if (!blockDeq)
        entry.key = openYouLayerForDeque(UIdequetypeTable::collectionPush, QZCollectionPushCreateDeque);
    // The entry may join after the queue call because the create function does not read the list;
    // the icon step does so later.
    popup->pending.push_back(entry);
}

void QZCollectionPushCreateWithItemTable(const std::vector<DropPopupItem>& items, Callback onTap, Callback onFinished) {
    popup->onTap = std::move(onTap);
    popup->onFinished = std::move(onFinished);
    // Set before any entry is queued, since the create function reads it to choose the first step
    // and the offset.
    popup->tableMode = true;
    const size_t shown = std::min(items.size(), static_cast<size_t>(tableCap));
    for (size_t index = 0; index < shown; ++index) {
        // Only the last good queues the pop-up, so that the others are already pending when it
        // opens. Of three goods, the first two are blocked and the third queues.
        const bool last = index + 1 == shown;
        QZCollectionPushCreate(items[index].itemId, items[index].itemCount, tableCap, !last, items[index].itemType);
    }
}

std::vector<Point> dropPopupPlaces(size_t count) {
    const std::vector<double> three{180, 320, 460};
    const auto rowsOfThree = [&](const std::vector<double>& heights) {
        std::vector<Point> places;
        for (const double y : heights) {
            for (const double x : three)
                places.push_back({x, y});
        }
        return places;
    };
    switch (count) {
    case 0:
        return {};
    case 1:
        return {{320, 560}};
    case 2:
        return {{250, 560}, {390, 560}};
    case 3:
        return {{180, 560}, {320, 560}, {460, 560}};
    // Four places in the row nearest the box, then two rows of three above it, as y grows upwards.
    case 10: {
        std::vector<Point> places{{110, 480}, {250, 480}, {390, 480}, {530, 480}};
        for (const Point place : rowsOfThree({640, 800}))
            places.push_back(place);
        return places;
    }
    default:
        // Four to nine goods share one grid of nine places and fill it row by row from the lowest:
        // the fifth good stands at {320, 640}, and places left over stay empty.
        return rowsOfThree({480, 640, 800});
    }
}

size_t dropPopupPendingCount() {
    return popup->pending.size();
}

void bindDropPopupCallbacks() {
    bindAnimationCallback("QZCollectionFallingBoxShow", showFallingBox);
    bindAnimationCallback("QZCollectionFallingBoxShowDoNothing", [] {});
    bindAnimationCallback("QZCollectionOpenBoxShow", showOpenBox);
    bindAnimationCallback("QZCollectionIconShow", showIcons);
    bindAnimationCallback("QZCollectionLightShow", showLight);
    bindAnimationCallback("QZCollectionFinalShow", showFinal);
}
