#pragma once

#include <vector>

#include "base/game_state.h"
#include "social/social.h"

// The friends scene: the friend list, the invite tab, the received gifts, the requests and the search.

/// The screen that the scene shows.
enum class FriendsView { none, list, invite, sendStamina, receive, search };

struct FriendsScreen {
    NodeId scene;
    NodeId box;
    NodeId headbar;
    NodeId slider;
    NodeId tips_bar;
    NodeId msgbox;
    NodeId editbox;
    NodeId invite_editbox;
    std::vector<NodeId> tabs;
    NodeId send_stamina_tips;
    /// The received-gift rows as last drawn.
    std::vector<FriendRecord> send_stamina_list;
    FriendRecord selectFriend;
    /// Kept after the scene closes, until the next one draws.
    FriendsView scene_type = FriendsView::none;
};

extern GameState<FriendsScreen> friendsScreen;

namespace friends_func {

/// Takes down the header, list and bottom bar of the screen shown, for the next one.
void clear_view(FriendsView view);
void create_friends_list_ui();
/// Redraws the friend list only while it is the screen shown.
void reload_friends_list_ui();
void create_friends_receive_ui();
void create_friends_search_ui();
void create_friends_send_stamina_ui();
void search_friends();
/// Asks a found player to be a friend, unless the list is full.
void add_friend(int charId);

} // namespace friends_func
