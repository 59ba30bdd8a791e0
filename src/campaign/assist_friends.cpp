/*
 * Keeps the list of friends who may assist in a battle and leads from it to the helper screen and
 * on to the formation. Entering uses the list at hand while it is long and fresh enough, and
 * otherwise fetches it before the screen is queued. Replies are stored by onHelpers, which
 * initAssistFriends must have bound before the first request. The list, its age, the choice and
 * the referer all live in helper_data.
 */
#include "campaign/assist_friends.h"

#include <algorithm>

#include "campaign/campaign_model.h"
#include "campaign/named_records.h"
#include "core/features.h"
#include "core/unlock_gate.h"
#include "host/bridge/clock.h"
#include "protocol/messages/battle_helper.h"
#include "ui/requests.h"

GameState<HelperData> helper_data;

namespace {

constexpr size_t fewestCached = 5;
constexpr int64_t freshSeconds = 900;
constexpr size_t numbersPerRecord = 9;

bool is_out_of_refresh_time() {
    // Exactly 900 seconds still count as fresh, and 901 do not.
    return CQZUtilGetServerTime() - helper_data->get_helper_time > freshSeconds;
}

/// Fetches the list, and then goes on with `then`; at once when nobody may assist.
void get_helpers_cs(const Callback& then) {
    if (!QZGetFunctionOpenState(QZgameFunctionType::openFriendHelper)) {
        if (then)
            then();
    } else if (then) {
        request<AssistFriendsReply>(AssistFriendsRequest{}, [then](const AssistFriendsReply&) { then(); });
    } else {
        request(AssistFriendsRequest{});
    }
}

void onHelpers(const AssistFriendsReply& reply) {
    helper_data->get_helper_time = CQZUtilGetServerTime();
    helper_func::init_helper_data(reply.helperList);
}

void queueScreen() {
    openYouLayerForDeque(UIdequetypeTable::helper, QZReturnHelper);
}

} // namespace

void initAssistFriends() {
    onReply(onHelpers);
}

void QZSilenceQueryHelperInfo() {
    get_helpers_cs({});
}

void QZEnterHelper(HelperReferer referer) {
    helper_data->referer = referer;
    // Four friends or fewer are fetched anew on each entry, however fresh the list is.
    if (helper_data->helper_list.size() >= fewestCached && !is_out_of_refresh_time())
        queueScreen();
    else
        get_helpers_cs(queueScreen);
}

int QZGetHelperId() {
    return helper_data->select_helper ? helper_data->select_helper->fid : -1;
}

namespace helper_func {

void init_helper_data(std::string_view text) {
    // An empty text leaves the old list in place, though onHelpers has already renewed its time.
    if (text.empty())
        return;
    std::vector<AssistFriend>& list = helper_data->helper_list;
    list.clear();
    // Each record must carry all nine numbers, as n[0] to n[8] are read unchecked and in the order
    // of AssistFriend's fields.
    for (const auto& [id, name, n] : splitNamedRecords(text, numbersPerRecord))
        list.push_back({id, name, n[0], n[1], n[2], n[3], n[4], n[5] == 1, n[6], n[7], n[8]});
    // Highest fpoint first; friends with equal points keep the order of the reply.
    std::ranges::stable_sort(list, std::greater{}, &AssistFriend::fpoint);
}

void remove_helper(int fid) {
    std::vector<AssistFriend>& list = helper_data->helper_list;
    if (const auto used = std::ranges::find(list, fid, &AssistFriend::fid); used != list.end())
        list.erase(used);
    // The choice is dropped even when `fid` is not in the list or belongs to another friend.
    helper_data->select_helper.reset();
}

void open_formation() {
    FeatureArgs args{.SetType = static_cast<int>(helper_data->referer),
                     .isJump = instance_func::stage_hard_is_pass(instance_data->select_stage_hard)};
    // With nobody chosen, the helper fields of the arguments keep their defaults.
    if (const std::optional<AssistFriend>& chosen = helper_data->select_helper) {
        args.helperCharId = chosen->fid;
        args.helperCardId = chosen->cardmid;
        args.helperCardTmId = chosen->cardsid;
    }
    QZgameOpenOneFunction(QZgameFunctionType::openFormation, args);
}

} // namespace helper_func
