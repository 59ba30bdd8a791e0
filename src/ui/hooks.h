#pragma once

#include <string>
#include <vector>

#include "core/hooks.h"
#include "host/bridge/types.h"

/// In place of a dynamic id: the bare template at level 1, and a card template at the level cap of its star.
inline constexpr int bareTemplate = -1;
inline constexpr int templateAtLevelCap = -2;

/// All that the toolkit and the model layer call of the features, and what a feature calls of a later one that does not
/// use it, so that the slot cannot stand in the caller's entry header. Each slot names the feature whose record fills
/// it, and its line says who calls it. The table in docs/architecture.md lists every slot.
struct ToolkitHooks {
    /// Each is told when the general error message comes in place of a reply.
    std::vector<Callback> refusalListeners;

    // The cards
    /// The goods icons and many screens have the cards show any goods: `dynamicId` of an owned one, or bareTemplate.
    Slot<void(int templateId, int dynamicId)> showGoodsDetail{"cards", "showGoodsDetail"};
    /// The full-bag check and the achievements ask the cards how many cards the bag holds.
    Slot<int()> QZGetCardBagCardsCount{"cards", "QZGetCardBagCardsCount"};
    /// The full-bag box has the cards open the card bag on its sale tab.
    Slot<void()> openCardSale{"cards", "openCardSale"};

    // The tutorial (model/tutorial/), wired by the account's record
    /// The level-up effect has the tutorial put its overlay aside while it plays.
    Slot<void()> CQZGuideOnSpritePause{"account", "CQZGuideOnSpritePause"};

    // The campaign
    /// The full-bag box has the campaign close its result screen, if it is open, before another screen opens.
    Slot<void()> closeBattleResult{"campaign", "closeBattleResult"};

    // The shop
    /// The full-bag box has the shop offer more places in the card bag.
    Slot<void()> buyBagPlaces{"shop", "buyBagPlaces"};
    /// The stamina box has the shop offer the next purchase of stamina.
    Slot<void()> QZShopSendBuyVP{"shop", "QZShopSendBuyVP"};
    /// The menu's badges (model/menu/) have the shop mark goods that the server announces as new.
    Slot<void(int goodsId)> QZShopNoticeNewFlag{"shop", "QZShopNoticeNewFlag"};

    // The friends
    /// The gift-code box has the friends send a code, and calls back when the server accepts it.
    Slot<void(const std::string& code, const Callback& onAccepted)> check_serial_number_cs{"social",
                                                                                           "check_serial_number_cs"};
    /// The player snapshot (model/player/) asks the friends for the friend cap of the player's level.
    Slot<int()> QZGetFriendsMaxNumber{"social", "QZGetFriendsMaxNumber"};
    /// The campaign's result asks the friends whether its assist is the player's friend already.
    Slot<bool(int charId)> QZIsMyFriend{"social", "QZIsMyFriend"};
    /// The campaign's result asks the friends whether the friend list is full.
    Slot<bool()> QZIsFriendsFull{"social", "QZIsFriendsFull"};
    /// The campaign's result has the friends ask a player to be one; `afterBox` runs once the answering box closes.
    Slot<void(int charId, const Callback& afterBox)> add_friend_cs{"social", "add_friend_cs"};
    /// The hub's settings have the friends open the questions to customer service.
    Slot<void()> QZCreateFeedbackUI{"social", "QZCreateFeedbackUI"};

    // The hero ladder
    /// The error texts have the arena ask for the ladder's list again and redraw it, when the list has changed.
    Slot<void()> refreshHeroLadder{"arena", "refreshHeroLadder"};
    /// The offer of the VIP cards closes the arena's own confirm box before it opens their screen.
    Slot<void()> close_msgbox{"arena", "close_msgbox"};

    // The invasion
    /// The general error asks the invasion whether it answers the code itself (a boss that is gone); true when it did.
    Slot<bool(int code)> bossBeKilledError{"invasion", "bossBeKilledError"};

    // The guild
    /// The guild entry has the guild ask for its list, whose reply shows it, or the hall for a new member.
    Slot<void(bool withMove)> sGetGuildList{"guild", "sGetGuildList"};
    /// The guild entry has the guild ask for the player's guild, whose reply shows the hall.
    Slot<void(bool withMove)> sGetGuildData{"guild", "sGetGuildData"};
    /// The menu's badges (model/menu/) hand the guild the pushed count of applications to the player's guild.
    Slot<void(int count)> guildApplications{"guild", "guildApplications"};
};

extern GameState<ToolkitHooks> toolkitHooks;
