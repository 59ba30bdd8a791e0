/*
 * Implements the reads and changes of a character's save that features share. Profile and
 * Belongings are sections of that save: const methods reach them through read, changing ones
 * through section. Level drives much of the rest, since feature openings, team size, leadership
 * and bag size are looked up from it. Cards, equipment and teams refer to each other by dynamic
 * id, so removing a card also has to clear the links to it.
 */
#include "server/model/player.h"

#include <algorithm>

#include "base/numbers.h"
#include "data/tables/functionopen.h"
#include "data/tables/item.h"
#include "data/tables/playerlv.h"
#include "server/frame/exchange.h"

namespace server {
namespace {

constexpr int smallestTeamSize = 3;
// Feature ids, to be passed to isOpen.
enum TeamFeature { FourthSlot = 50, FifthSlot = 52, SecondTeam = 53, ThirdTeam = 54 };

// Takes const and mutable maps alike, and unlike operator[] adds no entry for a missing key.
template <class Map>
auto* findIn(Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

int countIn(const std::map<int, int>& counts, int key) {
    const int* count = findIn(counts, key);
    return count ? *count : 0;
}

// Orders count from 1 and the vector from 0; an order outside 1 to 3 is refused before it can
// index.
size_t teamIndex(int order) {
    require(order >= 1 && order <= teamCount, errcode::ZENRO_SYS_PARAM_ERROR);
    return order - 1;
}

} // namespace

Profile& Player::profile() {
    return section<Profile>();
}

const Profile& Player::profile() const {
    return read<Profile>();
}

const std::map<int, Card>& Player::cards() const {
    return read<Belongings>().cards;
}

const std::map<int, Equip>& Player::equips() const {
    return read<Belongings>().equips;
}

int Player::amount(int type) const {
    return countIn(profile().wallet, type);
}

int Player::leadership() const {
    return meskar_playerlv.playerlv.at(level()).capacity;
}

namespace {

/// The features whose rows no level unlocks, which the stand-in opens at a level of its own: the holy beasts and
/// their secret area.
constexpr std::pair<int, int> standInOpenings[] = {{32, 35}};

} // namespace

int featureOpeningLevel(int featureId) {
    const auto own = std::ranges::find(standInOpenings, featureId, &std::pair<int, int>::first);
    if (own != std::end(standInOpenings))
        return own->second;
    const FunctionOpenRow* row = meskar_functionopen.func.find(featureId);
    return row ? row->Lv : 0;
}

// Active week and hour cards together give 1 | 4 = 5.
int Player::vipBits(int now) const {
    const Profile& own = profile();
    return (own.weekCard.isActive(now) ? 1 : 0) | (own.monthCard.isActive(now) ? 2 : 0) |
           (own.hourCard.isActive(now) ? 4 : 0);
}

void Player::recoverStamina(int now) {
    const int periods = (now - read<Profile>().staminaSince) / secondsPerStamina;
    if (isRested() || periods <= 0)
        return;
    int& stamina = profile().wallet[rewardsType::calibration];
    stamina = std::min(stamina + periods, staminaCap);
    // Moves on by whole periods only, so the started one is not lost: with 300 seconds a point,
    // 700 elapsed seconds give 2 points and leave 100 counting.
    profile().staminaSince += periods * secondsPerStamina;
}

Card* Player::findCard(int cardId) {
    return findIn(section<Belongings>().cards, cardId);
}

const Card* Player::findCard(int cardId) const {
    return findIn(cards(), cardId);
}

Card& Player::addCard(int templateId) {
    Belongings& owned = section<Belongings>();
    // Cards and equipment share this counter, so no id stands for both. It starts at 1, which
    // leaves 0 free to mean no wearer.
    const int cardId = ++owned.lastDynamicId;
    return owned.cards[cardId] = {.id = cardId, .templateId = templateId};
}

void Player::removeCard(int cardId) {
    const Card& card = required(findCard(cardId), errcode::CardSys_Error);
    // Both refusals come before the first change, so a refused removal leaves the belongings as
    // they were.
    require(!card.locked && teamOrderOf(cardId) == 0, errcode::CardSys_NoDeleteLockOrInTeam);
    Belongings& owned = section<Belongings>();
    owned.cards.erase(cardId);
    // Equipment points at its wearer, not the reverse, so the pieces must be searched and released
    // here.
    for (auto& [equipId, equip] : owned.equips) {
        if (equip.wearer == cardId)
            equip.wearer = equip.wearPos = 0;
    }
}

Equip* Player::findEquip(int equipId) {
    return findIn(section<Belongings>().equips, equipId);
}

const Equip* Player::findEquip(int equipId) const {
    return findIn(equips(), equipId);
}

Equip& Player::addEquip(int templateId) {
    Belongings& owned = section<Belongings>();
    const int equipId = ++owned.lastDynamicId;
    return owned.equips[equipId] = {.id = equipId, .templateId = templateId};
}

void Player::removeEquip(int equipId) {
    require(section<Belongings>().equips.erase(equipId) > 0, errcode::CardEquip_Error);
}

std::vector<const Equip*> Player::wornBy(int cardId) const {
    std::vector<const Equip*> worn;
    for (const auto& [equipId, equip] : equips()) {
        // Unworn pieces have wearer 0; without the first test, a cardId of 0 would match them all.
        if (equip.wearer != 0 && equip.wearer == cardId)
            worn.push_back(&equip);
    }
    return worn;
}

int Player::itemCount(int templateId) const {
    return countIn(read<Belongings>().items, templateId);
}

int Player::fragmentCount(int templateId) const {
    return countIn(read<Belongings>().fragments, templateId);
}

Team& Player::team(int order) {
    return section<Belongings>().teams.at(teamIndex(order));
}

const Team& Player::team(int order) const {
    return read<Belongings>().teams.at(teamIndex(order));
}

int Player::teamOrderOf(int cardId) const {
    for (int order = 1; order <= teamCount; ++order) {
        if (std::ranges::count(team(order).members, cardId, &TeamMember::cardId) > 0)
            return order;
    }
    return 0;
}

int Player::teamSize() const {
    // The larger size is tested first: 5 with the fifth slot open, 4 with only the fourth, else 3.
    return smallestTeamSize + (isOpen(FifthSlot) ? 2 : isOpen(FourthSlot) ? 1 : 0);
}

int Player::openTeams() const {
    return isOpen(ThirdTeam) ? 3 : isOpen(SecondTeam) ? 2 : 1;
}

int Player::cardBagSize() const {
    return meskar_playerlv.playerlv.at(level()).cardLimit + giftedBagSlots + profile().boughtBagSlots;
}

int Player::cardBagUsed() const {
    auto used = static_cast<int64_t>(cards().size());
    for (const auto& [templateId, count] : read<Belongings>().items) {
        const ItemRow& item = meskar_item.item.findOr(templateId, ItemRow::fallbackId);
        // Only items marked for the bag count, by stacks rounded up: 25 of an item that stacks to
        // 10 take 3 slots. The sum is kept in 64 bits and clamped at the end.
        if (item.isBag == 1)
            used += ceilToInt(ratio(count, item.maxStack));
    }
    return clampToInt(used);
}

bool Player::isEquipBagFull() const {
    const auto takesRoom = [](const auto& entry) {
        return entry.second.wearer == 0 && !isPetId(entry.second.templateId);
    };
    return std::ranges::count_if(equips(), takesRoom) >= equipBagSize;
}

} // namespace server
