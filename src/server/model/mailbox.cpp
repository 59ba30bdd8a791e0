/*
 * Stores mail in the player's mailbox section and pushes it to the client in the form the client
 * lists. Both delivery functions go through storeMail, and a drop is rolled first to become the
 * attachments. Attached goods are only recorded here, not granted.
 */
#include "server/model/mailbox.h"

#include <algorithm>

#include "protocol/messages/mail.h"

namespace server {
namespace {

// Every entry ends with a bar, the last one too: two goods give "1_0_50|2_7_1|", and no goods give
// an empty text.
std::string attachmentText(const std::vector<Goods>& goods) {
    std::string text;
    for (const Goods& entry : goods)
        text += std::to_string(entry.type) + "_" + std::to_string(entry.id) + "_" + std::to_string(entry.count) + "|";
    return text;
}

/// Keeps a mail without telling the client.
int storeMail(Context& context, const MailDraft& draft) {
    MailboxSave& box = context.player.section<MailboxSave>();
    // The counter is saved apart from the list, so ids start at 1 and do not depend on how many
    // mails are kept.
    box.mails.push_back({.mailId = ++box.lastMailId,
                         .title = draft.title,
                         .content = draft.content,
                         .attachments = draft.attachments,
                         .sendDate = context.now,
                         .fromId = draft.fromId,
                         .fromName = draft.fromName});
    return box.lastMailId;
}

} // namespace

MailListReply mailMessage(const StoredMail& mail) {
    return {.mailId = mail.mailId,
            .isRead = mail.isRead ? 1 : 0,
            .title = mail.title,
            .content = mail.content,
            .attachList = attachmentText(mail.attachments),
            .sendDate = mail.sendDate,
            .fromId = mail.fromId,
            .fromName = mail.fromName,
            .result = 0};
}

int deliverMail(Context& context, const MailDraft& draft) {
    const int mailId = storeMail(context, draft);
    // storeMail appends, so the last mail is the one just written.
    context.push(mailMessage(context.player.read<MailboxSave>().mails.back()));
    return mailId;
}

int deliverDropMail(Context& context, int dropId, std::string title, std::string content) {
    return deliverMail(
        context,
        {.title = std::move(title), .content = std::move(content), .attachments = rollDrop(context.random, dropId)});
}

} // namespace server
