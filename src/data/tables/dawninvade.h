#pragma once

#include "data/sheet.h"
#include "data/tables/cells.h"

struct BossQualityRow : SheetRow {
    std::string quality; ///< shown before the name
    int probability = 0; ///< per 10000
    int coeffcient = 0;  ///< life multiplier
    int runTime = 0;     ///< seconds until the boss flees
    FIELDS(quality, probability, coeffcient, runTime)
};

/// The boss for a band of player levels.
struct InvasionBossRow : SheetRow {
    std::vector<int> monsterGroup; ///< by quality
    std::string name;
    int minlv = 0;
    int maxlv = 0;
    int range = 0;
    int blowDrop = 0;
    int findDrop = 0;
    PriceCell record; ///< the merit earned
    int hpCoeffcient = 0;
    std::vector<int> card; ///< its picture, by quality
    int spreadCard = 0;    ///< advertised on the main screen
    FIELDS(monsterGroup, name, minlv, maxlv, range, blowDrop, findDrop, record, hpCoeffcient, card, spreadCard)
};

/// Keyed by the merit rank of the player praised.
struct PraiseRow : SheetRow {
    int dropId = 0;
    FIELDS(dropId)
};

/// Keyed by the vigor bought.
struct VigorPriceRow : SheetRow {
    int Price = 0;
    FIELDS(Price)
};

struct InvasionRankRow : SheetRow {
    int minRank = 0;
    int maxRank = 0;
    std::vector<int> dropId;
    FIELDS(minRank, maxRank, dropId)
};

struct MeritExchangeRow : SheetRow {
    std::vector<KeyedDrop> limit; ///< the merit needed and the drop, by the player's `bosslist` row
    FIELDS(limit)
};

struct InvasionTable {
    Sheet<BossQualityRow> quality;
    Sheet<InvasionBossRow> bosslist;
    Sheet<PraiseRow> praise;
    Sheet<VigorPriceRow> energysell;
    Sheet<InvasionRankRow> recordrank;
    Sheet<InvasionRankRow> harmrank;
    Sheet<MeritExchangeRow> exzhanji;
    FIELDS(quality, bosslist, praise, energysell, recordrank, harmrank, exzhanji)
    void check() const;
};

extern const InvasionTable& meskar_dawninvade;

/// The boss row that serves a player level, else the first.
const InvasionBossRow& invasionBossForLevel(int playerLevel);

/// The full life of a boss; 0 for an unknown row or quality.
int64_t invasionBossLife(int bossId, int quality, int bossLevel);

/// The drop for praising the player at a merit rank; 0 for none.
int praiseDrop(int meritRank);
