/*
 * Draws the gift exchange: three tabs in one frame, a friend list that takes the place of the
 * third tab's list, and the pop-up boxes over them. The lists come from the shared state of
 * present.h, and rows and buttons carry a package id or a list position as their tag, which the
 * tap handlers turn into requests. Replies come back as signals tied to the scene root, which open
 * a box or draw a tab again. Since positions serve as tags, a list has to be redrawn after it
 * changes. When the root goes, its destructor closes the boxes and clears both states.
 */
#include "events/present_screen.h"

#include <algorithm>

#include "base/format.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/tables/activity.h"
#include "data/tables/resconf/present.h"
#include "events/present_rewards.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/menu/red_dots.h"
#include "social/social.h"
#include "ui/badges.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

constexpr std::string_view context = "互赠系统";

namespace present_pic {
// In the order of the tab numbers, which count from 1: tab 1 is the packages, tab 2 the received
// boxes, tab 3 the boxes to send.
constexpr const char* tabs[] = {"newRes/ui/present/tab_recharge.png", "newRes/ui/present/tab_received.png",
                                "newRes/ui/present/tab_send.png"};
constexpr std::string_view tipPanel = "newRes/ui/present/tip_panel.png";
constexpr std::string_view describe = "newRes/ui/present/describe.png";
constexpr std::string_view plate = "newRes/ui/present/plate.png";
constexpr std::string_view giveWord = "newRes/ui/present/word_give.png";
constexpr std::string_view allWord = "newRes/ui/present/word_all.png";
constexpr std::string_view okWord = "newRes/ui/present/word_ok.png";
constexpr std::string_view closeWord = "newRes/ui/present/word_close.png";
constexpr std::string_view buttonBg = "newRes/ui/midautumn/button.png";
constexpr std::string_view vip = friends_pic::vip;
} // namespace present_pic

namespace presentWord {
// These texts are the keys that word() looks up. Where one holds %d or %s, a translation needs the
// same placeholders in the same order, since formatText fills them by position.
constexpr const char* titleTip1 = "礼盒仅限赠送好友，快去寻找你的最佳拍档吧！\n每周日晚24点重置本周的充值记录";
constexpr const char* cashLimit = "进度：%d/%d";
constexpr const char* giftInclude2 = "内含%s、%s";
constexpr const char* giftInclude3 = "内含%s";
constexpr const char* getReward = "宝箱内含";
constexpr const char* sendReward = "礼盒内含";
constexpr const char* gifttiss = "领取成功，礼盒赠送给好友吧^^";
constexpr const char* canGetTip = "你有%d个未领取的礼盒\n请在周日24点前领取";
constexpr const char* come = "送礼人：%s";
constexpr const char* canSendGiftTip = "你有%d个礼盒可以赠送（仅限VIP好友）";
constexpr const char* lastTime = "过期时间：";
constexpr const char* selectFriend = "请选择要赠送的好友";
constexpr const char* noMatchFriend = "没有可赠送的好友";
constexpr const char* sendGift = "你的礼物已经寄给";
constexpr const char* giftGoods = "礼盒内包含";
} // namespace presentWord

constexpr double middleX = public_size::box.width / 2;
constexpr Point tipAt{middleX, 585};
constexpr Size tipSize{596, 96};
constexpr Point tipTextAt{298, 48};
// Further left than the centred tip, to leave room on the same panel for the button at x 500.
constexpr Point tipTextLeftAt{220, 48};
constexpr int tipStyle = 38; ///< dark, on the paper of the tip panel
constexpr int describeTitleStyle = 8;
constexpr int describeTextStyle = 12; ///< green, on the dark describe panel
constexpr Point allButtonAt{500, 48};
constexpr Point listAt{14, 12};
constexpr Size listSize{596, 519};
/// 150 a row; the range is 150 a row less 495.
constexpr RowLayout rowLayout{.left = 8, .topGap = 4, .pitch = 150, .bottomGap = 20};
/// Rows stand in the middle of the box, clear of the scroll bar.
constexpr int pageRows = 20;
constexpr const char* rowPicture = "newRes/ui/present/cell.png";
constexpr Point iconAt{70, 71};
// A row's three lines, from the top; a friend's row has two.
constexpr double nameY = 112;
constexpr double progressPlateWidth = 220; ///< "进度：" and a week's total over a threshold of four figures
constexpr double middleY = 72;
constexpr double bottomY = 32;
constexpr Point stampAt{480, 71};
constexpr double friendNameY = 100;
constexpr double friendLineY = 45;
/// Room for the plaque's ends on either side of the title that it carries.
constexpr double platePadding = 140;
// QZCreateMsgBox is given only a height, so this has to agree with the width that its box has; the
// items are centred by it.
constexpr double boxWidth = 470;
constexpr double boxGap = 25;
constexpr double boxBottom = 33;
constexpr int maskZ = 100; ///< above the frame and its list

// FriendList is no tab of its own: it stands in the third tab's place, and the back button returns
// from it to the boxes to send.
enum class ListArea { RechargeList, AcceptList, SendGiftList, FriendList };

// The nodes of the open screen and what its list area shows. One message box and its mask exist at
// a time; titleTipId, sliderId and Btn_onekey change with the tab, while the frame's nodes stay.
struct PresentUI {
    NodeId scene;
    NodeId box;
    NodeId tipsBoxId;
    NodeId titleTipId;
    NodeId sliderId;
    NodeId Btn_onekey;
    NodeId getMsgboxId;
    NodeId maskId;
    ListArea tabType = ListArea::RechargeList;
    std::vector<NodeId> tabs;
};

GameState<PresentUI> present_id;

// Fetch it anew rather than keep the reference, because present_id is cleared when the screen
// opens and when it ends.
PresentUI& ui() {
    return *present_id;
}

std::string word(const char* text) {
    return NSLocalizedString(text, context);
}

// Null for an unknown package. This table holds the limits and the drops; names, icons and
// qualities come from the one that packageLook reads.
const PresentRow* packageRow(int id) {
    return meskar_activity.present.find(id);
}

const PresentLook* packageLook(int id) {
    return meskar_resconf::present.find(id);
}

std::string QZPresentGetGiftPackageName(int id) {
    const PresentLook* look = packageLook(id);
    return look ? look->name : "";
}

std::string QZPresentGetGiftPackageboxName(int id) {
    const PresentLook* look = packageLook(id);
    return look ? look->boxName : "";
}

std::string QZPresentGetGiftPackageIcon(int id) {
    const PresentLook* look = packageLook(id);
    // The table's path lacks its "res" beginning, which is added here. An unknown package gives an
    // empty path.
    return look ? "res" + look->icon : "";
}

int QZPresentGetGiftPackageQuality(int id) {
    const PresentLook* look = packageLook(id);
    // An unknown package falls back to quality 1, the white frame.
    return look ? look->quality : 1;
}

std::string QZPresentGetHeadBoxImage(int quality) {
    static constexpr const char* frames[] = {public_pic::white_box,  public_pic::green_box,  public_pic::blue_box,
                                             public_pic::purple_box, public_pic::orange_box, public_pic::red_box};
    // Qualities 1 to 6 map to places 0 to 5, so 4 gives the purple frame; anything outside that
    // range takes the white one instead of reading past the array.
    return frames[quality >= 1 && quality <= 6 ? quality - 1 : 0];
}

// The member pointer picks the drop: dropidOneself is what the claimer's chest holds, dropidOthers
// what the gift box holds for the friend. An unknown package gives an empty text.
std::string dropOf(int id, int PresentRow::*drop) {
    const PresentRow* row = packageRow(id);
    return row ? QZPresentRewardDes(row->*drop) : "";
}

// The pop-up boxes.

void QZPrensentOnClose() {
    // Box and mask are separate nodes, so both must go: a mask left behind would stay over the
    // screen. This is also called when no box is open.
    QZRenderDeleteSpriteOnId(ui().getMsgboxId);
    QZRenderDeleteSpriteOnId(ui().maskId);
}

NodeId QZPresentCreateDescribeBox(const std::string& title, const std::string& text) {
    // Both labels are made without a parent, so that they can be measured before the panel's size
    // is settled.
    const NodeId titleLabel = _uiCreateQZLabelTTF({}, title, describeTitleStyle);
    const NodeId textLabel = _uiCreateQZLabelTTF({}, text, describeTextStyle);
    const double width = std::max(180.0, 20 + std::max(CQZSpriteWidth(titleLabel), CQZSpriteWidth(textLabel)));
    // The 25 is 10 below the text, 10 above the title and 5 between them. Labels 30 and 24 high
    // give 79: the text takes 10 to 34, the title 39 to 69.
    const double height = 25 + CQZSpriteHeight(titleLabel) + CQZSpriteHeight(textLabel);
    const NodeId panel = _uiCreateScale9SpriteP({}, present_pic::describe, {width, height});
    _uiPlace(panel, textLabel, {.at = {width / 2, 10}, .anchor = Anchor::bottom});
    _uiPlace(panel, titleLabel, {.at = {width / 2, height - 10}, .anchor = Anchor::top});
    return panel;
}

/// Stacks the items, the last one the box's button, over a mask.
void QZPresentCreateBetweenMsgBox(const std::vector<NodeId>& items, bool withPlate = true) {
    // One box at a time: the last one goes before its ids are overwritten. The new items have no
    // parent yet, so this does not touch them.
    QZPrensentOnClose();
    // Each item adds its height and a gap. Items 30, 40 and 60 high, from the top, give 73 + 130 +
    // 75 = 278; they stand at 193, 118 and 33, with 55 left above the first.
    double height = 73;
    for (const NodeId item : items)
        height += CQZSpriteHeight(item) + boxGap;
    // Over the screen only: the box stands on the layer above it.
    ui().maskId = CQZCreateSceneMask(ui().scene, maskZ);
    const NodeId box = ui().getMsgboxId = QZCreateMsgBox(height, {.at = screenCentre});
    CQZAddSpriteToMsgBoxLayer(box, 1);
    double y = boxBottom;
    // Runs from the last item up, because the stack grows from the bottom. The test comes before
    // the decrement, so the unsigned index stops at 0, and an empty list does nothing.
    for (size_t index = items.size(); index-- > 0;) {
        const NodeId item = items[index];
        // Only the top item is lifted, a little clear of the one below it.
        const double lift = index == 0 ? 10 : 0;
        _uiPlace(box, item, {.at = {boxWidth / 2, y + lift}, .anchor = Anchor::bottom, .z = 1});
        // The plate is made after the title but without its z of 1, so it stays behind it.
        if (index == 0 && withPlate)
            _uiCreateScale9SpriteP(box, present_pic::plate,
                                   {CQZSpriteWidth(item) + platePadding, CQZSpriteHeight(item) + 16},
                                   {.at = {boxWidth / 2, y + lift + CQZSpriteHeight(item) / 2}});
        y += CQZSpriteHeight(item) + boxGap;
    }
}

NodeId boxButton(std::string_view word, Callback onTap) {
    // Made without a parent, as the stacking code measures and places it later. The wrapper owns
    // the callback, which therefore outlives this call.
    return _creatUi_Button({}, present_pic::buttonBg, word, [onTap = std::move(onTap)] { onTap(); });
}

// The tip panel and the list.

void writeTip(const std::string& text, Point at = tipTextAt) {
    // Takes the last tip away first, or the two texts would lie over each other on the panel.
    QZRenderDeleteSpriteOnId(ui().titleTipId);
    ui().titleTipId = _uiCreateQZLabelTTF(ui().tipsBoxId, text, tipStyle, {.at = at});
}

void QZPresentDeleteSliderList() {
    QZRenderDeleteSpriteOnId(ui().sliderId);
}

/// The tab's paged list in place of the last one: 20 rows a page unless told otherwise, 150 points apart.
void QZPresentCreateSlider(size_t rows, RowBuilder build, int pageSize = pageRows) {
    // The old list goes before its id is overwritten. The page size is held at 1 or more, since
    // the first tab passes its row count, which may be 0.
    QZPresentDeleteSliderList();
    ui().sliderId =
        _uiCreatePagedList(ui().box, rows, std::move(build),
                           {.at = listAt, .size = listSize, .rows = rowLayout, .pageSize = std::max(pageSize, 1)});
}

/// The icon in the frame of its quality; an icon that is a button carries the package id as its tag.
void drawPackageIcon(NodeId row, int giftId, NodeHandler onTap = {}) {
    // Without a handler the icon is a plain picture, so only the packages of the first tab react
    // to a tap on it.
    const NodeId icon =
        _uiCreatePictureOrButton(row, QZPresentGetGiftPackageIcon(giftId), std::move(onTap), {.at = iconAt});
    CQZSpriteSetTag(icon, giftId);
    // Drawn after the icon and at the same point, so that the frame surrounds it.
    _uiCreatePicture(row, QZPresentGetHeadBoxImage(QZPresentGetGiftPackageQuality(giftId)), {.at = iconAt});
}

/// A row that is a button, tagged.
NodeId taggedRow(NodeHandler onTap, int tag) {
    const NodeId row = _uiCreateRow(std::move(onTap), rowPicture);
    CQZSpriteSetTag(row, tag);
    return row;
}

// Tab 1.

void QZPresentCreateLookUI(int giftId) {
    // The first item becomes the title on its plate and the last the button at the bottom; the two
    // panels between show the chest and then the gift box.
    QZPresentCreateBetweenMsgBox(
        {_uiCreateQZLabelTTF({}, QZPresentGetGiftPackageName(giftId), 3),
         QZPresentCreateDescribeBox(word(presentWord::getReward), dropOf(giftId, &PresentRow::dropidOneself)),
         QZPresentCreateDescribeBox(word(presentWord::sendReward), dropOf(giftId, &PresentRow::dropidOthers)),
         boxButton(present_pic::closeWord, [] { QZPrensentOnClose(); })});
}

/// A package's icon, tagged with its id: what its chest and its gift box hold.
void QZPresentLookRewardBtn(NodeId icon) {
    QZPresentCreateLookUI(CQZSpriteGetTag(icon));
}

/// A package's row, tagged with its id: asks for it whatever its state, and the server refuses what may not be
/// claimed.
void QZPresentGetRewardBtn(NodeId row) {
    QZPresentRechargeReceiveC2S(CQZSpriteGetTag(row));
}

const char* stampOf(int state) {
    if (state == PackageState::claimed)
        return public_pic::already_received;
    // Any state other than claimed or claimable shows as under way.
    return state == PackageState::claimable ? public_pic::can_receive : public_pic::underway;
}

NodeId QZPresentCreateRechargeListItem(const PresentPackage& package) {
    const int id = package.id;
    const NodeId row = taggedRow(QZPresentGetRewardBtn, id);
    drawPackageIcon(row, id, QZPresentLookRewardBtn);
    // Every row sets the same week's total against its own limit, such as 120/300. Style 13 marks
    // the rows that can be claimed.
    QZDrawScollCellName(
        row, formatText(word(presentWord::cashLimit), present->last_cash, package.cash_limit),
        {.at = {135, nameY}, .width = progressPlateWidth, .style = package.state == PackageState::claimable ? 13 : 3});
    _uiCreateQZLabelTTF(row, QZPresentGetGiftPackageName(id), 52, {.at = {140, middleY}, .anchor = Anchor::left});
    // The first placeholder takes the contents of the chest, the second just the name of the gift
    // box.
    _uiCreateQZLabelTTF(row,
                        formatText(word(presentWord::giftInclude2), dropOf(id, &PresentRow::dropidOneself),
                                   QZPresentGetGiftPackageboxName(id)),
                        41, {.at = {140, bottomY}, .anchor = Anchor::left});
    _uiCreatePicture(row, stampOf(package.state), {.at = stampAt});
    return row;
}

void QZPresentCreateRechargeList() {
    writeTip(word(presentWord::titleTip1));
    const size_t rows = present->recharge_gifts.size();
    // The page is as long as the list, so all packages stand on one page. The builder looks its
    // package up by index when a row is built, and so reads the list as it is then.
    QZPresentCreateSlider(
        rows, [](size_t index) { return QZPresentCreateRechargeListItem(present->recharge_gifts[index]); },
        static_cast<int>(rows));
}

// Tab 2.

/// A received box's row, tagged with its place in the list: claims that box, leaving touch free.
void QZPresentGetFriendRewardBtn(NodeId row) {
    const auto index = static_cast<size_t>(CQZSpriteGetTag(row));
    // The position is checked because the list may have become shorter since the row was drawn; a
    // negative tag turns into a huge number in the cast and fails as well.
    if (index < present->receiving_gifts.size())
        QZPresentReceiveFriendC2S(present->receiving_gifts[index]);
}

NodeId QZPresentCreateGiftListItem(size_t index) {
    const ReceivedBox& box = present->receiving_gifts[index];
    // The tag is a position and not an id, since several friends may send boxes of the same
    // package.
    const NodeId row = taggedRow(QZPresentGetFriendRewardBtn, static_cast<int>(index));
    drawPackageIcon(row, box.giftId);
    QZDrawScollCellName(row, QZPresentGetGiftPackageboxName(box.giftId), {.at = {135, nameY}, .style = 3});
    _uiCreateQZLabelTTF(row, formatText(word(presentWord::giftInclude3), dropOf(box.giftId, &PresentRow::dropidOthers)),
                        52, {.at = {140, middleY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, formatText(word(presentWord::come), box.name), 41,
                        {.at = {140, bottomY}, .anchor = Anchor::left});
    _uiCreatePicture(row, public_pic::can_receive, {.at = stampAt});
    return row;
}

void QZPresentCreateGiftList() {
    const int count = QZPresentGetGiftsNum(present->receiving_gifts);
    writeTip(formatText(word(presentWord::canGetTip), count), tipTextLeftAt);
    // The button hangs on the tip panel, which outlives the lists, so it is made only when it is
    // missing. Switching tabs removes it.
    if (!CQZSpriteExists(ui().Btn_onekey))
        ui().Btn_onekey = _creatUi_Button(ui().tipsBoxId, present_pic::buttonBg, present_pic::allWord,
                                          [] { QZPresentReceiveFriendAllC2S(); }, {.at = allButtonAt});
    // QZPresentSwichTab has already removed the old list, so returning here leaves the area empty
    // under a tip that counts 0.
    if (count == 0)
        return;
    QZPresentCreateSlider(present->receiving_gifts.size(), QZPresentCreateGiftListItem);
}

// Tab 3.

void QZPresentDeleteOverdueSendGiftItem();

/// The friends as the friend list last loaded them.
std::vector<PresentFriend> friendsOfList() {
    // Copies only the fields that the friend rows and the request use, so the lists kept here do
    // not depend on the friend list's records.
    std::vector<PresentFriend> friends;
    for (const FriendRecord& record : QZGetFriendsList())
        friends.push_back({.id = record.id,
                           .name = record.name,
                           .viplv = record.viplv,
                           .isonline = record.isonline,
                           .logintime = record.logintime,
                           .cardsid = record.cardsid,
                           .cardlv = record.cardlv});
    return friends;
}

/// A box's give button, tagged with the box's place in the list: chooses the box, and offers the VIP friends for it.
void QZPresentSendGiftToFriendBtn(NodeId button) {
    const auto index = static_cast<size_t>(CQZSpriteGetTag(button));
    if (index >= present->handsel_gifts.size())
        return;
    // Copies the box rather than its position, so the choice holds even if the list is sorted
    // again before a friend is picked.
    present->handsel = present->handsel_gifts[index];
    QZPresentCreateFriendList(friendsOfList());
}

NodeId QZPresentCreateHandselListItem(size_t index) {
    const HandselBox& box = present->handsel_gifts[index];
    // The row itself takes no tap; only its give button does, and that one carries the position.
    const NodeId row = _uiCreateRow({}, rowPicture);
    _creatUi_Button(row, present_pic::buttonBg, present_pic::giveWord, QZPresentSendGiftToFriendBtn,
                    {.at = stampAt, .tag = static_cast<int>(index)});
    drawPackageIcon(row, box.giftId);
    QZDrawScollCellName(row, QZPresentGetGiftPackageboxName(box.giftId), {.at = {135, nameY}, .style = 3});
    _uiCreateQZLabelTTF(row, formatText(word(presentWord::giftInclude3), dropOf(box.giftId, &PresentRow::dropidOthers)),
                        52, {.at = {140, middleY}, .anchor = Anchor::left});
    const NodeId caption =
        _uiCreateQZLabelTTF(row, word(presentWord::lastTime), 41, {.at = {140, bottomY}, .anchor = Anchor::left});
    // The time left is the expiry less the server's clock: an expiry of 1000 at time 940 leaves
    // 60. When it runs out, the handler removes every box that is due, not just this one.
    _uiCreateTimerLabelTTF(row, int64_t{box.delDate} - CQZUtilGetServerTime(), 41,
                           {.at = {140 + CQZSpriteWidth(caption), bottomY},
                            .anchor = Anchor::left,
                            .format = TimerFormat::DaysAndClock,
                            .onTime = [] { QZPresentDeleteOverdueSendGiftItem(); }});
    return row;
}

void QZPresentCreateSendGiftlList() {
    const std::vector<HandselBox>& boxes = present->handsel_gifts;
    writeTip(formatText(word(presentWord::canSendGiftTip), QZPresentGetGiftsNum(boxes)));
    // Removed here as well as on a tab switch, because the expiry handler calls this directly;
    // otherwise the last box to expire would stay on show after the early return.
    QZPresentDeleteSliderList();
    if (boxes.empty())
        return;
    QZPresentCreateSlider(boxes.size(), QZPresentCreateHandselListItem);
}

void QZPresentDeleteOverdueSendGiftItem() {
    const int64_t now = CQZUtilGetServerTime();
    // A box whose expiry equals the present moment is gone too, in step with a timer that ends at
    // 0.
    std::erase_if(present->handsel_gifts, [now](const HandselBox& box) { return box.delDate <= now; });
    // The data is cleaned whatever is on show, but the redraw happens only over its own list, so
    // an expiry does not push aside another tab or the choice of a friend.
    if (ui().tabType == ListArea::SendGiftList)
        QZPresentCreateSendGiftlList();
}

/// A friend's row, tagged with the friend's place among those offered: sends the chosen box to that friend.
void QZPresentSendToFriendBtn(NodeId row) {
    const auto index = static_cast<size_t>(CQZSpriteGetTag(row));
    // Needs both a chosen box and a valid position, because the request is built from the two
    // together.
    if (present->handsel && index < present->vip_friends.size())
        QZPresentSendFriendC2S(present->vip_friends[index], *present->handsel);
}

NodeId QZPresentCreateFriendItem(size_t index) {
    const PresentFriend& pal = present->vip_friends[index];
    // The position counts within vip_friends, the filtered list, and not within the full friend
    // list.
    const NodeId row = taggedRow(QZPresentSendToFriendBtn, static_cast<int>(index));
    QZDrawCardHead(row, pal.cardsid, false, {.at = iconAt, .level = pal.cardlv});
    QZDrawScollCellName(row, pal.name, {.at = {135, friendNameY}, .style = 3});
    if (pal.viplv > 0)
        _uiCreatePicture(row, present_pic::vip, {.at = {330, friendNameY}});
    const char* status = pal.isonline == 1 ? "登陆：%s" : "离线：%s";
    // This text is looked up in the friend list's context, not in this screen's own, so word()
    // does not serve here.
    _uiCreateQZLabelTTF(row, formatText(NSLocalizedString(status, "好友"), pal.logintime), 41,
                        {.at = {140, friendLineY}, .anchor = Anchor::left});
    QZCreateStarNumber(row, QZGetCardDataStar(pal.cardsid), {.at = {440, friendLineY}});
    return row;
}

// The frame.

void QZPresentSwichTab(int tab) {
    // The list and the claim-all button go before any tab is drawn: the second tab draws no list
    // when it has no boxes, and the other two have no such button. Each branch then sets tabType
    // before drawing, so that it names the list on show.
    QZPresentDeleteSliderList();
    QZRenderDeleteSpriteOnId(ui().Btn_onekey);
    if (tab == 2) {
        ui().tabType = ListArea::AcceptList;
        QZPresentCreateGiftList();
    } else if (tab == 3) {
        ui().tabType = ListArea::SendGiftList;
        QZPresentCreateSendGiftlList();
    } else {
        ui().tabType = ListArea::RechargeList;
        QZPresentCreateRechargeList();
    }
    QZSetActiveTab(ui().tabs, tab);
    // Done last, once the content is there; the other two tabs become touchable again.
    QZSetActiveTabEnableTouch(ui().tabs, tab);
}

// The three tab buttons.

void QZPresentRechargeBtn() {
    QZPresentSwichTab(1);
}

void QZPresentAcceptBtn() {
    QZPresentSwichTab(2);
}

void QZPresentSendGiftBtn() {
    QZPresentSwichTab(3);
}

// A number other than 2 or 3 leads to the packages, as it does in QZPresentSwichTab.
void QZPresentTabBtn(int tab) {
    if (tab == 2)
        QZPresentAcceptBtn();
    else if (tab == 3)
        QZPresentSendGiftBtn();
    else
        QZPresentRechargeBtn();
}

void QZPresentRetrunBack() {
    // From the friends it is one step back to the boxes to send; from a tab it leaves for the
    // menu.
    if (ui().tabType == ListArea::FriendList)
        QZPresentSwichTab(3);
    else
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

/// The screen's end: its boxes, which stand on the message-box layer and close only through the ids kept here, go
/// with it, and the next opening asks for everything again.
void QZPresentDestructor() {
    // Has to come before the clear, which forgets the ids that it closes by.
    QZPrensentOnClose();
    present_id.clear();
    forgetPresents();
}

/// The claim box's OK: the packages again, in their new order.
void QZPresentCloseSendGiftUI() {
    QZPrensentOnClose();
    QZPresentRedrawTab(1);
}

} // namespace

void QZPresentOpenScreen() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::present);
    if (!root) {
        // The opening queries left touch locked and their replies do not unlock it, so a refused
        // root has to do so here, or the game would take no more taps.
        CQZSetLayerTouchEnabled(true);
        return;
    }
    // Only now that the root is granted: a refused one leaves the open screen as it was.
    present_id.clear();
    ui().scene = root;
    // From here on the state is cleared along with the root.
    CQZsetNodeDestructor(root, QZPresentDestructor);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {present_pic::tabs[0], present_pic::tabs[1], present_pic::tabs[2]},
                                          .onTab = QZPresentTabBtn,
                                          .onBack = [] { QZPresentRetrunBack(); }});
    ui().box = frame.box;
    // The tab buttons are kept because every switch marks one of them and changes which can be
    // touched.
    ui().tabs = frame.tabs;
    ui().tipsBoxId = _uiCreateScale9SpriteP(ui().box, present_pic::tipPanel, tipSize, {.at = tipAt});
    CQZSetLayerTouchEnabled(true);
    PresentSignals& signals = *presentSignals;
    // Tied to the root like the others below, so the signals reach this screen only while it
    // lives. They come after the frame, on which their handlers draw.
    signals.packageClaimed.subscribe(root, QZPresentCreateGetUI);
    signals.receivedChanged.subscribe(root, [] { QZPresentRedrawTab(2); });
    signals.allReceived.subscribe(root, [] {
        QZPresentShowText("您已成功领取所有礼盒");
        QZPresentRedrawTab(2);
    });
    signals.giftSent.subscribe(root, QZPresentCreateSendSucceeUI);
    const NoticeValues counters = QZGetNoticeValue(QZgameFunctionType::openPresent);
    // Opens on the received boxes only when the first counter is 0 and the second is not: 0 and 3
    // give tab 2, while 2 and 3 give tab 1.
    QZPresentSwichTab(counters.value == 0 && counters.value1 > 0 ? 2 : 1);
    // Reset only after the counters have been read, since the choice of tab depends on them.
    QZResetNoticeState(QZgameFunctionType::openPresent, 0);
}

void QZPresentRedrawTab(int tab) {
    // Without a box there is no frame to draw on, so the call does nothing.
    if (CQZSpriteExists(ui().box))
        QZPresentSwichTab(tab);
}

// Runs when the claim's reply has already rebuilt the packages. The tab behind keeps its old rows
// until OK is tapped, which draws them again.
void QZPresentCreateGetUI(int giftId) {
    QZPresentCreateBetweenMsgBox(
        {_uiCreateQZLabelTTF({}, QZPresentGetGiftPackageName(giftId), 3),
         _uiCreateQZLabelTTF({}, word(presentWord::gifttiss), 13),
         QZPresentCreateDescribeBox(word(presentWord::getReward), dropOf(giftId, &PresentRow::dropidOneself)),
         QZPresentCreateDescribeBox(word(presentWord::sendReward), dropOf(giftId, &PresentRow::dropidOthers)),
         boxButton(present_pic::okWord, QZPresentCloseSendGiftUI)});
}

namespace {

/// Closes the success box and lists the boxes that are left.
void QZPresentCloseSendSucceeBtn() {
    // The reply has already taken the sent box out of the list, so the third tab, which also
    // replaces the friends, shows what is left.
    QZPrensentOnClose();
    QZPresentRedrawTab(3);
}

} // namespace

void QZPresentCreateSendSucceeUI(int giftId) {
    // The reply does not name the friend, so the name comes from the note made when the gift was
    // sent; without one it stays empty.
    const std::string name = present->chosenFriend ? present->chosenFriend->name : "";
    const NodeId head = _uiCreateNode({});
    const NodeId sent = _uiCreateQZLabelTTF(head, word(presentWord::sendGift), 9, {.anchor = Anchor::bottom});
    const NodeId who = _uiCreateQZLabelTTF(head, name, 7, {.anchor = Anchor::top});
    // The node gets its size from its two labels, because the stacking code goes by that size to
    // set the box's height and the place of the node.
    CQZSpriteSetContentSize(
        head, {std::max(CQZSpriteWidth(sent), CQZSpriteWidth(who)), CQZSpriteHeight(sent) + CQZSpriteHeight(who)});
    // Both labels share one point, the line between them. With heights 30 and 24 the line lies at
    // 24: the name hangs from it down to 0, and the sentence stands on it up to 54.
    CQZSetSpritePosition(sent, {CQZSpriteWidth(head) / 2, CQZSpriteHeight(who)});
    CQZSetSpritePosition(who, {CQZSpriteWidth(head) / 2, CQZSpriteHeight(who)});
    QZPresentCreateBetweenMsgBox(
        {head, QZPresentCreateDescribeBox(word(presentWord::giftGoods), dropOf(giftId, &PresentRow::dropidOthers)),
         boxButton(present_pic::closeWord, QZPresentCloseSendSucceeBtn)},
        false);
}

void QZPresentShowText(std::string_view text) {
    QZMsgBoxCreateWithString(NSLocalizedString(text, context));
}

void QZPresentCreateFriendList(const std::vector<PresentFriend>& friends) {
    // Stored before the check, because the row builder and the tap handler look friends up here by
    // position.
    present->vip_friends = QZPresentGetVipFriendList(friends);
    // With nobody to offer, only a message appears; the boxes to send stay on show, and tabType
    // still names them.
    if (present->vip_friends.empty()) {
        QZPresentShowText(presentWord::noMatchFriend);
        return;
    }
    // Set so that the back button leads to the boxes and an expiring box does not replace this
    // list.
    ui().tabType = ListArea::FriendList;
    writeTip(word(presentWord::selectFriend));
    QZPresentCreateSlider(present->vip_friends.size(), QZPresentCreateFriendItem);
}
