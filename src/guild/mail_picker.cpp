/*
 * Shows the guild's members, without the player, as a paged list from which one is picked to write
 * mail to. `enter` requests the member list and hands over `create` as the callback. `create`
 * builds the scene, has `init` sort and store the list in `GuildEmailNO`, and then draws the
 * scroll view. Page count, rows and taps all read that stored list, so `init` has to run before
 * `createScorll`.
 */
#include <algorithm>

#include "cards/cards.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "guild/guild_model.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "guild/member_texts.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "social/social.h"
#include "ui/badges.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point listAt{12, 8};
constexpr Size listSize{c_ScorllW, c_ScorllH};
constexpr RowLayout rowLayout = gridRows(c_ScorllCellH_1);
constexpr Point headAt{66, 57};
constexpr Point namePlateAt{230, 80};
constexpr Point jobAt{372, 80};
constexpr Point vipAt{448, 80};
constexpr Point starsAt{450, 34};
constexpr Point onlineAt{130, 34};
constexpr int onlineStyle = 42;
constexpr int offlineStyle = 57;

struct PickerState {
    std::vector<ProtGuildMember> list;
};

GameState<PickerState> GuildEmailNO;

struct PickerNodes {
    NodeId scene;
    NodeId box;
    NodeId scoll;
};

GameState<PickerNodes> GuildEmailOBJ;

void pick(size_t index) {
    // Guards against a row index that the stored list no longer has.
    if (index < GuildEmailNO->list.size()) {
        const ProtGuildMember& member = GuildEmailNO->list[index];
        QZCreateEmailToFriend(member.charId, member.charName);
    }
}

/// The picker has gone: a member list that comes later draws nothing on it.
void GuildEmailFuncExit(NodeId node) {
    // Only the scene now in the state may clear it; an older one destroyed late leaves it alone.
    if (node == GuildEmailOBJ->scene)
        GuildEmailOBJ.clear();
}

// Tab 1 leads to the mail to friends; the other tab is this picker, which is entered again with a
// fresh request.
void touchTab(int tab) {
    if (tab == 1)
        QZCreateFriendEmail();
    else
        GuildEmailFunc::enter();
}

} // namespace

namespace GuildEmailFunc {

// Removes the player's own entry if there is one, sorts the rest, and both stores and returns the
// result.
std::vector<ProtGuildMember> init(std::vector<ProtGuildMember> list, int ownCharId) {
    if (const auto own = std::ranges::find(list, ownCharId, &ProtGuildMember::charId); own != list.end())
        list.erase(own);
    // Lower online state comes first, then higher job, then higher level. A member with state 1,
    // job 0 and level 10 thus precedes one with state 2, job 1 and level 50. Being stable, the
    // sort leaves members equal in all three in the order received.
    std::ranges::stable_sort(list, [](const ProtGuildMember& a, const ProtGuildMember& b) {
        if (a.onlineState != b.onlineState)
            return a.onlineState < b.onlineState;
        if (a.guildJob != b.guildJob)
            return a.guildJob > b.guildJob;
        return a.charLv > b.charLv;
    });
    GuildEmailNO->list = list;
    return list;
}

void enter() {
    QZGuildNetFunc::sGetMemList(create);
}

void create(const std::vector<ProtGuildMember>& list) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildEmail);
    if (!root)
        return;
    GuildEmailOBJ.clear();
    GuildEmailOBJ->scene = root;
    CQZsetNodeDestructor(root, GuildEmailFuncExit);
    init(list, loginGlobals->globalCharId);
    // The friends tab is the first, so `current` is 2 here, matching the numbers that `touchTab`
    // receives.
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/btnlabel_friends.png", "newRes/nb/label/mengyou.png"},
               .current = 2,
               .onTab = touchTab,
               .onBack = [] { QZCreateEmailToFriend(); }});
    GuildEmailOBJ->box = frame.box;
    createScorll();
}

void createScorll() {
    // The whole list is already on hand, so paging starts at 1 and turning a page needs no
    // request.
    GuildEmailOBJ->scoll = QZDrawScollPageN(GuildEmailOBJ->box, {1, pageCountFor(GuildEmailNO->list.size())},
                                            createPage, {.at = listAt, .size = listSize});
}

void createPage(int page, NodeId view) {
    _uiStackPageRows(view, page, GuildEmailNO->list.size(), drawCell, rowLayout);
}

NodeId drawCell(size_t index) {
    const ProtGuildMember& member = GuildEmailNO->list[index];
    // The handler keeps the index alone; `pick` looks the member up again when the row is tapped.
    const NodeId cell = _uiCreateRow([index] { pick(index); });
    CQZSpriteSetTag(cell, static_cast<int>(index) + 1);
    drawMemberHeading(cell, member, {.head = headAt, .namePlate = namePlateAt, .job = jobAt});
    if (member.charVip > 0)
        _uiCreatePicture(cell, friends_pic::vip, {.at = vipAt});
    QZCreateStarNumber(cell, QZGetCardDataStar(member.leaderCardTmdId), {.at = starsAt}, arena_pic::star);
    // Time away is measured against the server's clock, not the device's.
    const MemberText online =
        onlineText(member.onlineState, member.offlineTime, CQZUtilGetServerTime(), onlineStyle, offlineStyle);
    _uiCreateQZLabelTTF(cell, online.text, online.style, {.at = onlineAt, .anchor = Anchor::left});
    return cell;
}

} // namespace GuildEmailFunc
