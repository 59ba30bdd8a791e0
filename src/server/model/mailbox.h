#pragma once

#include <string>
#include <vector>

#include "protocol/messages/mail.h"
#include "server/frame/context.h"
#include "server/frame/save.h"
#include "server/model/economy.h"

// The mailbox of a character. Any feature's rules may mail the player of their request: the mail is kept with the
// request's other changes and reaches the client ahead of the reply.

namespace server {

struct StoredMail {
    int mailId = 0;
    bool isRead = false;
    std::string title;
    std::string content;
    std::vector<Goods> attachments;
    int sendDate = 0;
    int fromId = 0;
    std::string fromName;
    FIELDS(mailId, isRead, title, content, attachments, sendDate, fromId, fromName)
};

struct MailboxSave {
    static constexpr std::string_view sectionName = "mailbox";
    std::vector<StoredMail> mails;
    int lastMailId = 0;
    FIELDS(mails, lastMailId)
};

/// The mail as the client lists it.
MailListReply mailMessage(const StoredMail& mail);

struct MailDraft {
    std::string title;
    std::string content;
    std::vector<Goods> attachments;
    /// 0 for a system mail, else the sending character.
    int fromId = 0;
    /// For a system mail the sender's title, or "" for the plain system mail.
    std::string fromName;
};

/// Mails the player of the request; returns the mail's id.
int deliverMail(Context& context, const MailDraft& draft);

/// Mails the player a drop, rolled now, as a system mail's attachments.
int deliverDropMail(Context& context, int dropId, std::string title, std::string content);

} // namespace server
