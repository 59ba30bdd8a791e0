#pragma once

#include <string>
#include <vector>

#include "server/frame/context.h"
#include "server/model/economy.h"

// The mailbox of a character. Any feature's rules may mail the player of their request: the mail is kept with the
// request's other changes and reaches the client ahead of the reply.

namespace server {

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
