#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/formation.h"

inline constexpr double batConst_charCardScale = 0.66;
inline constexpr double batConst_bossCardScale = 0.85;
inline constexpr double batConst_bigBossCardScale = 1.3;

/// A buff's looping movie, shared by the buffs that have the same one.
struct BuffAnimSlot {
    NodeId objectId;
    int count = 0;
};

/// A character on the field.
struct BatChar {
    BatPlace place;
    int cardId = 0;
    int mId = 0; ///< the template that is drawn and named
    int appearStatus = 0;
    int hp = 0;
    int maxhp = 0;
    int bBoss = 0;
    int skillFirstRound = -1;
    int skillCDRound = 0;
    bool isdead = false;

    Point pos; ///< where its card rests
    /// Its card's size on screen.
    double width = 0;
    double height = 0;
    double scale = batConst_charCardScale;
    NodeId objectId; ///< the card
    NodeId blood;
    NodeId nameId;
    NodeId skillPromptId;
    NodeId ghostId;

    /// The pre-battle multipliers, by attribute kind.
    std::map<int, double> buffAccuValues;
    /// The buffs that it wears, as the record carries them; it stays empty, since a buff shows as its movie and its
    /// effect on the skill's cool-down.
    std::vector<int> buffs;
    /// By movie id.
    std::map<int, BuffAnimSlot> buffAnims;
};

/// The character at a place; null, with a warning, when there is none.
BatChar* mBatCharGet(BatPlace place);
/// Puts a character at a place, in place of any there; a place off the grid is warned of and changes nothing.
void mBatCharInsert(BatPlace place, BatChar record);
/// Forgets the character at a place; its nodes stay.
void mBatCharRemove(BatPlace place);
/// The same, and null too while it has no card.
BatChar* mBatCharGetDrawn(BatPlace place);
/// A side's characters, by slot.
std::vector<BatChar*> mBatCharsOf(int side);

/// Forgets the characters of both sides; their nodes stay.
void QZBatCharClearAll();
/// Makes characters of the run of fighter messages at the record's cursor, and moves the cursor past it.
void QZBatCreateCharCache();
/// Draws a side's cards.
void QZBatCreateSideChars(int side, bool hide);
/// Draws the own side's cards, or the enemy's.
void QZBatCreateOurChars(bool hide);
void QZBatCreateEnemyChars(bool hide);
/// Draws both sides' cards, shown.
void QZBatCreateAllChars();
/// Deletes a side's cards, and its ghosts unless told not to; the characters stay.
void QZBatDeleteSideChars(int side, bool bGhost = true);
/// Replaces the side that the run at the cursor names with that run's characters, hidden.
void QZBatCharCreateReinforcements();

/// Gives a card its life bar, or updates and shows the one that it has.
void QZBatCreateCharBlood(BatChar& character);
/// Shows the life bar and the name of each of a side's cards.
void QZBatCreateCharTeamBloodAndName(int side);
/// Shows or hides a card's life bar and name.
void QZBatCharShowBloodAndName(const BatChar& character, bool shown);

/// Puts a card back to rest after an action.
void mBatCharRecoverStatus(BatPlace place);
/// The own side marches on the spot while the background scrolls.
void QZBatOurCharGoFoward();

enum class LifeChange { damage = 0, heal = 1 };

/// Changes the life within its bounds, and the bar with it.
void QZBatCharChangeHpBlood(BatChar& character, LifeChange ctype, int amount);
/// Applies or takes back what a buff does to the rounds between casts.
void QZBatCharAlterBuff(BatPlace place, int buffId, bool added);

/// The pictures of a character's card and its life bar.
std::vector<std::string> QZBatCharPictures(int cardId);
