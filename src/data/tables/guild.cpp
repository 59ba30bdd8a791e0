/*
 * Defines the guild and guild raid tables, with lookups that give the rest of the program guild
 * rules without a null to handle. Each lookup finds a row by id and falls back to a default when
 * there is none. The two check methods test the drops, monsters, skills and stages that the rows
 * refer to.
 */
#include "data/tables/guild.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/monster.h"
#include "data/tables/skill.h"

DEFINE_TABLE(GuildTable, meskar_secretSociety);
DEFINE_TABLE(GuildRaidTable, meskar_secretInstance);

void GuildTable::check() const {
    checkColumn(worship, "reward", &WorshipRow::reward, DropDB);
}

const GuildLevelRow& guildLevelRule(int guildLevel) {
    // Static, because the function returns a reference that must outlive the call.
    static const GuildLevelRow unknown;
    const GuildLevelRow* row = meskar_secretSociety.upGrade.find(guildLevel);
    return row ? *row : unknown;
}

int guildFunctionLevel(int functionId) {
    const GuildFunctionRow* row = meskar_secretSociety.functionOpen.find(functionId);
    // The fallback is 1, not the 0 that a default row would hold.
    return row ? row->needLv : 1;
}

const GuildPostRow& guildPost(int postId) {
    static const GuildPostRow unknown;
    const GuildPostRow* row = meskar_secretSociety.post.find(postId);
    return row ? *row : unknown;
}

PriceCell guildCreationPrice() {
    // The settings are read from row 1 alone; without it the price is 0 diamonds.
    const GuildSettingsRow* row = meskar_secretSociety.initialData.find(1);
    return row ? row->createMoney : PriceCell{rewardsType::diamond, 0};
}

void GuildRaidTable::check() const {
    // Groups list their stages and stages name their group, so both directions are checked.
    checkColumn(instanceGroup, "instance", &RaidGroupRow::instance, instance);
    checkColumn(instanceGroup, "publicReward", &RaidGroupRow::publicReward, DropDB);
    for (const RaidGroupRow& group : instanceGroup)
        checkKeyedDrops(instanceGroup, group.id, "firstKillReward", group.firstKillReward);
    checkColumn(hurtRank, "reward", &RaidRankRow::reward, DropDB);
    checkColumn(instance, "instanceGroup", &RaidStageRow::instanceGroup, instanceGroup);
    checkColumn(instance, "personalReward", &RaidStageRow::personalReward, DropDB);
    checkColumn(instance, "publicReward", &RaidStageRow::publicReward, DropDB);
    checkColumn(instance, "monsterGroup", &RaidStageRow::monsterGroup, meskar_monster.monstergroup);
    checkColumn(buff, "buff", &RaidCheerRow::buff, meskar_skill.skill);
}
