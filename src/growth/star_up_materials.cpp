#include "growth/star_up_materials.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "core/localisation.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "data/star_up.h"
#include "growth/level_up_materials.h"
#include "model/cards/card_lookups.h"
#include "model/cards/item_store.h"
#include "model/cards/team_roster.h"

namespace {

/// The player's cards by template, in the order of their ids: built once for a whole list, which would otherwise look
/// through every card for each card's materials.
using CardsByTemplate = std::unordered_map<int, std::vector<const RoleCard*>>;

CardsByTemplate cardsByTemplate() {
    CardsByTemplate cards;
    for (const auto& [dynamicId, card] : *data_role_card)
        cards[card.id].push_back(&card);
    return cards;
}

/// The cards that may serve as a material, in the order of their use: the free ones, then the others from the last.
std::vector<MaterialSupply> cardSupply(int TMId, std::optional<int> raisedCard, const CardsByTemplate* index) {
    std::vector<const RoleCard*> candidates;
    if (index) {
        if (const auto found = index->find(TMId); found != index->end())
            candidates = found->second;
    } else {
        for (const auto& [dynamicId, card] : *data_role_card)
            if (card.id == TMId)
                candidates.push_back(&card);
    }
    std::vector<MaterialSupply> supply;
    std::vector<MaterialSupply> held;
    for (const RoleCard* each : candidates) {
        const RoleCard& card = *each;
        if (card.dynamicId == raisedCard)
            continue;
        if (card.isLock || card.isTeam)
            held.push_back(card.isLock ? MaterialSupply::locked : MaterialSupply::inTeam);
        else
            supply.push_back(MaterialSupply::found);
    }
    supply.insert(supply.end(), held.rbegin(), held.rend());
    return supply;
}

/// What the player has for a material of which `used` units are spoken for.
MaterialSupply QZJudgeLeftMeterial(int TMId, std::optional<int> raisedCard, size_t used,
                                   const CardsByTemplate* index = nullptr) {
    const std::vector<MaterialSupply> supply = cardSupply(TMId, raisedCard, index);
    return used < supply.size() ? supply[used] : MaterialSupply::missing;
}

MaterialSupply QZJudgeLeftItemMeterial(int TMId, size_t used) {
    return std::cmp_less(used, QZGetItemCardCount(TMId)) ? MaterialSupply::found : MaterialSupply::missing;
}

std::vector<StarUpMaterial> matchMaterials(int TMId, std::optional<int> dynamicId, const CardsByTemplate* index) {
    std::map<int, size_t> used;
    if (!dynamicId)
        used[TMId] = 1;
    std::vector<StarUpMaterial> materials;
    for (const auto [type, id] : starUpMaterials(TMId)) {
        const size_t taken = used[id]++;
        materials.push_back({id, type == rewardsType::card ? QZJudgeLeftMeterial(id, dynamicId, taken, index)
                                                           : QZJudgeLeftItemMeterial(id, taken)});
    }
    return materials;
}

StarUpState getMaterialState(int TMId, std::optional<int> dynamicId, const CardsByTemplate& index) {
    const std::vector<StarUpMaterial> materials = matchMaterials(TMId, dynamicId, &index);
    const auto isFound = [](const StarUpMaterial& material) { return material.enought == MaterialSupply::found; };
    return !materials.empty() && std::ranges::all_of(materials, isFound) ? StarUpState::ready
                                                                         : StarUpState::materialsShort;
}

std::optional<StarUpState> stateOf(const CardEntry& entry, const CardsByTemplate& index) {
    if (!QZIsRoleCard(entry.id))
        return QZGetItemCardDB(entry.id).order == 1 ? std::optional(getMaterialState(entry.id, {}, index))
                                                    : std::nullopt;
    if (QZGetCardDataStar(entry.id) >= QZGetCardDataStarLimit(entry.id))
        return std::nullopt;
    return isAtLevelCap(entry) ? getMaterialState(entry.id, entry.dID, index) : StarUpState::levelShort;
}

auto sortKey(const StarUpCandidate& row) {
    const CardEntry& entry = row.entry;
    return std::tuple(row.state != StarUpState::ready, !QZIsRoleCard(entry.id), !entry.isTeam, row.state,
                      -QZGetCardDataQuality(entry.id), -QZGetCardDataStar(entry.id), -int64_t{entry.level});
}

} // namespace

std::vector<StarUpMaterial> matchStarUpMaterials(int TMId, std::optional<int> dynamicId) {
    return matchMaterials(TMId, dynamicId, nullptr);
}

std::string missingMaterialNames(const std::vector<StarUpMaterial>& materials) {
    std::string names;
    std::set<int> namedItems;
    for (const StarUpMaterial& material : materials) {
        const bool isCard = QZIsRoleCard(material.id);
        if (material.enought != MaterialSupply::missing || (!isCard && !namedItems.insert(material.id).second))
            continue;
        if (!names.empty())
            names += "、";
        if (isCard)
            names += std::to_string(QZGetCardDataStar(material.id)) + NSLocalizedString("星", "卡牌升星");
        names += QZGetResConfArticleName(material.id);
    }
    return names;
}

bool starUpExceedsLeadership(const RoleCard& card) {
    const int order = QZRoleCardIsTeamOrder(card.dynamicId);
    const int added =
        QZGetCardDataCapacity(QZGetCardNextTMId(card.id).value_or(card.id)) - QZGetCardDataCapacity(card.id);
    return order != 0 && QZGetTeamNowControl(order) + added > QZGetCharControlLimit();
}

std::vector<StarUpCandidate> starUpCandidates() {
    // Each key is looked up once, and not at every comparison.
    using Keyed = std::pair<decltype(sortKey(std::declval<StarUpCandidate>())), StarUpCandidate>;
    std::vector<Keyed> keyed;
    const CardsByTemplate index = cardsByTemplate();
    for (CardEntry& entry : QZInitCardData()) {
        if (const std::optional<StarUpState> state = stateOf(entry, index)) {
            StarUpCandidate row{std::move(entry), *state};
            keyed.emplace_back(sortKey(row), std::move(row));
        }
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::vector<StarUpCandidate> rows;
    rows.reserve(keyed.size());
    for (Keyed& each : keyed)
        rows.push_back(std::move(each.second));
    return rows;
}
