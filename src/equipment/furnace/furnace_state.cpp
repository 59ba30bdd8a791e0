/*
 * Works out which cards and equipment the furnace may take, what they would yield, and which of
 * them are selected. The candidate functions build rows with the yield already filled in; once
 * such rows are stored in FurnacePublicNO->list, the selection functions resolve dynamic ids
 * against them. `list` must therefore hold the rows of the selected ids, or those ids count for
 * nothing. The refine reply's text is parsed here too, and the cards for rebirth are listed
 * straight from the owned cards.
 */
#include "equipment/furnace/furnace_state.h"

#include <algorithm>
#include <unordered_map>

#include "base/text.h"
#include "core/feature_ids.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/furnace_formulas.h"
#include "data/tables/guide.h"
#include "model/cards/fetters.h"
#include "model/equipment/equip_cache.h"

GameState<FurnaceState> FurnacePublicNO;

namespace {

constexpr size_t largeFetterSize = 5;
constexpr int lowestStarSparedByQuickAdd = 5;
// A record of two fields is a type and a count; one of three has the template id between them.
constexpr size_t currencyFields = 2;
constexpr size_t materialFields = 3;

// Gives nothing when the guide has no row for the furnace, when its drop has no goods, or when
// those goods carry no id.
std::optional<int> tutorialCard() {
    const GuideCardRow* row = meskar_guide.guideCard.find(QZgameFunctionType::openFurnace);
    const std::optional<Goods> goods = row ? QZGetDropItemInfo(row->dropid) : std::nullopt;
    return goods ? goods->id : std::nullopt;
}

/// What a card's template gives the furnace, the same for every copy.
struct TemplateYield {
    // Stays false for a template that was looked up and refused, so the refusal is remembered as
    // well.
    bool refinable = false;
    int quality = 0;
    int star = 0;
    int dropCount = 0;
};

std::vector<FurnaceRow> cardCandidates() {
    std::vector<FurnaceRow> rows;
    // Many cards share a template, and its lookups are made once.
    std::unordered_map<int, TemplateYield> templates;
    const auto yieldOf = [&](int TMId) -> const TemplateYield& {
        // try_emplace adds a default entry for a new template and finds the earlier one otherwise.
        // The tests and formulas thus run once per template, however many copies are owned.
        const auto [found, isNew] = templates.try_emplace(TMId);
        if (isNew && isRefinableTemplate(TMId)) {
            const int star = QZGetCardDataStar(TMId);
            found->second = {true, QZGetCardDataQuality(TMId), star, QZPublicGetFurnaceCardDrop(star)};
        }
        return found->second;
    };
    for (const auto& [dynamicId, card] : *data_role_card) {
        // Cards that are locked, in the team or wearing equipment are never offered.
        if (card.isLock || card.isTeam || !card.equips.empty())
            continue;
        const TemplateYield& yield = yieldOf(card.id);
        if (!yield.refinable)
            continue;
        rows.push_back({.dynamicId = dynamicId,
                        .TMId = card.id,
                        .level = card.level,
                        .qua = yield.quality,
                        .star = yield.star,
                        .dropCount = yield.dropCount,
                        .backGold = levellingSilver(card.id, card.level, card.exp)});
    }
    const std::optional<int> first = tutorialCard();
    // False sorts before true, so copies of the tutorial's card lead whatever their stars, and the
    // rest follow from the fewest stars up. If the tutorial's card has 4 stars, it still stands
    // before a 3-star card. Without a tutorial card the first half is true for every row, and the
    // stars alone decide.
    std::ranges::stable_sort(rows, {}, [&](const FurnaceRow& row) { return std::pair{row.TMId != first, row.star}; });
    return rows;
}

std::vector<FurnaceRow> equipCandidates() {
    std::vector<FurnaceRow> rows;
    for (const ProtEquip& record : QZEquipCacheQueryUnWear()) {
        // `star` and `backGold` keep their 0, since equipment pays in stones alone.
        rows.push_back({.dynamicId = record.dynamicId,
                        .TMId = record.TMId,
                        .level = record.lv,
                        .qua = QZGetCardDataQuality(record.TMId),
                        .dropCount = QZPublicGetFurnaceEquipDrop(record.TMId, record.dynamicId)});
    }
    std::ranges::stable_sort(rows, {}, &FurnaceRow::qua);
    return rows;
}

bool isWorthKeeping(const FurnaceRow& card) {
    return card.star >= lowestStarSparedByQuickAdd || QZPublicCardIsFiveFetter(card.TMId);
}

} // namespace

std::vector<FurnaceRow> QZPublicGetFurnaceSeletList(FurnaceKind kind) {
    if (kind == FurnaceKind::cards)
        return cardCandidates();
    if (kind == FurnaceKind::equipment)
        return equipCandidates();
    return {};
}

// The pointer leads into `list` itself and must not be kept once that list is replaced or changed.
const FurnaceRow* findFurnaceRow(int dynamicId) {
    const std::vector<FurnaceRow>& list = FurnacePublicNO->list;
    const auto row = std::ranges::find(list, dynamicId, &FurnaceRow::dynamicId);
    return row == list.end() ? nullptr : &*row;
}

int QZPublicGetFurnaceEquipDrop(int TMId, int dynamicId) {
    const ProtEquip* record = QZEquipCacheGetEquip(dynamicId);
    return record ? refinedEquipStones(TMId, record->lv, record->exp) : 0;
}

int QZGetDataFurnaceRebirthBackGold(int dynamicId) {
    const RoleCard* card = findRoleCard(dynamicId);
    return card ? levellingSilver(card->id, card->level, card->exp) : 0;
}

// An id without a row in `list` adds nothing. Rows that drop 10 and 15 give 25.
FurnaceYield QZPublicGetFurnaceSelectDropCount(const std::vector<int>& ids) {
    FurnaceYield total;
    for (const int id : ids) {
        if (const FurnaceRow* row = findFurnaceRow(id)) {
            total.dropCount += row->dropCount;
            total.backGold += row->backGold;
        }
    }
    return total;
}

// The fetter must have exactly five members; a larger one does not count.
bool QZPublicCardIsFiveFetter(int TMId) {
    return std::ranges::any_of(QZGetFetterGroup(TMId),
                               [](int fetterId) { return QZGetFetterNewPair(fetterId).size() == largeFetterSize; });
}

bool quickAddToFurnace(FurnaceKind kind) {
    std::vector<FurnaceRow> candidates = QZPublicGetFurnaceSeletList(kind);
    std::vector<int> taken;
    for (const FurnaceRow& row : candidates) {
        // The candidates come with the lowest stars or quality first, so the cheapest fill the
        // slots. Cards worth keeping are passed over, even the tutorial's; equipment is not
        // tested.
        if (taken.size() < furnaceSlots && (kind == FurnaceKind::equipment || !isWorthKeeping(row)))
            taken.push_back(row.dynamicId);
    }
    if (taken.empty())
        return false;
    // The list is stored along with the ids taken from it, so that later lookups by id find their
    // rows.
    FurnacePublicNO->list = std::move(candidates);
    FurnacePublicNO->selectType = kind;
    FurnacePublicNO->selectIds = std::move(taken);
    return true;
}

// An empty selection, or an id that has no row in `list`, is not precious.
bool isFurnaceSelectionPrecious() {
    return std::ranges::any_of(FurnacePublicNO->selectIds, [](int id) {
        const FurnaceRow* row = findFurnaceRow(id);
        return row && row->qua >= Quality::purple;
    });
}

void toggleFurnaceTick(std::vector<int>& ticks, int dynamicId) {
    // A successful erase ends the test, so an id that was just unticked is not added again. When
    // all slots are taken, a new id is ignored.
    if (std::erase(ticks, dynamicId) == 0 && ticks.size() < furnaceSlots)
        ticks.push_back(dynamicId);
}

// Records with the same type and id are summed: {4, 10} and {4, 5} become one entry of 15, while
// {4, 7, 5} stays apart because it has the id 7. Records longer than three fields are skipped, and
// the order of first appearance is kept.
std::vector<Goods> parseRefinedGoods(std::string_view dropstr) {
    std::vector<Goods> merged;
    for (const std::vector<int>& fields : splitIntRecords(dropstr, currencyFields)) {
        if (fields.size() > materialFields)
            continue;
        const Goods goods{.type = fields.front(),
                          .id = fields.size() == materialFields ? std::optional(fields[1]) : std::nullopt,
                          .count = fields.back()};
        const auto earlier = std::ranges::find_if(
            merged, [&](const Goods& other) { return other.type == goods.type && other.id == goods.id; });
        if (earlier == merged.end())
            merged.push_back(goods);
        else
            earlier->count += goods.count;
    }
    return merged;
}

std::vector<RoleCard> QZPublicGetFurnaceRebirthList() {
    std::vector<RoleCard> cards = QZGetRoleCardDataTaTble();
    std::erase_if(cards, [](const RoleCard& card) { return card.level <= 1; });
    // The level decides before the experience: level 12 with 5 experience stands before level 11
    // with 900.
    std::ranges::stable_sort(cards, std::greater{}, [](const RoleCard& card) {
        return std::pair{card.level, card.exp};
    });
    return cards;
}
