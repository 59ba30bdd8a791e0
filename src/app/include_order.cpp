#include "app/wiring.h"

#include "app/feature_headers.h"
#include "core/handshake.h"
#include "core/not_built_yet.h"
#include "core/player.h"
#include "core/unlock_gate.h"

namespace {

constexpr Step steps[] = {
    // renderx: the screen toolkit
    initToolkit,
    // open: the unlock gate
    initUnlockGate,
    // CityBackground: the city
    initCity,
    // cardData: cards and items
    initCardMessages,
    initCardBag,
    // cardUpgrade: card upgrading
    initCardUpgrade,
    // equip: equipment
    initEquipment,
    // chat: guild chat
    [] { notBuiltYet("social"); },
    // systemSetting: settings
    initSettings,
    // logIn: account login, server choice, character creation
    initLogin,
    initBinding,
    initCharacterCreation,
    // bat: the battle replay
    initBattle,
    // char: the player record
    initPlayer,
    // menu: the main menu
    initMainMenu,
    // instance: the campaign
    initCampaign,
    // friends
    [] { notBuiltYet("social"); },
    // arena: the older arena screens
    [] { notBuiltYet("arena"); },
    // activity
    [] { notBuiltYet("activities"); },
    // sharing
    [] { notBuiltYet("activities"); },
    // notice: broadcasts
    initBroadcasts,
    // noticeTips: red dots
    initRedDots,
    // meskar_team: teams and formation
    initTeamMessages,
    // meskar_lotterys: the prize wheel
    [] { notBuiltYet("shop"); },
    // shop: shop and recharge
    [] { notBuiltYet("shop"); },
    // meskar_boss: the boss invasion
    [] { notBuiltYet("invasion"); },
    // skill: studies and skills
    initStudy,
    initSkillUpgrade,
    // zhongqiu: the mid-autumn event
    [] { notBuiltYet("events"); },
    // task
    initTasks,
    // achievement
    [] { notBuiltYet("social"); },
    // present: gifts and the treasure box
    [] { notBuiltYet("events"); },
    // fragment
    initFragmentStore,
    initFragmentScreen,
    // guide: the tutorial
    initGuide,
    // email
    [] { notBuiltYet("social"); },
    // loginReward
    initLoginReward,
    // QZOpenAnimation: the opening story
    initOpeningStory,
    // exitGame: the exit dialog
    initExitDialog,
    // refiningFurnace
    initFurnace,
    // pet: pet exploration
    initPetExploration,
    // feedback
    [] { notBuiltYet("social"); },
    // beast: the secret-area dungeon
    [] { notBuiltYet("dungeon"); },
    // duel: the arena
    [] { notBuiltYet("arena"); },
    // collection: the chip collection
    [] { notBuiltYet("activities"); },
    // guild
    [] { notBuiltYet("guild"); },
    // organization: guild shop, exchange, worship and auction
    [] { notBuiltYet("guild"); },
    // bank: the fund
    [] { notBuiltYet("activities"); },
    // hero: the hero ladder
    [] { notBuiltYet("arena"); },
    // DoubleActivity: double-reward badges
    [] { notBuiltYet("activities"); },
    // worldcup: the football quiz
    [] { notBuiltYet("events"); },
    // pve: the tower
    initTower,
    // rechargeRank
    [] { notBuiltYet("shop"); },
    // yanwu: the guild raid
    [] { notBuiltYet("guild"); },
    // petUpgrade: holy beasts
    [] { notBuiltYet("dungeon"); },
    // manage: the resource panel
    initResourcePanel,
    // eatBun: the stamina gift
    [] { notBuiltYet("activities"); },
    // daily: the daily list
    initDailyList,
    // logicLogin: the handshake
    initHandshake,
};

} // namespace

std::span<const Step> includeOrder() {
    return steps;
}
