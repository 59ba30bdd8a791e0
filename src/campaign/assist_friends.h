#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/popup_queue.h"
#include "host/bridge/types.h"

// The cards that other players lend for one battle.

struct AssistFriend {
    int fid = 0;
    std::string fname;
    int cardsid = 0; ///< the card's template
    int cardmid = 0; ///< the card's id among its owner's cards
    int cardstar = 0;
    int cardlv = 0;
    int fpoint = 0; ///< friendship points earned by taking it
    bool isfriend = false;
    int skilllv = 0;
    int cardhp = 0;
    int cardattack = 0;
};

/// Who asks for an assist friend. The numbers are the formation screen's battle kinds.
enum class HelperReferer { campaign = 1, invasion = 2, activity = 3 };

struct HelperData {
    /// Most friendship points first.
    std::vector<AssistFriend> helper_list;
    /// The server time at which the list last arrived.
    int64_t get_helper_time = 0;
    HelperReferer referer = HelperReferer::campaign;
    std::optional<AssistFriend> select_helper;
};

extern GameState<HelperData> helper_data;

/// Registers the handler of the list.
void initAssistFriends();

/// Fetches the list ahead of need.
void QZSilenceQueryHelperInfo();

/// Queues the list's screen, fetching the list first when it is short or stale.
void QZEnterHelper(HelperReferer referer);

/// The opening function of that queue entry. With nobody on offer it goes straight on to the formation screen.
void QZReturnHelper(PopupKey closeKey);

/// The chosen assist friend's player id, or -1.
int QZGetHelperId();

namespace helper_func {

/// Replaces the list by the server's; an empty text keeps it.
void init_helper_data(std::string_view text);

/// Takes a player who has assisted off the list, and forgets the choice.
void remove_helper(int fid);

/// Opens the formation screen with the chosen assist friend, if any.
void open_formation();

/// Puts the friends tab and the return button on a frame.
void create_tab(NodeId box);

} // namespace helper_func
