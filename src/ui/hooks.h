#pragma once

#include <string>
#include <vector>

#include "core/hooks.h"

/// All that the toolkit needs of the features. app/ fills it at start-up.
struct ToolkitHooks {
    /// Each is told when the general error message comes in place of a reply.
    std::vector<Callback> refusalListeners;

    // Cards
    Slot<void(int templateId)> showGoodsDetail;
    Slot<int()> QZGetCardBagCardsCount;
    /// Opens the card bag on its sale tab.
    Slot<void()> openCardSale;

    // Account and campaign
    Slot<void()> CQZGuideOnSpritePause;
    /// Closes the campaign's result screen, if it is open.
    Slot<void()> closeBattleResult;

    // Shop
    /// Offers more places in the card bag.
    Slot<void()> buyBagPlaces;
    Slot<void()> QZShopSendBuyVP;

    // Friends, hero ladder and guild
    /// Sends a gift code, and calls back when the server accepts it.
    Slot<void(const std::string& code, const Callback& onAccepted)> check_serial_number_cs;
    /// Asks for the ladder's list again and redraws it.
    Slot<void()> refreshHeroLadder;
    Slot<void()> sGetGuildList;
    Slot<void(bool withMove)> sGetGuildData;
};

extern GameState<ToolkitHooks> toolkitHooks;
