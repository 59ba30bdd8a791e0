/*
 * Draws the prize wheel pop-up and runs its spin from opening to closing. enter replaces an open
 * wheel, resets the node ids, subscribes to the outcome of the draw and builds the pages for the
 * mode. A drawn slot starts lotteryEffect, whose first step leads into a chain of named animation
 * callbacks; bindTurnCallbacks must have bound them beforehand, or the arrow stops after that
 * step. The last callback ends the spin and shows the result page or hands over to the activity
 * wheels. Node ids live in lottery_ui_object, the phase and the slots in wheel(), and exitScene
 * resets them when the scene is destroyed.
 */
#include "shop/prize_wheel_screen.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/format.h"
#include "core/localisation.h"
#include "core/tap_catcher.h"
#include "data/goods.h"
#include "data/tables/lottery.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "protocol/messages/lottery.h"
#include "shop/wheel_activities.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/sequence.h"
#include "ui/shared_widgets.h"

// Cleared both when a pop-up opens and when the current one is destroyed, so a set scene id means
// that a wheel is open.
GameState<LotteryNodes> lottery_ui_object;

namespace {

constexpr std::string_view backdrop = "newRes/np/card_attr_back.jpg";
constexpr std::string_view topEdge = "newRes/np/public_up_down.png";
constexpr std::string_view bottomEdge = "newRes/np/bottom_bar1.png";
constexpr std::string_view readyText = "newRes/ui/lottery/lottery_txt_0.png";
constexpr std::string_view levelDigits = "newRes/number/p_%d.png";
constexpr std::string_view continueWord = "newRes/uiWord/dianjijixu.png";
constexpr std::string_view levelTitle = "newRes/ui/lottery/lottery_txt_1.png";
constexpr std::string_view oddWedge = "newRes/ui/lottery/lottery_pic_2.png";
constexpr std::string_view evenWedge = "newRes/ui/lottery/lottery_pic_3.png";
constexpr std::string_view oddBulb = "newRes/ui/lottery/lottery_pic_4.png";
constexpr std::string_view evenBulb = "newRes/ui/lottery/lottery_pic_5.png";
constexpr std::string_view wedgeLight = "newRes/ui/lottery/lottery_pic_1.png";
constexpr std::string_view arrowPicture = "newRes/ui/lottery/lottery_pic_0.png";
constexpr std::string_view startPicture = "newRes/ui/lottery/lottery_pic_6.png";
constexpr std::string_view plainStart = "newRes/ui/lottery/start.png";

constexpr double middleX = 320;
// The level wheel and the modes other than online share this height; the online wheel stands 60
// higher.
constexpr double levelCentre = 520;
constexpr double onlineCentre = 580;
constexpr Point offScreen{640, 0};
constexpr Point readyTextAt{320, 600};
constexpr Point levelDigitsAt{270, 85};
constexpr Point readyContinueAt{320, 150};
constexpr Point levelTitleAt{320, 900};
// Winner lines run downwards from here: 210, 180, 150 and so on. Names end at x 270 and prizes
// begin at x 370, which leaves a gap of 100 between the columns.
constexpr double winnersTop = 210;
constexpr double winnersPitch = 30;
constexpr double winnerNameX = 270;
constexpr double winnerPrizeX = 370;
constexpr int winnerStyle = 11;
/// The bulb of a wedge, in the wedge's own frame: on its rim, at its middle.
constexpr Point bulbAt{88, 212};
constexpr Point resultAt{320, 700};
constexpr Point nextLevelAt{320, 600};
constexpr Point dexAt{320, 320};
constexpr double dexWidth = 460;
constexpr Point resultContinueAt{320, 200};
constexpr int resultStyle = 61;
constexpr int nextLevelStyle = 22;
constexpr double resultSize = 42;
constexpr int dexStyle = 3;
constexpr double bulbGap = 80;

/// Slot icons round the centre C: the corner of the icon that the anchor names, relative to (320, C).
struct SlotPlace {
    // For slot 1 of the level wheel, {5, 103} from the centre {320, 520} puts the named corner at
    // {325, 623}.
    Point offset;
    // {0, 0} is the bottom left corner and {1, 1} the top right. Each slot names the corner
    // nearest the centre, so an icon grows outwards and its size does not push it over the hub.
    Point anchor;
};

// Slot 4 stands 105 below the centre, its neighbour 5 only 103.
constexpr SlotPlace slotPlaces[wheelSlots] = {
    {{5, 103}, {0, 0}},   {{103, 5}, {0, 0}},   {{103, -5}, {0, 1}}, {{5, -105}, {0, 1}},
    {{-5, -103}, {1, 1}}, {{-103, -5}, {1, 1}}, {{-103, 5}, {1, 0}}, {{-5, 103}, {1, 0}},
};

/// The steps of a turn after the first: the end of the step that starts it, the angle, the time, and its own end.
struct TurnStep {
    std::string_view after;
    double degrees;
    double seconds;
    std::string_view then;
};

// A whole spin takes 2 seconds here, four later steps of 1 second each and a rest of 3, so 9
// seconds in all.
constexpr double firstStepSeconds = 2;
constexpr std::string_view firstStepEnd = "LRTLotteryTableRotate1";
constexpr std::string_view spinEnd = "LRTLotteryTableRotate5";
// These angles are the same for every spin and add up to 225 + 135 + 90 + 45 = 495, a full turn
// and 135 degrees. Where the arrow lands is therefore settled by the first step alone.
// firstTurnDegrees cannot see this table, so changing an angle here shifts the landing place
// unless that function changes too. Each row's end name must be the next row's start name, or the
// chain breaks.
constexpr TurnStep laterSteps[] = {
    {firstStepEnd, 225, 1, "LRTLotteryTableRotate2"},
    {"LRTLotteryTableRotate2", 135, 1, "LRTLotteryTableRotate3"},
    {"LRTLotteryTableRotate3", 90, 1, "LRTLotteryTableRotate4"},
    {"LRTLotteryTableRotate4", 45, 1, spinEnd},
};
/// The arrow rests this long on the won slot before the spin ends.
constexpr double restSeconds = 3;
/// How long the wedges and the arrow take to turn into their places as the page is built.
constexpr double placingSeconds = 0.0001;

LotteryLogic& wheel() {
    return *lottery_logic;
}

LotteryNodes& nodes() {
    return *lottery_ui_object;
}

// Slots count from 1, while the arrays that hold their nodes and rewards count from 0. An absent
// slot, 0 and wheelSlots + 1 all fail, so a caller may dereference the slot once this returns
// true.
bool isValidSlot(std::optional<int> slot) {
    return slot && *slot >= 1 && *slot <= wheelSlots;
}

/// Plays one step of the arrow's turn: by the angle over the time, then the named step, at its end or, with a pause,
/// that long after it.
void lrt(NodeId node, double degrees, double seconds, bool callbackOn, std::string_view callbackName,
         std::optional<double> pause = {}) {
    Sequence turn = conf_animation("lotteryTableRotate");
    AnimationStep& rotation = turn.step(1);
    rotation.action.offset = degrees;
    rotation.action.duration = seconds;
    // Only the step with a pause, the last of the turn, eases out; the others run at constant
    // speed so that they join without a halt.
    rotation.ease = pause ? Ease::Out : Ease::Linear;
    AnimationStep& call = turn.step(2);
    call.enable = callbackOn;
    call.action.callbackName = std::string(callbackName);
    // With a pause the callback leaves the chain and gets a start time of its own. The last step
    // turns for 1 second and rests for 3, so its callback is set to 4.
    if (pause) {
        call.preActionTag = AnimationStep::unchained;
        call.start_time = seconds + *pause;
    }
    QZSpriteAnimation(node, turn);
}

/// Turns a node at once into its place, through the turn's own sequence.
void placeTurned(NodeId node, double degrees) {
    // The callback is off, so placing a wedge or the arrow cannot set off a step of the spin.
    lrt(node, degrees, placingSeconds, false, {});
}

void meskar_lottery_lignt_show() {
    // Flips every bulb, so the alternating pattern that lotteryEffect lays down first swaps sides
    // on each call.
    for (const NodeId bulb : nodes().light)
        CQZSpriteVisible(bulb, !CQZSpriteIsVisible(bulb));
}

void meskar_lottery_lignt_show1() {
    // The lit wedge is worked out from the arrow's present angle, not from the drawn slot, so the
    // highlight follows the arrow through all the steps and while it stands still.
    const int lit = litWedge(CQZGetRotate(nodes().arrows));
    for (int wedge = 1; wedge <= wheelSlots; ++wedge)
        CQZSpriteVisible(nodes().lightbg[wedge - 1], wedge == lit);
}

// drawWheelPage calls this before it creates the arrow. The callback therefore looks up
// nodes().arrows each time it runs and captures no id.
void startHighlight() {
    wheel().Schedule1 = QZScheduleRegister(
        nodes().scene, 0, scheduleEndless, [] { meskar_lottery_lignt_show1(); }, 0);
}

void drawReadyPage(NodeId scene) {
    const NodeId page = nodes().readyScene = _uiCreateNode(scene, {.anchor = Anchor::bottomLeft});
    const NodeId text = _uiCreatePicture(page, readyText, {.at = readyTextAt});
    _uiCreateSpriteNum(text, wheel().level, levelDigits, {.at = levelDigitsAt});
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToSprite(page, catcher);
    // The wheel page has already been built, hidden, beneath the same scene, so the tap only has
    // to drop this page and reveal it.
    QZStandbySetSelector(catcher, [] {
        QZRenderDeleteSpriteOnId(nodes().readyScene);
        CQZSpriteVisible(nodes().lotteryScene, true);
    });
    QZStandbySetActionNode(catcher,
                           _uiCreatePicture(page, continueWord, {.at = readyContinueAt, .anchor = Anchor::top}));
}

void drawWinners(NodeId page) {
    double y = winnersTop;
    for (const WinnerLine& line : wheel().showList) {
        _uiCreateQZLabelTTF(page, line.name, winnerStyle, {.at = {winnerNameX, y}, .anchor = Anchor::right});
        _uiCreateQZLabelTTF(page, prizeText(line.dropId), winnerStyle,
                            {.at = {winnerPrizeX, y}, .anchor = Anchor::left});
        y -= winnersPitch;
    }
}

// Wedge i is turned by (i - 1) * 360 / wheelSlots: with eight slots, wedge 3 stands at 90 degrees.
// All wedges share the wheel's centre as their bottom left corner and differ only in this angle.
// Bulb and light are children of the wedge and turn with it, which is why one bulbAt serves them
// all.
void drawWedges(NodeId page, double centre) {
    for (int i = 1; i <= wheelSlots; ++i) {
        const bool odd = i % 2 == 1;
        const NodeId wedge =
            _uiCreatePicture(page, odd ? oddWedge : evenWedge, {.at = {middleX, centre}, .anchor = Anchor::bottomLeft});
        placeTurned(wedge, (i - 1) * 360.0 / wheelSlots);
        // Bulbs and lights start hidden; lotteryEffect and the highlight schedule decide which of
        // them show.
        nodes().light[i - 1] = _uiCreatePicture(wedge, odd ? oddBulb : evenBulb, {.at = bulbAt, .visible = false});
        nodes().lightbg[i - 1] = _uiCreatePicture(wedge, wedgeLight, {.anchor = Anchor::bottomLeft, .visible = false});
    }
}

/// The slots of the level wheel, from the row of the pushed level; none when it has no row.
std::vector<WheelSlot> levelSlots() {
    std::vector<WheelSlot> slots;
    if (const LotteryRow* row = meskar_lottery.lottery.find(wheel().level)) {
        int pos = 0;
        // Positions follow the order of the row's rewards, counted from 1. wonDrop reads the drawn
        // slot by the same count, so the icon under the arrow and the prize in the result text
        // agree as long as the row stays the same.
        for (const KeyedDrop& entry : row->reward)
            slots.push_back({.pos = ++pos, .dropId = entry.dropId, .dropData = QZGetDropDataDB(entry.dropId)});
    }
    return slots;
}

/// The icon of a prize: a goods head that opens its details, or the icon of its reward type, with its count.
NodeId drawPrizeIcon(NodeId page, const Goods& prize, Point at, Point anchor) {
    // A prize of type nameOnly shows no count; a count of 5 on another type reads "x5".
    const std::string count = prize.type == rewardsType::nameOnly ? "" : "x" + NumToString(prize.count);
    // The tap handler copies the id. The prize belongs to a list that drawWheelPage drops after
    // drawing, so a captured reference would dangle by the time of a tap.
    if (prize.id)
        return QZCreateCardHead(page, prize.id,
                                {.at = at,
                                 .anchor = anchor,
                                 .tag = *prize.id,
                                 .text = count,
                                 .showType = HeadText::Strip,
                                 .onTap = [id = *prize.id] { toolkitHooks->showGoodsDetail(id, bareTemplate); }});
    return QZCreateDropTypeIcon(page, prize.type, {.at = at, .anchor = anchor, .text = count});
}

void drawSlotIcon(NodeId page, const WheelSlot& slot, double centre) {
    // A slot whose drop has no data is left without an icon, and so is one whose position lies
    // outside slotPlaces, which would otherwise be read out of bounds.
    if (slot.dropData.empty() || slot.pos < 1 || slot.pos > wheelSlots)
        return;
    const SlotPlace& place = slotPlaces[slot.pos - 1];
    // Only the first goods of a drop are pictured, even when the drop holds several.
    drawPrizeIcon(page, slot.dropData.front(), Point{middleX, centre} + place.offset, place.anchor);
}

void drawStartControl(NodeId page, double centre) {
    // The online wheel gets a plain picture that takes no taps, so nodes().startButton stays unset
    // in this mode.
    if (wheel().showType == WheelMode::online) {
        _uiCreatePicture(page, plainStart, {.at = {middleX, centre}});
        return;
    }
    nodes().startButton = _creatUi_Button(page, startPicture,
                                          [] {
                                              // The level wheel reacts only before its spin. Other
                                              // modes ignore taps while the arrow turns and accept
                                              // them again once the phase is spun, so they can be
                                              // turned repeatedly in one pop-up.
                                              if (wheel().showType == WheelMode::level) {
                                                  if (wheel().isShow == SpinPhase::notSpun)
                                                      request(WheelSpinRequest{});
                                              } else if (wheel().isShow != SpinPhase::spinning) {
                                                  QZLotteryNetFunc::sStart();
                                              }
                                          },
                                          {.at = {middleX, centre}});
}

// Reads showType for the centre, the slots and the button, so the mode must be set before the
// call.
void drawWheelPage(NodeId scene, bool shown) {
    const double centre = lottery_ui_func::centreHeight();
    const NodeId page = nodes().lotteryScene = _uiCreateNode(scene, {.anchor = Anchor::bottomLeft});
    CQZSpriteVisible(page, shown);
    drawWedges(page, centre);
    startHighlight();
    if (wheel().showType == WheelMode::level) {
        _uiCreatePicture(page, levelTitle, {.at = levelTitleAt, .anchor = Anchor::top});
        drawWinners(page);
    }
    // The two branches differ in value category, so the loop runs over a temporary list in both
    // modes, which lives until the loop ends.
    for (const WheelSlot& slot : wheel().showType == WheelMode::level ? levelSlots() : wheel().rList)
        drawSlotIcon(page, slot, centre);
    nodes().arrows = _uiCreatePicture(page, arrowPicture, {.at = {middleX, centre}, .anchor = Anchor::bottom});
    // The arrow starts in the middle of the slot where the previous spin left it.
    placeTurned(nodes().arrows, slotMiddle(wheel().startPos));
    drawStartControl(page, centre);
}

void drawBackdrop(NodeId scene) {
    _uiCreatePicture(scene, backdrop, {.at = {middleX, designSize.height}, .anchor = Anchor::top});
    _uiCreatePicture(scene, topEdge, {.at = {middleX, designSize.height}, .anchor = Anchor::top});
    _uiCreatePicture(scene, bottomEdge, {.at = {middleX, 0}, .anchor = Anchor::bottom});
}

/// The drop of the drawn slot in the level's row as it stands now, or nothing.
std::optional<int> wonDrop() {
    // The row may hold fewer rewards than the wheel has slots, so the slot is checked against both
    // sizes. With three rewards, slot 3 reads reward[2] and slot 4 gives nothing, which leaves the
    // result text without a prize.
    const LotteryRow* row = meskar_lottery.lottery.find(wheel().level);
    const std::optional<int> slot = wheel().rewardId;
    if (!row || !isValidSlot(slot) || *slot > static_cast<int>(row->reward.size()))
        return {};
    return row->reward[*slot - 1].dropId;
}

/// "恭喜获得：" and the prize of the drawn slot.
std::string resultText() {
    const std::optional<int> drop = wonDrop();
    return NSLocalizedString("恭喜获得：") + (drop ? prizeText(*drop) : "");
}

void drawResultPage() {
    // The bulbs, the lights and the arrow go with this page, so both schedules that touch them
    // must have been stopped first, as _lottery_over_touch__scene does.
    QZRenderDeleteSpriteOnId(nodes().lotteryScene);
    const NodeId page = nodes().endScene = _uiCreateNode(nodes().scene, {.anchor = Anchor::bottomLeft});
    LabelStyle large(resultStyle);
    large.size = resultSize;
    _uiCreateQZLabelTTF(page, resultText(), large, {.at = resultAt});
    // The line about the next level is left out when no further level has a draw.
    if (const std::optional<int> next = nextLotteryLevel(wheel().level)) {
        LabelStyle red(nextLevelStyle);
        red.size = resultSize;
        QZDrawLabelColors(page, {{"下次可抽奖等级：", large}, {formatText(NSLocalizedString("%d级"), *next), red}},
                          {.at = nextLevelAt});
    }
    if (const LotteryRow* row = meskar_lottery.lottery.find(wheel().level); row && !row->dex.empty())
        _uiCreateQZLabelTTFWithRect(page, row->dex, dexStyle, {dexWidth, 0},
                                    {.at = dexAt, .anchor = Anchor::top, .hAlign = TextAlign::Centre});
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToSprite(page, catcher);
    // Removing the scene runs exitScene, which resets the state and hands the queue key back.
    QZStandbySetSelector(catcher, [] { lottery_ui_func::removeWheel(); });
    QZStandbySetActionNode(catcher,
                           _uiCreatePicture(page, continueWord, {.at = resultContinueAt, .anchor = Anchor::top}));
}

/// The end of a spin: the arrow rests on the won slot, which the next wheel of any mode starts from.
void _lottery_over_touch__scene() {
    wheel().isShow = SpinPhase::spun;
    // The slot is kept for the next wheel's arrow; an invalid one falls back to slot 1, so
    // startPos stays within the wheel.
    wheel().startPos = isValidSlot(wheel().rewardId) ? *wheel().rewardId : 1;
    lottery_ui_func::stopSchedule();
    if (wheel().showType == WheelMode::level)
        drawResultPage();
    else
        lottery_ui_func::afterActivitySpin();
}

/// Runs as the pop-up's destructor, for the pop-up that is current only.
void exitScene(NodeId scene) {
    // When one wheel replaces another, the old scene's destructor may find the new scene's id
    // here. It must then leave the shared state alone, or it would wipe the new wheel's nodes and
    // stop its schedules.
    if (scene != nodes().scene)
        return;
    lottery_ui_object.clear();
    // Taking the key out as it is used means that it is handed back once only.
    closeYouLayerForDeque(std::exchange(wheel().closeKey, {}));
    wheel().state = false;
    lottery_ui_func::stopSchedule();
    QZReRegisterMenuNewGuild();
}

} // namespace

namespace lottery_ui_func {

double centreHeight() {
    return wheel().showType == WheelMode::online ? onlineCentre : levelCentre;
}

void enter(PopupKey closeKey, WheelMode mode) {
    // A wheel that is open gives way, and its closing must not end the offer that this one may stand for.
    const bool offered = wheel().state;
    // exitScene sets state to false when the old wheel goes, hence the copy taken above and put
    // back below.
    removeWheel();
    wheel().state = offered;
    const NodeId scene = CQZCreateScenePopBox();
    CQZSetSpritePosition(scene, offScreen);
    CQZAddSpriteToPopupLayer(scene);
    lottery_ui_object.clear();
    nodes().scene = scene;
    // The scene id has to be stored by the time this runs, since exitScene compares its argument
    // with it.
    CQZsetNodeDestructor(scene, exitScene);
    wheel().closeKey = closeKey;
    wheel().isShow = SpinPhase::notSpun;
    wheel().spinDrawn.subscribe(scene, [] { lotteryEffect(); });
    wheel().spinRefused.subscribe(scene, [] { removeWheel(); });
    drawBackdrop(scene);
    // Set only after the old wheel is gone and before any page is drawn, because the drawing
    // functions read the mode from here and not from a parameter.
    wheel().showType = mode;
    if (mode == WheelMode::level) {
        drawReadyPage(scene);
        // Hidden until the player taps the ready page away.
        drawWheelPage(scene, false);
    } else {
        drawWheelPage(scene, true);
        drawActivityPanel(scene);
    }
    QZSpriteAnimation(scene, "bossPushShowMove");
    QZDelMenuNewGuild();
}

void lotteryEffect() {
    if (!CQZSpriteExists(nodes().scene))
        return;
    if (!isValidSlot(wheel().rewardId)) {
        // A slot that the wheel does not have: nothing to turn to, and the spin is over at once.
        _lottery_over_touch__scene();
        return;
    }
    wheel().isShow = SpinPhase::spinning;
    // Index 0 is wedge 1, so the odd wedges light first and the even ones stay dark.
    for (int i = 0; i < wheelSlots; ++i)
        CQZSpriteVisible(nodes().light[i], i % 2 == 0);
    wheel().Schedule = QZScheduleRegister(
        nodes().scene, 0, scheduleEndless, [] { meskar_lottery_lignt_show(); }, bulbGap);
    // The highlight already runs on a freshly drawn wheel. After an earlier spin stopSchedule has
    // emptied its id, and only then is it started again; without the test two schedules would do
    // the same work.
    if (wheel().Schedule1 == ScheduleId{})
        startHighlight();
    // Both slots enter the angle, so the fixed steps that follow can end on the drawn one.
    lrt(nodes().arrows, firstTurnDegrees(wheel().startPos, *wheel().rewardId), firstStepSeconds, true, firstStepEnd);
}

void removeWheel() {
    QZRenderDeleteSpriteOnId(nodes().scene);
}

void stopSchedule() {
    // The ids are emptied as they are deleted. This runs at the end of a spin and again when the
    // pop-up closes, and lotteryEffect relies on an empty Schedule1 to know that the highlight is
    // off.
    QZScheduleDelete(std::exchange(wheel().Schedule, {}));
    QZScheduleDelete(std::exchange(wheel().Schedule1, {}));
}

void bindTurnCallbacks() {
    for (const TurnStep& step : laterSteps) {
        // Only the step that leads to spinEnd gets the rest, so the other steps follow each other
        // without a pause.
        const bool isLast = step.then == spinEnd;
        bindAnimationCallback(step.after, [step, isLast](NodeId arrow) {
            lrt(arrow, step.degrees, step.seconds, true, step.then, isLast ? std::optional(restSeconds) : std::nullopt);
        });
    }
    // Closes the chain: the result appears after the rest, not at the moment the arrow stops.
    bindAnimationCallback(spinEnd, [](NodeId) { _lottery_over_touch__scene(); });
}

} // namespace lottery_ui_func
