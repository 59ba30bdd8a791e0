/*
 * Connects the campaign and its tower to the rest of the game. `wire` fills the hooks and slots
 * through which other features call in, `load` sets up the message handlers and then the battle
 * modes, and the tables below tie function ids, first queries and cache clearing to their
 * handlers. `campaignFeature` gathers all of these into the one object that the outside sees.
 */
#include "battle/battle.h"
#include "campaign/assist_friends.h"
#include "campaign/campaign.h"
#include "campaign/campaign_entries.h"
#include "campaign/campaign_messages.h"
#include "campaign/campaign_model.h"
#include "campaign/result_record.h"
#include "campaign/result_screen.h"
#include "campaign/story.h"
#include "campaign/tower/sweep.h"
#include "campaign/tower/tower_battles.h"
#include "campaign/tower/tower_messages.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "cards/cards.h"
#include "core/feature.h"
#include "core/popup_queue.h"
#include "model/story/dialogue.h"
#include "model/tutorial/guide.h"
#include "ui/hooks.h"

GameState<CampaignSlots> campaignSlots;

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    toolkitHooks->closeBattleResult = [] {
        instance_func::exit_instance_reward_ui();
        instance_func::exit_reward_scene();
    };
    cardSlots->openHonour = QZEnterInstanceHonour;
    // The slot deals in plain ints, so the state goes out as its enum value: -1 locked, 0 opened,
    // 1 passed. Renumbering `StageState` would change what the tutorial receives.
    tutorialSlots->stageState = [](int stageId) { return static_cast<int>(instance_func::get_stage_states(stageId)); };
    *drawResultScreen = QZCreateInstanceRewardNew;
    *towerScreens = {.tower = QZCreatePveUI, .sweep = QZCreateSaodangUI, .floorList = QZCreatePveRewardsListUI};
}

// Going back queues the list anew, so `QZReturnHelper` runs again and forgets the friend chosen
// before.
void returnToAssistFriends() {
    openYouLayerForDeque(UIdequetypeTable::helper, QZReturnHelper);
}

void addModes() {
    // `skip` turns into the int that the start request sends as its flag: true becomes 1, which
    // skips the replay, and false becomes 0. Going back leads to the assist list if a friend came
    // along, otherwise to the stage list.
    addBattleMode({
        .module = BattleModule::campaign,
        .formationKind = FormationKind::campaign,
        .start = [](bool skip) { QZInstanceStartBattle(skip); },
        .back = [](bool hasHelper) { hasHelper ? returnToAssistFriends() : QZEnterInstanceStage(); },
        // A battle with no outcome is not a loss: its stage's last story plays.
        .result =
            [](bool) {
                // The bool handed to this callback is ignored because it cannot express a missing
                // outcome. The optional can: true and false pass through, and an empty one becomes
                // `notFought`.
                const std::optional<bool> outcome = QZBatGetResultVictory();
                QZEnterStory(QZBatGetEnterData(), StoryPlace::afterVictory, outcome ? *outcome : notFought);
            },
        .storyBeforeBattle = [](int hardId) { QZEnterStory(hardId, StoryPlace::beforeBattle); },
        .storyOfWave = [](int monsterGroup,
                          int wave) { QZMonsterNumberEnterStory(monsterGroup, wave, QZBatPreFightStoryEnd); },
        .storyAfterGroup = [](int monsterGroup) { QZMonsterEnterStory(monsterGroup, GroupStoryPlace::afterFight); },
    });
    // Both tower modes share these two callbacks and differ only in module, formation kind and
    // start function. The bools are ignored, so a win and a loss lead to the same rewards call.
    const auto backToTower = [](bool) { QZgameOpenOneFunction(openPve); };
    const auto towerRewards = [](bool) { QZShowPveRewards(); };
    addBattleMode({.module = BattleModule::towerFloor,
                   .formationKind = FormationKind::towerClimb,
                   .start = [](bool) { QZStartEnterPve(); },
                   .back = backToTower,
                   .result = towerRewards});
    addBattleMode({.module = BattleModule::towerOccupation,
                   .formationKind = FormationKind::towerOccupy,
                   .start = [](bool) { QZStartOccupy(); },
                   .back = backToTower,
                   .result = towerRewards});
}

void load() {
    initCampaign();
    initTower();
    addModes();
}

constexpr FeatureEntry entries[] = {
    {openInstance, [](Args) { QZEnterInstance(); }},
    {openPve, [](Args) { QZRequestPveC2S(); }},
};

// The campaign's query empties the progress before it asks, so until the reply arrives no stage
// counts as passed.
constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::assistFriends, QZSilenceQueryHelperInfo},
    {FirstQuery::stories, QZSilenceQueryStoryInfo},
    {FirstQuery::campaign, QZSilenceQueryInstanceInfo},
    {FirstQuery::sweep, resumeSweep},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::interruptedStories, resumeInterruptedStories},
};

} // namespace

// A const object at namespace scope is visible only in its own source file by default; `extern`
// lets other files link to it.
extern const Feature campaignFeature{
    .name = "campaign",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
};
