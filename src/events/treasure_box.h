#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"

// The treasure box of the activity hub: the player opens boxes for diamonds, and a quarter of what everyone spends
// feeds a pot that one lucky opening wins whole. The server decides everything; this keeps what it last said.

/// A line of the winners' ticker.
struct TreasureWinner {
    std::string charName;
    int dropId = 0;
};

/// What the box's replies and pushes have said since the screen last closed.
struct TreasureBoxData {
    std::optional<int> leftTimes;  ///< free openings left
    std::optional<int> totalMoney; ///< the pot
    int Topgoodreward = 0;         ///< the pot of the last open reply
    std::optional<int> lastMoney;  ///< the last win; -1 when nobody has won
    std::string lastCharName;
    std::optional<int> limit;                ///< 1 at the cap, 0 below it
    int change = 0;                          ///< the multiplier of the jackpot's chance
    std::vector<TreasureWinner> Reward_data; ///< newest first
    /// The ticker's cursor in Reward_data, from 1, and the entries that it has built.
    int Num = 0;
    int Numall = 0;
    /// An open reply has applied: the free openings, the winners and the pot.
    Signal<> opened;
    /// The winners' list has come anew.
    Signal<> winnersChanged;
    /// The pot, the last winner and the cap have come anew.
    Signal<> jackpotChanged;
    /// An opening won the pot, of that amount, and its goods have been shown.
    Signal<int> jackpotWon;
};

/// One goods of an opening, for the reveal: a template, or a currency by its type.
struct TreasureItem {
    std::optional<int> itemId;
    std::optional<int> itemType;
    int64_t itemCount = 0;
};

extern GameState<TreasureBoxData> treasureboxData;
/// The goods of the last open reply.
extern GameState<std::vector<TreasureItem>> treasureboxDropId;
/// False from the query until its reply: the screen is built only then.
extern GameState<bool> treasurebox_leftTimes;

/// Activity 42: asks for the box's state, with touch locked; `onArrived` opens the screen on the reply.
void QZTreasureCreateUI(const Callback& onArrived);
/// 726, locking touch until its reply, which then runs `onArrived`.
void QZOpentreasureboxReceiveInfoC2S(const Callback& onArrived);
/// One opening, or ten. Neither locks touch: the server decides.
void QZOpenoneTreasureboxC2S();
void QZOpenotenTreasureboxC2S();

/// The goods of each drop of a reply's "dropId_dropId..." list, each drop's first goods; a drop without goods adds
/// none.
std::vector<TreasureItem> treasureItemsOf(const std::vector<int>& dropIds);
/// The drop ids of a reply's list; pieces that are no number are passed over.
std::vector<int> treasureDropIds(std::string_view rewardList);

/// Forgets all that the screen showed, as when it closes.
void forgetTreasureBox();

/// Registers the box's replies and pushes, which arrive whether or not its screen is open.
void loadTreasureBox();
