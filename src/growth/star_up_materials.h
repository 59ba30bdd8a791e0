#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/cards/card_entries.h"

// What a star-up needs, and whether the player has it. The server picks the units that it consumes.

/// The slots of the star-up tab; further entries of a material list are left to the server.
inline constexpr size_t starMaterialSlotCount = 5;

enum class MaterialSupply { locked = -2, inTeam = -1, missing = 0, found = 1 };

struct StarUpMaterial {
    int id = 0; ///< template id
    MaterialSupply enought = MaterialSupply::missing;

    bool operator==(const StarUpMaterial&) const = default;
};

/// Finds a unit for each material of an owned card's star-up, or with no dynamic id of an item's. A unit serves once,
/// and the one that is raised does not serve.
std::vector<StarUpMaterial> matchStarUpMaterials(int TMId, std::optional<int> dynamicId = {});

/// The names of the missing materials, for the shortage message; "" when none is missing.
std::string missingMaterialNames(const std::vector<StarUpMaterial>& materials);

/// Whether raising a card would take its team above the player's leadership.
bool starUpExceedsLeadership(const RoleCard& card);

enum class StarUpState { materialsShort = 1, levelShort = 2, ready = 3 };

/// A card, or one unit of an item, that has a higher star to reach.
struct StarUpCandidate {
    CardEntry entry;
    StarUpState state = StarUpState::materialsShort;
};

/// All of them, the ready ones first: `sift` then `sort`.
std::vector<StarUpCandidate> starUpCandidates();

namespace card_up_star_logicFunc {

/// Ready when each item entry of the materials has a unit of its own and each card entry a free card of its template,
/// other than the card being raised (`dynamicId`; none for an item); materials short otherwise, and with no materials.
StarUpState getMaterialState(std::optional<int> dynamicId, int TMId);
/// 1 for a ready row, else 0: the first key of the list's order.
int judge(StarUpState state);
/// Every card below the highest star of its base card and every unit of an item that can gain a star, each with its
/// state, in the stores' order.
std::vector<StarUpCandidate> sift();
/// Ready rows first; then cards before items, cards in a team first, the lower state, the higher quality, the higher
/// star and, between cards, the higher level.
void sort(std::vector<StarUpCandidate>& rows);

} // namespace card_up_star_logicFunc
