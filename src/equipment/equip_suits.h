#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/cards/card_store.h"

/// A piece or a bonus of a suit, in words.
struct SuitLine {
    std::string text;
    bool isActive = false;
};

struct SuitLines {
    std::vector<SuitLine> parts;
    /// Each led by the number of pieces that it needs.
    std::vector<SuitLine> bonuses;
};

/// The suit of a template, as it stands among what its wearer has on; nothing when it belongs to none.
std::optional<SuitLines> describeSuit(int TMId, const std::vector<WornEquip>& wornWith = {});

/// What each bonus of a template's suit does.
std::vector<std::string> suitEffects(int TMId);

/// The description of a suit's bonus skill.
std::string QZEquipCacheGetSkillDesc(int skillId);
