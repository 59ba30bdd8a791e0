/*
 * Fills the hooks through which the UI toolkit calls the features, and binds placeholders to the
 * animation callbacks of features that are absent. Features that exist get their real functions;
 * the rest get lambdas that report the feature by name when called. A feature's own wiring may
 * later replace such a slot, so wireToolkitHooks() has to run before it. checkAnimationCallbacks()
 * is useful only once the callbacks have been bound.
 */
#include "app/wiring.h"

#include "app/feature_headers.h"
#include "base/log.h"
#include "core/not_built_yet.h"
#include "ui/animation.h"
#include "ui/hooks.h"

namespace {

// Binds each name to a callback that reports the feature. The callback keeps only a view of the
// feature's name, so that text must outlive the binding; the string literals passed below do.
void standIn(std::string_view feature, std::initializer_list<std::string_view> callbackNames) {
    for (const std::string_view name : callbackNames)
        bindAnimationCallback(name, [feature] { notBuiltYet(feature, Announce::never); });
}

/// The animation callbacks of features that the game does not have yet. A feature that binds its own at start-up
/// takes its row out, so that checkAnimationCallbacks() can tell it of any that it has missed.
void standInForAnimationCallbacks() {
    // Shop
    standIn("shop", {"QZShowShopDrawCardOneCardover", "LQZShowShopDrawCardOneCardffDoorOpen"});

    // Activities
    standIn("activities", {"QZBankGrowCallBack", "QZBankGrowCallBack2", "QZBankGrowCallBack3", "QZBankDropIngot1",
                           "QZBankDropIngot2", "QZBankDropIngot3", "QZBankDropIngot4", "QZBankDropIngot5",
                           "QZBankIngotDisp", "QZBankDelIngot", "QZBankStarCall"});

    // Dungeon
    standIn("dungeon", {"LRTBeastDialFuncRollStop",
                        "LRTBeastDoorKeyEffectOver",
                        "LRTBeastBeastWineMoveOver",
                        "LRTBossEffectBuffEffectOverCall",
                        "LRTBeastAreaBuffEffectSet",
                        "LRTBeastAreaBuffEffectFormation",
                        "LRTBossEffectOver",
                        "LRTBeastDoorEffectBaoShan1",
                        "LRTBeastNextFloorOver",
                        "LRTWineEffectOverBack",
                        "LRTWineQipaoShowEff",
                        "LRTBossEffectSoulZoom",
                        "LRTBossEffectSoulReset",
                        "LRTBossEffectSoulOver",
                        "LRTBossEffectChangeOp",
                        "LRTBossEffectTombstone",
                        "LRTBeastBossBoxFuncBoxEffOver",
                        "QZBeastRollMachine_start_run",
                        "LRTBeastDialUIFuncRollCall1",
                        "LRTBeastDialUIFuncRollCall2",
                        "LRTBeastDialUIFuncRollCall3",
                        "LRTBeastDialUIFuncRollCall4"});

    // Invasion
    standIn("invasion", {"LQZBossAppearStart", "LQZBossAppearEnd"});

    // Events
    standIn("events", {"treasureboxmovecallFun", "treasureboxhuaguangcallFun", "treasureboxstarcallFun",
                       "treasureboxstarcallFun1", "treasureboxstarcallFun2"});
}

void wireCards(ToolkitHooks& hooks) {
    hooks.showGoodsDetail = [](int templateId) { QZCreateAttrUI(templateId); };
    // The lambda fits the function to a slot that passes just the template id.
    hooks.openCardSale = [] {
        // The card screen is created first, then its sale button's handler runs as if the player
        // had pressed it.
        QZCreateCardUI();
        QZClickCardSell();
    };
    hooks.QZGetCardBagCardsCount = QZGetCardBagCardsCount;
}

void wireTutorial(ToolkitHooks& hooks) {
    hooks.CQZGuideOnSpritePause = CQZGuideOnSpritePause;
}

void wireCampaign(ToolkitHooks& hooks) {
    hooks.closeBattleResult = instance_func::exit_reward_scene;
}

// Placeholders for requests. They report the feature when the slot is called, not while wiring,
// and unlike the animation callbacks they leave the announcement at its default. The lambdas that
// take parameters ignore them, and are there to match the slots' signatures.
void wireRequests(ToolkitHooks& hooks) {
    hooks.buyBagPlaces = [] { notBuiltYet("shop"); };
    hooks.QZShopSendBuyVP = [] { notBuiltYet("shop"); };
    hooks.check_serial_number_cs = [](const std::string&, const Callback&) { notBuiltYet("social"); };
    // The arena feature's wire() assigns this slot too; whichever assignment runs last holds.
    hooks.refreshHeroLadder = [] { notBuiltYet("arena"); };
    hooks.sGetGuildList = [] { notBuiltYet("guild"); };
    hooks.sGetGuildData = [](bool) { notBuiltYet("guild"); };
}

} // namespace

void wireToolkitHooks() {
    ToolkitHooks& hooks = *toolkitHooks;
    wireCards(hooks);
    wireTutorial(hooks);
    wireCampaign(hooks);
    wireRequests(hooks);
    standInForAnimationCallbacks();
}

// Only logs, one line for each unbound name, and lets the game go on. A name that still has a
// placeholder counts as bound and is not reported.
void checkAnimationCallbacks() {
    for (const std::string& name : unboundAnimationCallbacks())
        logError("Nothing is bound to the animation callback {}", name);
}
