#pragma once

#include <string>
#include <vector>

#include "data/tables/card.h"
#include "data/tables/fetter.h"

// A fetter is a group of cards that strengthen each other in one team. The server applies the bonus; the client only
// words it.

/// A fetter's row, or the first row.
const FetterRow& QZGetFetterNew(int fetterId);
/// Its members' base card indices, its bonuses and its name.
const std::vector<int>& QZGetFetterNewPair(int fetterId);
const std::vector<FetterBonus>& QZGetFetterNewProperty(int fetterId);
const std::string& QZGetCardFetterName(int fetterId);
/// The fetters that a card belongs to.
std::vector<int> QZGetFetterGroup(int TMId);
/// A base card's row, whose `fetter` lists them; the first row for an index without one.
const CardRow& QZGetCardByIndex(int index);

/// Whether all members of a fetter stand in a team with enough stars.
bool QZIsTogetherWithFetter(int fetterId, int teamOrder);

struct FetterAttribute {
    std::string name;
    double value = 0; ///< 0.1 is 10 %
};

/// A fetter's bonuses by name, and the fraction of the first.
std::vector<FetterAttribute> QZGetCardFetterAttr(int fetterId);
double QZGetCardFetterAttrValue(int fetterId);
/// A fetter's rule in words.
std::string QZGetCardFetterContent(int fetterId);

struct FetterLine {
    std::string name;
    std::string desc;
    bool isFetter = false; ///< It holds.
};

/// The fetters of a template, none marked.
std::vector<FetterLine> QZGetCardFetterDescBy(int TMId);
/// The fetters of an owned card, those marked that hold in its team.
std::vector<FetterLine> QZGetCardFetterDesc(int dynamicId);
