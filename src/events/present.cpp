/*
 * Keeps the state of the gift exchange and handles its traffic. Opening sends three queries; each
 * reply fills its part of the shared state and raises a flag, and whichever comes last runs the
 * callback that builds the screen. Later claims and sends note in that state what was asked for,
 * and their replies change the lists and then emit a signal that redraws the open screen. The
 * flags also tell whether the lists are loaded, so replies to claims and sends do nothing once the
 * state has been cleared. The handlers work only after loadPresents has registered them.
 */
#include "events/present.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/activity.h"
#include "host/bridge/layers.h"
#include "protocol/messages/present.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"
#include "ui/reward_boxes.h"

GameState<PresentData> present;
// Kept apart from the lists, so that clearing those leaves the subscriptions alone.
GameState<PresentSignals> presentSignals;

namespace {

constexpr int allBoxes = 1;
constexpr int refusalStyle = 23;

/// Shows the text registered for a reply's code in the feature's own style.
void showRefused(int result) {
    QZMsgBoxCreateWithStringExtra(QZGetErrstr(result), {.style = LabelStyle(refusalStyle)});
}

/// A refusal of the gift exchange shows its code's text in the feature's own style.
template <class Reply>
ReplyRules<Reply> refusedInStyle(ReplyRules<Reply> rules = {}) {
    // The common refusal message is silenced because onRefused shows the text itself. The caller's
    // other rules, such as unlocks, pass through unchanged.
    rules.refusal = Refusal::silent;
    rules.onRefused = [](const Reply& reply) { showRefused(reply.result); };
    return rules;
}

// Each of the three opening replies calls this after raising its own flag, so the order in which
// they arrive does not matter. An empty callback is skipped.
void onMsgReceiveComplete() {
    const PresentData& data = *present;
    if (data.present_getGiftMsg && data.present_getPresentMsg && data.present_getSendGiftListMsg &&
        data.openWhenComplete)
        data.openWhenComplete();
}

// The claimed ids come as one text joined by underscores: "1_3" gives 1 and 3. A piece that is no
// number is passed over.
void QZPresentGiftInfoS2C(const PresentInfoReply& reply) {
    std::vector<int> claimed;
    if (!reply.pullDownGiftId.empty())
        for (const std::string_view piece : splitText(reply.pullDownGiftId, '_'))
            if (const std::optional<int> id = parseInt(piece))
                claimed.push_back(*id);
    // The total is kept because a later claim rebuilds the packages from it without asking again.
    present->last_cash = reply.totalRecharge;
    present->recharge_gifts = presentPackagesOf(reply.totalRecharge, claimed);
    present->present_getGiftMsg = true;
    onMsgReceiveComplete();
}

void QZPresentReceiveInfoS2C(const PresentsReceivedReply& reply) {
    std::vector<ReceivedBox>& boxes = present->receiving_gifts;
    boxes.clear();
    for (const ProtReceivedBox& box : reply.receiveInfoList)
        boxes.push_back(
            {.giftId = box.giftId, .friendCharId = box.friendCharId, .startDate = box.startDate, .name = box.name});
    QZPresentGetGiftItemSort(boxes);
    present->present_getPresentMsg = true;
    onMsgReceiveComplete();
}

void QZPresentSendGiftInfoS2C(const PresentsWaitingReply& reply) {
    std::vector<HandselBox>& boxes = present->handsel_gifts;
    boxes.clear();
    for (const ProtWaitingBox& box : reply.sendInfoList)
        boxes.push_back({.giftId = box.giftId, .delDate = box.delDate});
    sortHandselBoxes(boxes);
    // From here on the push of added boxes and the send replies are let through as well.
    present->present_getSendGiftListMsg = true;
    onMsgReceiveComplete();
}

void QZPresentAddSendGiftS2C(const PresentsAddedPush& push) {
    // Only while the screen holds its list.
    if (!present->present_getSendGiftListMsg)
        return;
    for (const ProtWaitingBox& box : push.sendInfoList)
        present->handsel_gifts.push_back({.giftId = box.giftId, .delDate = box.delDate});
    // Sorted again as a whole, since an added box may expire before those already held.
    sortHandselBoxes(present->handsel_gifts);
}

void QZPresentRechargeReceiveS2C(const PresentClaimReply& reply) {
    // A claim may be answered after the screen has closed.
    if (!present->present_getGiftMsg)
        return;
    std::vector<PresentPackage>& packages = present->recharge_gifts;
    const auto claimed = std::ranges::find(packages, reply.giftId, &PresentPackage::id);
    // An id that the list does not hold changes nothing, and no signal goes out.
    if (claimed == packages.end())
        return;
    claimed->state = PackageState::claimed;
    // The reply names only one package, so the earlier claims are collected from the list itself;
    // without them the rebuild would offer those packages again.
    std::vector<int> ids;
    for (const PresentPackage& package : packages)
        if (package.state == PackageState::claimed)
            ids.push_back(package.id);
    // This replaces the vector, so the iterator found above must not be used after it. The claimed
    // package moves to the last group.
    packages = presentPackagesOf(present->last_cash, ids);
    present->recharge_id.reset();
    // Emitted last, so that a subscriber reads the rebuilt list.
    presentSignals->packageClaimed.emit(reply.giftId);
}

void QZPresentReceiveFriendS2C(const PresentOpenReply& reply) {
    if (!present->present_getPresentMsg)
        return;
    const ReceivedBox echoed{.giftId = reply.giftId, .friendCharId = reply.friendCharId, .startDate = reply.startDate};
    std::vector<ReceivedBox>& boxes = present->receiving_gifts;
    // Compares the three fields that the reply carries. The full comparison of ReceivedBox would
    // also take in the name, which the echo lacks, and so would fail for a named box.
    const auto sameBox = [&](const ReceivedBox& box) {
        return box.giftId == echoed.giftId && box.friendCharId == echoed.friendCharId &&
               box.startDate == echoed.startDate;
    };
    const auto claimed = std::ranges::find_if(boxes, sameBox);
    // An echo that does not name the box whose claim is in flight is taken as a refusal, and the boxes stay.
    if (!present->receiving || !sameBox(*present->receiving) || claimed == boxes.end()) {
        showRefused(reply.result);
        return;
    }
    boxes.erase(claimed);
    // A package without a table row shows no reward box, but the tab is still told to redraw.
    if (const PresentRow* row = meskar_activity.present.find(reply.giftId))
        QZCreateGetItemMsgBox(row->dropidOthers);
    presentSignals->receivedChanged.emit();
}

void QZPresentReceiveFriendAllS2C(const PresentOpenAllReply& reply) {
    if (reply.typeId != allBoxes || !present->present_getPresentMsg)
        return;
    // Nothing was noted when this was asked for, so the whole list is emptied at once.
    present->receiving_gifts.clear();
    presentSignals->allReceived.emit();
}

void QZPresentSendFriendS2C(const PresentSendReply& reply) {
    if (!present->present_getSendGiftListMsg)
        return;
    const HandselBox echoed{.giftId = reply.giftId, .delDate = reply.delDate};
    std::vector<HandselBox>& boxes = present->handsel_gifts;
    // Package and expiry are all there is to a box, so between two equal ones it makes no
    // difference which is found. Just one is removed.
    const auto sent = std::ranges::find(boxes, echoed);
    // An echo that does not name the chosen box is taken as a refusal, and the box stays.
    if (present->handsel != echoed || sent == boxes.end()) {
        showRefused(reply.result);
        return;
    }
    boxes.erase(sent);
    presentSignals->giftSent.emit(reply.giftId);
}

} // namespace

// A claimed id wins over the total, and a total equal to the limit is enough. With a total of 500
// and limits of 300 (claimed), 500 and 1000, the states are claimed, claimable and in progress,
// and the sorted limits read 500, 1000, 300.
std::vector<PresentPackage> presentPackagesOf(int weekTotal, const std::vector<int>& claimedIds) {
    std::vector<PresentPackage> packages;
    for (const PresentRow& row : meskar_activity.present) {
        int state = PackageState::inProgress;
        if (std::ranges::find(claimedIds, row.id) != claimedIds.end())
            state = PackageState::claimed;
        else if (row.cashLimit <= weekTotal)
            state = PackageState::claimable;
        packages.push_back({.id = row.id, .cash_limit = row.cashLimit, .state = state});
    }
    QZPresentRechargeListSort(packages);
    return packages;
}

void QZPresentRechargeListSort(std::vector<PresentPackage>& rows) {
    // The order rests on the numbers in PackageState, claimable 3 down to claimed 1; renumbering
    // them would reorder the tab.
    std::ranges::stable_sort(rows, [](const PresentPackage& a, const PresentPackage& b) {
        return a.state != b.state ? a.state > b.state : a.id < b.id;
    });
}

void QZPresentGetGiftItemSort(std::vector<ReceivedBox>& rows) {
    // Boxes with the same start date keep the order in which they were given.
    std::ranges::stable_sort(rows, {}, &ReceivedBox::startDate);
}

void sortHandselBoxes(std::vector<HandselBox>& boxes) {
    std::ranges::stable_sort(boxes, [](const HandselBox& a, const HandselBox& b) {
        return a.delDate != b.delDate ? a.delDate < b.delDate : a.giftId < b.giftId;
    });
}

std::vector<PresentFriend> QZPresentGetVipFriendList(const std::vector<PresentFriend>& friends) {
    std::vector<PresentFriend> vip;
    std::ranges::copy_if(friends, std::back_inserter(vip), [](const PresentFriend& pal) { return pal.viplv > 0; });
    return vip;
}

void QZPresentCreateUI(std::function<void()> open) {
    // Starts from an empty state, with all three flags down and the old lists gone. The callback
    // is stored before the first query leaves.
    present.clear();
    present->openWhenComplete = std::move(open);
    // The last reply unlocks touch. A request that fails to go out starts a reconnect, and the later ones fail too.
    QZPresentGiftInfoC2S();
    QZPresentReceiveInfoC2S();
    QZPresentSendGiftInfoC2S();
}

void QZPresentGiftInfoC2S() {
    present->present_getGiftMsg = false;
    // raw send: the third query locks touch for all three
    QZNetSendProt(PresentInfoRequest{});
}

void QZPresentReceiveInfoC2S() {
    present->present_getPresentMsg = false;
    // raw send: the third query locks touch for all three
    QZNetSendProt(PresentsReceivedRequest{});
}

void QZPresentSendGiftInfoC2S() {
    present->present_getSendGiftListMsg = false;
    // This one goes through request(), which locks touch, so it has to be the last of the three.
    // Its reply does not unlock; the screen does that once it is built.
    request(PresentsWaitingRequest{});
}

void QZPresentRechargeReceiveC2S(int giftId) {
    present->recharge_id = giftId;
    // raw send: a claim leaves touch free
    QZNetSendProt(PresentClaimRequest{.giftId = giftId});
}

void QZPresentReceiveFriendC2S(const ReceivedBox& box) {
    // Keeps a copy for the reply handler, which accepts only an echo of this box.
    present->receiving = box;
    // raw send: a claim leaves touch free
    QZNetSendProt(
        PresentOpenRequest{.giftId = box.giftId, .friendCharId = box.friendCharId, .startDate = box.startDate});
}

void QZPresentReceiveFriendAllC2S() {
    // raw send: a claim leaves touch free
    QZNetSendProt(PresentOpenAllRequest{.typeId = allBoxes});
}

void QZPresentSendFriendC2S(const PresentFriend& chosen, const HandselBox& box) {
    // The signal for a sent gift carries only the package id, so the friend is kept here for the
    // success box to name.
    present->chosenFriend = chosen;
    present->handsel = box;
    request(PresentSendRequest{.friendCharId = chosen.id, .giftId = box.giftId, .delDate = box.delDate});
}

void forgetPresents() {
    // This lowers the flags as well, so a claim or send answered later, or a push of added boxes,
    // is dropped by its handler.
    present.clear();
}

void loadPresents() {
    // The three queries lock touch together; the screen unlocks it when it is built.
    onReply(QZPresentGiftInfoS2C, {.unlocks = false});
    onReply(QZPresentReceiveInfoS2C, {.unlocks = false});
    onReply(QZPresentSendGiftInfoS2C, {.unlocks = false});
    // Registered without reply rules, because the push answers no request.
    QZProtRegHandler(QZPresentAddSendGiftS2C);
    onReply<PresentClaimReply>(QZPresentRechargeReceiveS2C, refusedInStyle<PresentClaimReply>({.unlocks = false}));
    onReply<PresentOpenReply>(QZPresentReceiveFriendS2C, refusedInStyle<PresentOpenReply>({.unlocks = false}));
    onReply(QZPresentReceiveFriendAllS2C, {.unlocks = false});
    // The one rule set here that keeps the default unlocking, because sending a gift locks touch
    // through request().
    onReply<PresentSendReply>(QZPresentSendFriendS2C, refusedInStyle<PresentSendReply>());
}
