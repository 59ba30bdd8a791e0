#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/game_state.h"
#include "core/slot.h"

/// All that the core calls of the features. Each slot names the feature whose record fills it.
struct CoreHooks {
    // Account
    Slot<bool()> isLoginScreenShown{"account", "isLoginScreenShown"};
    Slot<void()> removeLoginScreen{"account", "removeLoginScreen"};
    /// Removes the creation screen, its mask and the login screen, and builds the login screen anew.
    Slot<void()> returnToLoginScreen{"account", "returnToLoginScreen"};
    /// The description of the server that the player has chosen, if any.
    Slot<std::optional<std::string>()> defaultServerDesc{"account", "defaultServerDesc"};
    Slot<void()> QZNoticeSelectServer{"account", "QZNoticeSelectServer"};
    Slot<void()> QZCreateBeginBack{"account", "QZCreateBeginBack"};
    Slot<void()> CQZGuideRemoveOnSprite{"account", "CQZGuideRemoveOnSprite"};
    Slot<void(bool flag)> QZGuideRenderFlagInit{"account", "QZGuideRenderFlagInit"};
    Slot<void(int openId)> QZGuideSetStatusWithOpenId{"account", "QZGuideSetStatusWithOpenId"};
    Slot<void(int level)> QZGuideSetStatusWithLevel{"account", "QZGuideSetStatusWithLevel"};

    // Hub
    Slot<void()> QZEnterMainScene{"hub", "QZEnterMainScene"};
    Slot<void()> QZNoticeIsHouseShow{"hub", "QZNoticeIsHouseShow"};
    Slot<void()> QZDelNoticeShow{"hub", "QZDelNoticeShow"};
    Slot<void(bool able)> setMenuBottomBarVisAble{"hub", "setMenuBottomBarVisAble"};
    Slot<void(bool able)> setMenuTopBarVisAble{"hub", "setMenuTopBarVisAble"};
    Slot<void()> QZResetShowCharInfo{"hub", "QZResetShowCharInfo"};
    /// Called for each menu switch of the server's list.
    Slot<void(int id, int state)> QZMenuSysOpenState{"hub", "QZMenuSysOpenState"};
    Slot<void(int id, int state)> QZResetMenuScene{"hub", "QZResetMenuScene"};
    Slot<void(int id)> QZOpenHouseHandle{"hub", "QZOpenHouseHandle"};
    /// Has the next opening of the main menu build the city and the bars anew.
    Slot<void(bool flag)> QZsetCreateMenuFlag{"hub", "QZsetCreateMenuFlag"};

    // Battle
    Slot<void()> QZBatResetAllData{"battle", "QZBatResetAllData"};
    Slot<void(int level)> setBattlePlaySpeed{"battle", "setBattlePlaySpeed"};

    // What the name look-ups ask on a miss. No module of the game answers them, so by default a miss stays one.
    std::function<std::optional<int>(const std::string& name)> QZCharGetCharIdByName;
    std::function<std::optional<std::string>(int charId)> QZCharGetCharName;

    // Shop and invasion
    Slot<bool()> QZGetLotteryState{"shop", "QZGetLotteryState"};
    /// The recharge store's first-recharge flag: 0 once the first recharge is behind the player, -1 before the store
    /// has heard of it.
    Slot<int()> msgOnRechargeIsFist{"shop", "msgOnRechargeIsFist"};
    /// Opens the tab of the recharge frame that the shop draws: 1 the store, 2 the first-recharge showcase.
    Slot<void(int tab)> openRechargeTab{"shop", "openRechargeTab"};
    /// Asks the store for its products, then draws the VIP card screen.
    Slot<void()> openVipCardsWithProducts{"shop", "openVipCardsWithProducts"};
    Slot<bool()> QZBattleIsMeetBoss{"invasion", "QZBattleIsMeetBoss"};
};

extern GameState<CoreHooks> coreHooks;
