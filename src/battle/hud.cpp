/*
 * Draws the battle's readouts, three drop counters, the round and the speed button, and keeps the
 * numbers behind them. QZBatUICreate resets the display, builds the readouts under globalBat->root
 * and then the button, whose clicks step through the open speed levels. Later drops and rounds
 * only rewrite the labels, through the ids kept in hud. The speed lives in a state of its own, so
 * clearing hud for a new battle leaves the highest reached level alone.
 */
#include "battle/hud.h"

#include "base/format.h"
#include "base/log.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/record.h"
#include "core/metrics.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "data/goods.h"
#include "data/tables/animconf.h"
#include "data/tables/vip.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/player/vip_gate.h"
#include "model/tutorial/guide.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr Point cardsAt{10, 955};
constexpr Point fragmentsAt{175, 955};
constexpr Point silverAt{330, 955};
constexpr Point roundAt{505, 948};
constexpr Point speedAt{10, 30};
constexpr Point labelGap{3, 0};
constexpr int labelStyle = 3;

/// The VIP gates of speed levels 2 and 3.
constexpr std::array speedGates{VipGate::doubleSpeed, VipGate::tripleSpeed};

struct Counter {
    NodeId label;
    int64_t total = 0;
};

struct Hud {
    int round = 1;
    Counter cards, fragments, silver;
    NodeId roundLabel;
    NodeId speedBtn;
    NodeId speedNumIcon;
};

struct Speed {
    int level = 1;
    double multiple = 1;
    /// The highest level that the button reaches; it never falls.
    int batVar_canPlaySpeedMaxLv = 1;
};

GameState<Hud> hud;
GameState<Speed> speed;

/// How many speed levels have a multiple.
int listedSpeedLevels() {
    return static_cast<int>(meskar_animconf.conf.at(1).batSpeed.size());
}

// A level without a multiple is still stored as it is; the multiple is then whatever
// battleSpeedMultiple gives for it.
void setSpeed(int level) {
    speed->level = level;
    speed->multiple = battleSpeedMultiple(level);
    if (level < 1 || level > listedSpeedLevels())
        logWarning("The battle speed level {} has no multiple, and plays at {}", level, speed->multiple);
}

void showRound(int round) {
    hud->round = round;
    CQZQZLabelTFFSetString(hud->roundLabel, formatText("%d/%d", round, BattleCode::maxRound));
}

// The label is a child of its icon and is placed from the icon's right edge, so it goes wherever
// the alignment puts the picture.
NodeId createReadout(std::string_view picture, Point at) {
    const NodeId icon = _uiCreatePicture(globalBat->root, picture, {.at = at, .anchor = Anchor::topLeft});
    QZSpriteAlignmentTop(icon);
    return _uiCreateQZLabelTTF(icon, "0", labelStyle,
                               {.at = pointOf(icon, Anchor::right) + labelGap, .anchor = Anchor::left});
}

void showSpeedLevel() {
    const char* picture = speed->level == 3   ? "newRes/np/speedThree.png"
                          : speed->level == 2 ? "newRes/np/speedTwo.png"
                                              : "newRes/np/speedOne.png";
    CQZSpriteDelete(hud->speedNumIcon);
    hud->speedNumIcon = _uiCreatePicture(hud->speedBtn, picture, {.anchor = Anchor::bottomLeft});
    CQZButtonSetBTouchBeganPrompt(hud->speedBtn, speed->level == speed->batVar_canPlaySpeedMaxLv);
}

void LQZBatUIOnClick() {
    const int cap = speed->batVar_canPlaySpeedMaxLv;
    // Steps up by one and wraps past the cap to 1: with a cap of 3, level 3 gives 4 % 4 = 0, which
    // max lifts to 1. With a cap of 1, level 1 comes out again and the click does nothing.
    const int next = std::max((speed->level + 1) % (cap + 1), 1);
    if (next == speed->level)
        return;
    setSpeed(next);
    showSpeedLevel();
    NSMsgBattleSetSpeed(next);
}

void createSpeedButton() {
    int& cap = speed->batVar_canPlaySpeedMaxLv;
    // Each gate is tested on its own, so an open second gate gives a cap of 3 even when the first
    // is shut.
    for (int level = 2; const int gate : speedGates) {
        if (QZOpenByVip(gate))
            cap = std::max(cap, level);
        ++level;
    }
    hud->speedBtn = QZRenderCreateSimpleButton(globalBat->root, "newRes/np/speedIcon.png", LQZBatUIOnClick, speedAt);
    QZSpriteAlignmentBottom(hud->speedBtn);
    // The prompt is about the first level above the cap: speedGates[0] for a cap of 1,
    // speedGates[1] for 2. At 3 no gate is left, and the second test keeps the index inside the
    // array.
    if (cap < listedSpeedLevels() && cap <= std::ssize(speedGates)) {
        if (const std::string prompt = QZGetFunctionOpenTips(speedGates[cap - 1]); !prompt.empty())
            CQZButtonSetBYGPrompt(hud->speedBtn, prompt);
    }
    showSpeedLevel();
    if (globalBat->globalBatModule == BattleModule::campaign && cap > 1) {
        QZGuideRegTargetWithObjId(hud->speedBtn, GuideTargetId::battleSpeedButton);
        QZGuideActiveGuide(battleSpeedGuideId);
    }
}

} // namespace

int batVar_playSpeedLv() {
    return speed->level;
}

double batVar_playSpeedMultiple() {
    return speed->multiple;
}

int batVar_currentRound() {
    return hud->round;
}

void QZBatSetPlaySpeedLv(int level) {
    speed->level = level;
}

void QZBatUIInit() {
    hud.clear();
    setSpeed(globalCharData->battleSpeedLv);
}

void QZBatUICreate() {
    // Comes first, because it clears the ids that the next lines fill and sets the level that the
    // button draws.
    QZBatUIInit();
    hud->cards.label = createReadout("newRes/np/cardIcon.png", cardsAt);
    hud->fragments.label = createReadout("newRes/np/fragment.png", fragmentsAt);
    hud->silver.label = createReadout("newRes/np/image_money_flag.png", silverAt);
    hud->roundLabel = createReadout("newRes/np/roundIcon.png", roundAt);
    QZBatUIRoundReset();
    createSpeedButton();
}

// Money and fragments have their own counters, and every other kind above 0 counts as a card. A
// kind or count of 0 or less changes nothing.
void QZBatUIAddDropCount(int dtype, int count) {
    if (dtype <= 0 || count <= 0)
        return;
    Counter& counter = dtype == rewardsType::money      ? hud->silver
                       : dtype == rewardsType::fragment ? hud->fragments
                                                        : hud->cards;
    counter.total += count;
    CQZQZLabelTFFSetString(counter.label, std::to_string(counter.total));
}

void QZBatUIRoundRefresh(int round) {
    if (round > hud->round)
        showRound(round);
}

void QZBatUIRoundReset() {
    showRound(1);
}
