/*
 * Handles weekly recharge packages and the gift boxes that come with them. Claiming a package
 * grants the character's own drop and puts a box in the waiting list, from which it can be sent to
 * a friend. Boxes received are a separate list, opened one by one or all together for the table's
 * other drop. Handlers reach the save through presentsOf, which starts a new week and throws out
 * expired boxes before anything is read. The login badge counts both claimable packages and
 * received boxes.
 */
#include <algorithm>
#include <set>

#include "base/text.h"
#include "data/tables/activity.h"
#include "protocol/messages/icon_push.h"
#include "protocol/messages/present.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"
#include "server/social/social_saves.h"
#include "server/starting_save.h"

// The week's recharge runs from Monday 00:00; a claimed package makes a box to send, which lasts a week. Boxes from
// friends are those of the generated players, who send some each week.

namespace server {
namespace {

constexpr int presentIcon = 1;
constexpr int claimableKind = 1;
constexpr int receivedKind = 2;
constexpr int boxSeconds = 7 * 86400;
// The one request type that openAll acts on.
constexpr int allBoxes = 1;
/// A seasoned save has recharged this much this week, holds boxes to send and boxes from friends.
constexpr int seasonedWeek = 600;
constexpr int seasonedBoxes = 21;
constexpr int soonExpiring = 90;

// Has no id of its own: gift and expiry together identify a box, and sendBox finds it by comparing
// both. Two equal boxes are interchangeable.
struct SentBox {
    int giftId = 0;
    int delDate = 0;
    FIELDS(giftId, delDate)
    bool operator==(const SentBox&) const = default;
};

// Gift, sender and start time together pick out a received box when the client asks to open it.
struct GotBox {
    int giftId = 0;
    int friendCharId = 0;
    int startDate = 0;
    std::string name;
    FIELDS(giftId, friendCharId, startDate, name)
};

struct PresentSave {
    static constexpr std::string_view sectionName = "present";
    int week = -1;
    int weekBase = 0; ///< the recharge total when the week began
    // Row ids of the packages taken this week; emptied when the week changes.
    std::set<int> claimed;
    // Boxes still to be sent. They outlive the change of week and go when sent or expired.
    std::vector<SentBox> waiting;
    std::vector<GotBox> received;
    FIELDS(week, weekBase, claimed, waiting, received)
};

/// Weeks from a Monday: day 0 was a Thursday.
int weekOf(int day) {
    // Adding 3 moves the step to Monday: day 3, a Sunday, gives 6 / 7 = 0, and day 4, a Monday,
    // gives 7 / 7 = 1.
    return (day + 3) / 7;
}

// The present save, made current. The first call in a new week takes the recharge total of that
// moment as the base and opens all packages again.
PresentSave& presentsOf(Context& context) {
    PresentSave& save = context.player.section<PresentSave>();
    if (save.week != weekOf(context.today)) {
        save.week = weekOf(context.today);
        save.weekBase = context.player.profile().rechargedDiamonds;
        save.claimed.clear();
    }
    // A box is gone from the very second of its expiry. Since this can shift the list, don't keep
    // an iterator or pointer into waiting across another call of presentsOf.
    std::erase_if(save.waiting, [&](const SentBox& box) { return box.delDate <= context.now; });
    return save;
}

int weekRecharge(Context& context) {
    // The profile holds a running total, so the week's part is the difference to the base: a total
    // of 1600 over a base of 1000 is 600.
    return context.player.profile().rechargedDiamonds - presentsOf(context).weekBase;
}

int claimableCount(Context& context) {
    const int total = weekRecharge(context);
    const PresentSave& save = presentsOf(context);
    // With 600 recharged, limits of 100, 500 and 1000 and the first package claimed, the count is
    // 1.
    return static_cast<int>(std::ranges::count_if(meskar_activity.present, [&](const PresentRow& row) {
        return !save.claimed.contains(row.id) && row.cashLimit <= total;
    }));
}

void pushBadge(Context& context) {
    const int received = static_cast<int>(presentsOf(context).received.size());
    // Both entries belong to the same icon, and the kind tells the client which number is which.
    context.push(
        BadgesPush{.iconList = {{.iconType = presentIcon, .value = claimableCount(context), .tye = claimableKind},
                                {.iconType = presentIcon, .value = received, .tye = receivedKind}}});
}

PresentInfoReply tellPackages(Context& context, const PresentInfoRequest&) {
    const PresentSave& save = presentsOf(context);
    // The set keeps the ids in ascending order, so claims of 3 and then 1 are sent as "1_3".
    return {.totalRecharge = weekRecharge(context),
            .pullDownGiftId = joinInts(std::vector<int>(save.claimed.begin(), save.claimed.end()), "_")};
}

PresentClaimReply claimPackage(Context& context, const PresentClaimRequest& request) {
    const PresentRow& row = required(meskar_activity.present.find(request.giftId), errcode::ZENRO_PROTISNOTLEGAL);
    PresentSave& save = presentsOf(context);
    // Both conditions are checked before the first change, so a refused claim leaves the package
    // open.
    require(!save.claimed.contains(row.id), errcode::Present_hadGeted);
    require(row.cashLimit <= weekRecharge(context), errcode::Present_NotEnoughRecharge);
    save.claimed.insert(row.id);
    grantDrop(context, row.dropidOneself);
    // The same expiry goes into the save and to the client, which has to send it back unchanged to
    // name this box in sendBox.
    const SentBox box{.giftId = row.id, .delDate = context.now + boxSeconds};
    save.waiting.push_back(box);
    context.push(PresentsAddedPush{.sendInfoList = {{.giftId = box.giftId, .delDate = box.delDate}}});
    return {.result = 0, .giftId = row.id};
}

PresentsWaitingReply tellWaiting(Context& context, const PresentsWaitingRequest&) {
    PresentsWaitingReply reply;
    for (const SentBox& box : presentsOf(context).waiting)
        reply.sendInfoList.push_back({.giftId = box.giftId, .delDate = box.delDate});
    return reply;
}

PresentSendReply sendBox(Context& context, const PresentSendRequest& request) {
    PresentSave& save = presentsOf(context);
    const SentBox box{.giftId = request.giftId, .delDate = request.delDate};
    const auto found = std::ranges::find(save.waiting, box);
    require(found != save.waiting.end(), errcode::Present_NotExistSendGift);
    // The receiver must be in the character's friends list. This is checked before the box is
    // taken out, so a wrong friend doesn't cost the box.
    const std::vector<FriendLink>& friends = context.player.read<FriendsSave>().friends;
    require(std::ranges::any_of(friends, [&](const FriendLink& link) { return link.charId == request.friendCharId; }),
            errcode::Present_NotYourFriend);
    save.waiting.erase(found);
    return {.result = 0, .giftId = request.giftId, .delDate = request.delDate};
}

PresentsReceivedReply tellReceived(Context& context, const PresentsReceivedRequest&) {
    PresentsReceivedReply reply;
    for (const GotBox& box : presentsOf(context).received)
        reply.receiveInfoList.push_back(
            {.giftId = box.giftId, .friendCharId = box.friendCharId, .startDate = box.startDate, .name = box.name});
    return reply;
}

PresentOpenReply openBox(Context& context, const PresentOpenRequest& request) {
    PresentSave& save = presentsOf(context);
    const auto found = std::ranges::find_if(save.received, [&](const GotBox& box) {
        return box.giftId == request.giftId && box.friendCharId == request.friendCharId &&
               box.startDate == request.startDate;
    });
    require(found != save.received.end(), errcode::Present_NotExistGift);
    // The row is looked up before the erase for two reasons: found is no longer valid afterwards,
    // and a box whose gift is not in the table is refused and stays.
    const PresentRow& row = required(meskar_activity.present.find(found->giftId), errcode::Present_NotExistGift);
    save.received.erase(found);
    grantDrop(context, row.dropidOthers);
    return {
        .result = 0, .giftId = request.giftId, .friendCharId = request.friendCharId, .startDate = request.startDate};
}

PresentOpenAllReply openAll(Context& context, const PresentOpenAllRequest& request) {
    // Any other type changes nothing and is answered with type 0.
    if (request.typeId != allBoxes)
        return {.typeId = 0};
    PresentSave& save = presentsOf(context);
    // Unlike openBox, this does not refuse a gift that is missing from the table: it grants
    // nothing for it, and the box is cleared with the rest.
    for (const GotBox& box : save.received)
        if (const PresentRow* row = meskar_activity.present.find(box.giftId))
            grantDrop(context, row->dropidOthers);
    save.received.clear();
    return {.typeId = allBoxes};
}

// Fills the lists for two of the starting saves and leaves the others untouched.
void seasonPresents(Context& context, StartingSave start) {
    if (start != StartingSave::Veteran && start != StartingSave::Hoarder)
        return;
    PresentSave& save = presentsOf(context);
    // Placed after presentsOf, which would otherwise overwrite the base when it starts the week.
    // Setting it 600 below the total makes weekRecharge return 600.
    save.weekBase = context.player.profile().rechargedDiamonds - seasonedWeek;
    const int packages = static_cast<int>(meskar_activity.present.size());
    for (int number = 0; number < seasonedBoxes; ++number) {
        // Cycles through the first three gifts, or fewer if the table is shorter: 1, 2, 3, 1 and
        // so on. This needs at least one package in the table and ids that count up from 1.
        const int giftId = 1 + number % std::min(packages, 3);
        // The first box runs out after 90 seconds. The rest lose an hour each, from 601200 seconds
        // for number 1 to 532800 for number 20, so every box has its own expiry.
        const int expiry = number == 0 ? soonExpiring : boxSeconds - 3600 * number;
        save.waiting.push_back({.giftId = giftId, .delDate = context.now + expiry});
    }
    const int senders = std::min(seasonedBoxes + 1, generatedPlayerCount());
    for (int number = 0; number < senders; ++number) {
        const Player& sender = generatedPlayer(context.world, generatedPlayerId(number));
        // Each box comes from a different sender and is ten minutes older than the one before; the
        // gifts cycle through the whole table.
        save.received.push_back({.giftId = 1 + number % packages,
                                 .friendCharId = sender.id(),
                                 .startDate = context.now - 600 * (number + 1),
                                 .name = sender.name()});
    }
}

} // namespace

void addPresentRules(Rules& rules) {
    rules.on(tellPackages);
    rules.on(claimPackage);
    rules.on(tellWaiting);
    rules.on(sendBox);
    rules.on(tellReceived);
    rules.on(openBox);
    rules.on(openAll);
    rules.onLogin(pushBadge);
    rules.onStartingSave(seasonPresents);
}

} // namespace server
