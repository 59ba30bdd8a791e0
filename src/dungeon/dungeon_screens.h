#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dungeon/dungeon_model.h"
#include "host/bridge/types.h"

// The dungeon's screens and pop-ups, as the replies and the pop-up order open them.

namespace BeastEntryFunc {
void create();
/// Asks for the overview and draws the entry screen from it.
void open();
/// The same from a screen that is no dungeon screen and has no way back, the shared battle result: a refused overview
/// leads to the main menu.
void openFromElsewhere();
/// The reset or revive was accepted: the area's page is redrawn and the team selection opens.
void resetDone();
} // namespace BeastEntryFunc

namespace BeastTeamFunc {
void create();
} // namespace BeastTeamFunc

namespace BeastFormationFunc {
void create();
/// The formation was accepted: the fight is played or skipped.
void receiveSet();
} // namespace BeastFormationFunc

/// Keeps the player's figures from before a fight, for the result screen.
void QZEnterBeastBattleSaveData();
/// Opens the shared result screen in its dungeon form.
void QZBeastBattleResultScene();
/// The result screen was closed: back to the floor, or the run's summary.
void QZBeastBatResultTouchButton(int result);

namespace BeastBoxFunc {
/// The chest pop-up of the tapped cell.
void create();
void close();
} // namespace BeastBoxFunc

namespace BeastBossBoxFunc {
NodeId create();
void openBack(const AreaBossChestTakeReply& reply);
/// Binds the named step of the opening's sequence.
void bindCallbacks();
} // namespace BeastBossBoxFunc

namespace BeastDialUIFunc {
/// The wheel of three reels under a parent, rolling at once; they stop one after another on the sign, the attribute
/// and the share of that trap row, and `onStopped` runs once all have.
NodeId create(NodeId parent, Point at, Point anchor, int stopRow, Callback onStopped);
} // namespace BeastDialUIFunc

namespace BeastDialFunc {
/// The trap wheel, stopping at the buff.
void create(int buffId);
/// Binds the named steps of the wheel's sequences.
void bindCallbacks();
} // namespace BeastDialFunc

namespace BeastRewardFunc {
inline constexpr int enteringFloor = 1;
inline constexpr int afterDoor = 2;

/// The reward pop-up of that kind; no node when none is pending for the selected area.
NodeId create(int kind, int context = enteringFloor);
/// The chosen reward was accepted.
void sendGetRewardBack();
/// Empties the goods and choice lists that the pop-ups were built from.
void forgetLists();
/// How many goods and choices the list of that kind holds.
size_t listed(int kind);
} // namespace BeastRewardFunc

namespace BeastRoleBoxFunc {
void create(const AreaPlayerReply& reply);
void close();
} // namespace BeastRoleBoxFunc

namespace BeastStatueFunc {
void create(int exchangeRow);
void close();
} // namespace BeastStatueFunc

namespace BeastOverFunc {
/// The run's summary; no node when no run has ended.
NodeId create();
/// The assisting friend's card: its big picture and the panel of its figures.
void drawBox(NodeId box, const AreaPlayerReply& reply);
/// The buff that the friend offers, beside the one it replaces when the heading asks to replace it.
void drawBuff(NodeId box, const AreaPlayerReply& reply);
/// A friend's buff icon at a place, with its value (none for the stun) and its caption lines under it.
void drawEff(NodeId box, int buff, const std::string& value, Point at);
} // namespace BeastOverFunc

namespace BeastRankFunc {
/// Asks for the deep area's ranking and opens it.
void open();
void create(const AreaRankingReply& reply);
} // namespace BeastRankFunc

/// The back button of the ranking, the floor and the team choice: the entry screen, asked for again.
void BeastRankFuncTouchBack();

/// The box that names the beasts a door unlocked; no node when there are none for the selected area.
NodeId QZBeastGetPetBoxCreate();

/// What follows entering a floor: the clear reward, the pass reward, the run's summary, in this order.
void QZBeastPopControlEnter();
/// What follows a door: the unlocked beasts, the pass reward, the run's summary, else the next floor.
void QZBeastPopControlNextFloor();
/// The rest of those orders once a step has been shown and confirmed.
void beastChainAfterClear();
void beastChainAfterUnlock();
void beastChainAfterPass(int context);

/// The frame of every dungeon pop-up, over a mask, centred above the screen. Removing it closes the pop-up.
NodeId QZBeastPopBox(Size size, NodeHandler onClosed = {});
/// A pop-up's title: its caption picture on the ribbon of a title box.
NodeId QZBeastTitleBox(NodeId box, const char* title, Point at);

struct HpCardOptions {
    Point at;
    Point anchor = Anchor::centre;
    double scale = 1;
    NodeHandler onTap;
    bool movable = false;
    bool longTouch = false;
    bool blink = true;
    std::optional<int> quality;
    std::optional<int> hp; ///< replaces the stars with a heart and the life
};

/// A card's full picture, with the life in place of the stars when given; no node for a card without a look.
NodeId QZCharCardCreateWithHP(NodeId parent, int cardId, const HpCardOptions& options = {});
