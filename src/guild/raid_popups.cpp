/*
 * Builds the raid's pop-ups and keeps the handles of the open ones in three file-wide states, one
 * each for the stage pop-up, the reports and the first-kill honours. The stage pop-up's buttons
 * send requests through points_func, and changeStatus closes and reopens it once the server
 * agrees. The reports open empty, ask the server and draw when the last batch is in, while the
 * honours draw at once from raidState. Both of these stand on raidPanel, whose destructor hook
 * clears their state when the panel goes. The battle overlay keeps no state, and a tap on it
 * rebuilds the stage map.
 */
#include <algorithm>

#include "base/format.h"
#include "core/network.h"
#include "core/sound_effects.h"
#include "core/tap_catcher.h"
#include "data/conf_getters.h"
#include "data/tables/guild.h"
#include "data/tables/resconf/raid.h"
#include "guild/member_texts.h"
#include "guild/raid.h"
#include "guild/raid_res.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// What opens over the stage map: a stage's pop-up, the overlay at the end of a raid battle, a stage's battle reports
// and the group's first-kill honours.

namespace {

// The stage's pop-up, on its box picture.
constexpr Point boxAt{320, 128};
constexpr Point titleTabAt{80, 667};
constexpr Point backTabAt{478, 642};
// This and the pop-up's other Top and Middle values are distances down from the picture's upper
// edge, used as h minus the value, whereas the Points inside the pop-up count up from its lower
// left corner.
constexpr double nameTop = 28;
constexpr double dropHeadingTop = 87;
constexpr Size stripSize{460, 160};
constexpr double stripMiddle = 215;
constexpr double guideHeadingTop = 315;
// Taken off the picture's width to give the wrap width of both texts. They start at x 70, so 65 of
// the 135 stay free on the right.
constexpr double textInset = 135;
constexpr Point guideAt{70, 280};
constexpr double guideHeight = 70;
constexpr Point rewardAt{70, 218};
constexpr double rewardHeight = 170;
constexpr Point mainButtonAt{90, 50};
// Counted from the right edge with a right anchor, so the reset button stands as far from its side
// as the main button, at x 90, does from the left.
constexpr double resetInset = 90;
constexpr double dropX = 30;
// Drops start at x 30, 178 and 326 on the strip. A fourth would start at 474, beyond the strip's
// width of 460.
constexpr double dropPitch = 148;
constexpr double dropRise = 15;
constexpr double dropNameY = 25;
constexpr int nameStyle = 8;
constexpr int textStyle = 2;
constexpr int dropNameStyle = 11;
constexpr int maskOpacity = 180;

// The battle's overlay.
/// Over the top of the own cards; the prompt's own dark plate keeps it readable over their dimmed names.
constexpr Point continueAt{320, 350};
constexpr int overlayMask = 178;
constexpr int haloMovie = 20361;
constexpr int winMovie = 20371;
constexpr Point haloAt{320, 785};
constexpr Point winAt{320, 805};
constexpr double haloScale = 2;

// The report box and the first-kill panel.
constexpr int boxZ = 500;
constexpr double reportPitch = 150;
constexpr double reportTop = 616;
constexpr double reportTimeX = 153;
constexpr double reportLineDrop = 60;
constexpr Point reportLineLeft{55, 0};
constexpr Size reportLine{495, 80};
constexpr double listGap = 12;
constexpr Point noReportAt{295, 310};
constexpr int reportTimeStyle = 13;
constexpr int reportStyle = 8;
constexpr Point fbTopTextAt{303, 56};
constexpr Point fbGuildCaptionAt{200, 430};
constexpr Point fbGuildPlateAt{410, 430};
constexpr Size fbGuildPlate{230, 45};
constexpr Point fbRewardCaptionAt{303, 350};
constexpr Point fbRewardAt{303, 270};
constexpr double fbNameGap = 20;
constexpr int fbTopTextStyle = 38;
constexpr int fbGuildStyle = 10;
constexpr int fbNameStyle = 13;

// The one stage pop-up that can be tracked at a time. The button handlers take no arguments and
// read the stage from here. Box and mask are separate nodes on the pop-up layer, so both handles
// are needed to take the pop-up down.
struct StageBox {
    int stageId = -1;
    NodeId box;
    NodeId mask;
};

GameState<StageBox> stageBox;

/// A tap on goods of a stage's drops, or of the first-kill reward: their detail, an equipment's at its bare template.
void QZYWLevelHeadshow(int goodsId) {
    toolkitHooks->showGoodsDetail(goodsId, bareTemplate);
}

/// Opens the detail of goods that have a template.
NodeHandler detailOf(const Goods& goods) {
    if (!goods.id)
        return {};
    return [id = *goods.id] { QZYWLevelHeadshow(id); };
}

/// A drop's first goods, with its name below: a template's head or a currency's icon. A drop that the table lacks
/// shows nothing.
void drawGoods(NodeId parent, int dropId, Point at, Point anchor, Point nameAt, int style) {
    const std::optional<Goods> goods = QZGetDropItemInfo(dropId);
    if (!goods)
        return;
    // Goods with an id are a template and get a head that opens their detail; goods without one
    // are a currency, known only by type, and get an icon with no tap.
    if (goods->id)
        QZCreateCardHead(parent, goods->id, {.at = at, .anchor = anchor, .onTap = detailOf(*goods)});
    else
        QZCreateDropTypeIcon(parent, goods->type, {.at = at, .anchor = anchor});
    // Only a currency shows its amount: 500 of one reads as its name followed by "*500", while a
    // template shows its bare name whatever the count.
    const std::string name = goods->id ? QZGetResConfArticleName(*goods->id)
                                       : QZGetDropGoodsName(goods->type) + "*" + std::to_string(goods->count);
    _uiCreateQZLabelTTF(parent, name, style, {.at = nameAt});
}

/// The stage's drops along the strip, each with its name below.
void QZYWLevelShowBoxDrawDropIdInfo(const std::vector<int>& drops, NodeId strip) {
    // On the strip's height of 160 this gives 80 + 15 = 95, which leaves room for the names at y
    // 25.
    const double y = CQZSpriteHeight(strip) / 2 + dropRise;
    for (size_t place = 0; place < drops.size(); ++place) {
        const double x = dropX + dropPitch * static_cast<double>(place);
        drawGoods(strip, drops[place], {x, y}, Anchor::left, {x + goodsIconSize.width / 2, dropNameY}, dropNameStyle);
    }
}

/// The challenge button: the stage's battle is asked for, and the pop-up goes.
void QZYWLevelShowBoxBtnCall() {
    // The stage has to be read before the pop-up closes, because closing clears stageBox and puts
    // stageId back to -1.
    points_func::start_C2S(stageBox->stageId);
    QZYWLevelShowBoxClose();
}

/// The start-war button: the pop-up stays, and the reply that opens the war opens it again.
void QZYWLevelShowstartBatCall() {
    points_func::startWar_C2S();
}

/// The reset button: the pop-up stays, and the reply of the reset opens it again.
void QZYWLevelShowResetCall() {
    points_func::reset_C2S();
}

// One stage's reports while they arrive. The holder is the whole panel, and removing it closes the
// box; the scene is the frame's inner box, on which the list is drawn. A batchCount of 0 means
// that no reply has set the total yet.
struct ReportBox {
    NodeId holder;
    NodeId scene;
    NodeId scorll;
    std::vector<ProtRaidFight> rows;
    int batchCount = 0;
    int nowCount = 0;
};

GameState<ReportBox> bf_id;
/// The first-kill panel.
struct HonourPanel {
    NodeId holder;
    NodeId scene;
};

GameState<HonourPanel> fb_id;

/// The report box has gone: its nodes, its reports and its batch counts are forgotten.
void QZBFDestructor() {
    bf_id.clear();
}

/// The first-kill panel has gone.
void QZFBDestructor() {
    fb_id.clear();
}

} // namespace

// Builds the pop-up for the given status, which decides the main button and whether the buttons
// are grey. The status is not followed afterwards, so a change needs the pop-up closed and opened
// again. A stage without a look opens nothing and leaves stageBox untouched.
void QZYWLevelShowBox(int stageId, int status) {
    const RaidStageLook* look = meskar_resconf::secretInstance.find(stageId);
    if (!look)
        return;
    StageBox& shown = *stageBox;
    shown.stageId = stageId;
    shown.mask = CQZCreateSceneMask({}, -1, maskOpacity);
    CQZAddSpriteToPopupLayer(shown.mask);
    const NodeId box = shown.box = _uiCreatePicture({}, "newRes/np/bg_2.png", {.at = boxAt, .anchor = Anchor::bottom});
    const Size size = CQZGetSpriteConSize(box);
    const double w = size.width;
    const double h = size.height;
    // This button serves as the pop-up's title: its handler is empty, so a tap does nothing.
    _creatUi_Button(box, "newRes/nb/label_blue.png", "newRes/nb/label/guanqiaxinxi.png", [] {}, {.at = titleTabAt});
    _creatUi_Button(box, "newRes/nb/label_red.png", "newRes/nb/label/fanhui.png", QZYWLevelShowBoxClose,
                    {.at = backTabAt, .anchor = Anchor::bottomLeft});
    const NodeId title =
        _uiCreatePicture(box, "newRes/np/titleBox.png", {.at = {w / 2, h - nameTop}, .anchor = Anchor::top});
    _uiCreateCentredLabel(title, look->name, nameStyle);
    _uiCreatePicture(box, "newRes/ui/yanwu/canget.png", {.at = {w / 2, h - dropHeadingTop}, .anchor = Anchor::top});
    QZYWLevelShowBoxDrawDropIdInfo(look->showBox, _uiCreateScale9SpriteP(box, "newRes/np/trans_5.png", stripSize,
                                                                         {.at = {w / 2, h - stripMiddle}}));
    _uiCreatePicture(box, "newRes/ui/yanwu/jinliangmiaoji.png",
                     {.at = {w / 2, h - guideHeadingTop}, .anchor = Anchor::top});
    _uiCreateQZLabelTTFWithRect(box, look->guideDes, textStyle, {w - textInset, guideHeight},
                                {.at = guideAt, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTFWithRect(box, look->rewardDes, textStyle, {w - textInset, rewardHeight},
                                {.at = rewardAt, .anchor = Anchor::topLeft});
    const bool atWar = status == RaidStageStatus::atWar;
    // Zero and negative statuses keep both buttons in colour, and a status of 1 or more greys
    // both. This is apart from atWar, which only picks between the challenge and the start-war
    // button.
    const bool usable = status <= 0;
    const NodeId main =
        atWar ? _creatUi_Button(box, "newRes/nb/button_pblue_0.png", "newRes/nb/word/tiaozhan.png",
                                QZYWLevelShowBoxBtnCall, {.at = mainButtonAt, .anchor = Anchor::bottomLeft})
              : _creatUi_Button(box, "newRes/nb/button_pblue_0.png", "newRes/nb/word/startBat.png",
                                QZYWLevelShowstartBatCall, {.at = mainButtonAt, .anchor = Anchor::bottomLeft});
    const NodeId reset =
        _creatUi_Button(box, "newRes/nb/button_pblue_0.png", button_pic::recharge, QZYWLevelShowResetCall,
                        {.at = {w - resetInset, mainButtonAt.y}, .anchor = Anchor::bottomRight});
    if (!usable) {
        // The buttons alone go grey: their words keep their colours.
        QZSetButtonGray(main, true, false);
        QZSetButtonGray(reset, true, false);
    }
    CQZAddSpriteToPopupLayer(box, 1);
}

// changeStatus calls this without asking whether a pop-up is open, so it has to go on working with
// empty handles. The clear comes last because shown refers to the very state that it empties.
void QZYWLevelShowBoxClose() {
    StageBox& shown = *stageBox;
    _uiRemoveFromParent(shown.box);
    _uiRemoveFromParent(shown.mask);
    stageBox.clear();
}

namespace ywResult_func {

void click() {
    // The map's rebuild empties every layer, and the overlay with it.
    points_func::create(raidState->points_instanceGroupId);
}

// Shows the win for true and the loss title for false. With no value only the mask and the prompt
// appear, and the tap still leads back to the map.
void create(std::optional<bool> won) {
    // On the pop-up layer; the map's rebuild empties every layer, and the overlay with it.
    const NodeId catcher = QZStandbyCreate();
    CQZSetSpriteAnchorPoint(catcher, Anchor::bottomLeft);
    CQZSetSpritePosition(catcher, {0, 0});
    CQZAddSpriteToPopupLayer(catcher);
    CQZCreateSceneMask(catcher, -1, overlayMask);
    QZStandbySetSelector(catcher, click);
    QZStandbySetActionNode(
        catcher,
        _uiCreatePicture(catcher, "newRes/uiWord/dianjijixu.png", {.at = continueAt, .anchor = Anchor::top, .z = 1}),
        0);
    if (!won)
        return;
    if (*won) {
        // The halo lies below the catcher's other content and starts at opacity 0, so it stays
        // unseen until an animation raises it. Both animations are started on the same node.
        const NodeId halo = _uiPlayMovie(
            catcher, haloMovie, {.at = haloAt, .z = -1, .scale = haloScale, .opacity = 0, .blend = Blend::light});
        QZSpriteAnimation(halo, "equip_guanghuan");
        QZSpriteAnimation(halo, "instance_rewards_guangquan");
        QZAudioSoundPlaying(SoundId::victory);
        _uiPlayMovie(catcher, winMovie, {.at = winAt, .z = 2, .blend = Blend::normal});
    } else {
        _uiCreatePicture(catcher, pointsRes::lossTitle, {.at = winAt, .z = 1});
    }
}

} // namespace ywResult_func

namespace bf_func {

void create(NodeId parent, int instanceId) {
    if (!CQZSpriteExists(parent))
        return;
    // Removing an old panel runs QZBFDestructor, which clears bf_id. That has to be over before
    // the new handles are stored, or they would be wiped with the old ones.
    _uiRemoveFromParent(bf_id->holder);
    bf_id.clear();
    const auto [holder, box] = raidPanel(parent, {.tabs = {std::string(bfTab)}, .onTab = [](int) {}}, QZBFDestructor);
    bf_id->holder = holder;
    bf_id->scene = box;
    // The request goes out only after the scene is stored, since infoHandle drops a reply that
    // finds no scene to draw on.
    bf_C2S(instanceId);
}

void bf_C2S(int instanceId) {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidReportRequest{.instanceId = instanceId});
}

// Gathers reports that may come in several replies and draws them once. With a count of 3, the
// first two replies only add their rows; the third brings nowCount to 3, and the list is sorted
// and drawn.
void infoHandle(int count, const std::vector<ProtRaidFight>& rows) {
    ReportBox& box = *bf_id;
    if (!CQZSpriteExists(box.scene))
        return;
    // The first reply fixes the total, and the counts in later ones are not looked at.
    if (box.batchCount == 0)
        box.batchCount = count;
    // Once the total is reached the list has been drawn, so a further reply is dropped instead of
    // adding rows twice.
    if (box.batchCount != 0 && box.nowCount == box.batchCount)
        return;
    box.rows.insert(box.rows.end(), rows.begin(), rows.end());
    ++box.nowCount;
    if (box.nowCount != box.batchCount)
        return;
    // Sorted only when all batches are in, since a later batch may hold newer fights. The stable
    // sort keeps fights of the same time in the order they arrived.
    std::ranges::stable_sort(box.rows, sortBy);
    draw();
}

// Newest first, by a strict comparison as the sort requires.
bool sortBy(const ProtRaidFight& a, const ProtRaidFight& b) {
    return a.time > b.time;
}

void draw() {
    ReportBox& box = *bf_id;
    if (!CQZSpriteExists(box.scene))
        return;
    box.scorll = QZCreateScorllByBox(box.scene);
    if (box.rows.empty()) {
        _uiSlideAddChild_p(box.scorll,
                           _uiCreateQZLabelTTF({}, bfText::none.localised(), reportStyle, {.at = noReportAt}));
        return;
    }
    // Each report takes 150: its time stands at y, its text 60 lower, and the next report 90 below
    // that. The first has its time at 616 and its text at 556, and the second its time at 466.
    double y = reportTop;
    for (const ProtRaidFight& fight : box.rows) {
        _uiSlideAddChild_p(box.scorll,
                           _uiCreateQZLabelTTF({}, logTimeText(fight.time), reportTimeStyle, {.at = {reportTimeX, y}}));
        y -= reportLineDrop;
        _uiSlideAddChild_p(box.scorll,
                           _uiCreateQZLabelTTFWithRect({}, bf_func::lineOf(fight), reportStyle, reportLine,
                                                       {.at = {reportLineLeft.x, y}, .anchor = Anchor::left}));
        y -= reportPitch - reportLineDrop;
    }
    // How far the rows outgrow the visible height: three reports need 3 * 150 + 12 = 462, less
    // c_ScorllH. Below zero they all fit, and the scroll range is left alone.
    const double overflow = static_cast<double>(box.rows.size()) * reportPitch - c_ScorllH + listGap;
    if (overflow >= 0)
        _uiSlideSetRect(box.scorll, {.bottom = overflow});
}

// The post follows the name in brackets without a blank, and a job that the table lacks leaves the
// brackets out. The damage fills the %d of the localised text.
std::string lineOf(const ProtRaidFight& fight) {
    std::string line = fight.charName;
    if (const GuildPostRow* post = meskar_secretSociety.post.find(fight.jobId))
        line += "(" + post->postName + ")";
    return line + formatText(bfText::line.localised(), fight.damage);
}

} // namespace bf_func

namespace fb_func {

// Sends no request: the guild's name comes from what UI_S2C last stored in raidState, so the map's
// reply has to be in before this opens.
void create(NodeId parent) {
    if (!CQZSpriteExists(parent))
        return;
    _uiRemoveFromParent(fb_id->holder);
    const auto [holder, box] = raidPanel(parent, {.tabs = {std::string(fbTab)}, .onTab = [](int) {}}, QZFBDestructor);
    fb_id->holder = holder;
    fb_id->scene = box;
    draw();
}

void draw() {
    const NodeId box = fb_id->scene;
    if (!CQZSpriteExists(box))
        return;
    const NodeId bar = QZDrawScorllTopBar(box, 1);
    _uiCreateQZLabelTTF(bar, fbText::top.localised(), fbTopTextStyle, {.at = fbTopTextAt});
    _uiCreatePicture(box, fbRes::guildCaption, {.at = fbGuildCaptionAt});
    const NodeId plate = _uiCreateScale9SpriteP(box, fbRes::guildPlate, fbGuildPlate, {.at = fbGuildPlateAt});
    const std::string& name = raidState->points_data.firstDownGuildName;
    _uiCreateCentredLabel(plate, name.empty() ? ywText::noGuildYet.localised() : name, fbGuildStyle);
    _uiCreatePicture(box, fbRes::rewardCaption, {.at = fbRewardCaptionAt});
    // A group that the table lacks leaves the panel without a reward, and the rest still shows.
    // The name is placed below the icon's lower edge, 20 further down.
    if (const RaidGroupRow* group = meskar_secretInstance.instanceGroup.find(raidState->points_data.instanceGroupId))
        drawGoods(box, group->publicReward, fbRewardAt, Anchor::centre,
                  {fbRewardAt.x, fbRewardAt.y - goodsIconSize.height / 2 - fbNameGap}, fbNameStyle);
}

} // namespace fb_func

// The shared shell of the reports and the honours. Everything hangs from the returned holder, so
// removing that one node takes the panel down and runs onClosed, where the caller forgets its
// handles.
RaidPanel raidPanel(NodeId parent, FrameOptions options, NodeHandler onClosed) {
    const NodeId holder = _uiCreateNode(parent, {.z = boxZ});
    _uiPlace(holder, CQZCreateScenePopBox(), {.anchor = Anchor::bottomLeft, .z = -100});
    CQZCreateSceneMask(holder, -100);
    // Only a missing back handler is filled in, so a caller may bring its own. The holder is
    // captured by value because the handler outlives this call.
    if (!options.onBack)
        options.onBack = [holder] { _uiRemoveFromParent(holder); };
    const Frame frame = QZGuildPublicFunc::drawBox(holder, options);
    CQZsetNodeDestructor(holder, std::move(onClosed));
    return {holder, frame.box};
}
