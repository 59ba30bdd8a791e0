/*
 * Handles the mail requests: listing, reading, deleting, collecting attachments and sending.
 * addMailRules registers the handlers, and all but sendMail work directly on the requesting
 * player's MailboxSave. Handlers that name one mail find it through requiredMail, and their
 * conditions are checked before anything changes, so a refused request leaves the mailbox as it
 * was. Attachments tie the steps together: both kinds of deletion keep a mail that still holds
 * some.
 */
#include <algorithm>

#include "base/contains.h"
#include "base/text.h"
#include "data/errcode.h"
#include "server/features.h"
#include "server/model/generated_players.h"
#include "server/model/mailbox.h"
#include "server/social/social.h"
#include "server/social/social_saves.h"

namespace server {
namespace {

constexpr size_t longestMail = 75;

MailboxSave& boxOf(Context& context) {
    return context.player.section<MailboxSave>();
}

// The reference points into the mails vector, so it lasts only until that vector grows or loses
// elements. An unknown id fails here, so callers go on only with a real mail.
StoredMail& requiredMail(Context& context, int mailId) {
    auto& mails = boxOf(context).mails;
    const auto found = std::ranges::find(mails, mailId, &StoredMail::mailId);
    return required(found == mails.end() ? nullptr : &*found, errcode::Mail_MailNotExist);
}

std::vector<MailListReply> listMail(Context& context, const MailListRequest&) {
    std::vector<MailListReply> list;
    for (const StoredMail& mail : context.player.read<MailboxSave>().mails)
        list.push_back(mailMessage(mail));
    return list;
}

MailReadReply readMail(Context& context, const MailReadRequest& request) {
    requiredMail(context, request.mailId).isRead = true;
    return {.result = 0};
}

MailDeleteReply deleteMail(Context& context, const MailDeleteRequest& request) {
    // Checked before the erase, since uncollected goods would vanish with their mail.
    require(requiredMail(context, request.mailId).attachments.empty(), errcode::Mail_MailHasAttach);
    std::erase_if(boxOf(context).mails, [&](const StoredMail& mail) { return mail.mailId == request.mailId; });
    return {.mailId = request.mailId, .result = 0};
}

MailCollectReply collectMail(Context& context, const MailCollectRequest& request) {
    StoredMail& mail = requiredMail(context, request.mailId);
    // Only mail with fromId 0 pays out. A second collect fails here, because the first one emptied
    // the attachments.
    require(mail.fromId == 0 && !mail.attachments.empty(), errcode::Mail_GetMailAttachFail);
    // Goods with id 0 need no place in the card bag, so a mail holding nothing else can be
    // collected while the bag is full.
    const bool takesRoom = std::ranges::any_of(mail.attachments, [](const Goods& goods) { return goods.id != 0; });
    require(!takesRoom || !context.player.isCardBagFull(), errcode::Mail_FrddGridLess);
    grant(context, mail.attachments);
    // Cleared only after the grant has read the goods; from here on the mail can be deleted.
    mail.attachments.clear();
    mail.isRead = true;
    return {.mailId = request.mailId, .result = 0};
}

MailDeleteReadReply deleteRead(Context& context, const MailDeleteReadRequest&) {
    std::vector<int> gone;
    // The ids are gathered as the mails go, because the reply must name them: removing mails 4 and
    // 9 gives "4_9".
    std::erase_if(boxOf(context).mails, [&](const StoredMail& mail) {
        const bool goes = mail.isRead && mail.attachments.empty();
        if (goes)
            gone.push_back(mail.mailId);
        return goes;
    });
    return {.szDeleteMailIdList = joinInts(gone, "_"), .result = 0};
}

bool isFriend(Context& context, int charId) {
    return holds(context.player.read<FriendsSave>().friends, charId, &FriendLink::charId);
}

/// A friend or a guild mate. A generated friend writes back at once.
MailSendReply sendMail(Context& context, const MailSendRequest& request) {
    const std::string_view text = trimmed(request.mailContent);
    require(!text.empty(), errcode::Mail_TitleOrContentIsNull);
    // Measured on the untrimmed text, so outer blanks count: 74 letters and two spaces make 76 and
    // are refused.
    require(utf8Length(request.mailContent) <= longestMail, errcode::Mail_MailLengthError);
    require(request.targetId != context.player.id(), errcode::Mail_ReceiverIlligal);
    const Player* target = context.findPlayer(request.targetId);
    require(target != nullptr, errcode::Mail_ReceiverIlligal);
    // guildId is -1 outside a guild, so a player without one can write to friends only.
    const bool guildMate = context.player.profile().guildId != -1 && isGeneratedPlayer(target->id());
    require(isFriend(context, target->id()) || guildMate, errcode::Mail_ReceiverIlligal);
    if (isGeneratedPlayer(target->id())) {
        deliverMail(context, {.content = "收到主公来信，不胜欢喜！改日沙场再会，共饮一杯。",
                              .fromId = target->id(),
                              .fromName = target->name()});
    }
    return {.result = 0};
}

} // namespace

void addMailRules(Rules& rules) {
    rules.on(listMail);
    rules.on(readMail);
    rules.on(deleteMail);
    rules.on(collectMail);
    rules.on(deleteRead);
    rules.on(sendMail);
}

} // namespace server
