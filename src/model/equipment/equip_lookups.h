#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/equip.h"

// What the tables say of equipment templates. `dyId` is the dynamic id of a cached piece.

/// An attribute of a piece of equipment, by AttributeId and by its shown name.
struct EquipAttribute {
    int id = 0;
    std::string name;
    int value = 0;
};

/// A template's row and its base row, or those of the fallback template.
const EquipExtendRow& QZGetCardDataEquipExtend(int id);
const EquipRow& QZGetCardDataEquipBase(int id);

/// A template's texts, or placeholders.
std::string QZGetCardDataEquipName(int TMId);
std::string QZGetCardDataEquipDesc(int TMId);
/// The EquipPart, the card level needed and the potential; 1 for an unknown template.
int QZGetCardDataEquipWearPart(int TMId);
int QZGetCardDataEquipLimitLv(int TMId);
int QZGetCardDataEquipPotential(int TMId);
/// The suit that a template belongs to, if any.
std::optional<int> QZGetCardDataEquipSuitId(int TMId);
/// The leadership cost that a piece adds to its wearer.
int QZGetCardEquipCapacity(int TMId);

/// The main attributes of a cached piece, at its own level unless one is given. Without `bName` each is named by its
/// attribute id.
std::vector<EquipAttribute> QZGetCardDataEquipMainAttrNameAndValue(int dyId, bool bName = true,
                                                                   std::optional<int> lv = {});
/// The main attributes of a template at a level.
std::vector<EquipAttribute> QZGetCardDataEquipMainAttrNameAndValueOnTMId(int TMId, bool bName = true, int lv = 1);
/// The attributes that do not grow.
std::vector<EquipAttribute> QZGetCardDataEquipAdditionAttrNameAndValue(int TMId);

struct EquipProgress {
    int lv = 1;
    int exp = 0; ///< within the level

    bool operator==(const EquipProgress&) const = default;
};

/// The highest level of a template's star.
int QZGetCardDataMaxLimitLv(int TMId);
/// The experience from an equipment level to the next.
int QZGetCardDataEquipNextLvExp(int lv);
/// The experience that a piece gives when consumed.
int QZGetCardDataEquipCanGetExp(int dyId);
/// Where a piece stands after more experience.
EquipProgress QZGetCardDataEquipUpgradedInfoOnAddExp(int dyId, int addExp);
/// The experience that a piece lacks to its highest level.
int QZGetCardDataEquipToMaxLvNeedExp(int dyId);
