/*
 * Fills the save of a character that is being made, along one of two paths. Both begin with a
 * grant of stamina; a fresh start then rolls its team and supplies from drops, while a seasoned
 * one gets a fixed level, a wallet, teams, a card bag, items, fragments and equipment. The
 * seasoned steps depend on their order: the bag is topped up to a total that counts the team
 * cards, and the bag slots are worked out last, from the cards then held.
 */
#include "server/model/starting_saves.h"

#include <algorithm>
#include <cstdint>

#include "data/card_formulas.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "data/tables/compose.h"
#include "data/tables/equip.h"
#include "data/tables/item.h"
#include "data/tables/playerlv.h"
#include "server/model/economy.h"
#include "server/model/roster.h"

namespace server {
namespace {

/// The first two cards of the team are the two leaders of the creation screen.
constexpr int starterTeamDrop = 50091;
constexpr int starterSuppliesDrop = 50092;
constexpr int starterSilver = 20'000;
constexpr int starterDiamonds = 100;

constexpr int veteranLevel = 60;
/// How far the veteran is through the level, in parts of 1000: part-way, as a player would be, not a tidy half.
constexpr int64_t veteranLevelProgress = 371;
constexpr int veteranCards = 48;
constexpr int spareTroops = 10;
constexpr int veteranSpareStars = 5;
constexpr int veteranFreeSlots = 40;
constexpr int veteranBagItems = 5;
constexpr int veteranLooseItems = 30;
constexpr int veteranFragmentStacks = 4;
constexpr int veteranEquips = 20;
constexpr int hoarderCards = 300;

const Goods veteranWallet[] = {
    silver(5'000'000),
    diamonds(20'000),
    currency(rewardsType::friendShip, 2'000),
    currency(Currency::jade, 5'000),
    currency(Currency::strongStone, 5'000),
    currency(Currency::universalFragment, 100),
};

/// The templates of the commonest troops.
std::vector<int> fodder() {
    // The lowest star limit in the table marks the commonest cards; the table must not be empty.
    const int lowestLimit = std::ranges::min(meskar_card.card, {}, &CardRow::starLimit).starLimit;
    std::vector<int> templates;
    for (const CardRow& row : meskar_card.card) {
        if (row.starLimit == lowestLimit)
            templates.push_back(templateAtStar(row.id, 1));
    }
    return templates;
}

void addFodder(Player& player, int count) {
    const std::vector<int> templates = fodder();
    // Wraps round the templates, so a count above their number gives duplicates.
    for (int i = 0; i < count; ++i)
        player.addCard(templates[i % templates.size()]);
}

void startAfresh(Context& context, int leader) {
    Player& player = context.player;
    for (const Goods& hero : rollDrop(context.random, starterTeamDrop))
        enlist(player, 1, player.addCard(hero.id));
    // Replaces the leader that enlisting set. The choice counts from 1, so choice 2 reads index 1,
    // and the drop has to yield at least two cards.
    player.team(1).leader = player.team(1).members.at(leader - 1).cardId;
    grantDrop(context, starterSuppliesDrop);
    grant(context, {silver(starterSilver), diamonds(starterDiamonds)});
}

/// Takes the heroes in table order: first for the teams, then for the bag, at rising stars.
void addHeroes(Player& player, size_t cardCount, Random& random) {
    const std::vector<int> pool = heroes();
    for (int order = 1; order <= teamCount; ++order) {
        // Each team takes the next stretch of the pool: with a team size of 5, the second team
        // starts at index 5. The pool must hold teamCount times teamSize() heroes, because the
        // iterators are not checked.
        const auto first = pool.begin() + (order - 1) * player.teamSize();
        raiseTeam(player, order, {first, first + player.teamSize()}, random);
    }
    // Starts at the number of cards already held, so cardCount is a total and not an addition.
    for (size_t i = player.cards().size(); i < cardCount; ++i) {
        // Stars run from 1 to 5 and start over: index 18 gives 1 + 18 % 5 = 4.
        Card& card = player.addCard(templateAtStar(pool[i % pool.size()], 1 + static_cast<int>(i % veteranSpareStars)));
        if (i % 2 == 0)
            card.level = QZGetCardDataLevelLimit(card.templateId);
    }
}

void addItems(Context& context) {
    for (const ItemRow& item : meskar_item.item) {
        if (goodsOf(item.id).type == rewardsType::item && !item.isJunkBook())
            grant(context, goodsOf(item.id, item.isBag == 1 ? veteranBagItems : veteranLooseItems));
    }
}

/// Of each kind, one stack is enough to compose and the next ones fall shorter and shorter.
void addFragments(Context& context, int stacksOfEachKind) {
    // Counts the rows met so far of each type. A row number of 30 gives 30 as a first stack, 15 as
    // a second and 10 as a third; the floor of 1 keeps a late stack from becoming empty.
    std::map<int, int> stacksOfKind;
    for (const ComposeRow& row : meskar_compose.compose) {
        if (const int stacks = ++stacksOfKind[row.type]; stacks <= stacksOfEachKind)
            grant(context, goodsOf(row.material.id, std::max(1, row.number / stacks)));
    }
}

/// The first rank of each piece, in table order.
void addEquipment(Player& player, int count) {
    std::vector<int> templates;
    std::set<int> higherRanks;
    // A target is noted only after its own row, so a higher rank is left out when the row that
    // leads to it stands earlier in the table.
    for (const EquipExtendRow& row : meskar_equip.equipextend) {
        if (isEquipId(row.id) && !higherRanks.contains(row.id))
            templates.push_back(row.id);
        if (row.target)
            higherRanks.insert(row.target->id);
    }
    for (int i = 0; i < count; ++i)
        player.addEquip(templates[i % templates.size()]);
}

void startSeasoned(Context& context, bool hoards) {
    Player& player = context.player;
    Profile& profile = player.profile();
    profile.level = veteranLevel;
    const int64_t levelExp = meskar_playerlv.playerlv.at(veteranLevel).exp;
    // Multiplies in 64 bits before dividing: a level of 1000 exp gives 371.
    profile.exp = static_cast<int>(levelExp * veteranLevelProgress / 1000);
    profile.monthCard = VipCard::boughtOn(context.startOfDay(context.today), monthCardSeconds);
    for (const Goods& goods : veteranWallet)
        grant(context, goods);

    // Seeded with a constant instead of using the context's generator, so the teams are raised
    // from the same sequence each time.
    Random sameEveryTime(veteranLevel);
    // Leaves room for the troops added next: 38 and then 10 make 48.
    addHeroes(player, (hoards ? hoarderCards : veteranCards) - spareTroops, sameEveryTime);
    addFodder(player, spareTroops);
    addItems(context);
    // No type can have more stacks than the table has rows, so a hoarder is granted every row.
    addFragments(context, hoards ? static_cast<int>(meskar_compose.compose.size()) : veteranFragmentStacks);
    addEquipment(player, hoards ? equipBagSize : veteranEquips);
    // Has to follow the last added card. With 48 cards in a bag of 30, a veteran gets 48 - 30 + 40
    // = 58 slots, a hoarder with the same figures 18 and no free place.
    profile.boughtBagSlots = player.cardBagUsed() - player.cardBagSize() + (hoards ? 0 : veteranFreeSlots);
}

} // namespace

// The leader matters only for a fresh start; a seasoned save ignores it.
void fillStartingSave(Context& context, StartingSave save, int leader) {
    context.player.profile().staminaSince = context.now;
    grant(context, stamina(staminaCap));
    if (isSeasoned(save))
        startSeasoned(context, save == StartingSave::Hoarder);
    else
        startAfresh(context, leader);
}

} // namespace server
