#pragma once

#include "protocol/message.h"

// The mailbox (protMailBox).

/// Asks for the mailbox, which comes as one reply per mail.
struct MailListRequest : Message<33001> {};

/// One mail; `attachList` is "goodsType_templateId_count|..."; `fromId` is 0 for a system mail.
struct MailListReply : Message<33002> {
    int mailId = -1;
    int isRead = -1;
    std::string title;
    std::string content;
    std::string attachList;
    int sendDate = -1;
    int fromId = -1;
    std::string fromName;
    int result = -1;
    FIELDS(mailId, isRead, title, content, attachList, sendDate, fromId, fromName, result)
};

/// Marks a mail as read.
struct MailReadRequest : Message<33005> {
    int mailId = -1;
    FIELDS(mailId)
};

/// Acknowledges the mark.
struct MailReadReply : Message<33006> {
    int result = -1;
    FIELDS(result)
};

/// Deletes a mail without attachments.
struct MailDeleteRequest : Message<33003> {
    int mailId = -1;
    FIELDS(mailId)
};

/// `result` 0: deleted.
struct MailDeleteReply : Message<33004> {
    int mailId = -1;
    int result = -1;
    FIELDS(mailId, result)
};

/// Mails a friend or a guild member.
struct MailSendRequest : Message<33007> {
    std::string mailTitle;
    std::string mailContent;
    int targetId = -1;
    FIELDS(mailTitle, mailContent, targetId)
};

/// `result` 0: sent.
struct MailSendReply : Message<33008> {
    int result = -1;
    FIELDS(result)
};

/// Takes a mail's attachments.
struct MailCollectRequest : Message<33009> {
    int mailId = -1;
    FIELDS(mailId)
};

/// `result` 0: taken.
struct MailCollectReply : Message<33010> {
    int mailId = -1;
    int result = -1;
    FIELDS(mailId, result)
};

/// Deletes every read mail without attachments.
struct MailDeleteReadRequest : Message<33013> {};

/// `szDeleteMailIdList` is "mailId_mailId...".
struct MailDeleteReadReply : Message<33014> {
    std::string szDeleteMailIdList;
    int result = -1;
    FIELDS(szDeleteMailIdList, result)
};
