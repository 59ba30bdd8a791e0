#pragma once

#include "data/sheet.h"

/// The factions of `camp` columns.
namespace Camp {
constexpr int any = 100;
constexpr int wei = 101; ///< 魏国
constexpr int shu = 102; ///< 蜀国
constexpr int wu = 103;  ///< 吴国
constexpr int qun = 104; ///< 群雄
} // namespace Camp

/// The classes of `class` columns.
namespace CardClass {
constexpr int any = 200;
constexpr int warrior = 201;    ///< 猛将
constexpr int strategist = 202; ///< 神谋
constexpr int champion = 203;   ///< 魁星
constexpr int healer = 204;     ///< 神医
constexpr int schemer = 205;    ///< 鬼策
} // namespace CardClass

/// Which immunity of the target lessens a fighter's damage.
enum class HurtType { Physical = 1, Magic = 2 };

/// What all stars of a card share, keyed by base card index. The attributes after `at` are in thousandths.
struct CardRow : SheetRow {
    static constexpr int ordinaryType = 1;

    std::string name;
    int type = ordinaryType; ///< only ordinary cards can be refined
    int camp = Camp::qun;
    int class_ = CardClass::warrior;
    int gender = 1; ///< 1 male, 2 female
    int sell = 0;
    int starLimit = 1;
    int tier = 1; ///< experience curve
    HurtType hurtType = HurtType::Physical;
    int combatRating = 1; ///< badge: 1 C to 4 S
    int hp = 0;           ///< at level 1
    int at = 0;           ///< at level 1
    int pd = 0, md = 0, hit = 0, dodge = 0, crit = 0, deadly = 0, fragile = 0;
    double gradeCoefficient = 1;
    std::vector<int> fetter; ///< keys of meskar_fetter.fetterNew
    FIELDS(name, type, camp, class_, gender, sell, starLimit, tier, hurtType, combatRating, hp, at, pd, md, hit, dodge,
           crit, deadly, fragile, gradeCoefficient, fetter)
};

struct CardTable {
    Sheet<CardRow> card;
    FIELDS(card)
    void check() const;
};

extern const CardTable& meskar_card;
