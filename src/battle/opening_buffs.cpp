/*
 * Shows an opening buff's banner in the centre and a swelling pop with a number on each buffed
 * card. Animation sequences drive both: bound callbacks are called by name and find their data in
 * `buffs`, where a pop is keyed by its card's node. The end of a pop also removes the banner once
 * no other pop's card is left, which makes room for the next banner.
 */
#include "battle/opening_buffs.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/log.h"
#include "battle/banners.h"
#include "battle/battle_movie.h"
#include "battle/battle_state.h"
#include "battle/lookups.h"
#include "battle/numbers.h"
#include "host/bridge/actions.h"
#include "host/bridge/clock.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr int buffBurst = 20071;
constexpr int valueSparkle = 20072;
constexpr const char* arrowPicture = "res/uiEffect/uiEffect_arrowhead.png";

constexpr Point bannerStart{-100, 480};
constexpr Point bannerAt{320, 480};
constexpr int echoOpacity = 204;
constexpr Point echoScale{0.65, 1.53};
constexpr Point arrowLift{0, 20};
constexpr int arrowOpacity = 51;
constexpr double popZoom = 1.25;

struct Pop {
    Point pos;
    double scale = 1;
    double valueNum = 0;
    // Empty until showValue makes the number; kept so that the end of the pop, or a new pop on the
    // same card, can delete it.
    NodeId valueId;
    Size size; ///< the card's on screen

    Point valueAt() const { return pos + Point{0.3 * size.width, 0.5 * size.height}; }
};

struct OpeningBuffs {
    // Set while the banner is still hidden, so the wait for its tick counts as up too.
    NodeId centerBuffId;
    std::string buffSrc;
    /// By card.
    std::map<NodeId, Pop> batArray_animCharBuffs;
};

GameState<OpeningBuffs> buffs;

/// A sequence of the table, whose times count frames of the burst.
Sequence inBurstFrames(std::string_view name) {
    Sequence sequence = conf_animation(name);
    // With 0.05 a frame, a step that starts at 4 and lasts 2 becomes 0.2 and 0.1.
    const double unit = battleFrameTime(buffBurst);
    for (AnimationStep& step : sequence.steps) {
        step.start_time *= unit;
        step.action.duration *= unit;
    }
    return sequence;
}

void swell(NodeId card, std::string_view name, double scale) {
    Sequence sequence = inBurstFrames(name);
    // A sequence passed here must have steps 1 and 3; for a card at scale 0.8 they get 1.0 and
    // 0.8.
    sequence.step(1).action.offset = scale * popZoom;
    sequence.step(3).action.offset = scale;
    QZSpriteAnimation(card, sequence);
}

void QZBatAnimCenterBuffCreate(NodeId banner) {
    CQZSetSpriteOpacity(banner, 0);
    CQZSpriteVisible(banner, true);
    QZSpriteAnimation(banner, inBurstFrames("batCenterBuffShow"));
}

void QZBatAnimCenterBuffTopEffectCreate(NodeId) {
    // A callback that comes after QZBatAnimInit finds no path and draws nothing.
    if (buffs->buffSrc.empty())
        return;
    const NodeId echo = _uiCreatePicture(globalBat->effectLayer, buffs->buffSrc,
                                         {.at = bannerAt, .z = batConst_skillNameZOrder, .opacity = echoOpacity});
    CQZSpriteSetScale(echo, echoScale.x, echoScale.y);
    QZSpriteAnimation(echo, inBurstFrames("batCenterBuffTopEffect"));
}

void showArrow(NodeId, Pop& pop) {
    const NodeId arrow =
        _uiCreatePicture(globalBat->effectLayer, arrowPicture, {.at = pop.pos + arrowLift, .opacity = arrowOpacity});
    QZSpriteAnimation(arrow, inBurstFrames("batBuffArrowHead"));
}

void showBurst(NodeId card, Pop& pop) {
    playBattleMovie(buffBurst, {.at = pop.valueAt(), .z = batConst_batNumZOrder});
    swell(card, "batCharBuffAfter", pop.scale);
}

void showValue(NodeId, Pop& pop) {
    pop.valueId = QZBatNumBuffValueCreate(pop.valueNum, pop.valueAt(), Anchor::centre).node;
    playBattleMovie(valueSparkle, {.at = centreOf(pop.valueId), .z = -1, .parent = pop.valueId, .loops = true});
}

void bindPopStep(std::string_view name, void (*step)(NodeId, Pop&)) {
    bindAnimationCallback(name, [step](NodeId card) {
        // Looking up with find, not [], keeps a late callback from adding a blank pop that would
        // hold the banner up.
        if (const auto pop = buffs->batArray_animCharBuffs.find(card); pop != buffs->batArray_animCharBuffs.end())
            step(card, pop->second);
    });
}

} // namespace

void bindOpeningBuffCallbacks() {
    bindAnimationCallback("QZBatAnimCenterBuffTopEffectCreate", QZBatAnimCenterBuffTopEffectCreate);
    bindPopStep("LQZBatAnimCharBuffCallBack1", showArrow);
    bindPopStep("LQZBatAnimCharBuffCallBack2", showBurst);
    bindPopStep("LQZBatAnimCharBuffAfterCallBack1", showValue);
    bindAnimationCallback("LQZBatAnimCharBuffAfterCallBack2", QZBatAnimCharBuffEnd);
}

void QZBatAnimInit() {
    QZBatAnimIdsInit();
    buffs.clear();
}

bool QZBatAnimIsExistCenterBuff() {
    return static_cast<bool>(buffs->centerBuffId);
}

void QZBatAnimCenterBuffInsert(int buffId, double beginTick) {
    if (QZBatAnimIsExistCenterBuff())
        return;
    const std::vector<std::string> pictures = QZBatDataGetBuffNums(buffId);
    if (pictures.empty()) {
        logWarning("【Warning】战前buff文字图片查找为空!");
        return;
    }
    buffs->buffSrc = pictures.front();
    buffs->centerBuffId = _uiCreatePicture(globalBat->effectLayer, buffs->buffSrc,
                                           {.at = bannerStart, .z = batConst_beastBgZOrder, .visible = false});
    // Ticks are milliseconds and the call takes seconds: a begin tick 500 ahead gives 0.5, and one
    // already past gives 0.
    const double delay = std::max(0.0, beginTick - static_cast<double>(CQZUtilGetSysTick()));
    CQZSpriteCallAfter(buffs->centerBuffId, delay / 1000, QZBatAnimCenterBuffCreate);
}

void QZBatAnimCenterBuffRemoveIfIdle() {
    // A pop whose card node is gone doesn't count, so a card deleted in mid-pop can't keep the
    // banner up.
    if (std::ranges::none_of(buffs->batArray_animCharBuffs, [](const auto& pop) { return CQZSpriteExists(pop.first); }))
        CQZSpriteDelete(std::exchange(buffs->centerBuffId, {}));
}

void QZBatAnimCharBuffCreate(const BatChar& charData, double valueNum) {
    Pop& pop = buffs->batArray_animCharBuffs[charData.objectId];
    // The old number goes first, as the assignment below empties valueId and its id would be lost.
    CQZSpriteDelete(pop.valueId);
    pop = {charData.pos, charData.scale, valueNum, {}, {charData.width, charData.height}};
    // Ends an earlier pop's sequence, so that its later steps don't act on the new pop.
    CQZSpriteStopAction(charData.objectId);
    swell(charData.objectId, "batCharBuffPre", charData.scale);
}

void QZBatAnimCharBuffEnd(NodeId card) {
    // The entry leaves the map before the idle test; otherwise this card, if its node still
    // exists, would keep the banner up.
    if (const auto pop = buffs->batArray_animCharBuffs.extract(card)) {
        CQZSpriteDelete(pop.mapped().valueId);
        QZBatAnimCenterBuffRemoveIfIdle();
    }
}

std::vector<std::string> QZBatOpeningBuffPictures() {
    std::vector<std::string> pictures{arrowPicture};
    for (const int movie : {buffBurst, valueSparkle})
        std::ranges::copy(battleMoviePictures(movie), std::back_inserter(pictures));
    return pictures;
}
