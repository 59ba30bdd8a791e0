/*
 * Keeps friends_data in step with the server and sends what the screens ask for. loadFriends
 * registers the handlers; the friends_pro functions send requests, and the handlers then change
 * the lists, set the red dot or emit through friendSignals. Player texts and leader-card texts
 * arrive side by side and are joined by position into records. Gift state lives in the flag bits
 * of vipinfo, which change as gifts arrive, are sent or are collected. The friend list comes in
 * batches and replaces the old one whole, so a pointer into it must not be kept from one message
 * to the next.
 */
#include "social/friends_model.h"

#include <algorithm>

#include "base/contains.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/feature_ids.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/player.h"
#include "core/sound_effects.h"
#include "core/unlock_gate.h"
#include "core/util.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "data/goods.h"
#include "data/tables/playerlv.h"
#include "host/bridge/clock.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/gift_bag.h"
#include "ui/errors.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<FriendsData> friends_data;
GameState<FriendSignals> friendSignals;
GameState<SocialSlots> socialSlots;

namespace {

// Also tells the player that a gift went back to the friend, which is why the collect handlers
// clear the may-send flag together with the waiting one.
constexpr std::string_view receivedText = "领取成功\n已帮你自动回赠该好友";

std::string staminaName() {
    return QZGetDropGoodsName(rewardsType::calibration);
}

template <class Number>
Number fieldOr0(const std::vector<std::string>& fields, size_t index) {
    // A text with too few fields is accepted: the absent ones read as 0, as do those that are no
    // number.
    if (index >= fields.size())
        return 0;
    // Timestamps and power are asked for as int64_t and need the wide parser; the int parser
    // serves the other fields.
    if constexpr (sizeof(Number) > sizeof(int))
        return parseInt64(fields[index]).value_or(0);
    else
        return parseInt(fields[index]).value_or(0);
}

std::string textOr(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// Fields are taken by position. The person "12_Ann_1_1700000000_3_5000_2" gives id 12, isonline 1,
// viplv 3, power 5000 and vipinfo 2; the card "501_7_30" gives cardsid 501, cardmid 7 and cardlv
// 30, with the other card fields 0.
FriendRecord recordOf(const std::string& person, const std::string& card) {
    const std::vector<std::string> p = QZUtilStringSplit2(person, '_');
    const std::vector<std::string> c = QZUtilStringSplit2(card, '_');
    FriendRecord record{.id = fieldOr0<int>(p, 0),
                        .name = textOr(p, 1),
                        .isonline = fieldOr0<int>(p, 2),
                        .timestamp = fieldOr0<int64_t>(p, 3),
                        .viplv = fieldOr0<int>(p, 4),
                        .power = fieldOr0<int64_t>(p, 5),
                        .vipinfo = fieldOr0<int>(p, 6),
                        .cardsid = fieldOr0<int>(c, 0),
                        .cardmid = fieldOr0<int>(c, 1),
                        .cardlv = fieldOr0<int>(c, 2),
                        .skilllv = fieldOr0<int>(c, 3),
                        .cardhp = fieldOr0<int>(c, 4),
                        .cardattack = fieldOr0<int>(c, 5)};
    // The text is made once, at reading, so it does not age while the record stays in a list.
    record.logintime = friends_func::format_login_time(record.timestamp);
    return record;
}

// The pointer leads into friends_list itself, so callers can change flags through it. It is valid
// until the list next grows, shrinks, is sorted or is replaced; null means no such friend.
FriendRecord* friendOf(int charId) {
    auto& list = friends_data->friends_list;
    const auto found = std::ranges::find(list, charId, &FriendRecord::id);
    return found == list.end() ? nullptr : &*found;
}

void eraseById(std::vector<FriendRecord>& list, int charId) {
    std::erase_if(list, [charId](const FriendRecord& record) { return record.id == charId; });
}

// Sets the red dot from the present state, so it also takes the dot away when no request waits or
// the feature is not open yet.
void setRequestsBadge() {
    const bool waiting = QZGetFunctionOpenState(QZgameFunctionType::openFrineds) && !friends_data->receive_list.empty();
    QZResetNoticeState(QZgameFunctionType::openFrineds, waiting ? RedDot::isNew : RedDot::none);
}

// Gathers the batches and reads them only when the last is in. With a batchCount of 3 the first
// two calls return early and the third builds the list. The texts are joined with nothing put
// between them, so any separator must come with the batches.
void onListBatch(const FriendListReply& reply) {
    FriendsData& data = *friends_data;
    data.person += reply.freindInfoList;
    data.card += reply.leaderCardInfoList;
    if (++data.batches < reply.batchCount)
        return;
    // Touch is released only for a list that was asked for; batches that arrive with no request
    // pending must not undo a lock held for something else.
    if (data.listPending)
        unlockTouch();
    data.friends_list = friends_func::init_friends_data(data.person, data.card);
    data.person.clear();
    data.card.clear();
    data.batches = 0;
    data.listPending = false;
    // The callback is taken out of the state, and the state reset, before it runs: it may call
    // getlist_cs again, and the callback stored then must survive.
    if (const Callback then = std::exchange(data.getlist_func, {}))
        then();
}

/// The box after a friend request; `afterBox` runs when it closes.
void onAddAnswered(const FriendAddReply& reply, const Callback& afterBox) {
    // Holds its own copy of the callback, because the box closes long after this function has
    // returned. Either result of the box runs it.
    const BoxHandler handler = [afterBox](NodeId, BoxResult) {
        if (afterBox)
            afterBox();
    };
    if (reply.errorCode == 0)
        QZMsgBoxCreateWithString("你已成功发送添加请求！", BoxKind::Ok, handler);
    else
        QZMsgBoxCreateWithString(QZGetErrstr(reply.errorCode), BoxKind::Ok, handler);
}

void onAsked(const FriendAskedPush& push) {
    friends_func::insert_info_to_table(friends_data->receive_list, push.freindInfo, push.leaderCardInfo);
    friendSignals->listChanged.emit();
    setRequestsBadge();
}

// Settles one request. Only a pass without error makes a friend, and only if the request is still
// in the list; a refusal shows no box.
void onAnswered(const FriendAnswerReply& reply) {
    auto& requests = friends_data->receive_list;
    const auto asked = std::ranges::find(requests, reply.charId, &FriendRecord::id);
    if (reply.errorCode == 0) {
        if (reply.isPass == 1) {
            if (asked != requests.end()) {
                // Copied, not moved: the request stays intact in its own list until eraseById
                // removes it below. The may-send flag is added so that the new friend can be given
                // stamina at once.
                FriendRecord added = *asked;
                added.vipinfo |= FriendRecord::maySendFlag;
                friends_data->friends_list.push_back(std::move(added));
            }
            QZMsgBoxCreateWithString("添加成功");
        }
    } else {
        showErrorText(reply.errorCode);
    }
    // The request goes whatever the outcome, errors included, so it cannot be answered a second
    // time from the screen.
    eraseById(requests, reply.charId);
    friendSignals->requestsChanged.emit();
}

void onAccepted(const FriendAcceptedPush& push) {
    if (push.errorCode != 0)
        return;
    friends_func::insert_info_to_table(friends_data->friends_list, push.freindInfo, push.leaderCardInfo);
    friendSignals->listChanged.emit();
}

void onRemoved(const FriendRemoveReply& reply) {
    QZMsgBoxCreateWithString("成功删除好友");
    eraseById(friends_data->friends_list, reply.charId);
    friendSignals->removed.emit();
}

// Emits listChanged and not removed, since removed would close the player's open pop-up and switch
// the screen to the friend list.
void onRemovedBy(const FriendRemovedPush& push) {
    eraseById(friends_data->friends_list, push.charId);
    friendSignals->listChanged.emit();
}

// Replaces the whole request list; get_offline_msg_cs has emptied it before asking. No signal is
// sent, so an open screen shows the result at its next redraw.
void onWaiting(const FriendWaitingReply& reply) {
    friends_data->receive_list = friends_func::init_friends_data(reply.freindInfoList, reply.leaderCardInfoList);
    setRequestsBadge();
}

void onSent(const FriendSendStaminaReply& reply) {
    QZMsgBoxCreateWithString(formatText(NSLocalizedString("成功赠送%s"), staminaName()));
    // The friend may have been removed while the request was under way; then there is no flag to
    // change. Otherwise just the may-send bit is cleared, and a gift waiting from this friend
    // stays collectable.
    if (FriendRecord* record = friendOf(reply.charId))
        record->vipinfo &= ~FriendRecord::maySendFlag;
    friendSignals->listChanged.emit();
}

// A push about somebody who is not in the list changes nothing and causes no redraw.
void onGiftArrived(const FriendStaminaPush& push) {
    if (FriendRecord* record = friendOf(push.charId)) {
        record->vipinfo |= FriendRecord::giftWaitingFlag;
        friendSignals->listChanged.emit();
    }
}

/// The receipts left after `used` more, whatever figure the server gave.
void useReceipts(int64_t used) {
    // The subtraction is done in 64 bits and then brought back into int range. The count may drop
    // below zero, for example 1 left and 3 used give -1, so readers test for <= 0 and not for 0.
    friends_data->left_get_times = clampToInt(friends_data->left_get_times - used);
}

void onReceived(const FriendCollectStaminaReply& reply) {
    QZAudioSoundPlaying(SoundId::gotItems);
    useReceipts(1);
    // Clears both gift flags at once: the gift is collected and one has been returned, so neither
    // button applies to this friend now.
    if (FriendRecord* record = friendOf(reply.charId))
        record->vipinfo = 0;
    friendSignals->received.emit();
    QZMsgBoxCreateWithString(receivedText);
}

// One receipt is used for each id the server names, whether or not that friend is still in the
// list: "7_12_30" uses three.
void onReceivedAll(const FriendCollectAllReply& reply) {
    const std::vector<std::string> ids = QZUtilStringSplit2(reply.charIdStr, '_');
    for (FriendRecord& record : friends_data->friends_list) {
        // Ids are compared as decimal text, which saves parsing the reply.
        if (holds(ids, std::to_string(record.id)))
            record.vipinfo = 0;
    }
    useReceipts(static_cast<int64_t>(ids.size()));
    friendSignals->received.emit();
    QZMsgBoxCreateWithString(receivedText);
}

void onSearched(const FriendSearchReply& reply) {
    auto& found = friends_data->search_list;
    // The old result goes first, so a search that finds nobody leaves an empty list; the signal is
    // sent in both cases and the screen shows it.
    found.clear();
    if (reply.freindInfo.empty())
        QZMsgBoxCreateWithString("该用户不存在");
    else
        friends_func::insert_info_to_table(found, reply.freindInfo, reply.leaderCardInfo);
    friendSignals->searched.emit();
}

void onInviteInfo(const InviteInfoReply& reply) {
    FriendsData& data = *friends_data;
    data.invite_code = reply.friendCode;
    data.is_show_footer = reply.modelOpen;
    data.left_get_times = reply.VPReceiveLeft;
    data.task_ids.clear();
    // Pieces that are no number are skipped: "3|x|1" leaves 3 and 1, which the sort below turns
    // into 1, 3.
    for (const std::string& piece : QZUtilStringSplit2(reply.inviteTask, '|')) {
        if (const std::optional<int> id = parseInt(piece))
            data.task_ids.push_back(*id);
    }
    std::ranges::sort(data.task_ids);
    data.invite_times = reply.friendCodeCount;
    // Runs last, when all the invite fields are filled, and is taken out first so that it may ask
    // for the info again.
    if (const Callback then = std::exchange(data.get_invite_code_callback, {}))
        then();
}

void onInviterSet(const NameInviterReply& reply) {
    QZMsgBoxCreateWithString("成功设置邀请者");
    friends_func::insert_info_to_table(friends_data->friends_list, reply.freindInfo, reply.leaderCardInfo);
    friends_data->is_show_footer = 0;
    friendSignals->inviteChanged.emit();
}

void onInviteTaskDone(const InviteTaskDonePush& push) {
    auto& open = friends_data->task_ids;
    // A task that is not open any more is ignored, without a redraw.
    if (const auto found = std::ranges::find(open, push.taskId); found != open.end()) {
        open.erase(found);
        friendSignals->inviteChanged.emit();
    }
}

void onCodeUsed(const InviteCodeUsedPush&) {
    int& times = friends_data->invite_times;
    // Adds in 64 bits, so a count already at the largest int stays there and does not overflow.
    times = clampToInt(int64_t{times} + 1);
    friendSignals->inviteChanged.emit();
}

template <class Request>
void sendToFriend(int charId) {
    request(Request{.charId = charId});
}

} // namespace

namespace friends_func {

// The person texts decide how many records there are. With three persons and two cards the third
// record gets an empty card, its card fields all 0; surplus cards are ignored.
std::vector<FriendRecord> init_friends_data(std::string_view persons, std::string_view cards) {
    const std::vector<std::string> people = QZUtilStringSplit2(persons, '|');
    const std::vector<std::string> leaders = QZUtilStringSplit2(cards, '|');
    std::vector<FriendRecord> list;
    for (size_t index = 0; index < people.size(); ++index)
        list.push_back(recordOf(people[index], index < leaders.size() ? leaders[index] : std::string()));
    return list;
}

std::optional<FriendRecord> insert_info_to_table(std::vector<FriendRecord>& list, std::string_view person,
                                                 std::string_view card) {
    std::vector<FriendRecord> parsed = init_friends_data(person, card);
    if (parsed.empty())
        return std::nullopt;
    // The check on the id keeps a repeated push from listing the same player twice. The list gets
    // a copy because the record read is moved out to the caller afterwards.
    if (!holds(list, parsed.front().id, &FriendRecord::id))
        list.push_back(parsed.front());
    return std::move(parsed.front());
}

// Whole units are cut off, not rounded: 90000 seconds give "1天", 3599 give "59分钟", and from 604800
// on it is the one text for more than a week.
std::string format_login_time(int64_t time) {
    const int64_t seconds = CQZUtilGetServerTime() - time;
    if (seconds / 604800 > 0)
        return NSLocalizedString("大于一周");
    constexpr std::pair<int64_t, std::string_view> steps[] = {
        {86400, "%d天"}, {3600, "%d小时"}, {60, "%d分钟"}, {1, "%d秒"}};
    // Steps must run from the largest to the smallest, as the first unit that fits at least once
    // wins.
    for (const auto& [threshold, pattern] : steps) {
        if (seconds / threshold > 0)
            return formatText(NSLocalizedString(pattern), seconds / threshold);
    }
    // Reached for a difference of zero, and also when the given time lies ahead of the server's
    // clock.
    return "0秒";
}

void sortFriendList(std::vector<FriendRecord>& list) {
    // Stable, so friends who tie on both the flag and the time keep their places from one redraw
    // to the next.
    std::ranges::stable_sort(list, [](const FriendRecord& a, const FriendRecord& b) {
        if (a.maySend() != b.maySend())
            return a.maySend();
        return a.timestamp > b.timestamp;
    });
}

// Returns copies, so the result stays whole when friends_list changes or is replaced later.
std::vector<FriendRecord> get_send_stamina_list() {
    std::vector<FriendRecord> list;
    std::ranges::copy_if(friends_data->friends_list, std::back_inserter(list), &FriendRecord::giftWaits);
    std::ranges::stable_sort(list, std::ranges::greater(), &FriendRecord::timestamp);
    return list;
}

int get_send_stamina_number() {
    return static_cast<int>(std::ranges::count_if(friends_data->friends_list, &FriendRecord::giftWaits));
}

int get_max_get_stamina_times() {
    // Can be negative when left_get_times is; a caller that uses it as a count has to clamp it.
    return std::min(friends_data->left_get_times, get_send_stamina_number());
}

bool is_can_send_stamina_to_friend(int charId) {
    const FriendRecord* record = findFriend(charId);
    return !record || record->maySend();
}

const FriendRecord* findFriend(int charId) {
    return friendOf(charId);
}

} // namespace friends_func

namespace friends_pro {

void getlist_cs(Callback then) {
    FriendsData& data = *friends_data;
    // Stored even while a list is under way: the newer callback takes the place of the earlier one
    // and runs when that list completes.
    data.getlist_func = std::move(then);
    if (data.listPending)
        return;
    data.person.clear();
    data.card.clear();
    // From here until the last batch the list is empty, so friendOf finds nobody and counts taken
    // from it are 0.
    data.friends_list.clear();
    data.batches = 0;
    // Takes the result of the request, so after a false one the next call tries again and does not
    // wait for a list that was not asked for.
    data.listPending = request(FriendListRequest{});
}

void search_friend_cs(const std::string& name) {
    request(FriendSearchRequest{.name = name});
}

void add_friend_cs(int charId, Callback afterBox) {
    if (charId <= 0)
        return;
    // The callback travels with this one request and not through friends_data, so several adds
    // under way each keep their own.
    request<FriendAddReply>(
        FriendAddRequest{.friendCharId = charId},
        [afterBox = std::move(afterBox)](const FriendAddReply& reply) { onAddAnswered(reply, afterBox); });
}

void replay_add_friend_cs(int charId, bool agree) {
    request(FriendAnswerRequest{.charId = charId, .isPass = agree ? 1 : 0});
}

void del_friend_cs(int charId) {
    sendToFriend<FriendRemoveRequest>(charId);
}

void send_vp_cs(int charId) {
    // Checked on the local flags before anything is sent. An id that is not in the list passes,
    // and the server decides.
    if (!friends_func::is_can_send_stamina_to_friend(charId)) {
        QZMsgBoxCreateWithString(formatText(NSLocalizedString("不能赠送%s"), staminaName()));
        return;
    }
    sendToFriend<FriendSendStaminaRequest>(charId);
}

void receive_vp_cs(int charId) {
    sendToFriend<FriendCollectStaminaRequest>(charId);
}

void get_all_send_stamina_cs(const std::vector<int>& charIds) {
    // Uses the separator that onReceivedAll splits on: 7 and 12 go out as "7_12".
    request(FriendCollectAllRequest{.charIdStr = joinInts(charIds, "_")});
}

void get_offline_msg_cs() {
    // Emptied at once, so old requests are not shown while the reply is awaited.
    friends_data->receive_list.clear();
    request(FriendWaitingRequest{});
}

void get_invite_code_cs(Callback then) {
    friends_data->get_invite_code_callback = std::move(then);
    request(InviteInfoRequest{});
}

void add_friends_by_code_cs(const std::string& code) {
    request(NameInviterRequest{.friendCode = code});
}

void check_serial_number_cs(const std::string& code, Callback onAccepted) {
    friends_data->check_serial_number_callback = std::move(onAccepted);
    request(GiftCodeRequest{.key = code});
}

} // namespace friends_pro

// Each request is sent from the callback of the one before. The signal is emitted here because
// onListBatch itself emits none; at that moment the friends are complete, but the waiting requests
// have only just been asked for.
void QZSilenceQueryFriendsInfo() {
    friends_pro::get_invite_code_cs([] {
        friends_pro::getlist_cs([] {
            friends_pro::get_offline_msg_cs();
            friendSignals->listChanged.emit();
        });
    });
}

// A level without a row gives 0, and QZIsFriendsFull is then true even for an empty list.
int QZGetFriendsMaxNumber() {
    const PlayerLevelRow* row = meskar_playerlv.playerlv.find(QZGetGlobalCharLv());
    return row ? row->friendLimit : 0;
}

bool QZIsFriendsFull() {
    return std::ssize(friends_data->friends_list) >= QZGetFriendsMaxNumber();
}

bool QZIsMyFriend(int charId) {
    return friendOf(charId) != nullptr;
}

std::vector<FriendRecord> QZGetFriendsList() {
    return friends_data->friends_list;
}

// Must run before the first friend request, or the answers find no handler here. onListBatch is
// registered as a plain handler because it counts several messages and releases the touch itself.
void loadFriends() {
    QZProtRegHandler(onListBatch);
    // Registered without a handler, since add_friend_cs passes one along with each request.
    onReply<FriendAddReply>();
    QZProtRegHandler(onAsked);
    onReply(onAnswered);
    QZProtRegHandler(onAccepted);
    onReply(onRemoved);
    QZProtRegHandler(onRemovedBy);
    onReply(onWaiting);
    onReply(onSent);
    QZProtRegHandler(onGiftArrived);
    onReply(onReceived);
    onReply(onReceivedAll);
    onReply(onSearched);
    QZProtRegHandler<FriendReloadPush>([](const FriendReloadPush&) { QZSilenceQueryFriendsInfo(); });
    onReply(onInviteInfo);
    onReply(onInviterSet);
    QZProtRegHandler(onInviteTaskDone);
    QZProtRegHandler(onCodeUsed);
    onReply<GiftCodeReply>([] {
        // Copied and left in place, unlike the list and invite callbacks; the copy also keeps it
        // alive if it stores a new one while it runs.
        if (const Callback then = friends_data->check_serial_number_callback)
            then();
    });
}
