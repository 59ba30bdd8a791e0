#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/animconf.h"

enum class EffectType;
struct BuffLook;
struct SceneLook;
struct SkillLook;

// All that the battle reads of the tables. A missing row is logged and has a fallback, so the replay never stops on it.

/// The monster groups of a stage's difficulty, an activity instance and a tower floor; none without a row.
std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnFb(int fbId);
std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnActivity(int acId);
std::optional<std::vector<int>> QZBatDataGetMonsterGrpOnMaze(int mazeId);

/// The background of a difficulty, and a background's pictures.
int QZBatDataGetSceneIdOnFb(int fbId);
const SceneLook& QZBatDataGetSceneConf(int sceneId);

/// The monster id of a group's boss; -1 when it has none.
int QZBatDataGetBossInMonsterGrp(int id);

/// A skill's look, and its number of hits, at least 1.
const SkillLook& QZBatDataGetSkillConf(int id);
int QZBatDataGetSkillHurtNum(int id);

/// A buff's look, the paths of its word pictures, when it appears, and its looping movie.
const BuffLook& QZBatDataGetBuffConf(int id);
std::vector<std::string> QZBatDataGetBuffNums(int id);
int QZBatDataGetBuffAppear(int id);
std::optional<int> QZBatDataGetBuffAnim(int id);

/// What an effect does; without a row it is an attribute change of 0.
EffectType QZBatDataGetSkillEffectType(int id);
double QZBatDataGetSkillEffectValue(int id);

/// The choreography that a skill names itself, or null.
const SkillAnimRow* QZBatDataGetSkillAnimIdOnSkillRes(int skillId);
/// The choreography that a card gives its normal attack or its skill: the id, and the row or null.
int QZBatDataGetSkillAnimId(int skillId, int cardId);
const SkillAnimRow* QZBatDataGetSkillAnim(int skillId, int cardId);

/// The picture of a card's shout; none for a normal attack.
std::optional<std::string> QZBatDataGetSkillNameSrc(int skillId, int cardId);

/// A frame movie.
const BaseAnimRow& QZBatDataGetBaseAnim(int id);
