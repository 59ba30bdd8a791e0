/*
 * Plugs the activity screens into the rest of the game through one Feature record. Its wire step
 * fills the function slots of activitySlots, through which other features reach these screens, and
 * its load step sets up each activity's module and registers the activity battle mode. The tables
 * beside them name an entry function, the queries belonging to the start of the game, and a screen
 * that can be opened by name. Almost all the work is handed on to the activity modules; the code
 * here only picks a target from an id, a battle's outcome or a flag.
 */
#include "activities/chip_collection.h"
#include "activities/dungeons.h"
#include "activities/liveness.h"
#include "activities/milestones.h"
#include "activities/points_shop.h"
#include "activities/points_shop_screen.h"
#include "activities/stamina_gift.h"
#include "activities/stamina_gift_screen.h"
#include "activities/timing_screen.h"
#include "activities/vip_welfare.h"
#include "activities/wealth_tree.h"
#include "battle/battle.h"
#include "campaign/campaign.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/popup_queue.h"
#include "equipment/equipment.h"
#include "model/activities/activity_slots.h"
#include "model/activities/double_rewards.h"
#include "model/activities/drop_popup.h"
#include "shop/shop.h"
#include "ui/message_boxes.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

/// The VIP welfare of the week card (1) or the month card (2); both show one screen.
void QZEnterVipRewardActivity(int) {
    openMilestones(Milestones::welfare);
}

/// The activities of the hub that these screens own.
void openHubActivity(int id, int rewardFlag) {
    // An id without a case opens nothing. Of the cases only 49 uses rewardFlag, which it passes on
    // as text, so a flag of 2 arrives as "2".
    switch (id) {
    case 31:
        QZEnterVipRewardActivity(1);
        break;
    case 32:
        QZEnterVipRewardActivity(2);
        break;
    case 33:
        openMilestones(Milestones::power);
        break;
    case 34:
        openMilestones(Milestones::levelRush);
        break;
    case 35:
        openMilestones(Milestones::groupBuy);
        break;
    case 36:
        enterPurpleScene();
        break;
    case 39:
        QZCollectionListCreate();
        break;
    case 43:
        bank_func::create();
        break;
    case 49:
        EatBunFunc::create(std::to_string(rewardFlag));
        break;
    default:
        static_cast<void>(rewardFlag);
        break;
    }
}

void wire() {
    ActivitySlots& slots = *activitySlots;
    slots.QZEnterTimingActivity = QZEnterTimingActivity;
    slots.QZEnterSubTimingActivity = QZEnterSubTimingActivity;
    slots.foughtStageName = []() -> std::string {
        // Stage id 0 means that no stage is selected and gives an empty name quietly. Any other id
        // without a row also gives an empty name, but first shows a message box with the id at its
        // end.
        const int stageId = activity_dungeons->select_activity;
        if (stageId == 0)
            return "";
        if (const auto stage = activity_func::get_activity_info(stageId))
            return stage->row.name;
        QZMsgBoxCreateWithString(NSLocalizedString("活动副本出错") + std::to_string(stageId));
        return "";
    };
    slots.quit_activity_cs = activity_pro::quit_activity_cs;
    // Only a win calls sub_pk_times; won or lost, the player lands on the timing activity's
    // sub-screen, which is drawn after that call.
    slots.leaveActivityResult = [](bool won) {
        if (won)
            activity_func::sub_pk_times();
        QZEnterSubTimingActivity();
    };
    slots.QZGetNextActivityStartTime = QZGetNextActivityStartTime;
    slots.openActivity = openHubActivity;
    slots.openDailyActivity = [](int id, int rewardFlag) {
        activity_func::enterIndex(id, {.id = id, .flag = rewardFlag});
    };
    slots.openPointsShop = [] { IntegraShopLogicFunc::sEnter(IntegraShopFunc::enter); };
    slots.QZCollectionGetListStatus = QZCollectionGetListStatus;
    slots.QZCollectionRewardSetIsShared = QZCollectionRewardSetIsShared;
    slots.openChestEffect = [](NodeId parent, Point at) {
        QZPetEffectBoxCreate({}, {.at = at, .parent = parent, .isShowBox = true});
    };
    slots.QZWonderfulActivityNewOpenNotice = QZWonderfulActivityNewOpenNotice;
}

// The way back from an activity battle fought with a helper; without one, the battle mode's back
// goes straight to the sub-screen.
void returnToAssistFriends() {
    openYouLayerForDeque(UIdequetypeTable::helper, QZReturnHelper);
}

void load() {
    initDungeons();
    initDoubleRewards();
    initLiveness();
    initChipCollection();
    initVipWelfare();
    initWealthTree();
    initMilestones();
    initPointsShop();
    initStaminaGift();
    bindDropPopupCallbacks();
    addBattleMode({.module = BattleModule::activity,
                   .formationKind = FormationKind::activity,
                   .start = [](bool) { activity_func::start_battle(); },
                   .back = [](bool hasHelper) { hasHelper ? returnToAssistFriends() : QZEnterSubTimingActivity(); },
                   .result = [](bool) { activity_func::show_result(); }});
}

constexpr FeatureEntry entries[] = {
    {openActivityReward, [](Args) { activity_pro::sGetActivityAwardInfo(); }},
};

// The chips reply works out which prizes can be claimed from the claimed flags of the collection
// list. The list's reply therefore has to be handled before that of the chips, or the prizes stay
// unclaimable until chips are next added.
constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::activityPoints, [] { activity_pro::sGetActivityAwardInfo(true); }},
    {FirstQuery::doubleRewards, QZDoubleActivitySendProt},
    {FirstQuery::activityDungeons, QZSilenceQueryActivityInfo},
    {FirstQuery::vipWelfareTime, QZGetVipRewardQueryTime},
    {FirstQuery::chipCollection, QZCollectionListGetListLogin},
    {FirstQuery::chipsInBag, QZCollectionItemsGetList},
    {FirstQuery::chipPopUp, QZCollectionPushInit},
};

constexpr SideDoor sideDoors[] = {
    {"QZCollectionListCreate", [](int) { QZCollectionListCreate(); }},
};

} // namespace

// A const object at namespace scope has internal linkage by default; extern makes sure that other
// files can link to this one.
extern const Feature activitiesFeature{
    .name = "activities",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .sideDoors = sideDoors,
};
