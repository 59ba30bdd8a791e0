/*
 * Plays the secret area through a test client and checks the replies and pushes that come back.
 * The tests start from the Veteran save, whose deep area (type 2) has a map of 5 by 5 cells with
 * the middle one, 13, already open, and they uncover cells outwards from there. Some setup and
 * some checks go through edit, which reaches the player's AreaSave directly. Messages number the
 * cells from 1 while the save's vector starts at 0, so an index shifts by one between the two.
 */
#include <algorithm>
#include <set>

#include "data/tables/skill.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/secret_area.h"
#include "server/dungeon/area_save.h"
#include "server/test_client.h"

using namespace server;

namespace {

class DungeonRules : public RulesTest {
protected:
    // Sets the balance outright instead of adding to it, so a test knows its starting amount
    // whatever the save held.
    void setDiamonds(int value) {
        edit([&](Context& context) { context.player.profile().wallet[rewardsType::diamond] = value; });
    }

    /// Meets the monster of the deep area's cell 14 with the team placed as it stands, and gives its group.
    int meetMonster() {
        // Cell 14 adjoins the open cell 13, so it can be explored at once. The answer is dropped,
        // so a refusal would first show in the steps that follow.
        ask(AreaExploreRequest{.secretAreaType = 2, .index = 14});
        const int group =
            ask(AreaMonsterRequest{.secretAreaType = 2, .index = 14}).get<AreaMonsterReply>().monsterGroupId;
        // Entering reports where the team's members stand. The same placement goes back as the
        // formation, so the fight is fought by the save's own team.
        const AreaEnterReply floor = ask(AreaEnterRequest{.secretAreaType = 2}).get<AreaEnterReply>();
        std::vector<ProtAreaChoice> placed;
        for (const ProtAreaMember& member : floor.tbCardTeam)
            placed.push_back({.cardDyncId = member.cardDyncId, .pos = member.pos, .isLeader = member.isLeader});
        // An ASSERT does not compile in a function that returns a value, so a refused formation is
        // recorded as a failure and the group is still returned.
        EXPECT_EQ(ask(AreaFormationRequest{.secretAreaType = 2, .tbCardTeam = placed}).get<AreaFormationReply>().result,
                  0);
        return group;
    }
};

TEST_F(DungeonRules, AFloorHoldsEveryKindOfCellAroundAnOpenStart) {
    play(StartingSave::Veteran);
    const AreaEnterReply floor = ask(AreaEnterRequest{.secretAreaType = 2}).get<AreaEnterReply>();
    ASSERT_EQ(floor.tbMap.size(), 25u);
    EXPECT_EQ(floor.floor, 49);
    std::set<int> kinds;
    for (const ProtAreaCell& cell : floor.tbMap) {
        // No cell but the middle one may have this status: (13 - 1) / 5 = 2 and (13 - 1) % 5 = 2
        // put it in the third row and third column.
        if (cell.status == 2) {
            EXPECT_EQ(cell.index, 13);
        }
    }
    for (int index = 1; index <= 25; ++index)
        edit([&](Context& context) {
            kinds.insert(context.player.read<AreaSave>().deep.cells[static_cast<size_t>(index - 1)].eventId);
        });
    // The set drops repeats, so this holds when each id from 0 to 10 occurs at least once among
    // the 25 cells and no other id does.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // A covered cell beside no open one cannot be explored.
    EXPECT_NE(ask(AreaExploreRequest{.secretAreaType = 2, .index = 1}).get<AreaExploreReply>().result, 0);
}

TEST_F(DungeonRules, ABoughtResetCostsTheDaysPriceUntilItsLimit) {
    play(StartingSave::Veteran);
    setDiamonds(1000);
    EXPECT_NE(ask(AreaResetRequest{.secretAreaType = 1, .resetWay = 1}).get<AreaResetReply>().result, 0);
    const AreaResetReply reset = ask(AreaResetRequest{.secretAreaType = 1, .resetWay = 2}).get<AreaResetReply>();
    EXPECT_EQ(reset.result, 0);
    EXPECT_EQ(reset.state, 2);
    EXPECT_EQ(reset.floor, 1);
    EXPECT_EQ(reset.buyCnt, 1);
    int diamonds = 0;
    edit([&](Context& context) { diamonds = context.player.amount(rewardsType::diamond); });
    // The bought reset cost 1000 - 900 = 100. The refused way 1 before it must have charged
    // nothing, or the balance would be lower.
    EXPECT_EQ(diamonds, 900);
}

TEST_F(DungeonRules, AChestWithoutAKeyIsRefusedWithOneAndTheDeepDoorUnlocksABeast) {
    play(StartingSave::Veteran);
    // The order matters: 12 adjoins the open 13, and 11 can be explored once 12 beside it is open.
    ask(AreaExploreRequest{.secretAreaType = 2, .index = 12});
    ask(AreaExploreRequest{.secretAreaType = 2, .index = 11});
    EXPECT_EQ(ask(AreaChestRequest{.secretAreaType = 2, .index = 11}).get<AreaChestReply>().result, 1);

    // The key in cell 12 belongs to the door in 17, the cell directly below (12 + 5), which the
    // open 12 puts within reach.
    const AreaDoorKeyReply key = ask(AreaDoorKeyRequest{.secretAreaType = 2, .index = 12}).get<AreaDoorKeyReply>();
    EXPECT_EQ(key.doorIndex, 17);
    EXPECT_EQ(key.doorEventRes, 2);
    ask(AreaExploreRequest{.secretAreaType = 2, .index = 17});
    const Answer passed = ask(AreaDoorRequest{.secretAreaType = 2, .index = 17});
    EXPECT_EQ(passed.get<AreaDoorReply>().strPetTMId, "5002");
    const AreaExtraRewardPush reward = passed.get<AreaExtraRewardPush>();
    EXPECT_EQ(reward.rewardType, 2);
    EXPECT_FALSE(reward.dropId.empty());
    EXPECT_EQ(ask(AreaEnterRequest{.secretAreaType = 2}).get<AreaEnterReply>().floor, 50);
}

TEST_F(DungeonRules, ASkippedWinPushesTeamBuffsAndRewardBeforeItsReplyAndNoSoulTotal) {
    play(StartingSave::Veteran);
    EXPECT_GT(meetMonster(), 0);

    const Answer fought = ask(AreaSkipBattleRequest{.secretAreaType = 2, .index = 14});
    const std::vector<int> ids = fought.ids();
    // Gives an id's place in the order of arrival. A missing id gives the place past the end, so a
    // push that was not sent fails its comparison below.
    const auto at = [&](int id) { return std::ranges::find(ids, id) - ids.begin(); };
    EXPECT_LT(at(24047), at(24059));
    EXPECT_LT(at(24046), at(24059));
    EXPECT_LT(at(24055), at(24059));
    EXPECT_EQ(std::ranges::count(ids, 24071), 0);
    const AreaBattleRewardPush reward = fought.get<AreaBattleRewardPush>();
    EXPECT_EQ(reward.result, 1);
    EXPECT_EQ(reward.double_, 150);
    EXPECT_GT(reward.soul, 0);
    // Goods are identified in one of two ways: a type of -1 comes with a positive id, and any
    // other type comes with the id -1.
    for (const ProtAreaGoods& goods : reward.reward)
        EXPECT_TRUE(goods.thingsType == -1 ? goods.thingsId > 0 : goods.thingsId == -1);
    EXPECT_TRUE(fought.get<AreaBuffsPush>().tbId.empty());
}

TEST_F(DungeonRules, AnAttackBuffReadsOnTheBarAsTheMultiplierItSets) {
    play(StartingSave::Veteran);
    int wine = 0;
    edit([&](Context& context) {
        std::vector<AreaCell>& cells = context.player.section<AreaSave>().deep.cells;
        const auto found = std::ranges::find(cells, CellEvent::wine, &AreaCell::eventId);
        ASSERT_NE(found, cells.end());
        // Opened by hand, so the wine can be drunk wherever the map holds it, without exploring a
        // path to it.
        found->status = openCell;
        // An offset of 7 in the vector is cell 8 in a request.
        wine = static_cast<int>(found - cells.begin()) + 1;
    });
    const Answer drunk = ask(AreaWineRequest{.secretAreaType = 2, .index = wine});
    const AreaWineReply reply = drunk.get<AreaWineReply>();
    EXPECT_EQ(reply.id, 1);
    EXPECT_EQ(reply.effect, "x110%") << "beside an empty slot's x100%";
    const std::vector<ProtAreaBuff> shown = drunk.get<AreaBuffsPush>().tbId;
    EXPECT_TRUE(
        std::ranges::any_of(shown, [](const ProtAreaBuff& buff) { return buff.id == 1 && buff.effect == "x110%"; }));
}

TEST_F(DungeonRules, TheFriendsStunHoldsTheFirstEnemiesForTheFirstRoundOfTheNextFight) {
    play(StartingSave::Veteran);
    const int group = meetMonster();
    constexpr int friendsStun = 7434;
    constexpr int stunSlot = 4;
    edit([](Context& context) {
        // Slot 4 is element 3. Writing the buff here spares the test from having to obtain it in
        // the area.
        context.player.section<AreaSave>().deep.buffs[stunSlot - 1] = {.skillId = friendsStun, .effect = "stun"};
    });
    const Answer fought =
        ask(BattleStartRequest{.targetId = group, .moduleId = static_cast<int>(BattleModule::secretArea)});
    // Followed up to the first action of the next enemy wave, whose rounds are counted anew.
    int firstEnemies = 0;
    int stunned = 0;
    int enemyActions = 0;
    bool fighting = false;
    for (const AnyMessage& message : fought) {
        if (const auto* fighter = message.as<BattleFighterReply>()) {
            // The first action sets `fighting`, so an enemy fighter announced after that belongs
            // to the next wave and ends the count.
            if (fighting && fighter->side == BattleCode::enemySide)
                break;
            firstEnemies += fighter->side == BattleCode::enemySide;
        } else if (const auto* buff = message.as<BattleBuffReply>()) {
            // Counts the stuns laid on enemies before the first round, recognised by the first
            // effect id of the friend's skill. One is expected for each enemy of the first wave.
            stunned += buff->round == 0 && buff->deferSide == BattleCode::enemySide &&
                       buff->ctype == BattleCode::buffAdded &&
                       buff->buffId == meskar_skill.skill.at(friendsStun).effect[0];
        } else if (const auto* action = message.as<BattleActionReply>()) {
            fighting = true;
            enemyActions += action->atkerSide == BattleCode::enemySide && action->skillId != 0;
            // Actions with skillId 0 are let through in round 1; an enemy action that uses a skill
            // is not.
            EXPECT_FALSE(action->round == 1 && action->atkerSide == BattleCode::enemySide && action->skillId != 0);
        }
    }
    EXPECT_GT(firstEnemies, 0);
    EXPECT_EQ(stunned, firstEnemies);
    EXPECT_GT(enemyActions, 0) << "the stun lasts one round";
    // It is spent in that fight.
    edit([](Context& context) { EXPECT_EQ(context.player.read<AreaSave>().deep.buffs[stunSlot - 1].skillId, 0); });
}

} // namespace
