/*
 * Draws the log of swept floors and moves the label of the floor under way along beneath it. The
 * shared sweepLog record holds the view, the label and a y position that starts at 363 and sinks
 * with each line and gap. createSweepLog has to run first, since it replaces that record and the
 * other functions write into its nodes. Later floors are appended by QZPveSaodangAddRewards, which
 * starts animation sequences; their callbacks, bound once by bindSweepLogCallbacks, do the actual
 * scrolling.
 */
#include "campaign/tower/sweep_log.h"

#include <algorithm>

#include "base/game_state.h"
#include "campaign/tower/tower_floors.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/scroll_views.h"

namespace {

constexpr Size viewSize{500, 380};
constexpr Point viewAt{0, 10};
constexpr double firstLineY = 363;
constexpr double floorX = 85;
constexpr double goodsX = 240;
constexpr double goodsGap = 16;
constexpr double entryGap = 50;
constexpr double emptyLogLabelDrop = 10;

constexpr int64_t dotMs = 1000;
constexpr int mostDots = 3;

constexpr const char* liftByLine = "pve_saodang_fontMove";
constexpr const char* liftByGap = "pve_saodang_fontMove2";
/// Each play of a sequence lifts the log by this share of its distance.
constexpr int playsPerLift = 2;
constexpr double playDelay = 0.1;

struct Log {
    NodeId pveSaodangSlider;
    NodeId pveSaodangFont;
    /// Where the next line begins; below 0 the log has outgrown its view.
    double pveSaodangSliderPosY = firstLineY;
    // The height of the goods line added last, kept for the callback that lifts the view by a
    // line.
    double lineHeight = 0;
};

// The count runs from 0 to mostDots; changedAt is the tick of the last change. createSweepLog does
// not reset this record.
struct Dots {
    int count = 0;
    int64_t changedAt = 0;
};

GameState<Log> sweepLog;
GameState<Dots> dots;

double overflow() {
    // How far the log reaches below its view: 40 when the next line would begin at -40, and 0
    // while that place is still at or above 0.
    return std::max(0.0, -sweepLog->pveSaodangSliderPosY);
}

NodeId addLine(std::string_view text, int style, double x) {
    const NodeId line =
        _uiCreateQZLabelTTF({}, text, style, {.at = {x, sweepLog->pveSaodangSliderPosY}, .anchor = Anchor::topLeft});
    _uiSlideAddChild_p(sweepLog->pveSaodangSlider, line);
    return line;
}

// Leaves the y position alone, so the entry's first goods stand beside the floor's name, at x 240
// against 85.
void addFloorLine(int floor) {
    addLine(pveText("扫荡") + std::to_string(std::max(floor, 0)) + pveText("层"), 12, floorX);
}

void addGoodsLine(const ProtTowerReward& reward, std::string_view times) {
    // An id of -1 means the reward is no article, so its type supplies the name.
    const std::string name =
        reward.rewardId != -1 ? QZGetResConfArticleName(reward.rewardId) : QZGetDropGoodsName(reward.rewardType);
    const NodeId line =
        addLine(pveText("获得") + name + pveText(times) + std::to_string(reward.rewardCount), 3, goodsX);
    sweepLog->lineHeight = CQZSpriteHeight(line);
    sweepLog->pveSaodangSliderPosY -= sweepLog->lineHeight;
}

void addEarlierEntry(const ProtFloorRewards& entry) {
    addFloorLine(entry.floor);
    for (const ProtTowerReward& reward : entry.reward) {
        // The first reward is recognised by its address, which works only while the loop runs over
        // references. Gaps go between the goods lines, not above the first one.
        if (&reward != &entry.reward.front())
            sweepLog->pveSaodangSliderPosY -= goodsGap;
        addGoodsLine(reward, ":*");
    }
}

/// Under the last entry, where the next one will begin; while nothing is logged, a little lower once the dots move.
Point labelPlace(bool dotsMoving) {
    const double y = sweepLog->pveSaodangSliderPosY;
    return {floorX, dotsMoving && y >= firstLineY ? y - emptyLogLabelDrop : y};
}

/// Moves the next line's place down and, once the log is longer than its view, has the view follow. Each play waits
/// a little longer than the one before, so that the log rises in steps.
void advance(double gap, std::string_view sequence, int& plays) {
    sweepLog->pveSaodangSliderPosY -= gap;
    if (overflow() == 0)
        return;
    // Two plays of half the distance each make up the whole lift. `plays` runs on through an
    // entry: if the first gap used start times 0.1 and 0.2, the next continues with 0.3 and 0.4.
    for (int each = 0; each < playsPerLift; ++each) {
        QZSpriteAnimation(sweepLog->pveSaodangSlider, sequence);
        conf_animation(sequence).step(1).start_time = ++plays * playDelay;
    }
}

void lift(NodeId view, double distance) {
    CQZsetUISlidePositionY(view, CQZgetUISlidePositionY(view) + distance / playsPerLift);
}

} // namespace

std::string QZGetPveSaodangStr(int floor) {
    return pveText("第") + std::to_string(floor) + pveText("层正在扫荡中");
}

std::string QZGetPointStr(int count) {
    // A negative count gives an empty text; cast without the clamp, it would become a huge length.
    return std::string(static_cast<size_t>(std::max(count, 0)), '.');
}

void bindSweepLogCallbacks() {
    // The distance covers both steps by which the next line's place sank: the line's height in
    // addGoodsLine and the gap in advance.
    bindAnimationCallback("QZPveSaodangFontMove", [](NodeId view) { lift(view, goodsGap + sweepLog->lineHeight); });
    bindAnimationCallback("QZPveSaodangFontMove2", [](NodeId view) { lift(view, entryGap); });
}

void createSweepLog(NodeId panel, const std::vector<ProtFloorRewards>& entries, std::optional<int> sweeping) {
    const NodeId view = _uiCreateUiSlide(panel, viewSize, {.at = viewAt});
    *sweepLog = {.pveSaodangSlider = view};
    for (const ProtFloorRewards& entry : entries) {
        addEarlierEntry(entry);
        // The room after the last entry is for the floor label, so it is left out when no floor is
        // being swept.
        if (sweeping || &entry != &entries.back())
            sweepLog->pveSaodangSliderPosY -= entryGap;
    }
    if (sweeping) {
        sweepLog->pveSaodangFont = _uiCreateQZLabelTTF({}, QZGetPveSaodangStr(*sweeping), 3,
                                                       {.at = labelPlace(false), .anchor = Anchor::bottomLeft});
        _uiSlideAddChild_p(view, sweepLog->pveSaodangFont);
    }
    // The scroll area is extended by the overflow and the view moved by the same amount, which
    // brings the end of the log into sight.
    _uiSlideSetRect(view, {.bottom = overflow()});
    CQZsetUISlidePositionY(view, overflow());
}

void QZPveSaodangAddRewards(const ProtFloorRewards& entry, bool isLast) {
    int plays = 0;
    addFloorLine(entry.floor);
    for (const ProtTowerReward& reward : entry.reward) {
        addGoodsLine(reward, "*");
        advance(goodsGap, liftByLine, plays);
    }
    if (!isLast)
        advance(entryGap, liftByGap, plays);
    _uiSlideSetRect(sweepLog->pveSaodangSlider, {.bottom = overflow()});
}

void animateSweepLabel(int floor, int64_t sysTick) {
    if (sysTick - dots->changedAt < dotMs)
        return;
    *dots = {.count = (dots->count + 1) % (mostDots + 1), .changedAt = sysTick};
    // The dots go 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. The label is moved only here, so
    // it follows a newly added entry at the next change of dots.
    _uiSetQZLabelTTFString(sweepLog->pveSaodangFont, QZGetPveSaodangStr(floor) + QZGetPointStr(dots->count));
    CQZSetSpritePosition(sweepLog->pveSaodangFont, labelPlace(true));
}

void hideSweepLabel() {
    CQZSpriteVisible(sweepLog->pveSaodangFont, false);
}
