/*
 * Shows the honour ranking of the chosen difficulty as a podium of three, and the team of a tapped
 * player. Opening it creates a scene root, subscribes to the ranking and team signals, and then
 * asks for a ranking. Each arriving reply redraws the whole frame, as the podium with its two kind
 * buttons or as the team's cards. The requests read select_stage_hard, which must be set before
 * the screen opens.
 */
#include <array>

#include "campaign/assist_friends.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_model.h"
#include "campaign/campaign_screen.h"
#include "campaign/campaign_texts.h"
#include "campaign/honour.h"
#include "core/scenes.h"
#include "data/row_search.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "protocol/messages/battle.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

struct Podium {
    Point headAt;
    const char* medal;
};

constexpr Point firstPodiumAt{312, 508};
// The order is that of the ranking, first to third: the second place stands lower left at {152,
// 293} and the third lower right at {472, 293}.
constexpr std::array podiums{Podium{firstPodiumAt, "newRes/ui/instance/guanjun.png"},
                             Podium{firstPodiumAt + Point{-160, -215}, "newRes/ui/instance/yajun.png"},
                             Podium{firstPodiumAt + Point{160, -215}, "newRes/ui/instance/jijun.png"}};
constexpr Point medalOffset{0, 80};
/// 100 below the top of the head, and the power 50 further down.
constexpr double nameBelowHeadTop = 100;
constexpr double powerBelowName = 50;
constexpr double powerWidth = 120;

constexpr double stripHeight = 166;
/// The glow of the kind shown, which the other kind's button keeps hidden.
constexpr int effectTag = 99;
constexpr Point stageNameAt{305, 40};
constexpr Point bestPassAt{205, 110};
constexpr Point firstPassAt{405, 110};

constexpr Point firstPlaceAt{142, 440};
constexpr Point placePitch{170, -230};
constexpr double cardScale = 0.7;
constexpr double emptySlotScale = 0.9;

GameState<NodeId> honourRoot;

/// The first tab leads back to the formation; the second is this screen.
void QZClickHonourTab(int tab) {
    if (tab == 1)
        helper_func::open_formation();
}

/// Replaces the frame by an empty one.
NodeId create_honour_main_box() {
    CQZRemoveAllChild(*honourRoot);
    const FrameOptions options{.tabs = {button_pic::team, button_pic::honour},
                               .current = 2,
                               .onTab = QZClickHonourTab,
                               .onBack = helper_func::open_formation,
                               .picture = "newRes/np/bg_4.png"};
    return QZGuildPublicFunc::drawBox(*honourRoot, options).box;
}

void createTypeButton(NodeId strip, HonourType type, std::string_view word, Point at) {
    // A tap only sends the request. The buttons change when the reply arrives and create_honour_ui
    // draws them anew from honour_type.
    const NodeId button =
        _creatUi_Button(strip, button_pic::bg, word, [type] { instance_pro::get_honour_ranking_cs(type); }, {.at = at});
    const bool current = type == honourData->honour_type;
    _uiCreatePicture(button, "newRes/nb/button_effect.png",
                     {.at = centreOf(button), .tag = effectTag, .visible = current});
    instance_func::set_button_dark(button, !current);
}

void create_honour_button(NodeId box) {
    const NodeId strip = QZCreateBottomBox(box, stripHeight);
    const StageRow* stage = GetStageInfo(GetHardStageId(instance_data->select_stage_hard));
    _uiCreateQZLabelTTF(strip, campaignText("副本 : %s", columnOr(stage, &StageRow::name, "")), 3, {.at = stageNameAt});
    createTypeButton(strip, HonourType::bestPass, button_pic::best_pass, bestPassAt);
    createTypeButton(strip, HonourType::firstPass, button_pic::first_pass, firstPassAt);
}

void drawRank(NodeId box, const HonourRecord& record, int place) {
    // Places count from 1 and the array from 0. The tap sends the place as it is, and the reply
    // then replaces the podium with that player's team.
    const auto& [at, medal] = podiums[place - 1];
    const NodeId head = QZCreateCardHead(box, record.cardsid, {.at = at, .level = record.cardlv, .onTap = [place] {
                                                                   instance_pro::get_honour_team_cs(place);
                                                               }});
    _uiCreatePicture(box, medal, {.at = at + medalOffset});
    // The offset is taken from the head's top edge, not its centre. At y 508 a head 120 high has
    // its top at 568, so the name hangs from 468 and the power sits at 418.
    const Point nameAt{at.x, at.y + CQZSpriteHeight(head) / 2 - nameBelowHeadTop};
    // The name hangs from its line, so that it stays clear of the head whatever the head's height.
    _uiCreateQZLabelTTF(box, record.name, 2, {.at = nameAt, .anchor = Anchor::top});
    QZCreatePowerBox(box, record.power, powerWidth, {.at = nameAt - Point{0, powerBelowName}});
}

void create_honour_ui() {
    const NodeId box = create_honour_main_box();
    create_honour_button(box);
    const std::vector<HonourRecord>& records = honourData->honour_list;
    // Records past the third are not drawn, and a shorter ranking leaves places empty; with no
    // records at all, only the frame and the strip appear.
    for (size_t index = 0; index < std::min(records.size(), podiums.size()); ++index)
        drawRank(box, records[index], static_cast<int>(index) + 1);
}

void create_team() {
    const NodeId box = create_honour_main_box();
    for (int index = 0; index < BattleCode::slotCount; ++index) {
        const int column = index % BattleCode::rowLength;
        const int row = index / BattleCode::rowLength;
        // Slots fill row by row, each row 230 lower. If rowLength were 3, index 4 would be column
        // 1 of row 1, at {312, 210}.
        const Point at = firstPlaceAt + Point{placePitch.x * column, placePitch.y * row};
        // Team positions count from 1, hence the index plus one. A position missing from the reply
        // shows an empty slot.
        if (const auto card = honourData->honour_team.find(index + 1); card != honourData->honour_team.end())
            CQZAddSpriteToSprite(box, QZCharCardCreate(card->second, {.at = at, .scale = cardScale}));
        else
            _uiCreatePicture(box, public_pic::info_box, {.at = at, .scale = emptySlotScale});
    }
}

void openHonour(HonourType type) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::instance);
    // Without a new root nothing changes: both stored roots keep their values and no request is
    // sent.
    if (!root)
        return;
    *honourRoot = campaignRoot() = root;
    CQZsetNodeDestructor(root, instance_func::reset_notice_tips);
    create_honour_main_box();
    // Both subscriptions are made before the request, so its reply finds a listener; until then
    // the empty frame is shown.
    honourData->rankingArrived.subscribe(root, create_honour_ui);
    honourData->teamArrived.subscribe(root, create_team);
    instance_pro::get_honour_ranking_cs(type);
}

} // namespace

void QZEnterInstanceHonour() {
    openHonour(HonourType::firstPass);
}

// Dimming switches the button's clicked view and does not disable it, which is why the dark button
// of the other kind can still be tapped.
void instance_func::set_button_dark(NodeId button, bool ismask) {
    if (ismask)
        CQZturnOnClickedView(button);
    else
        CQZturnOffClickedView(button);
}

void instance_func::click_honour_rank(int hardId) {
    // The difficulty must be stored first, as openHonour sends a request that reads it.
    instance_data->select_stage_hard = hardId;
    openHonour(honourData->honour_type);
}
