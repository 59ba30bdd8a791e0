#pragma once

#include <optional>
#include <vector>

#include "core/popup_queue.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/invasion.h"

// The invasion's screens and pop-ups, as the model and the feature's record open and redraw them.

/// Opens the ready screen for the found boss and plays the boss-arrival effect over it.
void QZMeetBossToScene(PopupKey key);
void QZMeskazBossEffectShow();

namespace boss_ready_func {
/// The ready screen; a given record becomes the current boss.
void enter(std::optional<ProtBoss> boss = {});
void drawRecoverTime();
void resetInfo();
void drawBuyBox();
/// The buy-vigor box's cost line and tick, for the pack selected.
void setBoxState();
bool isOpen();
} // namespace boss_ready_func

namespace boss_battle_result_func {
void enter1(bool won);
/// After a defeat on a boss that the player found and has not shared: the prompt to invite friends.
void InvitedBox(bool won);
void drawRankBox();
} // namespace boss_battle_result_func

namespace boss_main_func {
/// Mode 2 (the invasion tab) opens without the slide-in.
void enter(std::optional<int> mode = {});
/// Un-greys the helper or the shop button when its feature opens.
void onFeatureOpened(int featureId);
/// Makes sure the page after `page` exists, so that the next slide finds it drawn, and makes `page` the one shown.
void drawScene(int page);
} // namespace boss_main_func

namespace boss_main_logicFunc {
/// With `showAll`, shows every page (a slide is about to run); without, only the page shown, and ends the slide.
/// Returns the page shown.
int setSceneState(bool showAll = false);
} // namespace boss_main_logicFunc

namespace boss_list_func {
void enter();
/// The rows from the list; it sets the invasion badge by the killed rows shown.
void createScoll();
/// The text that says that no invaders have been found yet, in the middle of the open list.
void withOutBoss();
void rewardBox(int finderDrop, int killDrop, int merit);
} // namespace boss_list_func

namespace boss_rank_func {
void enter();
void createScroll();
/// After a praise: the row of that rank in the open rank screen, else in the open login list, counts one more.
void resetInfo(int rank);
bool isOpen();
} // namespace boss_rank_func

namespace boss_rank_logicFunc {
void setButtonState();
} // namespace boss_rank_logicFunc

namespace boss_login_func {
void create(PopupKey key);
void praiseReward(int rank);
bool isOpen();
void close();
} // namespace boss_login_func

namespace boss_result_func {
void enter();
/// The merit rows again, on at most two pages; nothing while the merit exchange is closed.
void createScoll();
} // namespace boss_result_func

namespace boss_result_logicFunc {
void exchangeBack();
} // namespace boss_result_logicFunc

namespace boss_soul_logicFunc {
void getList(const std::vector<ProtExchangeCount>& counts);
void exchangeBack(const ExchangeReply& reply);
} // namespace boss_soul_logicFunc

namespace boss_soul_func {
void enter();
void createScoll();
} // namespace boss_soul_func

/// The exchange counts have come for the soul shop: kind 3 opens it, 4 redraws it.
void soulShopCounts(int shopKind, const std::vector<ProtExchangeCount>& counts);

/// Forgets the screens' own states (the main screen's and the exchanges').
void forgetInvasionScreens();
/// Forgets the invasion's record and its screens' states after a reconnect, unless a battle is on screen.
void forgetInvasion();
void forgetMainScreenState();

/// The end of a slide of the main screen's pages, under the name the paged view calls.
int boss_main_logicFunc_setSceneState(bool showAll = false);

/// Binds the callbacks of the boss-arrival effect.
void bindReadyScreenCallbacks();
