/*
 * Draws the screens of the chip collection and carries a claim from the form to the server. The
 * list leads to an activity's prize, and the prize leads to its chips or to the claim form. The
 * last three remember their activity in the shared screens state, so back buttons, the help page
 * and the success box can draw them again without an id. The list is filled only when its reply
 * arrives through the listArrived signal. An accepted claim marks the activity claimed, refreshes
 * the badges and, if the form is still open, shows a box that leads back to the prize.
 */
#include <algorithm>

#include "activities/chip_collection.h"
#include "base/format.h"
#include "core/channel.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/share.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "protocol/messages/chip_collection.h"
#include "shop/shop.h"
#include "ui/badges.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"

// The screens of the chip collection: the list of its activities, the chips of one, its prize, the claim form and the
// help tab that each of them carries.

namespace {

constexpr std::string_view listLabel = "res/nui/collection/buttonLabelList.png";
constexpr std::string_view itemsLabel = "res/nui/collection/buttonLabelItems.png";
constexpr std::string_view reviewLabel = "res/nui/collection/buttonLabelReview.png";
constexpr std::string_view checkRewardLabel = "res/nui/collection/buttonLabelCheckReward.png";
constexpr std::string_view helpLabel = "res/nui/collection/buttonLabelHelp.png";
constexpr std::string_view buttonBack = "newRes/nb/button_pblue_0.png";
constexpr std::string_view claimButton = "newRes/nb/button_pyellow_1.png";

// On either of these two channels claimNeedsShare is false, so the form's claim button starts out
// unlocked there.
constexpr int sharePlainChannel = 102;
constexpr int shareRefusingChannel = 150;
constexpr int shareKind = 5;
constexpr int rowTextStyle = 11;
constexpr int figureStyle = 24;

constexpr Size listSize{588, 612};
constexpr double rowPitch = 166;
constexpr Point tagAt{14, 138};
constexpr Point leftCountAt{20, 22};
constexpr Point flagFromRight{78, 76};
constexpr Point badgeFromTopRight{24, 20};
constexpr double chipPitch = 110;
constexpr Point chipHeadAt{70, 52};
constexpr Point chipNameAt{140, 72};
constexpr Point chipCountAt{140, 30};
constexpr Point chipFlagFromRight{80, 52};
constexpr double prizeFrame = 26;
constexpr Point prizeAt{312, 390};
constexpr Point infoAt{312, 150};
constexpr Point infoNeedAt{177, 24};
constexpr Point infoHeldAt{318, 24};
constexpr Point claimAt{180, 60};
constexpr Point viewAt{444, 60};
constexpr Size formPanel{500, 350};
constexpr Point formPanelAt{312, 390};
constexpr Point lineOneAt{312, 190};
constexpr Point lineTwoAt{312, 150};
constexpr Point formLabelAt{118, 290};
constexpr Point formBoxAt{310, 290};
constexpr double formRowPitch = 90;
constexpr Size editSize{240, 40};
constexpr int editLimit = 20;

// Holds just one way back: each collection screen overwrites it when drawn, so the help page
// returns to the one drawn last.
struct HelpWay {
    std::function<void()> back;
    std::string label;
};

// The chips, prize and form screens each keep their own activity, so opening one doesn't change
// what the others draw again. The formBoxes stand in drawing order, which sendClaim relies on to
// tell name, phone and QQ apart.
struct CollectionScreens {
    NodeId listRoot;
    NodeId listBox;
    std::optional<int> shownActivity;
    std::optional<int> prizeActivity;
    std::optional<int> formActivity;
    NodeId formRoot;
    NodeId formClaim;
    std::vector<NodeId> formBoxes;
    HelpWay help;
};

GameState<CollectionScreens> screens;
/// The activities whose claim a share has unlocked; a login does not forget them.
GameState<std::map<int, bool>> savedIsShared;

/// The help page's first tab draws again the collection screen that the player came from.
void QZCollectionHelpButtonHandler(int /*tab*/) {
    // A copy: drawing the screen again stores a new way back over the one that runs.
    const std::function<void()> back = screens->help.back;
    // Calling an empty std::function throws, hence the test.
    if (back)
        back();
}

void QZCollectionHelpCreate() {
    // Taken as a copy, so the label and handler passed on don't depend on an entry that the next
    // drawn screen replaces.
    const HelpWay way = screens->help;
    QZEnterStrategy({.htmlPath = "collectionHelp.html",
                     .tabPath = std::string(helpLabel),
                     .mainTabRes = {way.label},
                     .returnHandler = way.back,
                     .tabHandler = QZCollectionHelpButtonHandler});
}

/// Adds the help tab after a collection screen's tabs; the screen's tab label and the call that draws it again are
/// the help page's way back.
NodeId QZCollectionHelpTabCreate(const Frame& frame, std::string_view mainTabRes, std::function<void()> CBFun) {
    screens->help = {.back = std::move(CBFun), .label = std::string(mainTabRes)};
    // The frame is const, so the help tab is added to a copy of its tabs. Its number is one past
    // them: after a screen's single tab it becomes tab 2, while tab 1 stays the active one.
    std::vector<NodeId> tabs = frame.tabs;
    const NodeId tab =
        _uiCreateTab(frame.box, static_cast<int>(tabs.size()) + 1, helpLabel, [](NodeId) { QZCollectionHelpCreate(); });
    tabs.push_back(tab);
    QZSetActiveTab(tabs, 1);
    return tab;
}

/// The frame of a collection screen: its own tab, the help tab and the back button.
NodeId drawFrame(NodeId root, std::string_view label, std::function<void()> redraw, Callback back) {
    // Returns the box in which the caller draws its content. The redraw call is kept for the help
    // page, while the back call belongs to the frame's own button.
    const Frame frame = QZGuildPublicFunc::drawBox(root, {.tabs = {std::string(label)}, .onBack = std::move(back)});
    QZCollectionHelpTabCreate(frame, label, std::move(redraw));
    return frame.box;
}

/// A row of the activity list opens the prize of its activity.
void QZCollectionListActHandler(size_t index) {
    // A row's button keeps an index, not an id, and the rows may have been cleared or replaced
    // since it was drawn, so the index is checked against the rows as they are now.
    const auto& rows = collection_data->collectionActData;
    if (index < rows.size())
        QZCollectionRewardCreate(rows[index].actId);
}

/// The list's end: the main menu's badge follows the statuses as they now stand.
void QZCollectionListDestructor() {
    screens->listRoot = {};
    activity_func::reset_activity_notice_tips();
}

NodeId drawListRow(const CollectionActivity& activity, size_t index) {
    // The row is made without a parent; drawCollectionList places it later, when it stacks all the
    // rows. An activity whose sheet gives no background gets the plain cell.
    const auto background = QZCollectionGetTitleBg(activity.actId);
    const NodeId row = _creatUi_Button({}, background.value_or("newRes/np/cell_0.png"),
                                       [index] { QZCollectionListActHandler(index); });
    if (const auto title = QZCollectionGetTitle(activity.actId))
        _uiCreatePicture(row, *title, {.at = tagAt, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTF(row, collectionText(1) + std::to_string(activity.leftCount), rowTextStyle,
                        {.at = leftCountAt, .anchor = Anchor::left});
    const auto& statuses = collection_data->gCollectionStatus;
    const auto status = statuses.find(activity.actId);
    std::string_view flag = "res/nui/collection/flagCollecting.png";
    // The claimed flag from the list reply comes first; only an unclaimed activity is looked up in
    // the local statuses. Without a record there, it counts as still collecting.
    if (activity.isChecked)
        flag = "res/nui/frag_getOver.png";
    else if (status != statuses.end() && status->second.isCheckAble == true)
        flag = "res/nui/collection/flagCheckable.png";
    // The y of flagFromRight is taken off and added back, so only its x moves the flag: 78 to the
    // left of the row's right anchor.
    _uiCreatePicture(row, flag, {.at = pointOf(row, Anchor::right) - flagFromRight + Point{0, flagFromRight.y}});
    const Point corner = pointOf(row, Anchor::topRight) - badgeFromTopRight;
    // A waiting prize shows the reward badge and new chip kinds the new badge; a status of 0 shows
    // none.
    if (const int state = QZCollectionGetActStatus(activity.actId); state == -1)
        QZCreateNoticeTips(row, NoticeFlag::Reward, {.at = corner});
    else if (state > 0)
        QZCreateNoticeTips(row, NoticeFlag::New, {.at = corner});
    return row;
}

NodeId drawChipRow(int chipId) {
    const NodeId row = _uiCreatePicture({}, "newRes/np/cell_0.png", {.gray = true});
    const NodeId head = QZCreateCardHead(row, chipId, {.at = chipHeadAt});
    CQZSpriteTouchable(head, false);
    // Only the size of text style 4 is used; the colour is set to white.
    const LabelStyle plain(4);
    QZDrawScollCellName(row, QZGetResConfArticleName(chipId),
                        {.at = chipNameAt, .style = LabelStyle(plain.size, 0xFFFFFF)});
    // Tests with contains first, as operator[] alone would store a zero entry for each chip that
    // the player lacks.
    const int held =
        collection_data->collectionItemData.contains(chipId) ? collection_data->collectionItemData[chipId] : 0;
    _uiCreateQZLabelTTF(row, collectionText(14) + std::to_string(held), 3, {.at = chipCountAt, .anchor = Anchor::left});
    _uiCreatePicture(row, held > 0 ? "res/nui/collection/flagCollected.png" : "res/nui/collection/flagNotCollected.png",
                     {.at = pointOf(row, Anchor::right) - Point{chipFlagFromRight.x, 0}});
    return row;
}

/// The success box leads back to the prize, whose claim button now looks grey.
void QZCollectionCheckInMsgBoxHandler(NodeId /*box*/, BoxResult /*result*/) {
    // Passes no id, so the prize screen draws the activity that it showed last.
    QZCollectionRewardCreate();
}

/// The channels that refuse sharing claim without a share.
bool claimNeedsShare(int actId) {
    const int channel = channelId();
    // A share is needed only when all of this holds: the channel is neither of the two exceptions,
    // CQZJudgePlatform is true, and no share is on record for the activity. The contains test
    // comes before at, which throws for a missing key.
    return channel != sharePlainChannel && channel != shareRefusingChannel && CQZJudgePlatform() &&
           !(savedIsShared->contains(actId) && savedIsShared->at(actId));
}

void shareClaim(int actId) {
    // Without a row for this kind in the share sheet, nothing is opened. The sheet's text is
    // filled with the player's name, the game's name and the prize's name, in that order.
    const ShareRow* row = meskar_share.share.find(shareKind);
    if (!row)
        return;
    openExecutiveShare(
        shareKind, shareKind,
        formatText(row->shareContent, QZGetCharName(), platform_info->gameName, QZCollectionGetRewardName(actId)));
}

/// An accepted claim: the activity is claimed here too, the badges follow, and an open form says so.
void QZCollectionCheckInOnSendInfo(int actId) {
    // The marking comes first because the badges are worked out from the statuses; refreshed
    // earlier, they would still count this prize as waiting.
    markCollectionClaimed(actId);
    activity_func::reset_activity_notice_tips();
    showCollectionClaimAccepted();
}

// Reads the boxes by position: 0 is the name, 1 the phone number and 2 the QQ number, the order in
// which the form draws them. The reply handler captures the activity id, so the right activity is
// marked even if another form has been opened by the time the server answers.
void sendClaim(int actId) {
    std::vector<std::string> typed;
    for (const NodeId box : screens->formBoxes)
        typed.push_back(CQZGetEditboxContent(box));
    // One empty field is enough to stop the claim before anything is sent. Nothing else about the
    // texts is tested here.
    if (std::ranges::any_of(typed, &std::string::empty)) {
        QZMsgBoxCreateWithString(collectionText(13));
        return;
    }
    // Marked claimed once the server has accepted, even when the form has closed meanwhile; a refusal shows its text.
    requestWithoutLock<CollectionRedeemReply>(
        CollectionRedeemRequest{.actId = actId, .name = typed[0], .phoneNum = typed[1], .qqNum = typed[2]},
        [actId](const CollectionRedeemReply&) { QZCollectionCheckInOnSendInfo(actId); });
}

void tapPrizeClaim(int actId) {
    // The claimed test must come first: markCollectionClaimed also sets isCheckAble to false, so
    // with the tests swapped a player who has claimed would be told that chips are missing.
    const auto& statuses = collection_data->gCollectionStatus;
    const auto status = statuses.find(actId);
    // An absent flag passes neither test, so an activity without a record goes on to the form.
    if (status != statuses.end() && status->second.isChecked == true)
        QZMsgBoxCreateWithString(collectionText(2));
    else if (status != statuses.end() && status->second.isCheckAble == false)
        QZMsgBoxCreateWithString(collectionText(3));
    else
        QZCollectionCheckInCreate(actId);
}

void drawFormRow(NodeId box, int row, std::string_view label, EditInputMode mode, int placeholder) {
    // Each row lies 90 below the one before: labels and boxes stand at y 290, 200 and 110 for rows
    // 0, 1 and 2 of the 350 high panel.
    const Point offset{0, -formRowPitch * row};
    _uiCreatePicture(box, label, {.at = formLabelAt + offset});
    _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png", editSize, {.at = formBoxAt + offset});
    const NodeId edit = CQZCreateEditBox({.size = editSize, .fontSize = 24, .maxLength = editLimit});
    CQZSetEditboxinputMode(edit, mode);
    CQZEditBoxSetPlaceHolder(edit, collectionText(placeholder));
    _uiPlace(box, edit, {.at = formBoxAt + offset});
    // Stored in call order, so the form must draw its rows in the order that sendClaim reads.
    screens->formBoxes.push_back(edit);
}

} // namespace

void QZCollectionListCreate() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::collectionList);
    if (!root)
        return;
    // Drops the rows of an earlier visit, so that nothing old can be drawn before the new reply.
    collection_data->collectionActData.clear();
    screens->listRoot = root;
    CQZsetNodeDestructor(root, QZCollectionListDestructor);
    screens->listBox = drawFrame(root, listLabel, QZCollectionListCreate,
                                 [] { QZgameOpenOneFunction(QZgameFunctionType::openActivity); });
    // Subscribed before the request goes out, because a list reply that finds no listener is
    // dropped.
    collection_data->listArrived.subscribe(screens->listBox, drawCollectionList);
    // raw send: the collection's requests leave touch free
    QZNetSendProt(CollectionsRequest{});
}

void drawCollectionList() {
    // The reply may come after the screen has gone, and it may hold no activities; in both cases
    // nothing is drawn.
    if (!CQZSpriteExists(screens->listBox) || collection_data->collectionActData.empty())
        return;
    const NodeId list = _uiCreateUiSlide(screens->listBox, listSize, {.at = {18, 14}});
    std::vector<NodeId> rows;
    const auto& activities = collection_data->collectionActData;
    for (size_t index = 0; index < activities.size(); ++index)
        rows.push_back(drawListRow(activities[index], index));
    _uiStackRows(list, rows, {.left = 0, .pitch = rowPitch});
}

void QZCollectionItemsCreate(std::optional<int> actId) {
    // An id given is remembered, and a call without one draws the remembered activity: after a
    // call with 7, the help page's way back shows 7 again. With neither, nothing opens.
    if (actId)
        screens->shownActivity = actId;
    if (!screens->shownActivity)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::collectionItems);
    if (!root)
        return;
    const int shown = *screens->shownActivity;
    const NodeId box = drawFrame(
        root, itemsLabel, [] { QZCollectionItemsCreate(); }, [] { QZCollectionRewardCreate(); });
    const NodeId list = _uiCreateUiSlide(box, listSize, {.at = {18, 14}});
    std::vector<NodeId> rows;
    for (const int chip : collectionChipsOf(shown))
        rows.push_back(drawChipRow(chip));
    _uiStackRows(list, rows, {.pitch = chipPitch});
    // Opening the chips counts as having seen them, so the activity's new badge goes. The main
    // menu's badge is not refreshed here; it follows when the list screen ends or a claim is
    // accepted.
    collection_data->gCollectionStatus[shown].newChipCount = 0;
}

void QZCollectionRewardCreate(std::optional<int> actId) {
    if (actId)
        screens->prizeActivity = actId;
    if (!screens->prizeActivity)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::collectionReward);
    if (!root)
        return;
    // Copied into a local so that the buttons below capture this activity by value and keep it,
    // whatever prizeActivity holds later.
    const int shown = *screens->prizeActivity;
    const NodeId box = drawFrame(
        root, reviewLabel, [] { QZCollectionRewardCreate(); }, QZCollectionListCreate);
    if (const auto prize = QZCollectionGetRewardPic(shown)) {
        // The picture is made before its frame because the frame takes its size from it, so z 1 is
        // what keeps the picture on top. The frame is 26 larger each way: a 300 by 200 picture
        // gets one of 326 by 226, 13 wider on every side.
        const NodeId picture = _uiCreatePicture(box, *prize, {.at = prizeAt, .z = 1});
        _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png",
                               Size{CQZSpriteWidth(picture) + prizeFrame, CQZSpriteHeight(picture) + prizeFrame},
                               {.at = prizeAt});
    }
    const NodeId info = _uiCreatePicture(box, "res/nui/collection/infoWords.png", {.at = infoAt});
    // Both figures are drawn on the words picture: first how many chips the prize needs, then how
    // many kinds of them are held.
    _uiCreateQZLabelTTF(info, std::to_string(QZCollectionGetStaticChipCount(shown)), figureStyle, {.at = infoNeedAt});
    _uiCreateQZLabelTTF(info, std::to_string(QZCollectionGetItemsCount(shown)), figureStyle, {.at = infoHeldAt});
    const NodeId claim = _creatUi_Button(box, claimButton, "res/nui/collection/buttonLabelCheck.png",
                                         [shown] { tapPrizeClaim(shown); }, {.at = claimAt});
    const NodeId view = _creatUi_Button(box, buttonBack, "res/nui/collection/buttonLabeViewItems.png",
                                        [shown] { QZCollectionItemsCreate(shown); }, {.at = viewAt});
    const auto& statuses = collection_data->gCollectionStatus;
    const auto status = statuses.find(shown);
    const bool checked = status != statuses.end() && status->second.isChecked == true;
    const bool checkable = status != statuses.end() && status->second.isCheckAble == true;
    // Changes the look only. The tap handler stays in place and tells the player whether the prize
    // is already claimed or chips are missing.
    if (checked || !checkable)
        CQZSetSpriteGray(claim, true);
    // Each badge sits on the button that deals with it: a waiting prize on the claim button, new
    // chips on the one that opens the chip list and so clears their count.
    if (const int state = QZCollectionGetActStatus(shown); state == -1)
        QZCreateNoticeTips(claim, NoticeFlag::Reward, {.at = pointOf(claim, Anchor::topRight)});
    else if (state > 0)
        QZCreateNoticeTips(view, NoticeFlag::New, {.at = pointOf(view, Anchor::topRight)});
}

void QZCollectionCheckInCreate(std::optional<int> actId) {
    if (actId)
        screens->formActivity = actId;
    if (!screens->formActivity)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::collectionCheckin);
    if (!root)
        return;
    const int shown = *screens->formActivity;
    screens->formRoot = root;
    // drawFormRow only appends, so without this the boxes of an earlier form would stay in front
    // and sendClaim would read those.
    screens->formBoxes.clear();
    // Forgetting the root when the form closes lets a late share or claim reply see that there is
    // no form left to change.
    CQZsetNodeDestructor(root, [] { screens->formRoot = {}; });
    const NodeId box = drawFrame(
        root, checkRewardLabel, [] { QZCollectionCheckInCreate(); }, [] { QZCollectionRewardCreate(); });
    const NodeId panel = _uiCreateScale9SpriteP(box, "newRes/np/trans_1.png", formPanel, {.at = formPanelAt});
    // The last argument is the collectionText number of the placeholder: 9 for the name, 10 for
    // the phone number, 11 for the QQ number.
    drawFormRow(panel, 0, "res/nui/collection/labelName.png", EditInputMode::SingleLine, 9);
    drawFormRow(panel, 1, "res/nui/collection/labelPhone.png", EditInputMode::Number, 10);
    drawFormRow(panel, 2, "res/nui/collection/labelQQ.png", EditInputMode::Number, 11);
    QZDrawLabelColors(box,
                      {{collectionText(4), rowTextStyle},
                       {QZCollectionGetRewardName(shown), figureStyle},
                       {collectionText(5), rowTextStyle}},
                      {.at = lineOneAt});
    QZDrawLabelColors(box, {{collectionText(6), rowTextStyle}, {collectionText(7), 15}}, {.at = lineTwoAt});
    screens->formClaim = _creatUi_Button(box, claimButton, "res/nui/collection/buttonLabelCheck.png",
                                         [shown] { sendClaim(shown); }, {.at = claimAt});
    _creatUi_Button(box, buttonBack, "newRes/nb/word/fengxiang.png", [shown] { shareClaim(shown); }, {.at = viewAt});
    // QZCollectionRewardSetIsShared undoes this with the same two calls and the opposite flag,
    // once the share is reported.
    if (claimNeedsShare(shown)) {
        CQZSetSpriteGray(screens->formClaim, true);
        CQZButtonEnable(screens->formClaim, true);
    }
}

void QZCollectionRewardSetIsShared(bool isShared) {
    // A share is credited to the activity whose form was opened last. It is recorded even when
    // that form has closed, so the next opening finds the claim unlocked.
    if (!screens->formActivity)
        return;
    (*savedIsShared)[*screens->formActivity] = isShared;
    // The button belongs to the form, so it is touched only while the form's root exists.
    if (isShared && CQZSpriteExists(screens->formRoot)) {
        CQZSetSpriteGray(screens->formClaim, false);
        CQZButtonEnable(screens->formClaim, false);
    }
}

void showCollectionClaimAccepted() {
    // With the form closed, an accepted claim stays silent; its marking and the badges have been
    // dealt with by then.
    if (!CQZSpriteExists(screens->formRoot))
        return;
    QZMsgBoxCreateWithString(collectionText(12), BoxKind::Ok, QZCollectionCheckInMsgBoxHandler);
}
