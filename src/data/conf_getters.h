#pragma once

// Names, icons, colours and animations by id. Each getter has a fallback, so no screen is left without one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/goods.h"

struct BaseAnimRow;
struct CardLook;
struct SkillAnimRow;
struct SkillLook;

/// The root of every picture path of the display table: "res".
std::string QZGetResConfPrePath();

/// The look of a role card, or of the card that a monster borrows; else that of the fallback card.
const CardLook& QZGetResConfCharCard(int id);
/// The display row of a card or a monster; null when it has none.
const CardLook* QZFindResConfCharCard(int id);

/// The look of a skill, or null.
const SkillLook* QZGetResConfSkill(int id);

/// The full icon path of any template id.
std::string QZGetResConfIconPath(int id);

/// The name of any template id.
std::string QZGetResConfArticleName(int id);

/// The quality of any template id; white for an unknown one.
int QZGetCardDataQuality(int id);

/// Whether the id has a row that gives its quality; without one it is drawn as quality 1.
bool hasQualityRow(int id);

/// The name colour of a quality, as 0xRRGGBB.
uint32_t QZGetQualityColor(int quality);

/// The name colour of a template id.
uint32_t QZGetNameColorOnQuality(int id);

/// The name colour of a reward type.
uint32_t QZGetDropTypeColor(int type);

/// The goods laid over an item's icons; empty for anything else.
std::vector<int> QZGetItemMaskTable(int id);

/// A frame movie, or null.
const BaseAnimRow* QZGetAnimsConfBaseAnim(int id);

/// A skill's choreography, or null.
const SkillAnimRow* QZGetAnimsConfSkillAnim(int id);

/// The name of a reward type; "" for an unknown one.
std::string QZGetDropGoodsName(int type);

/// The full icon path of a reward type; the fallback card's for an unknown one.
std::string QZGetDropGoodsImage(int type);

/// The name of a reward type after the name of a region's pet.
std::string QZGetDropGoodsNamePet(int type, int regionId);

/// The full picture path of a region's pet; "" for an unknown region.
std::string QZGetDropGoodsImagePet(int regionId);

/// The shown name of an AttributeId.
std::string QZGetAtrributeName(int attribute);

enum class DropItemType { Card = 1, Item = 2, Equip = 3 };

/// Which of the three kinds of dropped goods a template id is, if any.
std::optional<DropItemType> QZGetDropItemType(int id);
