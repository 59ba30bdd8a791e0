/*
 * Fills the core's hook record with feature functions, so that core code can call upward without
 * including the features. Each helper writes the slots of one area, and wireHooks() passes them
 * all the same shared record. Nothing is called here beyond fetching the tables; the functions run
 * later, when the core uses their slots.
 */
#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/channel.h"
#include "core/not_built_yet.h"
#include "host/bridge/kits.h"

namespace {

void wireLogin(CoreHooks& hooks) {
    hooks.isLoginScreenShown = isLoginScreenShown;
    hooks.removeLoginScreen = removeLoginScreen;
    hooks.returnToLoginScreen = returnToLoginScreen;
    hooks.defaultServerDesc = defaultServerDesc;
    hooks.QZNoticeSelectServer = QZNoticeSelectServer;
}

void wireOpeningStory(CoreHooks& hooks) {
    hooks.QZCreateBeginBack = QZCreateBeginBack;
}

void wireTutorial(CoreHooks& hooks) {
    hooks.CQZGuideRemoveOnSprite = CQZGuideRemoveOnSprite;
    hooks.QZGuideRenderFlagInit = QZGuideRenderFlagInit;
    hooks.QZGuideSetStatusWithOpenId = QZGuideSetStatusWithOpenId;
    hooks.QZGuideSetStatusWithLevel = QZGuideSetStatusWithLevel;
}

void wireCity(CoreHooks& hooks) {
    hooks.QZEnterMainScene = QZEnterMainScene;
    hooks.setMenuBottomBarVisAble = setMenuBottomBarVisAble;
    hooks.setMenuTopBarVisAble = setMenuTopBarVisAble;
    hooks.QZResetShowCharInfo = QZResetShowCharInfo;
    hooks.QZMenuSysOpenState = QZMenuSysOpenState;
    hooks.QZResetMenuScene = QZResetMenuScene;
    hooks.QZOpenHouseHandle = QZOpenHouseHandle;
    hooks.QZNoticeIsHouseShow = QZNoticeIsHouseShow;
}

void wireBroadcasts(CoreHooks& hooks) {
    hooks.QZDelNoticeShow = QZDelNoticeShow;
}

void wireBattle(CoreHooks& hooks) {
    hooks.QZBatResetAllData = QZBatResetAllData;
    // The slot and the function differ in name; the core sees only the slot's.
    hooks.setBattlePlaySpeed = QZBatSetPlaySpeedLv;
}

// Both slots report the absent feature and then answer false, so a caller gets a plain "no"
// instead of an empty slot.
void wireBattleInterruptions(CoreHooks& hooks) {
    hooks.QZGetLotteryState = [] {
        notBuiltYet("shop", Announce::never);
        return false;
    };
    hooks.QZBattleIsMeetBoss = [] {
        notBuiltYet("invasion", Announce::never);
        return false;
    };
}

} // namespace

void wireHooks() {
    CoreHooks& hooks = *coreHooks;
    // These three are spans: the record holds views of the tables, not copies, so the tables must
    // outlive it.
    hooks.featureEntries = featureEntries();
    hooks.firstQueries = firstQueries();
    hooks.cacheClearing = cacheClearing();
    wireLogin(hooks);
    wireOpeningStory(hooks);
    wireTutorial(hooks);
    wireCity(hooks);
    wireBroadcasts(hooks);
    wireBattle(hooks);
    wireBattleInterruptions(hooks);
    // The pay address goes through its own setter, since it is not a slot of CoreHooks.
    setPayUrlProvider(QZgetPayUrlByCid);
}
