#pragma once

#include <string>
#include <vector>

#include "core/hooks.h"
#include "host/bridge/types.h"

/// In place of a dynamic id: the bare template at level 1, and a card template at the level cap of its star.
inline constexpr int bareTemplate = -1;
inline constexpr int templateAtLevelCap = -2;

/// All that the toolkit calls of the features. Each slot names the feature whose record fills it.
struct ToolkitHooks {
    /// Each is told when the general error message comes in place of a reply.
    std::vector<Callback> refusalListeners;

    // Cards
    /// Opens the details of any goods; `dynamicId` is an owned card's or piece's, or bareTemplate.
    Slot<void(int templateId, int dynamicId)> showGoodsDetail{"cards", "showGoodsDetail"};
    Slot<int()> QZGetCardBagCardsCount{"cards", "QZGetCardBagCardsCount"};
    /// Opens the card bag on its sale tab.
    Slot<void()> openCardSale{"cards", "openCardSale"};

    // Account and campaign
    Slot<void()> CQZGuideOnSpritePause{"account", "CQZGuideOnSpritePause"};
    /// Closes the campaign's result screen, if it is open.
    Slot<void()> closeBattleResult{"campaign", "closeBattleResult"};

    // Shop
    /// Offers more places in the card bag.
    Slot<void()> buyBagPlaces{"shop", "buyBagPlaces"};
    Slot<void()> QZShopSendBuyVP{"shop", "QZShopSendBuyVP"};
    /// Marks goods that the server announces as new.
    Slot<void(int goodsId)> QZShopNoticeNewFlag{"shop", "QZShopNoticeNewFlag"};

    // Friends, hero ladder and guild
    /// Sends a gift code, and calls back when the server accepts it.
    Slot<void(const std::string& code, const Callback& onAccepted)> check_serial_number_cs{"social",
                                                                                           "check_serial_number_cs"};
    /// The friend cap of the player's level.
    Slot<int()> QZGetFriendsMaxNumber{"social", "QZGetFriendsMaxNumber"};
    Slot<bool(int charId)> QZIsMyFriend{"social", "QZIsMyFriend"};
    Slot<bool()> QZIsFriendsFull{"social", "QZIsFriendsFull"};
    /// Asks a player to become a friend; `afterBox` runs once the box that answers it closes.
    Slot<void(int charId, const Callback& afterBox)> add_friend_cs{"social", "add_friend_cs"};
    /// Opens the questions to customer service.
    Slot<void()> QZCreateFeedbackUI{"social", "QZCreateFeedbackUI"};
    /// Asks for the ladder's list again and redraws it.
    Slot<void()> refreshHeroLadder{"arena", "refreshHeroLadder"};
    /// Asks for the guild list, whose reply shows it; or shows the hall, when the player has become a member meanwhile.
    Slot<void(bool withMove)> sGetGuildList{"guild", "sGetGuildList"};
    Slot<void(bool withMove)> sGetGuildData{"guild", "sGetGuildData"};
    /// Takes the pushed count of applications to the player's guild.
    Slot<void(int count)> guildApplications{"guild", "guildApplications"};

    // Secret-area dungeon
    /// The result screen of a dungeon fight was closed, with the fight's outcome.
    Slot<void(int result)> QZBeastBatResultTouchButton{"dungeon", "QZBeastBatResultTouchButton"};
};

extern GameState<ToolkitHooks> toolkitHooks;
