#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "ui/drops.h"

// The client's copy of the mailbox. The server decides which mails exist, grants their attachments and chooses what
// a one-tap delete removes; the copy follows its replies. No mail request locks touch.

/// One attachment: its goods type, its template (0 for an amount of a currency) and its count.
struct MailAttachment {
    int id1 = 0;
    int id2 = 0;
    int count = 0;
};

struct MailRecord {
    int mailId = 0;
    int isRead = 0;
    std::string title;
    std::string content;
    std::string attachList;
    int64_t sendDate = 0;
    int fromId = 0; ///< 0 for a system mail
    std::string fromName;
    std::vector<MailAttachment> rewards; ///< emptied once collected
    std::string dateStr;

    bool isSystem() const { return fromId == 0; }
    bool hasAttachments() const { return !rewards.empty(); }
};

struct MailState {
    std::vector<MailRecord> email_info;
    /// A mail was collected, deleted or sent: its id, or 0 for a send or a one-tap delete.
    Signal<int> collected;
    Signal<int> deleted;
    Signal<> sent;
};

extern GameState<MailState> mailState;

/// Reads an attachment text, "type_id_count|...": a missing field is 0, a "|" at the end adds nothing.
std::vector<MailAttachment> parseAttachments(std::string_view text);

void QZRequestEmailInfo();
void QZClearEmailInfo();
MailRecord* QZGetEmailInfo(int mailId);
std::string QZGetEmailTitle(int mailId);
std::string QZGetEmailDesc(int mailId);
/// Kind 0: the unread system mails; any other: the unread player mails.
int QZGetEmailCountUnReadByType(int kind);
/// Unread first, then those with attachments, then the newest.
void QZEmailSort();
/// Whether some mail is read and holds no attachments.
bool hasDeletableMail();
/// The goods of a mail's attachments.
std::vector<Goods> attachmentGoods(const MailRecord& mail);

namespace mail_net {
/// Marks a mail read at once, and tells the server.
void read(int mailId);
void collect(int mailId);
void remove(int mailId);
void removeRead();
void send(const std::string& text, int targetId);
} // namespace mail_net

/// Registers the mail replies.
void loadMail();
