/*
 * Draws the mail scene with its system, player and write tabs, and the friend chooser that picks a
 * recipient. drawView is the switch: it takes down the shown view, records the tab and builds a
 * list or the write panel, while QZLookEmail puts a reading panel in place of the hidden list.
 * Buttons send requests through mail_net, and the screen follows when the model's signals reach
 * listenToModel. mailScreen belongs to one opening of the scene; mailEntry carries the tab and
 * recipient to the next. Node destructors reset parts of both, so the order of deleting and
 * setting matters.
 */
#include <algorithm>

#include "base/format.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "host/bridge/boxes.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "model/menu/red_dots.h"
#include "social/mail_model.h"
#include "social/social.h"
#include "ui/animation.h"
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
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

namespace {

// The lists.
constexpr Point listAt{17, 78};
constexpr Size listSize{595, 535};
constexpr RowLayout rowLayout{.left = 36, .topGap = 20, .gap = 10};
constexpr Point envelopeAt{62, 60};
constexpr Point newMarkAt{82, 88};
constexpr Point titleAt{116, 86};
constexpr double titleWidth = 170;
/// A size below the preview's, so that "来自：" and a name fit the plate with room at both ends.
constexpr int titleStyle = 2;
constexpr Point previewAt{120, 40};
constexpr Point dateAt{494, 86}; // clear of the row's corner ornament
constexpr Point attachedAt{455, 42};
constexpr Point bottomBarAt{312, 40};
constexpr Size bottomBarSize{596, 66};
// The reading panel.
constexpr Point readingAt{312, 342};
constexpr Size readingSize{596, 560};
constexpr Point readingTitleAt{298, 520};
constexpr Point textViewAt{56, 210};
constexpr Size textViewSize{485, 280};
constexpr double slotsY = 140;
constexpr double firstSlotX = 118;
constexpr double slotPitch = 120;
constexpr size_t slotCount = 4;
constexpr Point collectAt{190, 44};
constexpr Point deleteAt{410, 44};
// The write panel.
// The write panel is a sheet of letter paper with the box at its middle; the recipient line stands above it and
// the send button below it, in the sheet's own coordinates.
constexpr std::string_view writePanelPicture = "newRes/ui/email/write_panel.png";
constexpr Point writePanelAt{312, 360};
constexpr Point toAt{-5, 430};
constexpr Point chooseAt{445, 430};
constexpr Point writeBoxAt{257, 200};
constexpr Size writeBoxSize{474, 360};
constexpr Rgb writeInk = 0x5a3214;
constexpr Point sendAt{257, -42};
// The chooser.
constexpr Point chooserListAt{17, 8};
constexpr Size chooserListSize{595, 615};
constexpr Point friendHeadAt{62, 60};
constexpr Point friendNameAt{120, 84};
/// The name stands on the row's own paper, in its dark ink.
constexpr int friendNameStyle = 31;
constexpr Point friendVipAt{290, 84};
constexpr Point friendLoginAt{120, 36};
constexpr Point friendStarAt{450, 60};

constexpr std::string_view writeHint = "请输入......最多75字";

// The values are positions in the frame's tab row counted from 1, so tabs[0] is systemTab.
// Reordering the tab pictures means reordering these.
enum Tab { systemTab = 1, playerTab = 2, writeTab = 3 };

struct MailScreen {
    NodeId scene;
    NodeId box;
    std::vector<NodeId> tabs;
    NodeId systemBadge;
    NodeId playerBadge;
    NodeId list;
    NodeId bottomBar;
    NodeId reading;
    NodeId writing;
    NodeId writeBox;
    /// 0 the system mail, 1 the player mail.
    int shownKind = 0;
    // An id and not a pointer, because the mail list is sorted and shortened while a mail is open.
    std::optional<int> selected;
    // True while the write box still holds the hint text and not the player's own.
    bool hint = true;
};

/// What lasts beyond the scene: the tab to open on and the recipient.
struct MailEntry {
    int email_tab_index = systemTab;
    // Meaningful just while recipientName is not empty; the name decides whether a recipient is
    // chosen.
    int recipientId = 0;
    std::string recipientName;
};

GameState<MailScreen> mailScreen;
GameState<MailEntry> mailEntry;

void drawView(int tab);

void countBadges() {
    QZSetCountImage(mailScreen->systemBadge, QZGetEmailCountUnReadByType(0));
    QZSetCountImage(mailScreen->playerBadge, QZGetEmailCountUnReadByType(1));
}

/// Takes down whatever view is shown.
void clearViews() {
    MailScreen& s = *mailScreen;
    // Emptying a handle as its node is deleted makes a second call harmless and lets callers draw
    // the next view right after. Deleting the write or reading panel also runs its destructor,
    // which forgets the recipient's name or the selected mail.
    for (NodeId* node : {&s.writing, &s.list, &s.bottomBar, &s.reading})
        QZRenderDeleteSpriteOnId(std::exchange(*node, NodeId{}));
    // The box is a child of the write panel and goes with it, so just the handle is reset.
    s.writeBox = {};
}

void showAttachment(NodeId slot, const MailAttachment& attachment) {
    const Point at = centreOf(slot);
    // Without a template there is no card head to draw, so the icon is chosen by the goods type in
    // id1.
    if (attachment.id2 == 0) {
        QZCreateDropTypeIcon(slot, attachment.id1, {.at = at, .text = "x" + NumToString(attachment.count)});
    } else {
        QZCreateCardHead(slot, attachment.id2, {.at = at, .text = "x" + std::to_string(attachment.count)});
    }
}

/// The reading panel's end, however it comes: no mail is selected.
void QZEmailContentDestructor() {
    mailScreen->selected.reset();
}

void closeReading() {
    QZRenderDeleteSpriteOnId(std::exchange(mailScreen->reading, NodeId{}));
    // The mail was marked read when it opened, so it may now belong further down. The list is
    // rebuilt in the new order and not merely made visible again.
    QZEmailSort();
    drawView(mailScreen->shownKind == 0 ? systemTab : playerTab);
}

/// The mail in the reading panel, if it is still kept.
const MailRecord* selectedMail() {
    // Looked up anew at each call, so a mail deleted in the meantime gives null and the buttons
    // that use it have nothing to act on.
    return mailScreen->selected ? QZGetEmailInfo(*mailScreen->selected) : nullptr;
}

void QZGetEmailReward() {
    const MailRecord* mail = selectedMail();
    if (!mail || !mail->hasAttachments())
        QZMsgBoxCreateWithString("没有附件");
    else
        mail_net::collect(mail->mailId);
}

void QZDelEmailConfirm(NodeId, BoxResult result) {
    // The selection is looked up again when the box is answered: if the panel closed or the mail
    // went away while the question stood, no request is sent.
    if (const MailRecord* mail = selectedMail(); mail && result == BoxResult::Ok)
        mail_net::remove(mail->mailId);
}

void QZDeleteEmail() {
    const MailRecord* mail = selectedMail();
    if (!mail)
        return;
    // Attachments would be lost with the mail, so they have to be collected first. Nothing is
    // removed from the screen here; that waits for the deleted signal.
    if (mail->hasAttachments()) {
        QZMsgBoxCreateWithString("请先领取附件");
        return;
    }
    QZMsgBoxCreateWithStringExtra("是否删除邮件？", {.kind = BoxKind::OkCancel,
                                                     .handler = QZDelEmailConfirm,
                                                     .okPicture = "newRes/nb/word/queren.png",
                                                     .cancelPicture = "newRes/nb/word/quxiao.png"});
}

/// The sender becomes the recipient, on the write tab of the open scene.
void QZReplyToFriendView(int charId, const std::string& name) {
    // Has to come before the recipient is set: taking down a write panel clears the recipient's
    // name. The clearViews inside drawView then finds empty handles and leaves the new name alone.
    // The name passed in belongs to the mail record, which this does not touch.
    clearViews();
    mailEntry->recipientId = charId;
    mailEntry->recipientName = name;
    drawView(writeTab);
}

void QZReplyEmail() {
    if (const MailRecord* mail = selectedMail())
        QZReplyToFriendView(mail->fromId, mail->fromName);
}

void QZLookEmail(int mailId) {
    MailRecord* mail = QZGetEmailInfo(mailId);
    if (!mail)
        return;
    MailScreen& s = *mailScreen;
    // The list is hidden and not deleted; closeReading or drawList replaces it later.
    CQZSpriteVisible(s.list, false);
    CQZSpriteVisible(s.bottomBar, false);
    const NodeId panel = s.reading =
        _uiCreateScale9SpriteP(s.box, "newRes/np/trans_4.png", readingSize, {.at = readingAt});
    CQZsetNodeDestructor(panel, QZEmailContentDestructor);
    _uiCreateQZLabelTTF(panel, QZGetEmailTitle(mailId), QZGetWhiteFont(3), {.at = readingTitleAt});
    const NodeId view = _uiCreateUiSlide(panel, textViewSize, {.at = textViewAt});
    // The width is fixed and the height is left open with 0, so the text wraps and grows downward
    // from its top left corner at the view's upper edge.
    const NodeId text = _uiCreateQZLabelTTFWithRect({}, mail->content, 3, {textViewSize.width, 0},
                                                    {.at = {0, textViewSize.height}, .anchor = Anchor::topLeft});
    _uiSlideAddChild_p(view, text);
    // The scroll range is the part of the text below the view: a text 400 high in the 280 high
    // view gives 120.
    _uiSlideSetRect(view, {.bottom = CQZSpriteHeight(text) - textViewSize.height});
    // Four slots are drawn at x 118, 238, 358 and 478 whether or not the mail fills them; the
    // first attachments are laid on top in order.
    for (size_t index = 0; index < slotCount; ++index) {
        const NodeId slot = QZCreateCardHead(panel, std::nullopt,
                                             {.at = {firstSlotX + slotPitch * static_cast<double>(index), slotsY}});
        if (index < mail->rewards.size())
            showAttachment(slot, mail->rewards[index]);
    }
    // The same place holds a collect button for system mail and a reply button for a player's
    // mail, because a system mail has no sender to answer.
    if (mail->isSystem()) {
        const NodeId button =
            _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/lingqu.png", QZGetEmailReward, {.at = collectAt});
        if (!mail->hasAttachments())
            QZSetButtonGray(button, true);
    } else {
        _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/huifu.png", QZReplyEmail, {.at = collectAt});
    }
    _creatUi_Button(panel, button_pic::red_bg, "newRes/nb/word/shanchu.png", QZDeleteEmail, {.at = deleteAt});
    s.selected = mailId;
    // The badges are counted after this call, since it is what marks the mail read and lowers the
    // count.
    mail_net::read(mailId);
    countBadges();
}

NodeId drawRow(const MailRecord& mail) {
    // The handler keeps the id, not the record: the row outlives this call, and records move when
    // the list is sorted or grows.
    const NodeId row = _uiCreateRow([id = mail.mailId] { QZLookEmail(id); });
    const NodeId envelope = _uiCreatePicture(row, "newRes/ui/email/email_flag.png", {.at = envelopeAt});
    // newMarkAt is measured in the row, but the mark is a child of the envelope. The difference
    // {20, 28} is therefore added to the envelope's centre.
    if (mail.isRead == 0)
        _uiCreatePicture(envelope, "newRes/ui/email/new_email.png",
                         {.at = newMarkAt - envelopeAt + centreOf(envelope)});
    QZDrawScollCellName(row, QZGetEmailTitle(mail.mailId), {.at = titleAt, .width = titleWidth, .style = titleStyle});
    _uiCreateQZLabelTTF(row, QZGetEmailDesc(mail.mailId), 33, {.at = previewAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, mail.dateStr, 43, {.at = dateAt, .anchor = Anchor::right});
    if (mail.hasAttachments())
        _uiCreatePicture(row, "newRes/tips/youfujian.png", {.at = attachedAt});
    return row;
}

void QZDelAllEmailConfirm(NodeId, BoxResult result) {
    if (result == BoxResult::Ok)
        mail_net::removeRead();
}

void QZClickDeleteAllEmail() {
    // Looks through the whole mailbox, both kinds, whichever list is shown, to spare the player a
    // question that could remove nothing. The server decides what is really deleted.
    if (!hasDeletableMail()) {
        QZMsgBoxCreateWithString("没有可删除邮件");
        return;
    }
    QZMsgBoxCreateWithStringExtra("是否删除已读且附件为空的所有邮件？", {.kind = BoxKind::OkCancel,
                                                                         .handler = QZDelAllEmailConfirm,
                                                                         .okPicture = "newRes/nb/word/queren.png",
                                                                         .cancelPicture = "newRes/nb/word/quxiao.png"});
}

/// The list of one kind, in the order that the cache has now.
void drawList(int kind) {
    MailScreen& s = *mailScreen;
    // Deleted here as well, because the signal listeners call this without clearViews; the old
    // list would otherwise stay beneath the new one.
    QZRenderDeleteSpriteOnId(s.list);
    QZRenderDeleteSpriteOnId(s.bottomBar);
    s.shownKind = kind;
    s.list = _uiCreateUiSlide(s.box, listSize, {.at = listAt});
    std::vector<NodeId> rows;
    for (const MailRecord& mail : mailState->email_info) {
        if (mail.isSystem() == (kind == 0))
            rows.push_back(drawRow(mail));
    }
    _uiStackRows(s.list, rows, rowLayout);
    s.bottomBar = _uiCreateScale9SpriteP(s.box, "newRes/np/trans_1.png", bottomBarSize, {.at = bottomBarAt});
    _creatUi_Button(s.bottomBar, button_pic::red_bg, "newRes/nb/word/yijiangshanchu.png", QZClickDeleteAllEmail,
                    {.at = centreOf(s.bottomBar)});
}

void QZGetSendEmail() {
    const MailEntry& entry = *mailEntry;
    const std::string text = CQZGetMultiEditBoxContent(mailScreen->writeBox);
    // The first failed check is the one reported. The hint needs its own check: until the first
    // edit the box holds the hint text, which is not empty and would otherwise be sent as the
    // mail.
    if (entry.recipientName.empty())
        QZMsgBoxCreateWithString("请选择一位好友或盟友");
    else if (text.empty())
        QZMsgBoxCreateWithString("内容不能为空");
    else if (mailScreen->hint)
        QZMsgBoxCreateWithString("请输入内容");
    else if (CQZishaveandShield(text).found)
        QZMsgBoxCreateWithString("输入的内容包含敏感字");
    else
        mail_net::send(text, entry.recipientId);
}

/// The first edit empties the box of its hint.
void QZEmailWriteBegin() {
    // Runs at each start of editing, but empties the box just once; a later edit must not wipe
    // what the player has written.
    if (!mailScreen->hint)
        return;
    mailScreen->hint = false;
    CQZSetMultiEditBoxContent(mailScreen->writeBox, "");
}

void QZEmailSendDestructor() {
    // The name is enough to forget the recipient, as QZGetSendEmail tests it before using the id.
    // A sent mail or a change of tab thus leaves no recipient for the next one.
    mailEntry->recipientName.clear();
}

void QZCreateSendEmailUI() {
    MailScreen& s = *mailScreen;
    const NodeId panel = s.writing = _uiCreatePicture(s.box, writePanelPicture, {.at = writePanelAt});
    CQZsetNodeDestructor(panel, QZEmailSendDestructor);
    const std::string& name = mailEntry->recipientName;
    const std::string to = name.empty() ? NSLocalizedString("选择好友或盟友") : name;
    _uiCreateQZLabelTTF(panel, NSLocalizedString("发送：") + to, 3, {.at = toAt, .anchor = Anchor::left});
    _creatUi_Button(panel, button_pic::bg, button_pic::select_friends, QZCreateFriendEmail, {.at = chooseAt});
    // Set again with each new write panel, because the box is filled with the hint below and an
    // earlier panel may have left this false.
    s.hint = true;
    // The box itself is clear, as every multi-line box is: the paper under it shows where to write.
    const NodeId box = CQZCreateMultiEditBox({.size = writeBoxSize,
                                              .fontSize = 24,
                                              .background = "newRes/np/trans_all.png",
                                              .colour = writeInk,
                                              .onEditingBegan = QZEmailWriteBegin});
    s.writeBox = _uiPlace(panel, box, {.at = writeBoxAt});
    CQZSetMultiEditBoxContent(box, NSLocalizedString(writeHint));
    _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/fasong.png", QZGetSendEmail, {.at = sendAt});
}

void drawView(int tab) {
    clearViews();
    mailEntry->email_tab_index = tab;
    QZSetActiveTab(mailScreen->tabs, tab);
    if (tab == writeTab) {
        QZCreateSendEmailUI();
        return;
    }
    QZEmailSort();
    drawList(tab == systemTab ? 0 : 1);
}

void QZClickEmailTab(int tab) {
    // A tap on the current tab does nothing, so it neither closes an open mail nor wipes a
    // half-written one.
    if (tab != mailEntry->email_tab_index)
        drawView(tab);
}

void QZClickCloseEmail() {
    // With a mail open, back returns to its list; a second press leaves the scene for the menu.
    if (CQZSpriteExists(mailScreen->reading)) {
        closeReading();
        return;
    }
    QZRenderDeleteSpriteOnId(mailScreen->scene);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

NodeId badgeOn(NodeId tab) {
    return QZCreateCountImage(tab, 0, countBadgeCorner(tab));
}

void listenToModel(NodeId root) {
    mailState->collected.subscribe(root, [](int mailId) {
        // Collecting from the open mail closes it and shows the list again. For another mail the
        // list is redrawn just when no reading panel is up, since that panel has its hidden list
        // rebuilt on closing.
        if (mailScreen->selected == mailId)
            closeReading();
        else if (!CQZSpriteExists(mailScreen->reading) && CQZSpriteExists(mailScreen->list))
            drawList(mailScreen->shownKind); // its row loses the attachment marker
    });
    mailState->deleted.subscribe(root, [](int mailId) {
        // Id 0 stands for a one-tap delete, so it is kept apart from a real selection. The open
        // mail's panel is removed directly, and the list is redrawn in its present order without a
        // new sort.
        if (mailId != 0 && mailScreen->selected == mailId) {
            QZRenderDeleteSpriteOnId(std::exchange(mailScreen->reading, NodeId{}));
            drawList(mailScreen->shownKind);
        } else if (CQZSpriteExists(mailScreen->reading)) {
            // The list under the reading panel is drawn again when the panel closes.
            if (!selectedMail())
                closeReading();
        } else if (CQZSpriteExists(mailScreen->list)) {
            drawList(mailScreen->shownKind);
        }
    });
    // Leaving the write tab takes its panel down, which also clears the recipient's name.
    mailState->sent.subscribe(root, [] { drawView(systemTab); });
}

/// The scene's end: the next opening starts on the system mail unless an entry says otherwise.
void QZEmailDestructor() {
    mailEntry->email_tab_index = systemTab;
}

void QZSelectFriendEmail(const FriendRecord& record) {
    QZCreateEmailToFriend(record.id, record.name);
}

void QZEmailFriendBack() {
    QZCreateEmailToFriend();
}

void QZClickEmailFriendTab(int tab) {
    // Tab 2 exists just for a player in a guild. Tab 1 is the friend list already on screen, so it
    // needs no action.
    if (tab == 2)
        socialSlots->openGuildMatePicker();
}

NodeId drawFriendRow(const FriendRecord& record) {
    // The handler holds its own copy of the record, so a later click does not depend on the friend
    // list that the row was drawn from.
    const NodeId row = _uiCreateRow([record] { QZSelectFriendEmail(record); });
    QZCreateCardHead(row, record.cardsid, {.at = friendHeadAt, .level = record.cardlv});
    _uiCreateQZLabelTTF(row, record.name, friendNameStyle, {.at = friendNameAt, .anchor = Anchor::left});
    if (record.viplv > 0)
        _uiCreatePicture(row, friends_pic::vip, {.at = friendVipAt});
    const std::string login = NSLocalizedString(record.isonline == 1 ? "登陆：" : "离线：") + record.logintime;
    _uiCreateQZLabelTTF(row, login, 43, {.at = friendLoginAt, .anchor = Anchor::left});
    QZCreateStarNumber(row, QZGetCardDataStar(record.cardsid), {.at = friendStarAt});
    return row;
}

} // namespace

void QZCreateEmail() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::email);
    if (!root)
        return;
    // Opening the scene puts out the red dot even if unread mails remain; the tab badges show
    // their number. The next unread mail to arrive lights it again.
    QZResetNoticeState(QZgameFunctionType::openEmail, RedDot::none);
    // Drops the handles, selection and hint state of an earlier scene before new ones are stored.
    // The tab and recipient survive, as they are kept in mailEntry.
    mailScreen.clear();
    MailScreen& s = *mailScreen;
    s.scene = root;
    CQZsetNodeDestructor(root, QZEmailDestructor);
    const int tab = mailEntry->email_tab_index;
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/xitongyoujian.png", "newRes/nb/label/wanjiaxinjian.png",
                        "newRes/nb/label/fayoujian.png"},
               .current = tab,
               .onTab = QZClickEmailTab,
               .onBack = QZClickCloseEmail});
    s.box = frame.box;
    s.tabs = frame.tabs;
    // The badges and tabs have to be in place before countBadges and drawView, which reach them
    // through mailScreen.
    s.systemBadge = badgeOn(frame.tabs[0]);
    s.playerBadge = badgeOn(frame.tabs[1]);
    countBadges();
    listenToModel(root);
    drawView(tab);
}

void QZCreateEmailToFriend(int charId, std::string name) {
    mailEntry->recipientId = charId;
    mailEntry->recipientName = std::move(name);
    // The write tab is recorded before the scene is made, because QZCreateEmail takes its opening
    // tab from here.
    mailEntry->email_tab_index = writeTab;
    QZCreateEmail();
}

void QZCreateFriendEmail() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::emailFriend);
    if (!root)
        return;
    std::vector<std::string> tabs = {button_pic::friends};
    // -1 means no guild, so the tab for guild mates is left out and the friend tab stands alone.
    if (QZGetGuildId() != -1)
        tabs.push_back("newRes/nb/label/mengyou.png");
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = tabs, .onTab = QZClickEmailFriendTab, .onBack = QZEmailFriendBack});
    const NodeId view = _uiCreateUiSlide(frame.box, chooserListSize, {.at = chooserListAt});
    std::vector<NodeId> rows;
    for (const FriendRecord& record : QZGetFriendsList())
        rows.push_back(drawFriendRow(record));
    _uiStackRows(view, rows, rowLayout);
}
