/*
 * Handles a player's friends: lists, requests, removals, daily stamina gifts, invite codes and
 * gift codes. The other side is mostly played by generated players, who ask, accept, give and use
 * invite codes by simple arithmetic on ids and days. FriendsSave holds the lasting state, with one
 * FriendLink for each friend that records the day of the last send and of a waiting gift. Handlers
 * check first and change the save afterwards, and the two new-day rules add gifts and invitations.
 * Days are compared by number with context.today, so most daily limits need no reset.
 */
#include <algorithm>

#include "base/contains.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/playerlv.h"
#include "data/tables/task.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/gift_bag.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"
#include "server/model/mailbox.h"
#include "server/social/social.h"
#include "server/social/social_saves.h"

namespace server {
namespace {

/// A day's receipts of stamina gifts, and what each gives.
constexpr int receiptsPerDay = 10;
constexpr int staminaPerGift = 2;
/// How many days pass between two players who name the player's invite code.
constexpr int inviteEvery = 2;
/// How long a removed friend cannot be asked again.
constexpr int removalPause = 3600;
/// The drop that the gift codes of the stand-in mail.
constexpr int giftCodeDrop = 58607;
constexpr std::string_view giftCodes[] = {"WUJING2026", "SANGUO888"};
/// An invite code spells a character's id in this way, so that neighbours' codes look nothing alike.
constexpr int64_t codeStep = 7919;
// Added to every code value, so that small ids also give codes of several digits, and ownerOfCode
// can refuse anything below it.
constexpr int64_t codeBase = 1'000'003;

// Ids of 0 or less never reach the lookup, so an id taken straight from a request can be passed
// in.
const Player* playerOf(Context& context, int charId) {
    return charId > 0 ? context.findPlayer(charId) : nullptr;
}

// A level without a row gives a limit of 0, which refuses new friends instead of allowing any
// number.
int friendLimit(const Player& player) {
    const PlayerLevelRow* row = meskar_playerlv.playerlv.find(player.level());
    return row ? row->friendLimit : 0;
}

/// Generated players come and go by the hour, each at its own minute.
bool isOnline(Context& context, const Player& other) {
    if (!isGeneratedPlayer(other.id()))
        return false;
    // The hour number of the clock decides, so each is online one hour in three: id 5 during hours
    // 1, 4, 7 and so on.
    return (other.id() + context.now / 3600) % 3 == 0;
}

int lastLogin(Context& context, const Player& other) {
    if (other.id() == context.player.id())
        return context.now;
    // Each id has a fixed distance from the present, below 200000 seconds or about 55 hours. Id 30
    // gives 237570 % 200000 = 37570, so that player always seems to have signed in some ten hours
    // ago.
    return context.now - static_cast<int>((other.id() * 7919L) % 200000);
}

// For generated players the test for 5 comes first, so id 35, divisible by both 5 and 7, gets 2.
int vipOf(Context& context, const Player& other) {
    return isGeneratedPlayer(other.id()) ? (other.id() % 5 == 0   ? 2
                                            : other.id() % 7 == 0 ? 1
                                                                  : 0)
                                         : other.vipBits(context.now);
}

// Two bits for the client: 1 means that stamina can still be sent today, 2 that a gift waits to be
// taken. Both together give 3, and a friend whose gift was just taken shows 0.
int giftFlags(Context& context, const FriendLink& link) {
    return (link.sentDay != context.today ? 1 : 0) + (link.giftDay >= 0 ? 2 : 0);
}

// One record of seven fields parted by "_", in an order the client relies on. The caller adds the
// "|" that ends a record in a list. People who are not yet friends are sent with flags 0.
std::string personText(Context& context, const Player& other, int flags) {
    return std::to_string(other.id()) + "_" + other.name() + "_" + (isOnline(context, other) ? "1" : "0") + "_" +
           std::to_string(lastLogin(context, other)) + "_" + std::to_string(vipOf(context, other)) + "_" +
           std::to_string(teamPower(other)) + "_" + std::to_string(flags);
}

std::string leaderText(const Player& other) {
    const Card& card = leaderCard(other);
    const CardFigures figures = cardFigures(other, card);
    return std::to_string(card.templateId) + "_" + std::to_string(card.id) + "_" + std::to_string(card.level) + "_" +
           std::to_string(card.skillLevel) + "_" + std::to_string(figures.hp) + "_" + std::to_string(figures.attack);
}

FriendsSave& friendsOf(Context& context) {
    return context.player.section<FriendsSave>();
}

// The pointer leads into the friends list itself, so it must not be kept across anything that adds
// or removes a friend.
FriendLink* linkOf(Context& context, int charId) {
    auto& friends = friendsOf(context).friends;
    const auto found = std::ranges::find(friends, charId, &FriendLink::charId);
    return found == friends.end() ? nullptr : &*found;
}

FriendLink& requiredFriend(Context& context, int charId) {
    return required(linkOf(context, charId), errcode::Friend_NotYourFriend);
}

/// Makes a friend of another player, who then may be sent stamina today.
FriendLink& befriend(Context& context, int charId) {
    FriendsSave& save = friendsOf(context);
    // Whoever becomes a friend stops being an asker, whichever way the friendship came about.
    std::erase(save.askers, charId);
    // Safe to repeat: an existing link is returned with its gift days untouched, which nameInviter
    // needs when the inviter is already a friend.
    if (FriendLink* link = linkOf(context, charId))
        return *link;
    return save.friends.emplace_back(FriendLink{.charId = charId, .addedAt = context.now});
}

int receiptsLeft(Context& context) {
    const FriendsSave& save = context.player.read<FriendsSave>();
    // A count from an earlier day is ignored here, not reset, so this works on a read-only save.
    // With 4 used today 6 are left; with 4 used yesterday, 10.
    return save.receiptDay == context.today ? receiptsPerDay - save.receiptsUsed : receiptsPerDay;
}

/// Takes a friend's waiting gift: the stamina, and a gift back that uses up the day's send to them.
void takeGift(Context& context, FriendLink& link) {
    // Checks nothing itself: callers make sure first that a gift waits, that receipts are left and
    // that the stamina is not full.
    FriendsSave& save = friendsOf(context);
    // The first receipt of a new day restarts the count, which must happen before it is raised
    // below.
    if (save.receiptDay != context.today) {
        save.receiptDay = context.today;
        save.receiptsUsed = 0;
    }
    ++save.receiptsUsed;
    // -1 marks that no gift waits, so the same gift cannot be taken twice.
    link.giftDay = -1;
    link.sentDay = context.today;
    grant(context, currency(rewardsType::calibration, staminaPerGift));
}

std::string inviteCode(int charId) {
    static constexpr char digits[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code;
    // The remainders come out lowest digit first, so each is put in front of those before it.
    for (int64_t rest = charId * codeStep + codeBase; rest > 0; rest /= 34)
        code.insert(code.begin(), digits[rest % 34]);
    return "WJ" + code;
}

// Undoes inviteCode and gives nothing for a text that it could not have written. "WJRMWS" reads
// back as 1007922, and (1007922 - 1000003) / 7919 = 1. The digits must match those of inviteCode
// in content and order.
std::optional<int> ownerOfCode(std::string_view code) {
    static constexpr std::string_view digits = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    if (code.size() < 3 || code.substr(0, 2) != "WJ")
        return std::nullopt;
    int64_t value = 0;
    for (const char digit : code.substr(2)) {
        const size_t at = digits.find(digit);
        // The bound is tested before the multiplication, so a long code cannot overflow. The value
        // stays below about 3.4 trillion, and divided by 7919 that is about 429 million, which
        // fits an int.
        if (at == std::string_view::npos || value > 100'000'000'000)
            return std::nullopt;
        value = value * 34 + static_cast<int64_t>(at);
    }
    // Only one value in 7919 belongs to an id, so most mistyped codes are refused here. Id 0 can
    // still come out, and playerOf turns it away.
    if (value < codeBase || (value - codeBase) % codeStep != 0)
        return std::nullopt;
    return static_cast<int>((value - codeBase) / codeStep);
}

/// From the second day on, a generated player of about the player's level asks to be a friend each day, when the
/// player looks at the friends and nobody is asking.
void askOncePerDay(Context& context) {
    FriendsSave& save = friendsOf(context);
    // Stores today and hands back the day of the previous look, -1 if there was none. First
    // looking on day 10 only records it; the first look on day 11 finds 10 and goes on; a second
    // look that day finds 11 and stops.
    const int firstLook = std::exchange(save.askDay, context.today);
    if (firstLook == -1 || firstLook == context.today || !save.askers.empty())
        return;
    // Takes the first of three candidates who is not a friend yet. If all three are, nobody asks
    // that day.
    for (const Player* other : playersNear(context.world, context.random, context.player.level(), 3)) {
        if (linkOf(context, other->id()))
            continue;
        save.askers.push_back(other->id());
        context.push(FriendAskedPush{.freindInfo = personText(context, *other, 0) + "|",
                                     .leaderCardInfo = leaderText(*other) + "|"});
        return;
    }
}

std::vector<FriendListReply> listFriends(Context& context, const FriendListRequest&) {
    // Runs before the list is built, so a new request is pushed ahead of the replies.
    askOncePerDay(context);
    // Two batches, each ending with a record's end, as the real server splits a long list.
    std::vector<FriendListReply> batches(2, FriendListReply{.batchCount = 2});
    const auto& friends = context.player.read<FriendsSave>().friends;
    for (size_t index = 0; index < friends.size(); ++index) {
        const Player* other = playerOf(context, friends[index].charId);
        // A friend whose character cannot be found is left out of the list but keeps the link.
        if (!other)
            continue;
        // The first half, rounded up, goes into the first batch: of 5 friends, indexes 0 to 2 go
        // there and 3 and 4 into the second. Both batches are sent even when there are no friends,
        // in keeping with batchCount.
        FriendListReply& batch = batches[index * 2 < friends.size() ? 0 : 1];
        batch.freindInfoList += personText(context, *other, giftFlags(context, friends[index])) + "|";
        batch.leaderCardInfoList += leaderText(*other) + "|";
    }
    return batches;
}

FriendWaitingReply listAskers(Context& context, const FriendWaitingRequest&) {
    FriendWaitingReply reply;
    for (const int charId : context.player.read<FriendsSave>().askers) {
        if (const Player* other = playerOf(context, charId)) {
            reply.freindInfoList += personText(context, *other, 0) + "|";
            reply.leaderCardInfoList += leaderText(*other) + "|";
        }
    }
    return reply;
}

FriendSearchReply search(Context& context, const FriendSearchRequest& request) {
    // Goes through the generated players in order and stops at the first whose name matches
    // exactly, so other characters are not found by name. No match gives an empty reply, not an
    // error.
    for (int index = 0; index < generatedPlayerCount(); ++index) {
        const Player& other = generatedPlayer(context.world, generatedPlayerId(index));
        if (other.name() == request.name)
            return {.freindInfo = personText(context, other, 0), .leaderCardInfo = leaderText(other)};
    }
    return {};
}

/// Generated players accept at once.
FriendAddReply ask(Context& context, const FriendAddRequest& request) {
    require(request.friendCharId != context.player.id(), errcode::Friend_NoAddYourself);
    const Player& other = required(playerOf(context, request.friendCharId), errcode::Friend_PlayerNotExist);
    require(!linkOf(context, other.id()), errcode::Friend_AlreadyYourFriend);
    require(std::ssize(context.player.read<FriendsSave>().friends) < friendLimit(context.player),
            errcode::Friend_Limit);
    // A friend removed at 1000 can be asked again from 4600 on. Entries are not cleared here,
    // since an old one no longer blocks anything.
    const auto& removed = context.player.read<FriendsSave>().removedAt;
    if (const auto at = removed.find(other.id()); at != removed.end())
        require(context.now - at->second >= removalPause, errcode::Friend_DelFriendLessThanTime);
    // A request to another character is taken, but the stand-in carries nothing from one character to another.
    if (!isGeneratedPlayer(other.id()))
        return {.errorCode = 0};
    const FriendLink& link = befriend(context, other.id());
    context.push(FriendAcceptedPush{.errorCode = 0,
                                    .freindInfo = personText(context, other, giftFlags(context, link)) + "|",
                                    .leaderCardInfo = leaderText(other) + "|"});
    return {.errorCode = 0};
}

FriendAnswerReply answer(Context& context, const FriendAnswerRequest& request) {
    FriendsSave& save = friendsOf(context);
    // A generated player may be accepted without being on the list of askers; anyone else has to
    // have asked.
    require(holds(save.askers, request.charId) || isGeneratedPlayer(request.charId), errcode::Friend_PlayerNotExist);
    require(playerOf(context, request.charId) != nullptr, errcode::Friend_PlayerNotExist);
    // Any value but 1 is a refusal, which needs no room on the list and only takes the asker off
    // it.
    if (request.isPass == 1) {
        require(!linkOf(context, request.charId), errcode::Friend_AlreadyYourFriend);
        require(std::ssize(save.friends) < friendLimit(context.player), errcode::Friend_Limit);
        befriend(context, request.charId);
    }
    std::erase(save.askers, request.charId);
    return {.errorCode = 0, .charId = request.charId, .isPass = request.isPass == 1 ? 1 : 0};
}

FriendRemoveReply unfriend(Context& context, const FriendRemoveRequest& request) {
    // Called for its check alone: removing someone who is not a friend is refused, and no pause is
    // started for them.
    requiredFriend(context, request.charId);
    FriendsSave& save = friendsOf(context);
    std::erase_if(save.friends, [&](const FriendLink& link) { return link.charId == request.charId; });
    // Starts the pause that ask() enforces; the link is gone with its waiting gift and the day of
    // its last send.
    save.removedAt[request.charId] = context.now;
    return {.errorCode = 0, .charId = request.charId};
}

/// A generated friend sends a gift back at once.
FriendSendStaminaReply sendStamina(Context& context, const FriendSendStaminaRequest& request) {
    FriendLink& link = requiredFriend(context, request.charId);
    require(link.sentDay != context.today, errcode::Friend_NoSendVpToday);
    // Set before the event is raised, so that whatever reacts to it finds today's send already
    // used.
    link.sentDay = context.today;
    context.raise({GameEvent::Kind::StaminaGiven, link.charId});
    // A gift that still waits is left as it is, so gifts from one friend do not pile up.
    if (isGeneratedPlayer(link.charId) && link.giftDay < 0) {
        link.giftDay = context.today;
        context.push(FriendStaminaPush{.charId = link.charId});
    }
    return {.errorCode = 0, .charId = request.charId};
}

void checkReceipt(Context& context, const FriendLink& link) {
    // The day of the gift does not matter, only that there is one, so a gift from an earlier day
    // can still be taken. The order of the checks decides which error the client shows when
    // several apply.
    require(link.giftDay >= 0, errcode::Friend_NoReceiveVpToday);
    require(receiptsLeft(context) > 0, errcode::Friend_NoMoreVpReceive);
    require(!context.player.isRested(), errcode::Friend_VPIsFull);
}

FriendCollectStaminaReply receiveStamina(Context& context, const FriendCollectStaminaRequest& request) {
    FriendLink& link = requiredFriend(context, request.charId);
    // All checks come before takeGift, which changes the save without asking.
    checkReceipt(context, link);
    takeGift(context, link);
    return {.errorCode = 0, .charId = request.charId};
}

/// Takes what can be taken of the listed gifts, in their order.
FriendCollectAllReply receiveAll(Context& context, const FriendCollectAllRequest& request) {
    std::vector<int> taken;
    for (const std::string_view piece : splitText(request.charIdStr, '_')) {
        const std::optional<int> charId = parseInt(piece);
        FriendLink* link = charId ? linkOf(context, *charId) : nullptr;
        // Tested anew for each id, because every gift taken uses a receipt and adds stamina. With
        // 2 receipts left and 4 gifts listed, the first two are taken. An id listed twice is
        // passed over the second time, as its gift is gone, and text that is no number is skipped.
        if (!link || link->giftDay < 0 || receiptsLeft(context) <= 0 || context.player.isRested())
            continue;
        takeGift(context, *link);
        taken.push_back(*charId);
    }
    // Taking some of the gifts counts as success; an error is given only when none could be taken.
    require(!taken.empty(),
            receiptsLeft(context) > 0 ? errcode::Friend_NoReceiveVpToday : errcode::Friend_NoMoreVpReceive);
    return {.errorCode = 0, .charIdStr = joinInts(taken, "_")};
}

InviteInfoReply inviteInfo(Context& context, const InviteInfoRequest&) {
    const FriendsSave& save = context.player.read<FriendsSave>();
    std::string open;
    // Lists the invite rewards not yet mailed, each id followed by "|", so that 3 and 7 open give
    // "3|7|".
    for (const InviteRow& row : meskar_invite.invite) {
        if (!holds(save.inviteRewards, row.id))
            open += std::to_string(row.id) + "|";
    }
    return {.friendCode = inviteCode(context.player.id()),
            .modelOpen = save.inviter == 0 ? 1 : 0,
            .VPReceiveLeft = receiptsLeft(context),
            .inviteTask = open,
            .friendCodeCount = save.invitedCount};
}

NameInviterReply nameInviter(Context& context, const NameInviterRequest& request) {
    FriendsSave& save = friendsOf(context);
    // An inviter can be named once, and 0 means that none has been. The field is set only after
    // the code has proved good, so a wrong code does not use up the chance.
    require(save.inviter == 0, errcode::Friend_CodeNoMore);
    const std::optional<int> owner = ownerOfCode(request.friendCode);
    require(owner && *owner != context.player.id(), errcode::Friend_CodeWrong);
    const Player& inviter = required(playerOf(context, *owner), errcode::Friend_CodeWrong);
    save.inviter = inviter.id();
    const FriendLink& link = befriend(context, inviter.id());
    return {.errorCode = 0,
            .freindInfo = personText(context, inviter, giftFlags(context, link)) + "|",
            .leaderCardInfo = leaderText(inviter) + "|"};
}

GiftCodeReply redeemGiftCode(Context& context, const GiftCodeRequest& request) {
    const std::string code = std::string(trimmed(request.key));
    // Spaces around the code are forgiven, but letters must match in case.
    require(holds(giftCodes, code), errcode::GiftBag_ActivationCodeWrong);
    FriendsSave& save = friendsOf(context);
    // Each code works once for a character. It is recorded before the mail goes out.
    require(!holds(save.giftCodes, code), errcode::GiftBag_hadGeted);
    save.giftCodes.push_back(code);
    deliverDropMail(context, giftCodeDrop, "礼包码", "主公，您兑换的礼包已经送到，请领取附件。");
    return {.result = 0};
}

/// Each day, generated friends send a gift now and then.
void newDayGifts(Context& context) {
    for (FriendLink& link : friendsOf(context).friends) {
        // Even ids give on even days and odd ids on odd days, so each generated friend gives every
        // second day. A gift not yet taken keeps its place and no second one is added.
        if (isGeneratedPlayer(link.charId) && link.giftDay < 0 && (link.charId + context.today) % 2 == 0)
            link.giftDay = context.today;
    }
}

/// Every second day after the first, a new generated player names the player's invite code; each invite reward that
/// the count reaches is mailed.
void newDayInvites(Context& context) {
    FriendsSave& save = friendsOf(context);
    // -1 means that no day has been recorded yet. The first call sets it, which makes the age 0
    // and ends the call below.
    if (save.firstDay == -1)
        save.firstDay = context.today;
    const int age = context.today - save.firstDay;
    // With a first day of 100, invitations come on days 102, 104 and so on.
    if (age == 0 || age % inviteEvery != 0)
        return;
    ++save.invitedCount;
    // Adding the age to the player's id picks a different generated player each time, until the
    // modulo brings the numbers round again.
    context.push(
        InviteCodeUsedPush{.friendCharId = generatedPlayerId((context.player.id() + age) % generatedPlayerCount())});
    for (const InviteRow& row : meskar_invite.invite) {
        // Tests for reached, not for exactly equal, and relies on inviteRewards to mail each
        // reward once. A reward added to the table below the present count is therefore still sent
        // at the next invitation.
        if (save.invitedCount < row.number || holds(save.inviteRewards, row.id))
            continue;
        save.inviteRewards.push_back(row.id);
        deliverDropMail(context, row.dropid, "邀请奖励",
                        "主公邀请的好友已达" + std::to_string(row.number) + "人，特送上邀请奖励，请领取附件。");
        context.push(InviteTaskDonePush{.taskId = row.id});
    }
}

} // namespace

// Gives code outside the unnamed namespace the same code that inviteInfo shows the player.
std::string friendInviteCode(int charId) {
    return inviteCode(charId);
}

void addFriendRules(Rules& rules) {
    rules.on(listFriends);
    rules.on(listAskers);
    rules.on(search);
    rules.on(ask);
    rules.on(answer);
    rules.on(unfriend);
    rules.on(sendStamina);
    rules.on(receiveStamina);
    rules.on(receiveAll);
    rules.on(inviteInfo);
    rules.on(nameInviter);
    rules.on(redeemGiftCode);
    // The gifts for the new day are placed on the links that exist by then; a friend made later
    // that day gives only in return for stamina sent.
    rules.onNewDay(newDayGifts);
    rules.onNewDay(newDayInvites);
}

} // namespace server
