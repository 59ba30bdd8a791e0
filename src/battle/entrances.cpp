/*
 * Brings cards onto the field in two ways, marks the fallen with ghosts and shows drops. An
 * ordinary entrance starts a side's cards together and waits on a set of nodes that shrinks with
 * each landing. A story entrance takes places from a queue, where each landing starts the next
 * card and a separate counter tells when the last has settled. The progress of both is kept in one
 * shared state, and the story queue has to be built before its first card is started.
 */
#include "battle/entrances.h"
#include "base/log.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>

#include "base/log.h"
#include "battle/battle_movie.h"
#include "battle/battle_state.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/replay.h"
#include "data/goods.h"
#include "host/bridge/actions.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/sequence.h"

using namespace BattleCode;

namespace {

constexpr int entranceSmoke = 20081;
constexpr int storySmoke = 20141;
constexpr int highGhostFlame = 20482;
constexpr int lowGhostFlame = 20481;

constexpr double storyUnit = 0.083;
constexpr int storyDepth = 1001;
constexpr double storySmokeScale = 3;
constexpr int storyShockFrames = 5;

constexpr Point ghostOffset{0, -80};
constexpr Point highFlameAt{108, 106};
constexpr Point lowFlameAt{0, 28};
constexpr int highFlameTag = 101;
constexpr int lowFlameTag = 102;
constexpr Point dropAnchor{0.5, 0.4};
constexpr double dropCountDelayMs = 600;
/// Silver, a fragment, a card.
constexpr const char* dropPictures[] = {"res/uiEffect/uiEffect_dropSilver.png",
                                        "res/uiEffect/uiEffect_dropFragment.png", "res/uiEffect/uiEffect_dropCard.png"};
constexpr const char* ghostPicture = "res/uiEffect/uiEffect_dead.png";

struct Entrances {
    /// The cards that have yet to land.
    std::set<NodeId> falling;
    Callback onEntered;
    std::deque<BatPlace> batArray_storyChars;
    // Counts ends, not starts: the queue is already empty when the last card sets off, before that
    // card has settled.
    size_t storyEntrancesLeft = 0;
};

GameState<Entrances> entrances;

void QZBatAnimCharEnterScene(const BatChar& charData) {
    CQZSpriteVisible(charData.objectId, false);
    // The smoke sits at the card's lower edge, half its scaled height below the centre, and is
    // sized against an ordinary card: a scale of 0.85 gives 0.85 / 0.66, about 1.29.
    playBattleMovie(entranceSmoke, {.at = charData.pos - Point{0, cardFrameSize.height * charData.scale / 2},
                                    .scale = charData.scale / batConst_charCardScale,
                                    .followsSpeed = false});
    QZSpriteAnimation(charData.objectId, charData.bBoss == boss ? "batCharEnterScene2" : "batCharEnterScene1");
}

void LQZBatAnimCharEnterSceneCallBack(NodeId card) {
    // A card that is not awaited erases nothing, so a repeated report cannot fire the callback
    // again. The callback is moved out before it runs, so it can itself start another fade-in and
    // store a new one.
    if (entrances->falling.erase(card) > 0 && entrances->falling.empty())
        std::exchange(entrances->onEntered, {})();
}

void LQZBatAnimStoryCharEnterSceneCallBack(Point at) {
    playBattleMovie(storySmoke,
                    {.at = at, .parent = globalBat->sceneLayer, .scale = storySmokeScale, .followsSpeed = false});
    CQZBatSceneShock(storyShockFrames * QZBatDataGetBaseAnim(storySmoke).frameSeconds());
    if (!entrances->batArray_storyChars.empty())
        QZBatCharStoryCharEnter();
}

void LQZBatAnimStoryCharEnterSceneEnd() {
    if (--entrances->storyEntrancesLeft == 0)
        QZBatActionPlayerStart();
}

void QZBatAnimStoryCharEnterScene(BatChar& charData) {
    using namespace Anim;
    const NodeId card = charData.objectId;
    const double scale = charData.scale;
    // No longer held, so a later QZBatCharCreateStoryCharCache does not queue this card again.
    charData.appearStatus = appearsAtOnce;
    // Made transparent before it is made visible, so that the card does not flash up at its
    // resting size.
    CQZSetSpriteOpacity(card, 0);
    CQZSpriteVisible(card, true);
    CQZSpriteReSetZorder(card, storyDepth);
    const Callback landed = forThisBattle([at = charData.pos] { LQZBatAnimStoryCharEnterSceneCallBack(at); });
    // In units of 0.083 s, the card fades in at 4.5 times its size until 4, shrinks to 0.8 at 6,
    // swells to 1.1 at 7 and rests at 8. The landing call's time has to match the end of the
    // shrinking, 4 + 2. It starts the next card while this one still settles: three cards set off
    // at 0, 6 and 12, and the replay starts at 20, about 1.66 s.
    QZSpriteAnimation(card, {zoomTo(4.5 * scale, instant), fadeIn(4 * storyUnit).after(1),
                             zoomTo(0.8 * scale, 2 * storyUnit).after(2), call(landed).at(6 * storyUnit),
                             zoomTo(1.1 * scale, storyUnit).after(3), zoomTo(scale, storyUnit).after(5),
                             call(forThisBattle(LQZBatAnimStoryCharEnterSceneEnd)).after(6)});
}

} // namespace

void bindEntranceCallbacks() {
    bindAnimationCallback("LQZBatAnimCharEnterSceneCallBack", LQZBatAnimCharEnterSceneCallBack);
}

void QZBatCharInit() {
    entrances.clear();
}

bool QZBatCharFadeIn(int side, Callback onEntered) {
    for (const BatChar* character : mBatCharsOf(side)) {
        if (CQZSpriteExists(character->objectId) && character->appearStatus != heldForStory) {
            entrances->falling.insert(character->objectId);
            QZBatAnimCharEnterScene(*character);
        }
    }
    // The falls have already been started here, so this relies on no landing being reported while
    // the loop runs.
    entrances->onEntered = std::move(onEntered);
    return !entrances->falling.empty();
}

bool QZBatCharCreateStoryCharCache() {
    auto& queue = entrances->batArray_storyChars;
    queue.clear();
    for (const int side : {enemySide, ownSide}) {
        for (const BatChar* character : mBatCharsOf(side)) {
            if (CQZSpriteExists(character->objectId) && character->appearStatus == heldForStory)
                queue.push_back(character->place);
        }
    }
    entrances->storyEntrancesLeft = queue.size();
    return !queue.empty();
}

void QZBatCharStoryCharEnter() {
    auto& queue = entrances->batArray_storyChars;
    if (queue.empty()) {
        logWarning("No character waits for a story entrance");
        return;
    }
    BatChar* character = mBatCharGetDrawn(queue.front());
    queue.pop_front();
    if (character)
        QZBatAnimStoryCharEnterScene(*character);
}

void QZBatAnimGhostCreate(BatChar& charData) {
    charData.ghostId =
        _uiCreatePicture(globalBat->sceneLayer, ghostPicture,
                         {.at = QZBatFormationGetPos(charData.place) + ghostOffset, .anchor = Anchor::bottom});
    // The flames are children of the ghost, placed within its picture. Their nodes are not stored,
    // so the tags are how QZBatCharTeamGhostDisappear finds them to fade them.
    for (const auto& [flame, at, tag] :
         {std::tuple{highGhostFlame, highFlameAt, highFlameTag}, {lowGhostFlame, lowFlameAt, lowFlameTag}}) {
        const NodeId movie = playBattleMovie(
            flame, {.at = at, .z = 1, .parent = charData.ghostId, .loops = true, .followsSpeed = false});
        CQZSpriteSetTag(movie, tag);
    }
}

void QZBatCharTeamGhostDisappear(int side) {
    for (const BatChar* character : mBatCharsOf(side)) {
        CQZSpriteStopAction(character->ghostId);
        QZSpriteAnimation(character->ghostId, "tmingFadeOutAndDelete");
        for (const int tag : {highFlameTag, lowFlameTag})
            QZSpriteAnimation(CQZGetSpriteByTag(character->ghostId, tag), "universalFadeOut");
    }
}

void QZBatAnimDropCreate(Point at, int dtype, int count) {
    // Any kind other than money and fragment gets the card picture.
    const char* picture = dtype == rewardsType::money      ? dropPictures[0]
                          : dtype == rewardsType::fragment ? dropPictures[1]
                                                           : dropPictures[2];
    const NodeId drop =
        _uiCreatePicture(globalBat->effectLayer, picture, {.at = at, .anchor = dropAnchor, .z = batConst_dropZOrder});
    QZSpriteAnimation(drop, "batDrop");
    // The display's count rises 600 ms after the drop appears, not together with it.
    scheduleBattleStep(dropCountDelayMs, [dtype, count] { QZBatUIAddDropCount(dtype, count); });
}

std::vector<std::string> QZBatEntrancePictures() {
    std::vector<std::string> pictures{std::begin(dropPictures), std::end(dropPictures)};
    pictures.emplace_back(ghostPicture);
    // A movie or picture newly used in this file has to be added to this list as well.
    for (const int movie : {entranceSmoke, storySmoke, highGhostFlame, lowGhostFlame})
        std::ranges::copy(battleMoviePictures(movie), std::back_inserter(pictures));
    return pictures;
}
