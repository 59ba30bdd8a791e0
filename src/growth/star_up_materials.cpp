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
#include "model/cards/card_lookups.h"
#include "model/cards/card_sort.h"
#include "model/cards/item_store.h"
#include "model/cards/team_roster.h"

namespace {

/// The player's cards of one template: how many serve freely, and those that a lock or a team holds, in the order of
/// their ids.
struct TemplateCards {
    size_t free = 0;
    std::vector<const RoleCard*> held;

    void add(const RoleCard& card) {
        if (card.isLock || card.isTeam)
            held.push_back(&card);
        else
            ++free;
    }
};

/// Built once for a whole list, which would otherwise look through every card for each card's materials.
using CardsByTemplate = std::unordered_map<int, TemplateCards>;

CardsByTemplate cardsByTemplate() {
    CardsByTemplate cards;
    for (const auto& [dynamicId, card] : *data_role_card)
        cards[card.id].add(card);
    return cards;
}

TemplateCards cardsOf(int TMId) {
    TemplateCards cards;
    for (const auto& [dynamicId, card] : *data_role_card) {
        if (card.id == TMId)
            cards.add(card);
    }
    return cards;
}

/// What the player has for a card material of which `used` units are spoken for. The free cards serve first, then the
/// others from the last; the card being raised never serves.
MaterialSupply QZJudgeLeftMeterial(int TMId, std::optional<int> raisedCard, size_t used,
                                   const CardsByTemplate* index = nullptr) {
    TemplateCards scanned;
    const TemplateCards* cards = &scanned;
    if (!index)
        scanned = cardsOf(TMId);
    else if (const auto found = index->find(TMId); found != index->end())
        cards = &found->second;
    const RoleCard* raised = nullptr;
    if (raisedCard) {
        const auto found = data_role_card->find(*raisedCard);
        if (found != data_role_card->end() && found->second.id == TMId)
            raised = &found->second;
    }
    const size_t free = cards->free - (raised && !raised->isLock && !raised->isTeam ? 1 : 0);
    if (used < free)
        return MaterialSupply::found;
    size_t left = used - free;
    for (auto each = cards->held.rbegin(); each != cards->held.rend(); ++each) {
        if (*each == raised)
            continue;
        if (left-- == 0)
            return (*each)->isLock ? MaterialSupply::locked : MaterialSupply::inTeam;
    }
    return MaterialSupply::missing;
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

/// Ready when each item entry has a unit of its own and each card entry a free card of its template. Card entries do
/// not count against each other: one free card serves every entry of its template.
StarUpState materialStateOf(int TMId, std::optional<int> dynamicId, const CardsByTemplate& index) {
    const std::vector<GoodsPair> materials = starUpMaterials(TMId);
    if (materials.empty())
        return StarUpState::materialsShort;
    std::map<int, int64_t> itemsLeft;
    for (const auto [type, id] : materials) {
        if (type == rewardsType::item) {
            auto [left, first] = itemsLeft.try_emplace(id, int64_t{QZGetItemCardCount(id)} - (id == TMId ? 1 : 0));
            if (left->second-- <= 0)
                return StarUpState::materialsShort;
        } else if (type == rewardsType::card &&
                   QZJudgeLeftMeterial(id, dynamicId, 0, &index) != MaterialSupply::found) {
            return StarUpState::materialsShort;
        }
    }
    return StarUpState::ready;
}

/// What the list needs of a card's template, looked up once for all the cards that share it.
struct TemplateFacts {
    TemplateFigures figures;
    /// Whether the template is a material of its own star-up: then the card being raised counts apart, and each
    /// card's materials differ.
    bool raisesOnItself = false;
    /// The state of its cards at their level cap, once known, when that is the same for all.
    std::optional<StarUpState> atCap;
};

class TemplateMemo {
public:
    TemplateFacts& of(int TMId) {
        const auto found = facts_.find(TMId);
        if (found != facts_.end())
            return found->second;
        const std::vector<GoodsPair> materials = starUpMaterials(TMId);
        const bool raisesOnItself = std::ranges::find(materials, TMId, &GoodsPair::id) != materials.end();
        return facts_.try_emplace(TMId, TemplateFacts{TemplateFigures(TMId), raisesOnItself, {}}).first->second;
    }

private:
    std::unordered_map<int, TemplateFacts> facts_;
};

std::optional<StarUpState> stateOf(const CardEntry& entry, const CardsByTemplate& index, TemplateMemo& memo) {
    if (!QZIsRoleCard(entry.id))
        return QZGetItemCardDB(entry.id).order == 1 ? std::optional(materialStateOf(entry.id, {}, index))
                                                    : std::nullopt;
    TemplateFacts& facts = memo.of(entry.id);
    if (facts.figures.star() >= facts.figures.starLimit())
        return std::nullopt;
    if (entry.level < facts.figures.levelLimit())
        return StarUpState::levelShort;
    if (facts.atCap)
        return facts.atCap;
    const StarUpState state = materialStateOf(entry.id, entry.dID, index);
    if (!facts.raisesOnItself)
        facts.atCap = state;
    return state;
}

auto sortKey(const StarUpCandidate& row, TemplateMemo& memo) {
    const CardEntry& entry = row.entry;
    const bool isCard = QZIsRoleCard(entry.id);
    const int quality = isCard ? memo.of(entry.id).figures.quality() : QZGetCardDataQuality(entry.id);
    const int star = isCard ? memo.of(entry.id).figures.star() : QZGetCardDataStar(entry.id);
    return std::tuple(-card_up_star_logicFunc::judge(row.state), !isCard, !entry.isTeam, row.state, -quality, -star,
                      -int64_t{entry.level});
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
    std::vector<StarUpCandidate> rows = card_up_star_logicFunc::sift();
    card_up_star_logicFunc::sort(rows);
    return rows;
}

StarUpState card_up_star_logicFunc::getMaterialState(std::optional<int> dynamicId, int TMId) {
    return materialStateOf(TMId, dynamicId, cardsByTemplate());
}

int card_up_star_logicFunc::judge(StarUpState state) {
    return state == StarUpState::ready ? 1 : 0;
}

std::vector<StarUpCandidate> card_up_star_logicFunc::sift() {
    TemplateMemo memo;
    const CardsByTemplate index = cardsByTemplate();
    std::vector<StarUpCandidate> rows;
    for (CardEntry& entry : QZInitCardData()) {
        if (const std::optional<StarUpState> state = stateOf(entry, index, memo))
            rows.push_back({std::move(entry), *state});
    }
    return rows;
}

void card_up_star_logicFunc::sort(std::vector<StarUpCandidate>& rows) {
    // Each key is looked up once, and not at every comparison.
    TemplateMemo memo;
    using Keyed = std::pair<decltype(sortKey(std::declval<StarUpCandidate>(), memo)), StarUpCandidate>;
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (StarUpCandidate& row : rows) {
        auto key = sortKey(row, memo);
        keyed.emplace_back(std::move(key), std::move(row));
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index] = std::move(keyed[index].second);
}
