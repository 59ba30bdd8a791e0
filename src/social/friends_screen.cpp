/*
 * Draws the friends scene and switches between its views inside one frame with three tabs.
 * QZEnterFriends builds the frame, subscribes to the model's signals and asks for the list; the
 * first view is drawn when that list is whole. A view starts with clear_view, then puts up a
 * header and a slider whose rows read friends_data by index. Buttons send through friends_pro and
 * change nothing themselves; the reply alters the model, and its signal redraws or switches the
 * view. Node ids live in friendsScreen, which exit_scene resets, so late callbacks check that the
 * scene still exists.
 */
#include "social/friends_screen.h"

#include <algorithm>

#include "base/format.h"
#include "cards/cards.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/text_styles.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/menu/red_dots.h"
#include "social/friends_model.h"
#include "social/invite_screen.h"
#include "ui/animation.h"
#include "ui/badges.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double headerHeight = 113;

// The header: the count of friends, the name box of the search.
constexpr Point captionAt{40, 56};
constexpr Point countBoxAt{300, 56};
constexpr Size countBoxSize{190, 36};
constexpr Point addAt{500, 56};
// Has the same place and size as the count box: a header shows one or the other, so the two do not
// meet.
constexpr Point nameBoxAt{300, 56};
constexpr Size nameBoxSize{190, 36};
constexpr int nameLength = 20;
constexpr Point searchAt{490, 56};
constexpr Point staminaLeftAt{30, 56};
constexpr int staminaLeftStyle = 39;
constexpr Point receiveAllAt{480, 56};
constexpr Point superscriptOffset{-2, -9};

// A row.
constexpr Point headAt{62, 60};
constexpr Point nameAt{120, 84};
constexpr double nameWidth = 150;
constexpr Point vipAt{290, 84};
// Each of the row's pieces is placed from the same origin, so moving one means checking its
// neighbours on the same line.
constexpr Point starAt{330, 36}; // on the login line, clear of the button
constexpr Point loginAt{120, 36};
constexpr Point rowButtonAt{450, 60};
constexpr Point agreeAt{470, 85};
constexpr Point refuseAt{470, 31};

// The friend pop-up.
constexpr double popupHeight = 405;
constexpr Point popupTitleAt{235, 365};
constexpr Point popupHeadAt{235, 280};
constexpr Point popupPowerAt{235, 200};
constexpr Point writeAt{135, 120};
constexpr Point deleteAt{335, 120};
constexpr Point returnAt{235, 50};

// Numbered from 1 in the order in which QZEnterFriends lists the tab pictures, so the node of a
// tab is tabs[tab - 1].
enum Tab { friendsTab = 1, inviteTab = 2, receiveTab = 3 };

FriendsScreen& screen() {
    return *friendsScreen;
}

// The scene is tested first, because scene_type outlives the scene and on its own would claim a
// view that is gone.
bool isShown(FriendsView view) {
    return CQZSpriteExists(screen().scene) && screen().scene_type == view;
}

void markTab(Tab tab) {
    QZSetActiveTab(screen().tabs, tab);
}

/// A number badge centred 2 points in from a button's right edge and 9 below its top.
NodeId create_button_superscript(NodeId button, int count) {
    return QZCreateCountImage(
        button, count, {.at = Point{CQZSpriteWidth(button), CQZSpriteHeight(button)} + superscriptOffset, .z = 1});
}

// Puts the number of waiting gifts on the third tab, at index 2. Nothing is drawn without gifts or
// without receipts left, nor while a badge is there already, so an existing badge keeps its number
// until it is deleted.
void create_send_stamina_tips() {
    FriendsScreen& s = screen();
    const int waiting = friends_func::get_send_stamina_number();
    if (CQZSpriteExists(s.send_stamina_tips) || waiting <= 0 || friends_data->left_get_times <= 0)
        return;
    const NodeId tab = s.tabs[receiveTab - 1];
    s.send_stamina_tips = create_button_superscript(tab, waiting);
}

void click_friend_head(const FriendRecord& record) {
    QZCreateAttrUI(record.cardsid, record.cardmid, false,
                   FriendCardInfo{record.cardsid, record.cardlv, record.skilllv, record.cardhp, record.cardattack});
}

// Blanks the stored id in the same step as the deletion, so a later call cannot delete by an id
// that is out of date.
void click_close_msgbox() {
    QZRenderDeleteSpriteOnId(std::exchange(screen().msgbox, NodeId{}));
}

void click_send_msg() {
    const FriendRecord& record = screen().selectFriend;
    // Id and name are copied before the pop-up goes: the record is a reference into the screen
    // state, which exit_scene resets when the scene is left.
    const int id = record.id;
    const std::string name = record.name;
    click_close_msgbox();
    QZCreateEmailToFriend(id, name);
}

/// No confirmation: the reply closes the pop-up.
void click_del_friend() {
    friends_pro::del_friend_cs(screen().selectFriend.id);
}

void touch_cell(const FriendRecord& record) {
    // A record whose name field was missing has no friend to show, so its row does not react.
    if (record.name.empty())
        return;
    // The pop-up holds back no touch beside it: a row tapped there opens its friend's in place of this one.
    click_close_msgbox();
    // A copy, so the pop-up's buttons keep their friend when the list is reloaded or sorted behind
    // it.
    screen().selectFriend = record;
    // The id is kept in the screen state as well, where the removal signal and exit_scene find it.
    const NodeId popup = screen().msgbox = QZCreatePopMsgbox(popupHeight);
    QZCreateBorderTitle(popup, record.name, TitleKind::Text, {.at = popupTitleAt});
    QZCreateCardHead(popup, record.cardsid, {.at = popupHeadAt, .level = record.cardlv});
    QZCreatePowerBox(popup, record.power, 120, {.at = popupPowerAt});
    _creatUi_Button(popup, button_pic::bg, button_pic::send_msg, click_send_msg, {.at = writeAt});
    _creatUi_Button(popup, button_pic::red_bg, button_pic::del_friends, click_del_friend, {.at = deleteAt});
    _creatUi_Button(popup, button_pic::bg, button_pic::return_btn, [popup] { QZRenderDeleteSpriteOnId(popup); },
                    {.at = returnAt});
}

/// What every row shows: the leader's head, the name, the VIP mark, the star badge and the last login.
NodeId drawRowContent(const FriendRecord& record, NodeHandler onTap) {
    const NodeId row = _uiCreateRow(std::move(onTap));
    // The handler captures the record by value. The row can outlast the list entry it was drawn
    // from, and a reference would then dangle.
    QZCreateCardHead(row, record.cardsid,
                     {.at = headAt, .level = record.cardlv, .onTap = [record] { click_friend_head(record); }});
    QZDrawScollCellName(row, record.name, {.at = nameAt, .width = nameWidth, .style = 3});
    if (record.viplv > 0)
        _uiCreatePicture(row, friends_pic::vip, {.at = vipAt});
    QZCreateStarNumber(row, QZGetCardDataStar(record.cardsid), {.at = starAt});
    // Just the value 1 counts as online; any other gives the offline wording. The time is the text
    // made when the record was read.
    const std::string_view pattern = record.isonline == 1 ? "登陆:%s" : "离线:%s";
    _uiCreateQZLabelTTF(row, formatText(NSLocalizedString(pattern), record.logintime), 43,
                        {.at = loginAt, .anchor = Anchor::left});
    return row;
}

// The slider's id is stored so that clear_view can remove it. The builder gets an index and looks
// the row up itself, so its list must be the one whose size is passed as rows.
NodeId drawList(size_t rows, RowBuilder build, double header) {
    return screen().slider = QZCreateMeskarTurnSlider(screen().box, rows, std::move(build), {.header = header});
}

NodeId drawHeader() {
    return screen().headbar = QZDrawScorllTopBar(screen().box);
}

// Shows the friends against the level's limit, such as "12/50". The add button leads to the
// waiting requests, where the search box is too, and wears their number if there are any.
void create_list_headbar() {
    const NodeId header = drawHeader();
    _uiCreatePicture(header, friends_pic::tips_maxnum, {.at = captionAt, .anchor = Anchor::left});
    const NodeId count = QZCreateNumBox(header, countBoxSize, {.at = countBoxAt});
    _uiCreateQZLabelTTF(
        count, formatText("%d/%d", static_cast<int>(friends_data->friends_list.size()), QZGetFriendsMaxNumber()),
        QZGetWhiteFont(2), {.at = centreOf(count)});
    const NodeId add = _creatUi_Button(header, button_pic::bg, button_pic::add, friends_func::create_friends_receive_ui,
                                       {.at = addAt});
    // Drawn anew with the header, so the number is right as of the last redraw of this view.
    if (const int asked = static_cast<int>(friends_data->receive_list.size()); asked > 0)
        QZCreateCountImage(add, asked, countBadgeCorner(add));
}

// Shared by the request view and the search view, so a new search can be started from either.
void create_search_headbar() {
    const NodeId header = drawHeader();
    _uiCreatePicture(header, friends_pic::tips_input_name, {.at = captionAt, .anchor = Anchor::left});
    const NodeId field = CQZCreateEditBox(
        {.size = nameBoxSize, .fontSize = 22, .background = public_pic::black_box_bg, .maxLength = nameLength});
    // Kept so that search_friends can read the typed name; clear_view forgets the id when the
    // header that carries the box is deleted.
    screen().editbox = _uiPlace(header, field, {.at = nameBoxAt});
    _creatUi_Button(header, button_pic::bg, button_pic::search, friends_func::search_friends, {.at = searchAt});
}

void click_give(int charId) {
    friends_pro::send_vp_cs(charId);
}

void agree_to_add_friend(int charId) {
    friends_pro::replay_add_friend_cs(charId, true);
}

void refuse_to_add_friend(int charId) {
    friends_pro::replay_add_friend_cs(charId, false);
}

NodeId drawFriendRow(const FriendRecord& record) {
    const NodeId row = drawRowContent(record, [record] { touch_cell(record); });
    // A friend with no flags, or with the may-send flag cleared, gets no button. After a gift is
    // sent the flag is gone, and the redraw that follows drops the button.
    if (record.vipinfo > 0 && record.maySend())
        _creatUi_Button(row, button_pic::middle_bg, friends_pic::vipgive, [id = record.id] { click_give(id); },
                        {.at = rowButtonAt});
    return row;
}

// The row itself has no tap handler, because the pop-up's mail and delete buttons are meant for
// friends.
NodeId drawRequestRow(const FriendRecord& record) {
    const NodeId row = drawRowContent(record, {});
    QZCreateTinyButton(row, friends_pic::agree, [id = record.id] { agree_to_add_friend(id); }, {.at = agreeAt});
    QZCreateTinyButton(row, friends_pic::refuse, [id = record.id] { refuse_to_add_friend(id); }, {.at = refuseAt});
    return row;
}

NodeId drawSearchRow(const FriendRecord& record) {
    const NodeId row = drawRowContent(record, {});
    QZCreateTinyButton(row, friends_pic::add, [id = record.id] { friends_func::add_friend(id); }, {.at = rowButtonAt});
    return row;
}

// Tests the receipts at the moment of the tap, since the count may have fallen after the row was
// drawn.
void click_get(int charId) {
    if (friends_data->left_get_times <= 0)
        QZMsgBoxCreateWithString("已达到最大的领取次数");
    else
        friends_pro::receive_vp_cs(charId);
}

// Takes the first rows shown, as many as there are receipts: with 5 rows and 3 receipts left, the
// three latest logins.
void click_get_all_stamina() {
    const auto& rows = screen().send_stamina_list;
    // Clamped at both ends. The receipts can be below zero, and the live count of gifts can exceed
    // the rows drawn earlier, which would run past their end.
    const size_t count = std::clamp<ptrdiff_t>(friends_func::get_max_get_stamina_times(), 0, std::ssize(rows));
    std::vector<int> ids;
    std::transform(rows.begin(), rows.begin() + static_cast<ptrdiff_t>(count), std::back_inserter(ids),
                   [](const FriendRecord& record) { return record.id; });
    friends_pro::get_all_send_stamina_cs(ids);
}

NodeId drawGiftRow(const FriendRecord& record) {
    const NodeId row = drawRowContent(record, [record] { touch_cell(record); });
    const NodeId button = _creatUi_Button(row, button_pic::middle_bg, friends_pic::vipget,
                                          [id = record.id] { click_get(id); }, {.at = rowButtonAt});
    // Greys the button but keeps its handler; click_get answers with a message when no receipt is
    // left.
    if (friends_data->left_get_times <= 0)
        CQZSetSpriteGray(button, true);
    return row;
}

// A tap on the tab whose view is already shown redraws nothing. The request and search views are
// not the list view, so the first tab leads back from them.
void QZClickFriendTab(int tab) {
    switch (tab) {
    case friendsTab:
        if (screen().scene_type != FriendsView::list) {
            friends_func::create_friends_list_ui();
            create_send_stamina_tips();
        }
        break;
    case inviteTab:
        if (screen().scene_type == FriendsView::invite)
            break;
        // The code is empty until the first invite info has come. Once it is there the view opens
        // without a request, and inviteChanged keeps it current.
        if (friends_data->invite_code) {
            create_friends_invite_ui();
        } else {
            friends_pro::get_invite_code_cs([] {
                // The reply may come after the player has left, and then there is no box to draw
                // into.
                if (CQZSpriteExists(screen().scene))
                    create_friends_invite_ui();
            });
        }
        create_send_stamina_tips();
        break;
    case receiveTab:
        if (screen().scene_type != FriendsView::sendStamina) {
            // The badge goes first: the view about to open shows the very gifts it counts.
            QZRenderDeleteSpriteOnId(std::exchange(screen().send_stamina_tips, NodeId{}));
            friends_func::create_friends_send_stamina_ui();
        }
        break;
    default:
        break;
    }
}

// Requests and search are steps below the list, so they go back to it; from the other views the
// scene is deleted, which runs exit_scene, and the menu opens.
void click_return_tab() {
    const FriendsView view = screen().scene_type;
    if (view == FriendsView::receive || view == FriendsView::search) {
        friends_func::create_friends_list_ui();
        return;
    }
    QZRenderDeleteSpriteOnId(screen().scene);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

void exit_scene() {
    // Leaving counts as having seen the notice. The dot returns when a new request arrives or the
    // waiting ones are loaded again.
    QZResetNoticeState(QZgameFunctionType::openFrineds, RedDot::none);
    // The friend's pop-up stands on a layer of its own: it goes with the list whose friend it names.
    click_close_msgbox();
    // Read before the clear, which resets it with the rest; the last view is the one thing carried
    // on to the next visit.
    const FriendsView last = screen().scene_type;
    friendsScreen.clear();
    screen().scene_type = last;
}

// listChanged and inviteChanged redraw their view only if it is the one shown. The other four
// switch to their own view whatever is open, as they answer something the player did.
void listenToModel(NodeId root) {
    FriendSignals& signals = *friendSignals;
    signals.listChanged.subscribe(root, friends_func::reload_friends_list_ui);
    signals.requestsChanged.subscribe(root, friends_func::create_friends_receive_ui);
    signals.searched.subscribe(root, friends_func::create_friends_search_ui);
    signals.received.subscribe(root, friends_func::create_friends_send_stamina_ui);
    // The pop-up is closed before the redraw, since it names the friend who has just been removed.
    signals.removed.subscribe(root, [] {
        click_close_msgbox();
        friends_func::create_friends_list_ui();
    });
    signals.inviteChanged.subscribe(root, [] {
        if (isShown(FriendsView::invite))
            create_friends_invite_ui();
    });
}

} // namespace

GameState<FriendsScreen> friendsScreen;

namespace friends_func {

// First step of each view drawn here. Header, slider and tips bar are deleted and their ids
// blanked; the edit boxes are only forgotten. Frame, tabs and pop-up stay. The new view is
// recorded at once, so isShown already answers for it while it is being drawn.
void clear_view(FriendsView view) {
    FriendsScreen& s = screen();
    for (NodeId* node : {&s.headbar, &s.slider, &s.tips_bar})
        QZRenderDeleteSpriteOnId(std::exchange(*node, NodeId{}));
    s.editbox = {};
    s.invite_editbox = {};
    s.scene_type = view;
}

void create_friends_list_ui() {
    clear_view(FriendsView::list);
    markTab(friendsTab);
    create_list_headbar();
    // Sorts the model's own list, because the row builder below looks up each index there; sorting
    // a copy would leave the rows in the old order.
    sortFriendList(friends_data->friends_list);
    const auto& friends = friends_data->friends_list;
    drawList(
        friends.size(), [](size_t index) { return drawFriendRow(friends_data->friends_list[index]); }, headerHeight);
}

void reload_friends_list_ui() {
    if (isShown(FriendsView::list))
        create_friends_list_ui();
}

// Marks no tab, so the one marked before stays lit. Runs from the add button and again after each
// answered request, when the settled one has left the list.
void create_friends_receive_ui() {
    clear_view(FriendsView::receive);
    create_search_headbar();
    drawList(
        friends_data->receive_list.size(),
        [](size_t index) { return drawRequestRow(friends_data->receive_list[index]); }, headerHeight);
}

void create_friends_search_ui() {
    clear_view(FriendsView::search);
    create_search_headbar();
    drawList(
        friends_data->search_list.size(), [](size_t index) { return drawSearchRow(friends_data->search_list[index]); },
        headerHeight);
}

void create_friends_send_stamina_ui() {
    clear_view(FriendsView::sendStamina);
    markTab(receiveTab);
    const NodeId header = drawHeader();
    _uiCreateQZLabelTTF(header, formatText(NSLocalizedString("今天领取次数剩余%d次"), friends_data->left_get_times),
                        staminaLeftStyle, {.at = staminaLeftAt, .anchor = Anchor::left});
    const NodeId all =
        _creatUi_Button(header, button_pic::bg, button_pic::receive_all, click_get_all_stamina, {.at = receiveAllAt});
    // Grey if either the receipts or the gifts are used up, as the smaller of the two counts.
    if (get_max_get_stamina_times() <= 0)
        QZSetButtonGray(all, true);
    // Kept as a snapshot that both the rows and click_get_all_stamina read. Flags may change in
    // the meantime, and the ids sent must still be those of the rows on view.
    screen().send_stamina_list = get_send_stamina_list();
    drawList(
        screen().send_stamina_list.size(), [](size_t index) { return drawGiftRow(screen().send_stamina_list[index]); },
        headerHeight);
}

// Empty and own names are turned away here without a request; for others the result view opens
// when the reply arrives.
void search_friends() {
    const std::string name = CQZGetEditboxContent(screen().editbox);
    if (name.empty())
        QZMsgBoxCreateWithString("名字不能为空");
    else if (name == QZGetCharName())
        QZMsgBoxCreateWithString("不能加自己为好友");
    else
        friends_pro::search_friend_cs(name);
}

void add_friend(int charId) {
    // Compared with the limit of the present level before asking, so a full list costs no request.
    // The answer's box comes from the model.
    if (std::ssize(friends_data->friends_list) >= QZGetFriendsMaxNumber())
        QZMsgBoxCreateWithString("已达到最大好友上限");
    else
        friends_pro::add_friend_cs(charId);
}

} // namespace friends_func

void QZEnterFriends() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::friends);
    // Without a scene node nothing has been touched yet, and the earlier state stays as it is.
    if (!root)
        return;
    const FriendsView last = screen().scene_type;
    // Drops ids left from an earlier scene before the new ones are stored; the reference below is
    // taken after the reset.
    friendsScreen.clear();
    FriendsScreen& s = screen();
    s.scene_type = last;
    s.scene = root;
    // Set right after the root is stored, so deleting the scene at any later point runs the
    // clean-up.
    CQZsetNodeDestructor(root, exit_scene);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {button_pic::friends, button_pic::invite, button_pic::tab_receive},
                                          .onTab = QZClickFriendTab,
                                          .onBack = click_return_tab});
    s.box = frame.box;
    s.tabs = frame.tabs;
    listenToModel(root);
    // The tabs stand in an empty frame until the list is whole. The badge has to wait for it too,
    // because getlist_cs empties friends_list and the count of gifts would be 0 before.
    friends_pro::getlist_cs([] {
        if (!CQZSpriteExists(screen().scene))
            return;
        friends_func::create_friends_list_ui();
        create_send_stamina_tips();
    });
}
