#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/game_state.h"
#include "core/slot.h"

/// All that the core calls of the features and of the model layer above it. Each slot names the feature whose record
/// fills it, and its line says which part of the core calls it. The table in docs/architecture.md lists every slot.
struct CoreHooks {
    // The account
    /// The handshake asks the account whether the login screen stands, before the player may try again.
    Slot<bool()> isLoginScreenShown{"account", "isLoginScreenShown"};
    /// The handshake has the account remove the login screen: the game starts, or the server has no character.
    Slot<void()> removeLoginScreen{"account", "removeLoginScreen"};
    /// The reconnect has the account build its login screen anew, after the creation screen and its mask.
    Slot<void()> returnToLoginScreen{"account", "returnToLoginScreen"};
    /// The handshake asks the account for the description of the chosen server, if any.
    Slot<std::optional<std::string>()> defaultServerDesc{"account", "defaultServerDesc"};
    /// The handshake has the account report the entry into the game to the account server and the kits.
    Slot<void()> QZNoticeSelectServer{"account", "QZNoticeSelectServer"};
    /// The handshake has the account play the opening story to a new character, whose end starts the game.
    Slot<void()> QZCreateBeginBack{"account", "QZCreateBeginBack"};
    /// The reconnect in a game scene has the character creation forget the glow on its card that can be chosen.
    Slot<void()> QZReconnectClear{"account", "QZReconnectClear"};

    // The tutorial (model/tutorial/), which has no record: the account's, which starts it, wires it
    /// The reconnect has the tutorial forget its step on screen and any pause.
    Slot<void()> CQZGuideRemoveOnSprite{"account", "CQZGuideRemoveOnSprite"};
    /// The pop-up queue, idle on a clear screen, lets the tutorial draw.
    Slot<void(bool flag)> QZGuideRenderFlagInit{"account", "QZGuideRenderFlagInit"};
    /// The unlock gate tells the tutorial that a feature has opened, to start the guides that wait for it.
    Slot<void(int openId)> QZGuideSetStatusWithOpenId{"account", "QZGuideSetStatusWithOpenId"};
    /// The player record tells the tutorial of a level gained, to start the guides that wait for it.
    Slot<void(int level)> QZGuideSetStatusWithLevel{"account", "QZGuideSetStatusWithLevel"};

    // The hub
    /// The screen roots have the hub build the city and its bars, when a screen resets the layers.
    Slot<void()> QZEnterMainScene{"hub", "QZEnterMainScene"};
    /// The screen roots have the menu's badges (model/menu/, wired by the hub) light the village button.
    Slot<void()> QZNoticeIsHouseShow{"hub", "QZNoticeIsHouseShow"};
    /// The screen roots have the hub take its running marquee away, as a battle begins.
    Slot<void()> QZDelNoticeShow{"hub", "QZDelNoticeShow"};
    /// The screen roots, the campaign's stories and the toolkit's pickers show or hide the hub's bottom bar.
    Slot<void(bool able)> setMenuBottomBarVisAble{"hub", "setMenuBottomBarVisAble"};
    /// The screen roots show or hide the hub's top bar.
    Slot<void(bool able)> setMenuTopBarVisAble{"hub", "setMenuTopBarVisAble"};
    /// The unlock gate hands the hub each menu switch of the server's list.
    Slot<void(int id, int state)> QZMenuSysOpenState{"hub", "QZMenuSysOpenState"};
    /// The unlock gate hands the hub a menu switch pushed during play, which rebuilds a menu on show.
    Slot<void(int id, int state)> QZResetMenuScene{"hub", "QZResetMenuScene"};
    /// The unlock gate has the hub play the opening of a feature's building.
    Slot<void(int id)> QZOpenHouseHandle{"hub", "QZOpenHouseHandle"};

    // The battle
    /// The return home after an error has the battle forget its fight.
    Slot<void()> QZBatResetAllData{"battle", "QZBatResetAllData"};
    /// The player record hands the battle the pushed speed level.
    Slot<void(int level)> setBattlePlaySpeed{"battle", "setBattlePlaySpeed"};

    // The shop
    /// The unlock gate asks the shop whether a level wheel is offered, which ends a run of repeated battles.
    Slot<bool()> QZGetLotteryState{"shop", "QZGetLotteryState"};

    // The invasion
    /// The unlock gate asks the invasion whether a boss was met, which ends a run of repeated battles.
    Slot<bool()> QZBattleIsMeetBoss{"invasion", "QZBattleIsMeetBoss"};

    // No feature
    /// The name look-ups ask it on a miss; no feature fills it, so by default a miss stays one.
    std::function<std::optional<int>(const std::string& name)> QZCharGetCharIdByName;
    /// The same for the look-up of a name by character id.
    std::function<std::optional<std::string>(int charId)> QZCharGetCharName;
};

extern GameState<CoreHooks> coreHooks;
