#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "social/social.h"

// The client's copy of the player's friendships: the friends, the players who asked to be friends, the last search,
// the own invite code with its counts, and the day's stamina receipts. The server owns all of it; replies and pushes
// keep the copy current and tell the screens.

struct FriendsData {
    std::vector<FriendRecord> friends_list;
    std::vector<FriendRecord> receive_list;
    std::vector<FriendRecord> search_list;
    std::optional<std::string> invite_code;
    int is_show_footer = 0;
    int left_get_times = 0;
    /// The invite rewards still open, ascending.
    std::vector<int> task_ids;
    int invite_times = 0;

    /// The texts of the list's batches so far, while a list request is under way.
    std::string person;
    std::string card;
    int batches = 0;
    bool listPending = false;
    /// What the list opens once complete: the last request's, since one list answers them all.
    Callback getlist_func;
    Callback get_invite_code_callback;
    /// What an accepted gift code does: the last request's.
    Callback check_serial_number_callback;
};

extern GameState<FriendsData> friends_data;

/// What the friends screens hear of.
struct FriendSignals {
    /// The friend list, or a friend's flags, changed: the list screen redraws where it is shown.
    Signal<> listChanged;
    /// A request was answered: the request screen is drawn.
    Signal<> requestsChanged;
    /// A search came back: the search screen is drawn.
    Signal<> searched;
    /// A gift was received: the received-stamina screen is drawn.
    Signal<> received;
    /// The invite state changed: the invite screen redraws where it is shown.
    Signal<> inviteChanged;
    /// A friend was removed by the player: its pop-up closes and the list is drawn.
    Signal<> removed;
};

extern GameState<FriendSignals> friendSignals;

namespace friends_func {

/// Reads the parallel person and leader-card texts into records; a missing field is 0.
std::vector<FriendRecord> init_friends_data(std::string_view persons, std::string_view cards);
/// Adds the first record of the texts unless one of its id is there already, which then stays as it was; gives the
/// record read, if any.
std::optional<FriendRecord> insert_info_to_table(std::vector<FriendRecord>& list, std::string_view person,
                                                 std::string_view card);
/// "大于一周", "%d天" ... "%d秒": how long ago a server time was.
std::string format_login_time(int64_t time);
/// Friends who may be sent stamina first, then the latest login first.
void sortFriendList(std::vector<FriendRecord>& list);
/// The friends whose gift waits, latest login first.
std::vector<FriendRecord> get_send_stamina_list();
int get_send_stamina_number();
/// The receipts that can be made now: the smaller of those left today and the gifts waiting.
int get_max_get_stamina_times();
/// False only for a friend whose flags forbid a gift today.
bool is_can_send_stamina_to_friend(int charId);
const FriendRecord* findFriend(int charId);

} // namespace friends_func

namespace friends_pro {

/// Asks for the friend list; `then` runs once it is whole. While one is under way no second goes out.
void getlist_cs(Callback then = {});
void search_friend_cs(const std::string& name);
void replay_add_friend_cs(int charId, bool agree);
void del_friend_cs(int charId);
void send_vp_cs(int charId);
void receive_vp_cs(int charId);
void get_all_send_stamina_cs(const std::vector<int>& charIds);
void get_offline_msg_cs();
void get_invite_code_cs(Callback then = {});
void add_friends_by_code_cs(const std::string& code);
/// Redeems a gift code; `onAccepted` runs when the server takes it.
void check_serial_number_cs(const std::string& code, Callback onAccepted);

} // namespace friends_pro

/// The invite code, the list and the waiting requests, one after the other: at login and at the daily reset.
void QZSilenceQueryFriendsInfo();

/// Registers the friend replies and pushes.
void loadFriends();
