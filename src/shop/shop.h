#pragma once

#include <string_view>

#include "base/game_state.h"
#include "core/slot.h"
#include "host/bridge/boxes.h"
#include "shop/activity_hub.h"
#include "ui/placement.h"

// What the other features may use of the shop: the big picture of a card, sharing through the share kits, the offer of
// the VIP cards, the way into recharging, and the activity hub through which the activities open.

/// Shares a text of that kind through the share kits, at most once every five seconds.
void openExecutiveShare(int shareType, int shareValue, std::string_view text);

/// The confirm-box answer that offers the VIP cards: OK closes the arena's own box, if open, and opens the VIP
/// screen; any other button does nothing more.
void activity_func_rechage(NodeId target, BoxResult button);
/// Feature 28: the recharge rewards when `isFlag` and their badge is set, else the recharge store.
void QZEnterRechargeScene(bool isFlag);

struct BigImageOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    double scale = 1;
    NodeHandler onTap; ///< Makes the picture touchable.
    /// A role card's own: whether it may be dragged, takes a long touch, and twinkles when rare.
    bool movable = false;
    bool longTouch = false;
    bool blink = true;
};

/// A large picture of a card, or of an item or piece of equipment; no node when none can be made.
NodeId QZDrawCardBigImage(int cardId, NodeId parent, const BigImageOptions& options = {});
/// What the activity hub opens of later features.
struct ActivityHubSlots {
    /// The activity hub has the events open activity 42, the treasure box.
    Slot<void()> QZTreasureCreateUI{"events", "QZTreasureCreateUI"};
    /// The activity hub has the events open activity 50, the mid-autumn boss.
    Slot<void()> QZMDayMainUICreate{"events", "QZMDayMainUICreate"};
    /// The activity hub has the events open activity 44, the football quiz's match list.
    Slot<void()> enterWorldCup{"events", "CupNetFunc::enterScene"};
};

extern GameState<ActivityHubSlots> activityHubSlots;
