/*
 * Looks up rows of the battle's tables by id and gives back whole rows or single fields. The table
 * lookups made here go through findOrWarn, which logs a missing id under the name that the asking
 * function passes as __func__. After that they part: some take the table's fallback row, through
 * rowOrFallback, and others give an empty optional, a null pointer or a neutral value.
 */
#include "battle/lookups.h"

#include <algorithm>
#include <string_view>

#include "base/log.h"
#include "data/conf_getters.h"
#include "data/tables/activity.h"
#include "data/tables/animconf.h"
#include "data/tables/instance.h"
#include "data/tables/maze.h"
#include "data/tables/resconf/battle.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/skill.h"

namespace {

/// Warns, naming the lookup that asked, of a row that is missing.
template <class Row>
const Row* findOrWarn(std::string_view lookup, const Sheet<Row>& sheet, int id) {
    const Row* row = sheet.find(id);
    if (!row)
        logWarning("{}: no row {} in {}", lookup, id, sheet.name());
    return row;
}

// The fallback row has to be in the table, since its absence is not handled here. Row::fallbackId
// is needed only where a caller leaves the last argument out.
template <class Row>
const Row& rowOrFallback(std::string_view lookup, const Sheet<Row>& sheet, int id, int fallbackId = Row::fallbackId) {
    const Row* row = findOrWarn(lookup, sheet, id);
    return row ? *row : sheet.at(fallbackId);
}

} // namespace

std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnFb(int fbId) {
    const auto* row = findOrWarn(__func__, meskar_instance.levels, fbId);
    return row ? std::optional(row->monsterGroup) : std::nullopt;
}

std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnActivity(int acId) {
    const auto* row = findOrWarn(__func__, meskar_activity.activityinstance, acId);
    return row ? std::optional(row->monsterGroup) : std::nullopt;
}

std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnMaze(int mazeId) {
    const auto* row = findOrWarn(__func__, meskar_maze.bat, mazeId);
    return row ? std::optional(row->monstergroup) : std::nullopt;
}

// Reads meskar_resconf::levels, while QZBatDataGetMonsterGrpOnFb reads meskar_instance.levels for
// the same fbId, so a row can be there for one and missing for the other.
int QZBatDataGetSceneIdOnFb(int fbId) {
    return rowOrFallback(__func__, meskar_resconf::levels, fbId).scene;
}

const SceneLook& QZBatDataGetSceneConf(int sceneId) {
    return rowOrFallback(__func__, meskar_resconf::scene, sceneId);
}

int QZBatDataGetBossInMonsterGrp(int id) {
    return rowOrFallback(__func__, meskar_resconf::monstergroup, id).boss;
}

const SkillLook& QZBatDataGetSkillConf(int id) {
    return rowOrFallback(__func__, meskar_resconf::skill, id);
}

// A hurtNum of 0 gives 1, and 3 stays 3. A missing row is logged under QZBatDataGetSkillConf,
// where __func__ is taken; the buff lookups built on QZBatDataGetBuffConf behave alike.
int QZBatDataGetSkillHurtNum(int id) {
    return std::max(1, QZBatDataGetSkillConf(id).hurtNum);
}

const BuffLook& QZBatDataGetBuffConf(int id) {
    return rowOrFallback(__func__, meskar_resconf::buff, id);
}

std::vector<std::string> QZBatDataGetBuffNums(int id) {
    std::vector<std::string> paths;
    for (const std::string& name : QZBatDataGetBuffConf(id).buffNum)
        paths.push_back("frames/" + name);
    return paths;
}

int QZBatDataGetBuffAppear(int id) {
    return QZBatDataGetBuffConf(id).buffAppear;
}

std::optional<int> QZBatDataGetBuffAnim(int id) {
    return QZBatDataGetBuffConf(id).buffAnim;
}

EffectType QZBatDataGetSkillEffectType(int id) {
    const SkillEffectRow* row = findOrWarn(__func__, meskar_skill.effect, id);
    return row ? row->effectType : EffectType::Attribute;
}

// Looks the row up anew, so asking for both the type and the value of a missing id logs it twice.
double QZBatDataGetSkillEffectValue(int id) {
    const SkillEffectRow* row = findOrWarn(__func__, meskar_skill.effect, id);
    return row ? row->effectValue.value : 0;
}

// Null has three causes: the skill has no row, it names no animation, or the animation it names
// has no row. The second is not logged.
const SkillAnimRow* QZBatDataGetSkillAnimIdOnSkillRes(int skillId) {
    const SkillLook* look = findOrWarn(__func__, meskar_resconf::skill, skillId);
    return look && look->skillAnim ? findOrWarn(__func__, meskar_animconf.skillAnim, *look->skillAnim) : nullptr;
}

// The skill id only decides between the card's two animations; the skill's own row is not read.
int QZBatDataGetSkillAnimId(int skillId, int cardId) {
    const CardLook& card = QZGetResConfCharCard(cardId);
    return isNormalAttackId(skillId) ? card.normalAnim : card.skillAnim;
}

const SkillAnimRow* QZBatDataGetSkillAnim(int skillId, int cardId) {
    return findOrWarn(__func__, meskar_animconf.skillAnim, QZBatDataGetSkillAnimId(skillId, cardId));
}

// An empty shoutWord gives none too, as the path would otherwise be the bare folder.
std::optional<std::string> QZBatDataGetSkillNameSrc(int skillId, int cardId) {
    const std::string& shoutWord = QZGetResConfCharCard(cardId).shoutWord;
    if (isNormalAttackId(skillId) || shoutWord.empty())
        return std::nullopt;
    return "res/pic/skill/" + shoutWord;
}

const BaseAnimRow& QZBatDataGetBaseAnim(int id) {
    return rowOrFallback(__func__, meskar_animconf.baseAnim, id, fallbackAnimId);
}
