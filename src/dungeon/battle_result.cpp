/*
 * Carries a dungeon fight's outcome from entry to the way out. QZEnterBeastBattleSaveData takes a
 * snapshot of the player, QZBeastBatResultInit stores the server's push, QZBeastBattleResultScene
 * shows both, and QZBeastBatResultTouchButton moves on. They share one BeastBatResultNO record, so
 * the first two must have run before the scene reads it.
 */
#include "dungeon/battle_result.h"
#include "campaign/campaign.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "model/player/snapshot.h"

// A dungeon fight ends on the shared result screen in its soul-counting form; closing it goes back to the floor, or
// to the run's summary after a loss that ended the run.

namespace {

struct BattleResult {
    int result = PveResult::won;
    int soul = 0;
    int exp = 0;
    int double_ = 1;
    std::vector<RewardEntry> rewardTbl;
    PlayerSnapshot oldData;
};

GameState<BattleResult> BeastBatResultNO;

} // namespace

// The unnamed tag parameter only picks the overload: both forms take the same records, and C++
// cannot overload on the return type alone.
std::vector<RewardEntry> QZBeastinitReward(const std::vector<ProtAreaGoods>& records, BattleRewardForm) {
    std::vector<RewardEntry> entries;
    for (const ProtAreaGoods& goods : records)
        entries.push_back({.id = goods.thingsId == -1 ? 0 : goods.thingsId,
                           .rewardType = goods.thingsType,
                           .count = goods.thingsCnt});
    return entries;
}

std::vector<Goods> QZBeastinitReward(const std::vector<ProtAreaGoods>& records, FloorRewardForm) {
    std::vector<Goods> entries;
    for (const ProtAreaGoods& goods : records)
        entries.push_back(QZBeastGoods(goods.thingsType, goods.thingsId, goods.thingsCnt));
    return entries;
}

void QZEnterBeastBattleSaveData() {
    BeastBatResultNO->oldData = snapshotPlayer();
}

// Sets the fields one by one and leaves oldData alone; assigning a fresh BattleResult would lose
// the snapshot taken at entry.
void QZBeastBatResultInit(const AreaBattleRewardPush& push) {
    BattleResult& record = *BeastBatResultNO;
    record.soul = push.soul;
    record.exp = push.exp;
    record.double_ = push.double_;
    record.result = push.result;
    record.rewardTbl = QZBeastinitReward(push.reward, BattleRewardForm{});
}

void QZBeastBattleResultScene() {
    const BattleResult& record = *BeastBatResultNO;
    QZCreateInstanceRewardsPublic(record.oldData, record.soul, record.exp, record.rewardTbl, record.result,
                                  ResultScene::pet, record.double_);
}

void QZBeastBatResultTouchButton(int result) {
    if (result == PveResult::won) {
        BeastAreaFunc::enter(EnterType::afterWin);
        return;
    }
    // After a loss the run's summary is tried first; the floor is entered only when create()
    // returns false.
    if (!BeastOverFunc::create())
        BeastAreaFunc::enter();
}
