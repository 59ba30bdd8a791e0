#include "campaign/campaign.h"
#include "dungeon/dungeon_screens.h"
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

RewardEntry entryOf(const ProtAreaGoods& goods) {
    return {.id = goods.thingsId == -1 ? 0 : goods.thingsId, .rewardType = goods.thingsType, .count = goods.thingsCnt};
}

} // namespace

void QZEnterBeastBattleSaveData() {
    BeastBatResultNO->oldData = snapshotPlayer();
}

void QZBeastBatResultInit(const AreaBattleRewardPush& push) {
    BattleResult& record = *BeastBatResultNO;
    record.soul = push.soul;
    record.exp = push.exp;
    record.double_ = push.double_;
    record.result = push.result;
    record.rewardTbl.clear();
    for (const ProtAreaGoods& goods : push.reward)
        record.rewardTbl.push_back(entryOf(goods));
}

void QZBeastBattleResultScene() {
    const BattleResult& record = *BeastBatResultNO;
    QZCreateInstanceRewardsPublic(record.oldData, record.soul, record.exp, record.rewardTbl, record.result,
                                  ResultScene::pet, record.double_);
}

void QZBeastBatResultTouchButton(int result) {
    if (result == PveResult::won) {
        QZBeastNetFunc::sEnterArea(EnterType::afterWin);
        return;
    }
    if (!BeastOverFunc::create())
        QZBeastNetFunc::sEnterArea();
}
