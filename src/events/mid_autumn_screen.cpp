/*
 * Draws the festival's boss screen, battle result and reward showcase from the kept event data.
 * Opening the boss screen makes only the frame and sends a query; the reply draws the background
 * and the changing parts, and later replies or a finished countdown redraw those parts in place.
 * Node ids live in shared state so that each redraw can delete its predecessor, and closing the
 * scene clears them together with the pending callbacks. A battle returns through the registered
 * battle mode to the result frame, whose button opens the boss screen afresh.
 */
#include "events/mid_autumn_screen.h"

#include <algorithm>

#include "base/format.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/mid_autumn.h"
#include "events/mid_autumn.h"
#include "events/mooncake.h"
#include "events/mooncake_screen.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

namespace mid_autumn_pic {
constexpr std::string_view background = "newRes/ui/midautumn/background.jpg";
constexpr std::string_view boss = "newRes/ui/midautumn/boss.png";
constexpr std::string_view waiting = "newRes/ui/midautumn/waiting.png";
constexpr std::string_view hpBar = "newRes/ui/midautumn/hp_bar.png";
constexpr std::string_view hpBarBack = "newRes/ui/midautumn/hp_bar_back.png";
constexpr std::string_view buttonBg = "newRes/ui/midautumn/button.png";
constexpr std::string_view rankWord = "newRes/ui/midautumn/word_rank.png";
constexpr std::string_view fightWord = "newRes/ui/midautumn/word_fight.png";
constexpr std::string_view craftWord = "newRes/ui/midautumn/word_craft.png";
constexpr std::string_view okWord = "newRes/ui/midautumn/word_ok.png";
constexpr std::string_view rewardHeading = "newRes/ui/instance/tips_reward.png"; ///< the campaign results' own
constexpr std::string_view rankHeading = "newRes/ui/midautumn/heading_rank.png";
constexpr std::string_view lastHitHeading = "newRes/ui/midautumn/heading_last_hit.png";
constexpr std::string_view attackHeading = "newRes/ui/midautumn/heading_attack.png";
constexpr std::string_view rankColumn = "newRes/ui/midautumn/column_rank.png";
constexpr std::string_view rewardColumn = "newRes/ui/midautumn/column_reward.png";
constexpr std::string_view rewardWord = "newRes/ui/midautumn/word_reward.png";
constexpr std::string_view panel = "newRes/ui/midautumn/panel.png";
constexpr const char* tabs[] = {"newRes/ui/midautumn/tab_boss.png", "newRes/ui/midautumn/tab_craft.png",
                                "newRes/ui/midautumn/tab_reward.png"};
} // namespace mid_autumn_pic

constexpr int ringMovie = 20571;
constexpr double middleX = public_size::box.width / 2;
constexpr Point backgroundAt{middleX, 300};
constexpr Point hpCaptionAt{44, 600};
constexpr Point hpBarAt{330, 600};
// The last three figures make up the first: 12 + 411 + 12 = 435. Keep that sum when the bar
// changes, because the total also places the bar's left edge.
constexpr BarWidths hpBarWidths{435, 12, 411, 12};
constexpr Point levelAt{34, 560};
constexpr Point dropHintAt{590, 560};
constexpr Point bossAt{middleX, 330};
constexpr Point triesAt{middleX, 30};
constexpr double buttonsY = 90;
constexpr double buttonGap = 190;
// The waiting overlay darkens the whole frame; the buttons, drawn after it, stand above it.
constexpr Size overlaySize{public_size::box.width, public_size::box.height};
constexpr Point overlayAt{overlaySize.width / 2, overlaySize.height / 2};
constexpr Point countdownCaptionAt{middleX, 500};
constexpr Point countdownAt{middleX, 455};
constexpr Point slotsTitleAt{middleX, 370};
constexpr double slotsTop = 320;
constexpr double slotPitch = 44;
constexpr double slotTimeX = 250;
constexpr double slotStateX = 400;

constexpr const char* levelText = "当前等级%d";
constexpr const char* dropHintText = "每场战斗有概率获得%s!";
constexpr const char* triesText = "剩余次数：%d（每次战斗消耗一次）";
constexpr const char* hpText = "%d/%d（%s）";
constexpr const char* waitText = "距离［%s］伐桂BOSS出场开启还有:";
// The box asks with a full-width question mark: our face has no ornament of one.
constexpr const char* buyText = "您当前剩余次数为0，是否要\n花费%d元宝购买一次？";

// The nodes of the open boss screen. Every part that a redraw replaces keeps its id here, since
// the next redraw deletes by that id before it creates; a part whose id is not stored would pile
// up. The mask hangs on the scene, the other parts on the box.
struct BossScreen {
    NodeId scene;
    NodeId box;
    NodeId times;
    NodeId black;
    NodeId level;
    NodeId getsome;
    NodeId blood;
    NodeId card;
    NodeId button1;
    NodeId button2;
    NodeId button3;
    NodeId mask;
};

GameState<BossScreen> QZMDayUIObj;

/// The reward showcase; nothing empties it when the showcase closes.
struct ShowScreen {
    NodeId scene;
    NodeId box;
};

GameState<ShowScreen> QZMDayShowObj;
GameState<NodeId> QZMdayRewardObj;

BossScreen& ui() {
    return *QZMDayUIObj;
}

// Until the first reply a shared default stands in, with slot -1, 0 tries and a status that does
// not count as waiting, so the drawing code can read fields without testing the optional.
const MidAutumnBoss& boss() {
    static const MidAutumnBoss none;
    return midAutumnData->QZMDayUIData ? *midAutumnData->QZMDayUIData : none;
}

// Tabs count from 1, as in drawFestivalFrame; a number other than 1 or 2 opens the showcase.
void QZMDayUITabCall(int tab) {
    if (tab == 1)
        QZMDayMainUICreate();
    else if (tab == 2)
        QZZhongqiuExchangeFunc::enter();
    else
        QZMDayShowCreate();
}

void QZMDayMainUIOut() {
    QZgameOpenOneFunction(QZgameFunctionType::openActivity);
}

// Runs when the scene's root node is destroyed. Dropping both callbacks means that a boss reply
// arriving afterwards still updates the data but has nothing to draw.
void QZMDayMainUIDestory() {
    QZMDayUIObj.clear();
    midAutumnData->QZMDaytrunFunc = nullptr;
    midAutumnData->QZMDayResetFunc = nullptr;
}

/// Every goods of a drop named once, without counts.
std::string QZMDayUIRewardDes(int dropId) {
    // Two goods are the same when both type and optional id agree, so two entries of one type
    // without an id also fall together. A drop listing the same article in counts of 1 and 5 names
    // it once.
    std::vector<Goods> seen;
    for (const Goods& goods : QZGetDropDataDB(dropId))
        if (std::ranges::none_of(seen,
                                 [&](const Goods& kept) { return kept.type == goods.type && kept.id == goods.id; }))
            seen.push_back(goods);
    std::string text;
    for (const Goods& goods : seen)
        text += (text.empty() ? "" : "、") +
                (goods.id ? QZGetResConfArticleName(*goods.id) : QZGetDropGoodsName(goods.type));
    return text;
}

// Both old labels go before the row is looked up, so a slot without a row shows the level alone
// and never keeps the previous slot's hint.
void QZMdayUILevelAndGet() {
    QZRenderDeleteSpriteOnId(ui().level);
    QZRenderDeleteSpriteOnId(ui().getsome);
    ui().level = _uiCreateQZLabelTTF(ui().box, formatText(NSLocalizedString(levelText), boss().bossLevel), 6,
                                     {.at = levelAt, .anchor = Anchor::left});
    const FestivalBossRow* row = festivalBossRow(boss().bossId);
    if (!row)
        return;
    ui().getsome =
        _uiCreateQZLabelTTF(ui().box, formatText(NSLocalizedString(dropHintText), QZMDayUIRewardDes(row->attackReward)),
                            6, {.at = dropHintAt, .anchor = Anchor::right});
}

void QZMDayUITimesCreate() {
    QZRenderDeleteSpriteOnId(ui().times);
    ui().times =
        _uiCreateQZLabelTTF(ui().box, formatText(NSLocalizedString(triesText), boss().playTime), 47, {.at = triesAt});
}

// Bar and text share the one rounded percent, so they cannot disagree: 1 of 3 gives 33, a bar
// filled to 0.33 and the text "33%".
void QZMDayUIBlood() {
    QZRenderDeleteSpriteOnId(ui().blood);
    const int64_t percent = festivalLifePercent(boss().remainHP, boss().totalHP);
    ui().blood = _uiCreateNode(ui().box, {.at = hpBarAt});
    _uiCreatePicture(ui().blood, mid_autumn_pic::hpBarBack, {});
    // The group's origin is the middle of the bar, so the left-anchored fill starts half the total
    // width before it, at -217.5 for a total of 435.
    QZShowProgressBarWith3Part(ui().blood, mid_autumn_pic::hpBar, hpBarWidths, static_cast<double>(percent) / 100,
                               {.at = {-hpBarWidths.total / 2, 0}, .anchor = Anchor::left});
    // The percent sign is joined to the number here, as the format takes the third value as ready
    // text: 50 of 200 reads "50/200（25%）".
    const std::string text =
        formatText(NSLocalizedString(hpText), boss().remainHP, boss().totalHP, std::to_string(percent) + "%");
    // Dark ink: the bar and its groove are light.
    _uiCreateQZLabelTTF(ui().blood, text, 33, {});
}

void QZMDayUICardShow() {
    QZRenderDeleteSpriteOnId(ui().card);
    ui().card = _creatUi_Button(ui().box, mid_autumn_pic::boss, [] { QZMDayBattleBtnCall(); }, {.at = bossAt});
    _uiPlayMovie(ui().card, ringMovie, {.at = centreOf(ui().card)});
    const NodeId mirrored = _uiPlayMovie(ui().card, ringMovie, {.at = centreOf(ui().card)});
    CQZSpriteFlipX(mirrored);
    if (boss().isWaiting())
        CQZButtonEnable(ui().card, true);
}

// Compares row ids with the slot that opens next, and so relies on ids rising through the day.
// With slot 2 next, slot 1 has ended, slot 2 is about to open and slot 3 has not begun.
const char* slotState(int slot, int next) {
    if (slot < next)
        return "已结束";
    return slot == next ? "准备开启" : "未开始";
}

// The redraw serves for both outcomes, because the background and caption already stand;
// QZMDayUIFirstIn would lay a second copy over them.
void QZMDayTimeOverCall() {
    QZMDayRequireC2S(QZMDayUIReset, QZMDayUIReset);
}

// The old overlay is deleted before the status is tested, so the redraw that finds the boss open
// also takes the darkness away.
void QZMDayUIBlackCreate() {
    QZRenderDeleteSpriteOnId(ui().black);
    if (!boss().isWaiting())
        return;
    ui().black = _uiCreateScale9SpriteP(ui().box, mid_autumn_pic::waiting, overlaySize, {.at = overlayAt});
    // The layout constants are in box coordinates, while children of the overlay are placed from
    // its corner. With the overlay centred on a box of its own size the origin is (0, 0) and
    // points pass unchanged; the conversion matters once the overlay is moved or resized.
    const Point origin = overlayAt - Point{overlaySize.width / 2, overlaySize.height / 2};
    const auto at = [origin](Point point) { return point - origin; };
    const FestivalBossRow* next = festivalBossRow(boss().bossId);
    // Without a row for the slot there is neither caption nor countdown, hence no timer that asks
    // the server again; the list of daily slots is drawn all the same.
    if (next) {
        _uiCreateQZLabelTTF(ui().black, formatText(NSLocalizedString(waitText), next->timeDes), 7,
                            {.at = at(countdownCaptionAt)});
        _uiCreateTimerLabelTTF(
            ui().black, boss().nextTime, 7,
            {.at = at(countdownAt), .format = TimerFormat::DaysAndClock, .onTime = [] { QZMDayTimeOverCall(); }});
    }
    _uiCreateQZLabelTTF(ui().black, "每日活动时段", 3, {.at = at(slotsTitleAt)});
    // Rows run downwards from 320 in steps of 44: 320, 276, 232.
    double y = slotsTop;
    for (const FestivalBossRow& row : meskar_activityMidAutumn.boss) {
        _uiCreateQZLabelTTF(ui().black, formatText("［%s］", row.timeDes), 3, {.at = at({slotTimeX, y})});
        _uiCreateQZLabelTTF(ui().black, slotState(row.id, boss().bossId), 3, {.at = at({slotStateX, y})});
        y -= slotPitch;
    }
}

// The mask goes whichever answer was given; only Ok sends the purchase. The fight is not started
// here but waits for the server's reply and its tryBought signal.
void QZMDayBuybtnCall(BoxResult result) {
    QZRenderDeleteSpriteOnId(ui().mask);
    if (result == BoxResult::Ok)
        QZMDayRequireBuyC2S();
}

// The price comes from the row of the slot in the latest reply, slot 1 before there is one, and
// falls back to the default price when the table has no such row. The mask's id is kept because
// the box's answer has to delete it.
void QZMDayBuyCreate() {
    ui().mask = CQZCreateSceneMask(ui().scene, 10, 0);
    const FestivalBossRow* row = festivalBossRow(midAutumnData->QZMDayCurrentBoss);
    const int price = row ? row->priceOfTry() : FestivalBossRow::defaultPrice;
    QZMsgBoxCreateWithString(formatText(NSLocalizedString(buyText), price), BoxKind::OkCancel,
                             [](NodeId, BoxResult result) { QZMDayBuybtnCall(result); });
}

// The ranking screen is handed over as the continuation, so it opens when the reply has come and
// not at the tap.
void QZMDayPaihangBtnCall() {
    QZZhongqiuNetFunc::sGetRank(QZZhongqiuRankFunc::enter);
}

void QZMDayDuihangBtnCall() {
    QZZhongqiuExchangeFunc::enter();
}

// Rebuilt with the other parts, since the middle button takes its enabled state from the boss
// status at the moment it is created.
void QZMDayUIBtnCreate() {
    for (const NodeId button : {ui().button1, ui().button2, ui().button3})
        QZRenderDeleteSpriteOnId(button);
    ui().button1 = _creatUi_Button(ui().box, mid_autumn_pic::buttonBg, mid_autumn_pic::rankWord,
                                   [] { QZMDayPaihangBtnCall(); }, {.at = {middleX - buttonGap, buttonsY}});
    ui().button2 =
        _creatUi_Button(ui().box, mid_autumn_pic::buttonBg, mid_autumn_pic::fightWord, [] { QZMDayBattleBtnCall(); },
                        {.at = {middleX, buttonsY}, .enabled = !boss().isWaiting()});
    ui().button3 = _creatUi_Button(ui().box, mid_autumn_pic::buttonBg, mid_autumn_pic::craftWord,
                                   [] { QZMDayDuihangBtnCall(); }, {.at = {middleX + buttonGap, buttonsY}});
}

// The order is also the stacking order. The overlay has to follow the level, tries, life bar and
// card that it darkens. Redrawing one of those alone while the boss is waiting would put it above
// the overlay, so a redraw runs through all the parts.
void drawBossParts() {
    QZMdayUILevelAndGet();
    QZMDayUITimesCreate();
    QZMDayUIBlood();
    QZMDayUICardShow();
    QZMDayUIBlackCreate();
    QZMDayUIBtnCreate();
}

// The battle's result.

void QZMdayRewardDestory() {
    QZMdayRewardObj.clear();
}

// The battle's layers are cleared only if the battle is still the current scene. The boss screen
// then sends a new query, which brings the life and tries as they stand after the fight.
void QZMdayRewardBtnCall() {
    if (QZGameGetNowSceneType() == QZSceneType::battle) {
        CQZResetSceneLayer();
        CQZResetEffectLayer();
        CQZResetUILayer();
        CQZResetMenuLayer();
    }
    QZMDayMainUICreate();
}

// With no drops the heading is left out as well, so the frame shows just the result and its
// button.
void drawDroppedMaterials(NodeId panel) {
    const std::vector<MaterialCount>& drops = midAutumnData->QZMdayRewardData;
    if (drops.empty())
        return;
    const double centre = CQZSpriteWidth(panel) / 2;
    // The heading and the list stand in the middle of the frame.
    constexpr Size listSize{360, 210};
    constexpr double listBottom = 180;
    constexpr double linePitch = 40;
    constexpr double rangeReach = 197; ///< The list scrolls by 40 a line less this.
    _uiCreatePicture(panel, mid_autumn_pic::rewardHeading, {.at = {centre, listBottom + listSize.height + 45}});
    const NodeId list = _uiCreateUiSlide(panel, listSize, {.at = {centre - listSize.width / 2, listBottom}});
    // Line centres start half a line below the top of the list: 190, then 150, then 110. Each
    // label is made without a parent and then handed to the list.
    double y = listSize.height - linePitch / 2;
    for (const MaterialCount& drop : drops) {
        _uiSlideAddChild(list, _uiCreateQZLabelTTF({}, QZGetDropGoodsName(drop.id) + "*" + std::to_string(drop.count),
                                                   3, {.at = {listSize.width / 2, y}}));
        y -= linePitch;
    }
    // Six drops take 240, which leaves a scroll reach of 43; four drops give -37.
    _uiSlideSetRect(list, {.bottom = linePitch * static_cast<double>(drops.size()) - rangeReach});
}

// The reward showcase.

std::string QZMDayShowGetRewardDes(int dropId) {
    // Unlike the hint on the boss screen, this keeps repeated goods and gives each its count, as
    // in "A*2、B*1".
    std::string text;
    for (const Goods& goods : QZGetDropDataDB(dropId))
        text += (text.empty() ? "" : "、") +
                (goods.id ? QZGetResConfArticleName(*goods.id) : QZGetDropGoodsName(goods.type)) + "*" +
                std::to_string(goods.count);
    return text;
}

// A band from 1 to 1 reads "1", one from 4 to 10 reads "4~10".
std::string bandText(const FestivalRankRow& band) {
    if (band.minRank == band.maxRank)
        return std::to_string(band.minRank);
    return formatText("%d~%d", band.minRank, band.maxRank);
}

void drawRankRewards(NodeId box, int slot) {
    _uiCreatePicture(box, mid_autumn_pic::rankHeading, {.at = {middleX - 70, 600}});
    _uiCreateQZLabelTTF(box, "击杀成功才能获得", 13, {.at = {middleX + 60, 600}, .anchor = Anchor::left});
    const NodeId panel = _uiCreateScale9SpriteP(box, mid_autumn_pic::panel, {580, 210}, {.at = {middleX, 470}});
    _uiCreatePicture(panel, mid_autumn_pic::rankColumn, {.at = {90, 185}});
    _uiCreatePicture(panel, mid_autumn_pic::rewardColumn, {.at = {420, 185}});
    double y = 150;
    for (const FestivalRankRow& band : meskar_activityMidAutumn.rank) {
        _uiCreateQZLabelTTF(panel, bandText(band), 3, {.at = {90, y}});
        // Slots count from 1 and the drop columns from 0, so slot 2 reads column 1. Slot 0 or a
        // negative slot wraps to a huge unsigned index, fails the bound test like a slot beyond
        // the last column, and ends up with drop id 0.
        const size_t index = static_cast<size_t>(slot - 1);
        const int dropId = index < band.dropId.size() ? band.dropId[index] : 0;
        _uiCreateQZLabelTTF(panel, QZMDayShowGetRewardDes(dropId), 3, {.at = {560, y}, .anchor = Anchor::right});
        y -= 30;
    }
}

// A slot missing from the table leaves the reward text blank; heading and panel stay.
void drawLastHit(NodeId box, int slot) {
    _uiCreatePicture(box, mid_autumn_pic::lastHitHeading, {.at = {middleX, 330}});
    const NodeId panel = _uiCreateScale9SpriteP(box, mid_autumn_pic::panel, {580, 70}, {.at = {middleX, 270}});
    _uiCreatePicture(panel, mid_autumn_pic::rewardWord, {.at = {70, 35}});
    const FestivalBossRow* row = festivalBossRow(slot);
    _uiCreateQZLabelTTF(panel, row ? QZMDayShowGetRewardDes(row->lastReward) : "", 14,
                        {.at = {140, 35}, .anchor = Anchor::left});
}

// Takes no slot, because the material sheet is listed whole whichever boss is out.
void drawSingleAttack(NodeId box) {
    _uiCreatePicture(box, mid_autumn_pic::attackHeading, {.at = {middleX, 190}});
    const NodeId panel = _uiCreateScale9SpriteP(box, mid_autumn_pic::panel, {580, 70}, {.at = {middleX, 130}});
    _uiCreatePicture(panel, mid_autumn_pic::rewardWord, {.at = {70, 35}});
    std::string names;
    for (const FestivalMaterialRow& material : meskar_activityMidAutumn.material)
        names += (names.empty() ? "" : "、") + material.name;
    _uiCreateQZLabelTTF(panel, names, 13, {.at = {140, 35}, .anchor = Anchor::left});
}

} // namespace

// The tab and back callbacks are set here once, so every screen that uses the frame switches and
// leaves alike; back leads to the activity hub.
NodeId drawFestivalFrame(NodeId root, int tab) {
    return QZGuildPublicFunc::drawBox(
               root, {.tabs = {mid_autumn_pic::tabs[0], mid_autumn_pic::tabs[1], mid_autumn_pic::tabs[2]},
                      .current = tab,
                      .onTab = [](int tapped) { QZMDayUITabCall(tapped); },
                      .onBack = [] { QZMDayMainUIOut(); }})
        .box;
}

// The first drawing and the redraw both rest on this test, as their callbacks run on a reply whose
// time of arrival the screen does not control.
bool isFestivalBossScreenOpen() {
    return CQZSpriteExists(ui().box);
}

void QZMDayMainUICreate() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::QZMday);
    if (!root)
        return;
    ui() = {.scene = root};
    CQZsetNodeDestructor(root, [] { QZMDayMainUIDestory(); });
    ui().box = drawFestivalFrame(root, 1);
    // Tying the subscription to the box limits it to this screen's life: a purchase confirmed
    // after closing adds its try without starting a battle.
    midAutumnData->tryBought.subscribe(ui().box, QZMDayBattleBtnCall);
    // Sent last, once the box and its id exist, because QZMDayUIFirstIn draws nothing unless it
    // finds that box.
    QZMDayRequireC2S(QZMDayUIFirstIn, QZMDayUIReset);
}

void QZMDayUIFirstIn() {
    if (!isFestivalBossScreenOpen())
        return;
    _uiCreatePicture(ui().box, mid_autumn_pic::background, {.at = backgroundAt});
    _uiCreateQZLabelTTF(ui().box, "血量", 13, {.at = hpCaptionAt});
    drawBossParts();
}

void QZMDayUIReset() {
    if (isFestivalBossScreenOpen())
        drawBossParts();
}

// Shared by the card, the fight button and the tryBought signal. With 0 tries it opens the
// purchase box; a successful purchase raises the count to 1 and calls here again, which now enters
// the battle. A slot without a row does nothing, since the row names the monsters.
void QZMDayBattleBtnCall() {
    const FestivalBossRow* row = festivalBossRow(boss().bossId);
    if (!row)
        return;
    if (boss().playTime > 0) {
        QZBatEnter(BattleModule::festivalBoss, row->monsterGroup);
    } else {
        QZMDayBuyCreate();
    }
}

// The materials are read once, while the frame is being built, so the drop push has to be in by
// then; a later one does not change a frame already drawn.
void QZMdayRewardShow(int result) {
    const ResultFrame frame = result == 1 ? QZCreateResultSuccessUI() : QZCreateResultFailUI();
    *QZMdayRewardObj = frame.box;
    CQZsetNodeDestructor(frame.box, QZMdayRewardDestory);
    const double centre = CQZSpriteWidth(frame.panel) / 2;
    _creatUi_Button(frame.panel, mid_autumn_pic::buttonBg, mid_autumn_pic::okWord, [] { QZMdayRewardBtnCall(); },
                    {.at = {centre, 70}});
    drawDroppedMaterials(frame.panel);
}

// Sends no query: the rewards come from the tables, for the slot that the last boss reply named,
// or slot 1 if none has come.
void QZMDayShowCreate() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::QZMdayShow);
    if (!root)
        return;
    const NodeId box = drawFestivalFrame(root, 3);
    *QZMDayShowObj = {.scene = root, .box = box};
    const int slot = midAutumnData->QZMDayCurrentBoss;
    drawRankRewards(box, slot);
    drawLastHit(box, slot);
    drawSingleAttack(box);
}

void loadMidAutumnScreens() {
    addBattleMode({.module = BattleModule::festivalBoss, .result = [](bool won) { QZMdayRewardShow(won ? 1 : 0); }});
}
