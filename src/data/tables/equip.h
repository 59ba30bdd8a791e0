#pragma once

#include <string>

#include "data/goods.h"
#include "data/sheet.h"

/// Wear positions.
namespace EquipPart {
constexpr int head = 1;
constexpr int weapon = 2;
constexpr int amulet = 3;
constexpr int clothes = 4;
constexpr int pet = 6;
} // namespace EquipPart

/// What all ranks of a piece of equipment share, keyed by base index.
struct EquipRow : SheetRow {
    static constexpr int fallbackId = 1;

    std::string name;
    std::string desc;
    int part = EquipPart::head;
    std::optional<int> suit;
    int sell = 0;
    std::vector<AttributePair> mainProperty; ///< at level 1
    int potential = 10;                      ///< strengthening curve, and key of `equipjade`
    int lvLimit = 1;                         ///< card level needed to wear it
    int capacity = 0;                        ///< team cost added to the wearer
    int starLimit = 1;
    std::vector<AttributePair> additionProperty;
    FIELDS(name, desc, part, suit, sell, mainProperty, potential, lvLimit, capacity, starLimit, additionProperty)
};

/// One rank of a piece of equipment, or a pet, keyed by template id.
struct EquipExtendRow : SheetRow {
    static constexpr int fallbackId = 3001;

    int equip = EquipRow::fallbackId;
    int star = 1;
    int quality = Quality::white;
    std::vector<AttributePair> coeffcient; ///< growth per level, in the order of `mainProperty`
    std::optional<GoodsPair> target;       ///< what a rank-up makes
    std::vector<GoodsPair> material;       ///< consumed by the rank-up, one unit per entry
    FIELDS(equip, star, quality, coeffcient, target, material)
};

/// Keyed by equipment level.
struct EquipLevelRow : SheetRow {
    int exp = 0; ///< from level 1 to the level after this one
    int expNext = 0;
    int exp10Next = 0, exp12Next = 0, exp15Next = 0, exp18Next = 0;
    FIELDS(exp, expNext, exp10Next, exp12Next, exp15Next, exp18Next)

    /// The strengthening stones from this level to the next, from the column that QZGetEquipExpFont names; nothing for
    /// a potential without a column.
    std::optional<int> stonesToNext(int potential) const;
};

/// The name of the level sheet's column that holds the stones for items of a potential.
std::string QZGetEquipExpFont(int potential);

/// Keyed by star.
struct EquipStarRow : SheetRow {
    int baseExp = 0;
    int lvLimit = 0;
    FIELDS(baseExp, lvLimit)
};

/// Keyed by potential.
struct EquipJadeRow : SheetRow {
    int anyJade = 0; ///< drop id of what refining gives
    FIELDS(anyJade)
};

/// Keyed by wear position.
struct EquipPositionRow : SheetRow {
    int quality = Quality::white;
    FIELDS(quality)
};

struct SuitBonus {
    int pieces = 0; ///< worn at least
    int skill = 0;  ///< a passive skill; 0 none
    FIELDS(pieces, skill)
};

struct SuitRow : SheetRow {
    std::vector<int> part; ///< equipment template ids
    std::vector<SuitBonus> property;
    FIELDS(part, property)
};

/// Keyed by the base index of a pet.
struct EquipPetRow : SheetRow {
    int instance = 1; ///< exploration region
    FIELDS(instance)
};

/// Keyed by pet level.
struct PetLevelRow : SheetRow {
    int nextExp = 0; ///< souls to the next level
    FIELDS(nextExp)
};

struct EquipTable {
    Sheet<EquipRow> equip;
    Sheet<EquipExtendRow> equipextend;
    Sheet<EquipLevelRow> equiplv;
    Sheet<EquipStarRow> equipstar;
    Sheet<EquipJadeRow> equipjade;
    Sheet<EquipPositionRow> equipposopen;
    Sheet<SuitRow> suit;
    Sheet<EquipPetRow> pet;
    Sheet<PetLevelRow> petlv;
    FIELDS(equip, equipextend, equiplv, equipstar, equipjade, equipposopen, suit, pet, petlv)
    void check() const;
};

extern const EquipTable& meskar_equip;
