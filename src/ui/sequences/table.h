#pragma once

#include <map>
#include <string>

#include "ui/sequence.h"

/// The sequences by name. Each file of this folder adds those of one part of the game.
using SequenceTable = std::map<std::string, Sequence, std::less<>>;

void addToolkitSequences(SequenceTable& table);
void addAccountSequences(SequenceTable& table);
void addHubSequences(SequenceTable& table);
void addBattleSequences(SequenceTable& table);
void addCampaignSequences(SequenceTable& table);
void addGrowthSequences(SequenceTable& table);
void addEquipmentSequences(SequenceTable& table);
void addShopSequences(SequenceTable& table);
void addActivitySequences(SequenceTable& table);
void addDungeonSequences(SequenceTable& table);

/// A star that flashes up to a scale after a wait, turns, fades and then calls the name that starts it again.
Sequence twinkle(double wait, double scale, std::string restart);
