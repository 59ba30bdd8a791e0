/*
 * Draws the invite tab into the box of the friends scene and builds the text that shares the
 * player's invite code. create_friends_invite_ui takes down the view shown before, turns the
 * invite tasks into one sorted reward list and hands that list to both columns, so the large card
 * belongs to the first reward row. The panel and the tips bar are stored in friendsScreen, which
 * outlives the drawing call. Values come from friends_data at the moment of drawing, so a later
 * change shows after a new draw.
 */
#include "social/invite_screen.h"

#include <algorithm>

#include "base/contains.h"
#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/tables/dropdb.h"
#include "data/tables/share.h"
#include "data/tables/task.h"
#include "data/text_styles.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "shop/shop.h"
#include "social/friends_model.h"
#include "social/friends_screen.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

// The points of both columns and of the code entry are measured in the scene's box, not in the
// panel. Pieces that are children of the panel therefore subtract panelAt: shareAt {122, 164}
// becomes {108, 94} inside it. A new piece placed on the panel without this would sit 14 too far
// right and 70 too high.
constexpr Point panelAt{14, 70};
constexpr Size panelSize{596, 566};
// The right column: the rules, the count, the rewards.
constexpr Point rulesAt{412, 604};
constexpr Point countCaptionAt{250, 556};
constexpr Point countBoxAt{540, 556};
constexpr Size countBoxSize{80, 40};
constexpr Point rowsFrameAt{230, 140};
constexpr Size rowsFrameSize{366, 390};
constexpr Size rowsViewSize{366, 370};
constexpr Size rewardRowSize{320, 80};
constexpr double rewardRowPitch = 90;
constexpr double rewardRowsTop = 10;
// The left column: the reward card, the own code, the share.
constexpr double leftX = 122;
constexpr Point cardAt{leftX, 440};
constexpr double cardScale = 0.8;
constexpr Point codeCaptionAt{leftX, 322};
constexpr Point codeBoxAt{leftX, 284};
constexpr Size codeBoxSize{150, 40};
constexpr Point hintAt{leftX, 228};
constexpr Size hintSize{160, 60};
constexpr Point shareAt{leftX, 164};
// The inviter's code and the bottom strip.
constexpr Point entryCaptionAt{40, 104};
constexpr Point entryBoxAt{330, 104};
constexpr Size entryBoxSize{120, 40};
constexpr int codeLength = 20;
constexpr Point entryOkAt{500, 104};
constexpr Point tipsAt{312, 37};
constexpr Size tipsSize{596, 62};

constexpr int inviteShareKind = 1;

struct InviteReward {
    // Borrowed from the task list, not owned: it has to stay valid until the rows are sorted by
    // its id and drawn with its number.
    const InviteRow* row;
    int cardsid;
    std::string cardname;
    // Holds the star count from QZGetCardDataStar, which the row's text prints in front of "星".
    int cardlv;
    bool done;
};

/// The card of a drop: the first candidate of its first group.
int get_cardsid_by_dropid(int dropId) {
    const DropRow* drop = DropDB.find(dropId);
    // An unknown drop and a candidate without a template both give 0, which headerCard treats as
    // no card.
    return drop ? drop->ids.front().front().matID.value_or(0) : 0;
}

std::vector<InviteReward> get_invite_task_list() {
    std::vector<InviteReward> rewards;
    for (const InviteTask& task : inviteTasks(friends_data->task_ids)) {
        const int card = get_cardsid_by_dropid(task.row->dropid);
        rewards.push_back({task.row, card, QZGetResConfArticleName(card), QZGetCardDataStar(card), task.done});
    }
    return rewards;
}

/// The reward card of the first row, or the leader of team 1 when there is no row; nothing when the drop names no
/// card or there is no leader.
std::optional<int> headerCard(const std::vector<InviteReward>& rewards) {
    if (!rewards.empty())
        return rewards.front().cardsid != 0 ? std::optional(rewards.front().cardsid) : std::nullopt;
    // The leader's id is converted first, so that both branches return a template id, which is
    // what the card drawing is given.
    if (const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(1))
        return QZGetRoleCardTMId(*leader);
    return std::nullopt;
}

void drawRewardRows(NodeId panel, const std::vector<InviteReward>& rewards) {
    const NodeId frame = _uiCreateScale9SpriteP(panel, "newRes/np/trans_11.png", rowsFrameSize,
                                                {.at = rowsFrameAt - panelAt, .anchor = Anchor::bottomLeft});
    const NodeId view = _uiCreateUiSlide(frame, rowsViewSize, {.at = {0, 10}});
    const double height = rowsViewSize.height;
    for (size_t index = 0; index < rewards.size(); ++index) {
        const InviteReward& reward = rewards[index];
        // Rows hang from the top of the 370 high view: their top edges are at 360, 270, 180 and so
        // on. A pitch of 90 for rows 80 high leaves a gap of 10.
        const double top = height - rewardRowsTop - rewardRowPitch * static_cast<double>(index);
        const NodeId row =
            _uiCreateScale9SpriteP({}, reward.done ? "newRes/np/trans_13.png" : "newRes/np/trans_12.png", rewardRowSize,
                                   {.at = {rowsViewSize.width / 2, top}, .anchor = Anchor::top});
        _uiCreateQZLabelTTF(row,
                            formatText(NSLocalizedString("邀请%d个好友进入游戏创建角色\n即可获得%d星%s"),
                                       reward.row->number, reward.cardlv, reward.cardname),
                            42, {.at = centreOf(row)});
        _uiSlideAddChild(view, row);
    }
    // How far the rows run below the view. Four rows need 10 + 360 = 370 and give 0; five need 460
    // and give 90. Fewer rows give a negative number, which is raised to 0 so that a short list
    // gets no scroll range.
    const double reach = rewardRowsTop + rewardRowPitch * static_cast<double>(rewards.size()) - height;
    _uiSlideSetRect(view, {.bottom = std::max(0.0, reach)});
}

void click_share_button() {
    openExecutiveShare(inviteShareKind, 1, inviteShareText());
}

void drawLeftColumn(NodeId panel, const std::vector<InviteReward>& rewards) {
    const Point offset = Point{} - panelAt;
    // The list arrives sorted with unfinished tasks first, so this is the card of the next reward
    // to earn, until the tasks are all done. Without a card the space stays empty.
    if (const std::optional<int> card = headerCard(rewards))
        CQZAddSpriteToSprite(panel, QZCharCardCreate(*card, {.at = cardAt + offset, .scale = cardScale}));
    _uiCreatePicture(panel, friends_pic::tips_invite_code, {.at = codeCaptionAt + offset});
    const NodeId code = QZCreateNumBox(panel, codeBoxSize, {.at = codeBoxAt + offset});
    _uiCreateQZLabelTTF(code, friends_data->invite_code.value_or(""), 18, {.at = centreOf(code)});
    // The hint's style is dark: the header's picture has paper under it.
    _uiCreateQZLabelTTFWithRect(panel, "填入此邀请码后创建角色即为邀请的好友", 42, hintSize,
                                {.at = hintAt + offset, .vAlign = TextAlign::Centre});
    _creatUi_Button(panel, button_pic::bg, button_pic::share, click_share_button, {.at = shareAt + offset});
}

void click_invite_button() {
    // The code is checked here before a request goes out. When the player's own code is not known
    // yet it counts as empty, which cannot equal the entered code, since an empty entry was
    // already turned away.
    const std::string code = CQZGetEditboxContent(friendsScreen->invite_editbox);
    if (code.empty())
        QZMsgBoxCreateWithString("邀请码不能为空");
    else if (code == friends_data->invite_code.value_or(""))
        QZMsgBoxCreateWithString("不能邀请自己");
    else
        friends_pro::add_friends_by_code_cs(code);
}

void create_invite_footbar(NodeId panel) {
    const Point offset = Point{} - panelAt;
    _uiCreatePicture(panel, friends_pic::tips_input_code, {.at = entryCaptionAt + offset, .anchor = Anchor::left});
    const NodeId box = _uiCreateScale9SpriteP(panel, friends_pic::powerBg, entryBoxSize, {.at = entryBoxAt + offset});
    const NodeId field = CQZCreateEditBox({.size = entryBoxSize, .fontSize = 22, .maxLength = codeLength});
    // The handle is kept in the shared screen state because click_invite_button takes no arguments
    // and reads the entered code through it.
    friendsScreen->invite_editbox = _uiPlace(box, field, {.at = centreOf(box)});
    _creatUi_Button(panel, button_pic::bg, button_pic::ok, click_invite_button, {.at = entryOkAt + offset});
}

} // namespace

std::string inviteShareText() {
    // The template is filled in a fixed order: the own code, the character's name, the game's
    // name. A changed template has to keep its placeholders in that order.
    const ShareRow* row = meskar_share.share.find(1);
    return formatText(row ? row->shareContent : std::string(), friends_data->invite_code.value_or(""), QZGetCharName(),
                      CQZGetGameName());
}

void create_friends_invite_ui() {
    FriendsScreen& screen = *friendsScreen;
    // Has to come before the new handles are stored: headbar and tips_bar are overwritten below,
    // and the old nodes could then no longer be reached through them.
    friends_func::clear_view(FriendsView::invite);
    QZSetActiveTab(screen.tabs, 2);
    const std::vector<InviteReward> rewards = [] {
        std::vector<InviteReward> list = get_invite_task_list();
        // Unfinished tasks come first, and within both groups the lower id. With tasks 1 and 3
        // done and 2 and 4 open, the order is 2, 4, 1, 3.
        std::ranges::stable_sort(list, [](const InviteReward& a, const InviteReward& b) {
            return a.done != b.done ? !a.done : a.row->id < b.row->id;
        });
        return list;
    }();

    const NodeId panel = screen.headbar = _uiCreateScale9SpriteP(screen.box, "newRes/np/info_box_3.jpg", panelSize,
                                                                 {.at = panelAt, .anchor = Anchor::bottomLeft});
    const NodeId rules = _uiCreatePicture(panel, "newRes/np/titleBox2.png", {.at = rulesAt - panelAt});
    _uiCreatePicture(rules, "newRes/uiWord/jiangliguize.png", {.at = centreOf(rules)});
    _uiCreatePicture(panel, friends_pic::tips_invite_num, {.at = countCaptionAt - panelAt, .anchor = Anchor::left});
    const NodeId count = QZCreateNumBox(panel, countBoxSize, {.at = countBoxAt - panelAt});
    _uiCreateQZLabelTTF(count, std::to_string(friends_data->invite_times), QZGetWhiteFont(2), {.at = centreOf(count)});
    drawLeftColumn(panel, rewards);
    // The entry for an inviter's code is drawn just when the flag is 1; the rest of the panel does
    // not depend on it.
    if (friends_data->is_show_footer == 1)
        create_invite_footbar(panel);
    drawRewardRows(panel, rewards);

    screen.tips_bar = _uiCreateScale9SpriteP(screen.box, "newRes/np/trans_1.png", tipsSize, {.at = tipsAt});
    _uiCreateQZLabelTTF(screen.tips_bar, "奖励由邮件发放", QZGetGreenFont(3), {.at = centreOf(screen.tips_bar)});
}
