#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

/// The dungeon group whose stages are the pet exploration regions.
constexpr int petRegionGroupId = 11;

enum class ActivityKind { DungeonGroup = 1, Hub = 2 };

struct ActivityRow : SheetRow {
    std::string name;
    int timeLimit = -1;
    int refresh_type = -1;
    NumberOrList<int> refresh_date; ///< the server's; the weekdays of a weekly refresh
    int state = 0;
    ActivityKind type = ActivityKind::Hub;
    FIELDS(name, timeLimit, refresh_type, refresh_date, state, type)
};

/// A group of activity dungeons.
struct ActivityGroupRow : SheetRow {
    std::string name;
    int visibleLevel = 0;      ///< listed from this level on
    int intoLevel = 0;         ///< open from this level on
    std::vector<int> instance; ///< its stages in order
    int assist = 0;            ///< 1 lets the player pick an assist friend
    FIELDS(name, visibleLevel, intoLevel, instance, assist)
};

struct ActivityDungeonRow : SheetRow {
    std::string name;
    int openLevel = 0;
    int power = 0; ///< stamina cost
    int activityinstancegroup = 0;
    std::vector<int> monsterGroup; ///< the waves
    std::optional<int> dropID;     ///< what a win pays besides experience and silver
    FIELDS(name, openLevel, power, activityinstancegroup, monsterGroup, dropID)
};

/// Keyed by the recharging players needed.
struct GroupBuyRow : SheetRow {
    VipCardFlags viplv;
    int reward = 0;
    int taskId = 0;
    FIELDS(viplv, reward, taskId)
};

struct PowerMilestoneRow : SheetRow {
    int combatNum = 0;
    int reward = 0;
    int taskId = 0;
    FIELDS(combatNum, reward, taskId)
};

struct LevelMilestoneRow : SheetRow {
    int minlv = 0;
    int maxlv = 0;
    int time = 0; ///< minutes that it stays listed
    int reward = 0;
    int taskId = 0;
    FIELDS(minlv, maxlv, time, reward, taskId)
};

/// The welfare of a VIP card, keyed by period.
struct CardWelfareRow : SheetRow {
    int reward = 0;
    int taskId = 0;
    FIELDS(reward, taskId)
};

/// Keyed by the day of the seven-day cycle.
struct LoginRewardRow : SheetRow {
    static constexpr int activityId = 37;
    static constexpr int lastDay = 7;

    int one = 0;   ///< the drop in the first cycle
    int other = 0; ///< the drop in later ones
    FIELDS(one, other)

    int dropIn(bool firstCycle) const { return firstCycle ? one : other; }
};

enum class OnlineRewardKind { Plain = 1, Wheel = 2 };

/// Keyed by minutes online. A plain reward is the drop of its one slot.
struct OnlineRewardRow : SheetRow {
    OnlineRewardKind type = OnlineRewardKind::Plain;
    std::vector<KeyedDrop> reward;
    std::vector<KeyedDrop> specialAward;
    FIELDS(type, reward, specialAward)
};

struct RechargeWheelRow : SheetRow {
    std::vector<KeyedDrop> reward;
    std::vector<KeyedDrop> specialAward;
    FIELDS(reward, specialAward)
};

/// A gift package for recharging.
struct PresentRow : SheetRow {
    int cashLimit = 0;
    int dropidOneself = 0;
    int dropidOthers = 0; ///< the box sent to a friend
    FIELDS(cashLimit, dropidOneself, dropidOthers)
};

struct DailyRechargeRow : SheetRow {
    int cashLimit = 0;
    int reward = 0;
    FIELDS(cashLimit, reward)
};

struct TotalRechargeRow : SheetRow {
    int cashLimit = 0;
    int dropidOneself = 0;
    FIELDS(cashLimit, dropidOneself)
};

struct RechargeRankRow : SheetRow {
    int minRank = 0;
    int maxRank = 0;
    int reward = 0;
    FIELDS(minRank, maxRank, reward)
};

struct ChipCollectionRow : SheetRow {
    std::vector<std::vector<int>> chipNum; ///< each entry begins with a chip's item id
    FIELDS(chipNum)
};

struct ActivityTable {
    Sheet<ActivityRow> activity;
    Sheet<ActivityGroupRow> activityinstancegroup;
    Sheet<ActivityDungeonRow> activityinstance;
    Sheet<GroupBuyRow> groupon;
    Sheet<PowerMilestoneRow> combatup;
    Sheet<LevelMilestoneRow> levelup;
    Sheet<CardWelfareRow> weekcard;
    Sheet<CardWelfareRow> monthcard;
    Sheet<LoginRewardRow> loginreward;
    Sheet<OnlineRewardRow> onlineReward;
    Sheet<RechargeWheelRow> rechargeLuck;
    Sheet<PresentRow> present;
    Sheet<DailyRechargeRow> rechargeEveryDay;
    Sheet<TotalRechargeRow> rechargeIntegral;
    Sheet<RechargeRankRow> rechargeRank;
    Sheet<ChipCollectionRow> teskChip;
    FIELDS(activity, activityinstancegroup, activityinstance, groupon, combatup, levelup, weekcard, monthcard,
           loginreward, onlineReward, rechargeLuck, present, rechargeEveryDay, rechargeIntegral, rechargeRank, teskChip)
    void check() const;
};

extern const ActivityTable& meskar_activity;

/// Whether an activity is shown in the activity hub; one without a row is not.
bool isHubActivity(int activityId);

/// The level at which the campaign's activity tab opens.
int activityTabOpenLevel();
