#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/game_state.h"
#include "core/features.h"

/// A function that a higher layer provides. Until it is set, a call does nothing and gives the default value.
template <class Signature>
class Slot;

template <class Result, class... Args>
class Slot<Result(Args...)> {
public:
    void operator=(std::function<Result(Args...)> call) { call_ = std::move(call); }
    Result operator()(Args... args) const { return call_ ? call_(args...) : Result(); }

private:
    std::function<Result(Args...)> call_;
};

/// One row of a table of things to do in order.
using Step = void (*)();

/// All that the core needs of the features. app/ fills it at start-up.
struct CoreHooks {
    std::span<const FeatureEntry> featureEntries;
    /// What the game start sends.
    std::span<const Step> firstQueries;
    /// What a reconnect inside the game forgets.
    std::span<const Step> cacheClearing;

    // Account
    Slot<bool()> isLoginScreenShown;
    Slot<void()> removeLoginScreen;
    /// Removes the creation screen, its mask and the login screen, and builds the login screen anew.
    Slot<void()> returnToLoginScreen;
    /// The description of the server that the player has chosen, if any.
    Slot<std::optional<std::string>()> defaultServerDesc;
    Slot<void()> QZNoticeSelectServer;
    Slot<void()> QZCreateBeginBack;
    Slot<void()> CQZGuideRemoveOnSprite;
    Slot<void(bool flag)> QZGuideRenderFlagInit;
    Slot<void(int openId)> QZGuideSetStatusWithOpenId;
    Slot<void(int level)> QZGuideSetStatusWithLevel;

    // Hub
    Slot<void()> QZEnterMainScene;
    Slot<void()> QZNoticeIsHouseShow;
    Slot<void()> QZDelNoticeShow;
    Slot<void(bool able)> setMenuBottomBarVisAble;
    Slot<void(bool able)> setMenuTopBarVisAble;
    Slot<void()> QZResetShowCharInfo;
    /// Called for each menu switch of the server's list.
    Slot<void(int id, int state)> QZMenuSysOpenState;
    Slot<void(int id, int state)> QZResetMenuScene;
    Slot<void(int id)> QZOpenHouseHandle;

    // Battle
    Slot<void()> QZBatResetAllData;
    Slot<void(int level)> setBattlePlaySpeed;

    // What the name look-ups ask on a miss. The game has no such directory, so by default a miss stays one.
    Slot<std::optional<int>(const std::string& name)> QZCharGetCharIdByName;
    Slot<std::optional<std::string>(int charId)> QZCharGetCharName;

    // Shop and invasion
    Slot<bool()> QZGetLotteryState;
    Slot<bool()> QZBattleIsMeetBoss;
};

extern GameState<CoreHooks> coreHooks;

/// Runs a table's rows in order, as work that the player has not asked for.
void runSteps(std::span<const Step> steps);
