#pragma once

#include "data/goods.h"
#include "data/sheet.h"

/// Card experience, keyed by level, on the three curves that a base card's `tier` chooses between.
struct CardLevelRow : SheetRow {
    int exp = 0, expT2 = 0, expT3 = 0;
    int expNext = 0, expT2Next = 0, expT3Next = 0;
    FIELDS(exp, expT2, expT3, expNext, expT2Next, expT3Next)

    /// The experience from level 1 to the level after this one.
    int totalExp(int tier) const { return tier == 1 ? exp : tier == 2 ? expT2 : expT3; }
    /// The experience from this level to the next.
    int nextExp(int tier) const { return tier == 1 ? expNext : tier == 2 ? expT2Next : expT3Next; }
};

/// Keyed by star.
struct CardStarRow : SheetRow {
    int lvLimit = 0;
    int baseExp = 0;    ///< given when the card is consumed
    int capacity = 0;   ///< team cost
    int moneyCost = 0;  ///< silver for the star-up from this star
    int rebornCost = 0; ///< diamonds
    int anychip = 0;    ///< universal fragments from separating the card; 0: it cannot be separated
    int anyJade = 0;    ///< drop id of what refining the card gives
    FIELDS(lvLimit, baseExp, capacity, moneyCost, rebornCost, anychip, anyJade)
};

/// One star of a base card, keyed by card template id.
struct CardExtendRow : SheetRow {
    /// Stands in for a monster that has no display row.
    static constexpr int monsterFallbackId = 11621;

    int card = 0; ///< base card index
    int star = 1;
    int quality = Quality::white;
    std::vector<GoodsPair> material; ///< consumed by the star-up, one unit per entry
    double hpCoeffcient = 0;         ///< life per level
    double atCoefficient = 0;        ///< attack per level
    std::vector<int> skill;          ///< normal attack, active skill, passives
    FIELDS(card, star, quality, material, hpCoeffcient, atCoefficient, skill)
};

struct CardLevelTable {
    Sheet<CardLevelRow> cardlv;
    Sheet<CardStarRow> cardstar;
    Sheet<CardExtendRow> cardextend;
    FIELDS(cardlv, cardstar, cardextend)
    void check() const;

    /// The template of a base card at a star, or null.
    const CardExtendRow* findTemplate(int baseCard, int star) const;
};

extern const CardLevelTable& meskar_cardlv;
