/*
 * Holds the client's copy of the mailbox, fills it from server replies and answers the questions
 * that the mail screen asks about it. Mails arrive one per reply and are parsed once, on arrival.
 * Requests go out through mail_net; apart from a read, which marks the mail at once, the copy
 * changes when the reply comes. Reply handlers update the list first and emit their signal
 * afterwards, because listeners redraw from the list. loadMail connects the handlers to their
 * messages.
 */
#include "social/mail_model.h"

#include <algorithm>

#include "base/contains.h"
#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "core/util.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/mail.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<MailState> mailState;

namespace {

/// The date of a mail in the game's time zone.
std::string dateOf(int64_t seconds) {
    const LocalTime at = toLocalTime(seconds);
    return formatText("%d/%02d/%02d  %02d:%02d", at.year, at.month, at.day, at.hour, at.minute);
}

void QZMsgRecvEmail(const MailListReply& reply) {
    // A mail that is already held is skipped, so asking for the list again neither doubles it nor
    // overwrites the local read mark.
    if (reply.result != 0 || holds(mailState->email_info, reply.mailId, &MailRecord::mailId))
        return;
    mailState->email_info.push_back({.mailId = reply.mailId,
                                     .isRead = reply.isRead,
                                     .title = reply.title,
                                     .content = reply.content,
                                     .attachList = reply.attachList,
                                     .sendDate = reply.sendDate,
                                     .fromId = reply.fromId,
                                     .fromName = reply.fromName,
                                     .rewards = parseAttachments(reply.attachList),
                                     .dateStr = dateOf(reply.sendDate)});
    if (reply.isRead == 0)
        QZResetNoticeState(QZgameFunctionType::openEmail, RedDot::isNew);
}

void QZDeleteEmailResult(const MailDeleteReply& reply) {
    std::erase_if(mailState->email_info, [&](const MailRecord& mail) { return mail.mailId == reply.mailId; });
    mailState->deleted.emit(reply.mailId);
}

void QZGetEmailRewardResult(const MailCollectReply& reply) {
    MailRecord* mail = QZGetEmailInfo(reply.mailId);
    if (!mail)
        return;
    // The box needs the attachments, so it is filled before they are cleared. The signal comes
    // last, so that a redrawn row no longer counts as having attachments.
    QZCreateGetItemMsgBox(attachmentGoods(*mail));
    mail->rewards.clear();
    mailState->collected.emit(reply.mailId);
}

void QZSendEmailResult(const MailSendReply&) {
    QZMsgBoxCreateWithString("发送成功");
    mailState->sent.emit();
}

/// The reply to a read changes nothing: the mail was marked read when it was opened.
void QZLookEmailResult(const MailReadReply&) {}

void QZDeleteAllEmailResult(const MailDeleteReadReply& reply) {
    if (reply.result != 0)
        return;
    // The reply names the removed mails as ids joined by "_": "12_15" removes mails 12 and 15. A
    // piece that is not a number is passed over. One signal with id 0 follows for the whole batch,
    // not one per mail.
    for (const std::string& piece : QZUtilStringSplit2(reply.szDeleteMailIdList, '_')) {
        if (const std::optional<int> id = parseInt(piece))
            std::erase_if(mailState->email_info, [&](const MailRecord& mail) { return mail.mailId == *id; });
    }
    mailState->deleted.emit(0);
}

} // namespace

std::vector<MailAttachment> parseAttachments(std::string_view text) {
    std::vector<MailAttachment> list;
    for (const std::string& record : QZUtilStringSplit2(text, '|')) {
        // "3_0_500|4_12" gives {3, 0, 500} and {4, 12, 0}: a field that is absent or not a number
        // becomes 0, and the record is still added.
        const std::vector<std::string> fields = QZUtilStringSplit2(record, '_');
        const auto field = [&](size_t index) {
            return index < fields.size() ? parseInt(fields[index]).value_or(0) : 0;
        };
        list.push_back({field(0), field(1), field(2)});
    }
    return list;
}

void QZRequestEmailInfo() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(MailListRequest{});
}

void QZClearEmailInfo() {
    mailState->email_info.clear();
}

// The pointer leads into the vector, so adding, removing or sorting mails can make it invalid or
// leave it on another mail. Keep the id across such a step and look the mail up again. An unknown
// id gives null.
MailRecord* QZGetEmailInfo(int mailId) {
    auto& list = mailState->email_info;
    const auto found = std::ranges::find(list, mailId, &MailRecord::mailId);
    if (found == list.end()) {
        logDebug("no mail {} in the mailbox", mailId);
        return nullptr;
    }
    return &*found;
}

std::string QZGetEmailTitle(int mailId) {
    const MailRecord* mail = QZGetEmailInfo(mailId);
    if (!mail)
        return {};
    if (mail->isSystem())
        return mail->fromName.empty() ? "系统邮件" : mail->fromName;
    return "来自：" + mail->fromName;
}

std::string QZGetEmailDesc(int mailId) {
    const MailRecord* mail = QZGetEmailInfo(mailId);
    if (!mail)
        return {};
    // Each break, "\r\n" as much as "\n" or "\r" alone, is one comma.
    std::string text;
    const std::string& content = mail->content;
    for (size_t at = 0; at < content.size(); ++at) {
        // Skips the "\r" of a pair and leaves the comma to the "\n" after it: "a\r\nb" becomes
        // "a,b", while "a\r\rb" becomes "a,,b".
        if (content[at] == '\r' && at + 1 < content.size() && content[at + 1] == '\n')
            continue;
        text += content[at] == '\n' || content[at] == '\r' ? ',' : content[at];
    }
    // The dots are added whatever the length, so a short mail ends in them too.
    return CQZLabelGetFrontSizeOfUtf8(text, 7) + "......";
}

int QZGetEmailCountUnReadByType(int kind) {
    return static_cast<int>(std::ranges::count_if(mailState->email_info, [kind](const MailRecord& mail) {
        return mail.isRead == 0 && mail.isSystem() == (kind == 0);
    }));
}

void QZEmailSort() {
    std::ranges::stable_sort(mailState->email_info, [](const MailRecord& a, const MailRecord& b) {
        // Compares whether the mails are unread, not the raw values, so different non-zero read
        // marks rank the same. Mails that also tie on attachments and date keep their present
        // order, as the sort is stable.
        if ((a.isRead == 0) != (b.isRead == 0))
            return a.isRead == 0;
        if (a.hasAttachments() != b.hasAttachments())
            return a.hasAttachments();
        return a.sendDate > b.sendDate;
    });
}

bool hasDeletableMail() {
    return std::ranges::any_of(mailState->email_info,
                               [](const MailRecord& mail) { return mail.isRead != 0 && !mail.hasAttachments(); });
}

std::vector<Goods> attachmentGoods(const MailRecord& mail) {
    std::vector<Goods> goods;
    for (const MailAttachment& attachment : mail.rewards) {
        // An attachment {3, 0, 500} becomes type 3 without an id and a count of 500; a template
        // other than 0 is passed on as the id.
        goods.push_back({.type = attachment.id1,
                         .id = attachment.id2 != 0 ? std::optional(attachment.id2) : std::nullopt,
                         .count = attachment.count});
    }
    return goods;
}

namespace mail_net {

void read(int mailId) {
    MailRecord* mail = QZGetEmailInfo(mailId);
    if (!mail || mail->isRead != 0)
        return;
    // Marked before the reply, so that the unread count and the next sort already see it. A second
    // opening stops at the check above and sends nothing.
    mail->isRead = 1;
    // raw send: mail requests lock nothing
    QZNetSendProt(MailReadRequest{.mailId = mailId});
}

void collect(int mailId) {
    // raw send: mail requests lock nothing
    QZNetSendProt(MailCollectRequest{.mailId = mailId});
}

void remove(int mailId) {
    // raw send: mail requests lock nothing
    QZNetSendProt(MailDeleteRequest{.mailId = mailId});
}

void removeRead() {
    // raw send: mail requests lock nothing
    QZNetSendProt(MailDeleteReadRequest{});
}

void send(const std::string& text, int targetId) {
    // raw send: mail requests lock nothing
    QZNetSendProt(MailSendRequest{.mailTitle = "", .mailContent = text, .targetId = targetId});
}

} // namespace mail_net

void loadMail() {
    QZProtRegHandler(QZMsgRecvEmail);
    // The requests lock no touch, so their replies must not release a lock that something else may
    // hold. The read reply is also silent on refusal, as nothing on the screen waits for it.
    onReply(QZDeleteEmailResult, {.unlocks = false});
    onReply(QZLookEmailResult, {.refusal = Refusal::silent, .unlocks = false});
    onReply(QZSendEmailResult, {.unlocks = false});
    onReply(QZGetEmailRewardResult, {.unlocks = false});
    onReply(QZDeleteAllEmailResult, {.unlocks = false});
}
