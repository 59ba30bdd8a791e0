#pragma once

#include "protocol/message.h"

// The mailbox (protMailBox).

/// Asks for the mailbox, which comes as one reply per mail.
struct MailListRequest : Message<33001> {};
inline constexpr int ProtMailBoxQueryC2S_ID = MailListRequest::protId;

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
inline constexpr int ProtMailBoxQueryS2C_ID = MailListReply::protId;

/// Marks a mail as read.
struct MailReadRequest : Message<33005> {
    int mailId = -1;
    FIELDS(mailId)
};
inline constexpr int ProtMailBoxReadC2S_ID = MailReadRequest::protId;

/// Acknowledges the mark.
struct MailReadReply : Message<33006> {
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtMailBoxReadS2C_ID = MailReadReply::protId;

/// Deletes a mail without attachments.
struct MailDeleteRequest : Message<33003> {
    int mailId = -1;
    FIELDS(mailId)
};
inline constexpr int ProtMailBoxDeleteC2S_ID = MailDeleteRequest::protId;

/// `result` 0: deleted.
struct MailDeleteReply : Message<33004> {
    int mailId = -1;
    int result = -1;
    FIELDS(mailId, result)
};
inline constexpr int ProtMailBoxDeleteS2C_ID = MailDeleteReply::protId;

/// Mails a friend or a guild member.
struct MailSendRequest : Message<33007> {
    std::string mailTitle;
    std::string mailContent;
    int targetId = -1;
    FIELDS(mailTitle, mailContent, targetId)
};
inline constexpr int ProtMailBoxSendC2S_ID = MailSendRequest::protId;

/// `result` 0: sent.
struct MailSendReply : Message<33008> {
    int result = -1;
    FIELDS(result)
};
inline constexpr int ProtMailBoxSendS2C_ID = MailSendReply::protId;

/// Takes a mail's attachments.
struct MailCollectRequest : Message<33009> {
    int mailId = -1;
    FIELDS(mailId)
};
inline constexpr int ProtMailBoxCollectC2S_ID = MailCollectRequest::protId;

/// `result` 0: taken.
struct MailCollectReply : Message<33010> {
    int mailId = -1;
    int result = -1;
    FIELDS(mailId, result)
};
inline constexpr int ProtMailBoxCollectS2C_ID = MailCollectReply::protId;

/// Deletes every read mail without attachments.
struct MailDeleteReadRequest : Message<33013> {};
inline constexpr int ProtMailBoxQuickDeleteC2S_ID = MailDeleteReadRequest::protId;

/// `szDeleteMailIdList` is "mailId_mailId...".
struct MailDeleteReadReply : Message<33014> {
    static constexpr ResultIs resultIs = ResultIs::handledRefusal;
    std::string szDeleteMailIdList;
    int result = -1;
    FIELDS(szDeleteMailIdList, result)
};
inline constexpr int ProtMailBoxQuickDeleteS2C_ID = MailDeleteReadReply::protId;
