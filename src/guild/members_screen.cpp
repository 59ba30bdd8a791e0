/*
 * Shows the guild's members page by page, with pop-ups of what can be done with one of them.
 * Tapping a row stores that member in `GuildMemberNO->select` and opens `PopBox1`, which can lead
 * on to `PopBox2` for changes of post; both need the selection, and their handlers read it again
 * when tapped. `flag` takes a new count of applications, stores it as the notice value and redraws
 * the badge on the applications tab and on the main guild screen. `drawMemberHeading` also serves
 * the mail picker.
 */
#include "base/format.h"
#include "cards/cards.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "guild/guild_model.h"
#include "guild/guild_popup.h"
#include "guild/guild_rules.h"
#include "guild/guild_screens.h"
#include "guild/member_texts.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/menu/red_dots.h"
#include "social/social.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point listAt{12, 8};
constexpr Size listSize{c_ScorllW, c_ScorllH};
constexpr RowLayout rowLayout = gridRows(c_ScorllCellH_3);

constexpr Point headAt{72, 104};
constexpr Point jobAt{72, 34};
constexpr Point namePlateAt{240, 148};
constexpr int nameStyle = 3;
constexpr Point powerIconAt{150, 100};
constexpr Point powerAt{172, 100};
constexpr int powerStyle = 43;
constexpr Point contributionAt{270, 40};
constexpr Point contributionTextAt{14, 16};
constexpr int contributionStyle = 13;
constexpr Point onlineAt{517, 148};
constexpr Point worshipAt{517, 100};
constexpr int countStyle = 1;
constexpr Point countLift{0, 5};

constexpr Size actionsSize{400, 285};
constexpr double leftColumnX = 40;
constexpr double rightColumnX = 220;
// The first two heights carry the four actions in pairs, the last the close button.
constexpr double actionRows[] = {225, 140, 55};
constexpr Size postsSize{400, 220};
// This button is anchored by its right edge and the next by its left, so 175 and 225 leave a gap
// of 50 between them.
constexpr Point appointAt{175, 160};
constexpr Point handOverAt{225, 160};
constexpr Point postsCloseAt{200, 60};

struct MemberNodes {
    NodeId scene;
    NodeId box;
    std::vector<NodeId> labels;
    NodeId numFlag;
    NodeId scoll;
    NodeId popBox;
};

GameState<MemberNodes> GuildMemberOBJ;

// Asked before drawing, because requests and notices can be answered after the screen has gone.
bool isOpen() {
    return CQZSpriteExists(GuildMemberOBJ->scene);
}

bool isOwn(const ProtGuildMember& member) {
    return member.charId == loginGlobals->globalCharId;
}

int ownJob() {
    return GuildMainLogicNo->guildJob;
}

void closePopup() {
    QZRenderDeleteSpriteOnId(GuildMemberOBJ->popBox);
}

void confirmLeaving() {
    // A leader is asked with text 17 and anyone else with text 18; the name of the contribution
    // goods is filled into either. The request to leave is sent on OK.
    const std::string text =
        formatText(QZGuildString(ownJob() == GuildJob::leader ? 17 : 18), QZGetDropGoodsName(contributionType));
    QZMsgBoxCreateWithString(text, BoxKind::OkCancel, onOk(QZGuildNetFunc::sExit));
}

void touchCell(size_t index) {
    const auto& list = GuildMemberNO->list;
    if (index >= list.size())
        return;
    // The member itself is stored, not the index, so the pop-ups still mean the same person if the
    // list is replaced while they are open.
    GuildMemberNO->select = list[index];
    GuildMemberFunc::PopBox1();
}

void touchTab(int tab) {
    if (tab == 1)
        QZGuildNetFunc::sGetMemList();
    else
        QZGuildNetFunc::sGetRequiredList();
}

/// The screen has gone: a badge push or a member list that comes later finds no screen.
/// The applications tab, which only the posts that review applications have.
NodeId applicationsTab() {
    // The second tab exists only if `create` added it. Otherwise an empty node is returned, for
    // which `applyNumFlag` draws no badge.
    const auto& labels = GuildMemberOBJ->labels;
    return labels.size() > 1 ? labels[1] : NodeId{};
}

void GuildMemberFuncExit(NodeId node) {
    // A reopened screen may have stored its root before the old one is destroyed; the comparison
    // protects the newer state.
    if (node == GuildMemberOBJ->scene)
        GuildMemberOBJ.clear();
}

} // namespace

// The caller supplies the places, so rows of different layouts can share the head, name plate and
// job icon.
void drawMemberHeading(NodeId cell, const ProtGuildMember& member, const MemberHeadingPlaces& places) {
    // The tap handler copies `charId`, because `member` refers to a list entry that may be gone by
    // the time of the tap.
    const NodeId head =
        QZCreateCardHead(cell, member.leaderCardTmdId,
                         {.at = places.head, .level = member.leaderCardLevel, .onTap = [charId = member.charId] {
                              card_team_dataFunc::sGetOtherTeam(charId);
                          }});
    CQZSpriteSetTag(head, member.charId);
    const NodeId plate = _uiCreatePicture(cell, "newRes/np/name_bg.png", {.at = places.namePlate});
    _uiCreateCentredLabel(plate, member.charName, nameStyle);
    // A job without an icon yields an empty path, and no picture is made for it.
    if (const std::string icon = guildJobIcon(member.guildJob); !icon.empty())
        _uiCreatePicture(cell, icon, {.at = places.job});
}

namespace GuildMemberFunc {

void PopBox2() {
    // `popBox` holds one layer at a time. The actions pop-up, from which this one is opened, must
    // be removed before its node is overwritten, or `closePopup` could no longer reach it.
    closePopup();
    if (!isOpen() || !GuildMemberNO->select)
        return;
    const GuildPopup popup = guildPopup(GuildMemberOBJ->scene, postsSize);
    GuildMemberOBJ->popBox = popup.layer;
    const ProtGuildMember& member = *GuildMemberNO->select;
    const bool isVice = member.guildJob == GuildJob::viceLeader;
    // Wraps an action so that a tap first closes the pop-up and then passes on the member selected
    // at that moment, or does nothing if there is none.
    const auto act = [](auto action) {
        return [action] {
            closePopup();
            if (GuildMemberNO->select)
                action(*GuildMemberNO->select);
        };
    };
    // The first button toggles one post: a vice leader is set to job 0, anyone else to job 1.
    // `isVice` is captured when the pop-up is drawn, so the request agrees with the word on the
    // button.
    _creatUi_Button(popup.panel, button_pic::bg,
                    isVice ? "newRes/nb/word/chexiaofumeng.png" : "newRes/nb/word/shezhifumeng.png",
                    act([isVice](const ProtGuildMember& m) { QZGuildNetFunc::sSetJob(m.charId, isVice ? 0 : 1); }),
                    {.at = appointAt, .anchor = Anchor::right, .tag = 1});
    _creatUi_Button(popup.panel, button_pic::bg, "newRes/nb/word/mengzhuyijiao.png",
                    act([](const ProtGuildMember& m) { QZGuildNetFunc::sSetJob(m.charId, GuildJob::leader); }),
                    {.at = handOverAt, .anchor = Anchor::left, .tag = 2});
    _creatUi_Button(popup.panel, button_pic::red_bg, button_pic::close, closePopup, {.at = postsCloseAt, .tag = 3});
}

void PopBox1() {
    if (!isOpen() || !GuildMemberNO->select)
        return;
    const ProtGuildMember& member = *GuildMemberNO->select;
    const GuildPopup popup = guildPopup(GuildMemberOBJ->scene, actionsSize);
    GuildMemberOBJ->popBox = popup.layer;
    const bool own = isOwn(member);
    // The rights depend on the player's own job, not on that of the selected member.
    const bool manages = QZGuildDataManagementLimit(ownJob()) == 1;
    struct Action {
        std::string_view word;
        NodeHandler onTap;
        bool enabled;
    };
    // Actions that do not apply are drawn disabled, so each keeps its place. Befriending needs
    // someone else who is not yet a friend, and posts need someone else and the right to manage.
    // The third is leaving for the player's own row and expelling for another's, and mail needs
    // someone else.
    const Action actions[] = {
        {"newRes/nb/word/jiaweihaoyou.png",
         [] {
             closePopup();
             if (GuildMemberNO->select)
                 friends_pro::add_friend_cs(GuildMemberNO->select->charId);
         },
         member.isFriend != 1 && !own},
        {"newRes/nb/word/zhiwutiaozheng.png", PopBox2, !own && manages},
        {own ? "newRes/nb/word/tuichumenghui.png" : "newRes/nb/word/qinglimenghui.png",
         [own] {
             // The player's own row leads to a question before leaving; another's sends the
             // expulsion for the selected member.
             closePopup();
             if (own)
                 confirmLeaving();
             else if (GuildMemberNO->select)
                 QZGuildNetFunc::sKickout(GuildMemberNO->select->charId);
         },
         own || manages},
        {"newRes/nb/word/fasongxiaoxi.png",
         [] {
             // Copied before the pop-up closes, so the id and name passed to the mail call do not
             // depend on the shared selection.
             const std::optional<ProtGuildMember> mate = GuildMemberNO->select;
             closePopup();
             if (mate)
                 QZCreateEmailToFriend(mate->charId, mate->charName);
         },
         !own},
    };
    for (size_t index = 0; index < std::size(actions); ++index) {
        const Action& action = actions[index];
        // Even indexes go left and odd ones right, two to a row: index 0 stands at 40, 225, index
        // 1 at 220, 225, index 2 at 40, 140 and index 3 at 220, 140.
        const Point at{index % 2 == 0 ? leftColumnX : rightColumnX, actionRows[index / 2]};
        _creatUi_Button(popup.panel, button_pic::bg, action.word, action.onTap,
                        {.at = at, .anchor = Anchor::left, .tag = int(index) + 1, .enabled = action.enabled});
    }
    _creatUi_Button(popup.panel, button_pic::red_bg, button_pic::close, closePopup,
                    {.at = {actionsSize.width / 2, actionRows[2]}, .tag = 5});
}

NodeId drawCell(size_t index) {
    // No range check here: `createPage` hands over the list's size, and the index must lie below
    // it.
    const ProtGuildMember& member = GuildMemberNO->list[index];
    const NodeId cell = _uiCreateRow([index] { touchCell(index); }, "newRes/np/cell_1.png");
    CQZSpriteSetTag(cell, static_cast<int>(index) + 1);
    drawMemberHeading(cell, member, {.head = headAt, .namePlate = namePlateAt, .job = jobAt});
    _uiCreatePicture(cell, "newRes/np/powerIcon.png", {.at = powerIconAt});
    _uiCreateQZLabelTTF(cell, std::to_string(member.charEef), powerStyle, {.at = powerAt, .anchor = Anchor::left});
    const NodeId strip = _uiCreatePicture(cell, "newRes/np/black_bg.png", {.at = contributionAt});
    _uiCreateQZLabelTTF(
        strip, formatText(QZGuildString(26), QZGetDropGoodsName(contributionType)) + std::to_string(member.guildMoney),
        contributionStyle, {.at = contributionTextAt, .anchor = Anchor::left});
    // One reading of the server's clock serves both texts, so time away and worship are judged
    // from the same moment.
    const int64_t now = CQZUtilGetServerTime();
    const MemberText online = onlineText(member.onlineState, member.offlineTime, now);
    _uiCreateQZLabelTTF(cell, online.text, online.style, {.at = onlineAt, .anchor = Anchor::right});
    QZDrawLabelColors(cell, worshipText(member.lastPrayTime, member.lastPrayType, now),
                      {.at = worshipAt, .anchor = Anchor::right});
    return cell;
}

void applyNumFlag(NodeId tab) {
    auto& nodes = *GuildMemberOBJ;
    // The old badge goes first, before any return, so a count of 0 or a missing tab leaves no
    // stale number behind.
    QZRenderDeleteSpriteOnId(nodes.numFlag);
    nodes.numFlag = {};
    const int count = QZGetNoticeValue(openGuild).value;
    if (!isOpen() || !CQZSpriteExists(tab) || count <= 0)
        return;
    // The badge is centred on the tab's top right corner, and its number is lifted 5 above the
    // badge's own centre.
    nodes.numFlag = _uiCreatePicture(tab, public_pic::superscript, {.at = pointOf(tab, Anchor::topRight)});
    _uiCreateQZLabelTTF(nodes.numFlag, std::to_string(count), countStyle, {.at = centreOf(nodes.numFlag) + countLift});
}

void create(const std::vector<ProtGuildMember>& list) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildMember);
    if (!root)
        return;
    GuildMemberOBJ.clear();
    auto& nodes = *GuildMemberOBJ;
    nodes.scene = root;
    CQZsetNodeDestructor(root, GuildMemberFuncExit);
    std::vector<std::string> tabs{"newRes/nb/label/chengyuanliebiao.png"};
    // Only a job for which `QZGuildDataApplyLimit` gives 1 gets the applications tab;
    // `applicationsTab` relies on it being second.
    if (QZGuildDataApplyLimit(ownJob()) == 1)
        tabs.emplace_back("newRes/nb/label/shengqingliebiao.png");
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = tabs, .onTab = touchTab, .onBack = [] { QZgameOpenOneFunction(openGuild); }});
    nodes.box = frame.box;
    nodes.labels = frame.tabs;
    applyNumFlag(applicationsTab());
    // Opening the screen sets the dot to none but hands the present count back, so the number on
    // the tab keeps its value.
    QZResetNoticeState(openGuild, RedDot::none, QZGetNoticeValue(openGuild).value);
    createScorll(list);
}

void createPage(int page, NodeId view) {
    _uiStackPageRows(view, page, GuildMemberNO->list.size(), drawCell, rowLayout);
}

// The argument sets only the number of pages. The rows come from `GuildMemberNO->list`, so the
// model must hold the same list when this is called.
void createScorll(const std::vector<ProtGuildMember>& list) {
    auto& nodes = *GuildMemberOBJ;
    if (!isOpen())
        return;
    QZRenderDeleteSpriteOnId(nodes.scoll);
    nodes.scoll =
        QZDrawScollPageN(nodes.box, {1, pageCountFor(list.size())}, createPage, {.at = listAt, .size = listSize});
}

void flag(int count) {
    // A waiting reward outranks the applications. With a reward the dot stays as it is, even at
    // count 0; without one, a count of 3 marks it new and 0 clears it.
    const bool keepsReward = QZGetNoticeFlag(openGuild) == RedDot::reward;
    const int flag = keepsReward ? RedDot::reward : (count > 0 ? RedDot::isNew : RedDot::none);
    // Stored before the badges are redrawn, since `applyNumFlag` reads the count from the notice
    // and not from an argument.
    QZResetNoticeState(openGuild, flag, count);
    applyNumFlag(applicationsTab());
    GuildMainSceneFunc::applyNumFlag(GuildMainSceneFunc::button(1));
}

} // namespace GuildMemberFunc
