/*
 * Runs the exploring of pet regions: entering, walking over the grid, portals, chests and the
 * fights with players and pets. A region's cells are dealt when it is entered and kept in the
 * day's PetExpedition, while souls and traces are held in PetFinds, which midnight does not clear
 * here. Handlers inside a region reach it through progressIn, which refuses any region but the
 * current one. A move uncovers a cell, prepareBattle builds the armies from the cell under foot,
 * and concludeBattle pays the souls and empties that cell. Enough souls become a pet at the next
 * entry.
 */
#include <algorithm>

#include "base/format.h"
#include "data/equip_formulas.h"
#include "data/pet_grid.h"
#include "data/tables/activity.h"
#include "data/tables/equip.h"
#include "server/battle/battle.h"
#include "server/equipment/pet_regions.h"
#include "server/equipment/pet_souls.h"
#include "server/features.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

constexpr int stepStamina = 5;
constexpr int tracesToMeetPet = 10;
constexpr int soulsFromPet = 10;
constexpr int soulsToComposePet = 30;
constexpr int soulsLostPerDay = 3;
constexpr int chestSilverPerLevel = 100;
constexpr int levelsPerChestStone = 5;

/// What a region holds; the other cells are empty.
constexpr std::pair<PetItemType, int> regionContents[] = {
    {PetItemType::trace, 10}, {PetItemType::box, 4},  {PetItemType::player, 3},
    {PetItemType::pet, 1},    {PetItemType::door, 1},
};

// The table also serves other groups, so the group is tested along with the player's level.
bool isOpenTo(const ActivityDungeonRow& row, const Player& player) {
    return row.activityinstancegroup == petRegionGroupId && player.level() >= row.openLevel;
}

const ActivityDungeonRow& rowOf(int region) {
    return required(meskar_activity.activityinstance.find(region), errcode::PetAnimal_PlaceNotGood);
}

// The player starts on a random cell that is uncovered and empty, and the deck is dealt over all
// the others.
RegionProgress dealRegion(Random& random) {
    std::vector<PetItemType> deck;
    for (const auto& [type, count] : regionContents)
        deck.insert(deck.end(), count, type);
    // The contents add up to 19 cards, and the rest of the deck is filled with empty ones. A grid
    // of fewer than 20 cells would cut cards off here, before the shuffle.
    deck.resize(PetGrid::cellCount - 1, PetItemType::none);
    random.shuffle(deck);

    RegionProgress progress{.place = random.between(1, PetGrid::cellCount)};
    auto next = deck.begin();
    // The deck moves on just for cells other than the starting one, so its cellCount - 1 cards
    // come out even.
    for (int cell = 1; cell <= PetGrid::cellCount; ++cell)
        progress.cells[cell] = cell == progress.place ? RegionCell{.uncovered = true} : RegionCell{.holds = *next++};
    return progress;
}

/// Refuses a region that the player is not in, as after midnight.
RegionProgress& progressIn(Player& player, int region) {
    PetExpedition& expedition = player.section<PetExpedition>();
    // The contains test also keeps the subscript below from creating an empty region. After
    // leaveRegion the region is still the current one but has no progress, so it is refused here
    // too.
    require(expedition.current == region && expedition.regions.contains(region), errcode::PetAnimal_PlayerHaveEscape);
    return expedition.regions[region];
}

// The reference lasts until the region is erased or dealt anew.
RegionCell& cellUnderfoot(Player& player, int region) {
    RegionProgress& progress = progressIn(player, region);
    return progress.cells[progress.place];
}

// Two regions with 10 and 4 give a text such as "1_10|3_4|".
std::string countsText(const std::map<int, int>& counts) {
    std::string text;
    for (const auto& [region, count] : counts)
        text += formatText("%d_%d|", region, count);
    return text;
}

PetCountsReply tellCounts(Context& context, const PetCountsRequest&) {
    const PetFinds& finds = context.player.read<PetFinds>();
    return {.traceList = countsText(finds.traces), .soulList = countsText(finds.souls)};
}

/// The first souls of a region become its pet.
void composePet(Context& context, int region) {
    const auto isOfRegion = [region](int templateId) { return regionOfPet(templateId) == region; };
    const auto pet = std::ranges::find_if(meskar_equip.equipextend, isOfRegion, &EquipExtendRow::id);
    // Any pet of the region counts, whichever its template. The souls are then kept, as
    // strengthenPet spends them.
    const bool isOwned = std::ranges::any_of(context.player.equips(),
                                             [&](const auto& owned) { return isOfRegion(owned.second.templateId); });
    if (pet == meskar_equip.equipextend.end() || isOwned || petSouls(context.player, region) < soulsToComposePet)
        return;
    // Souls beyond the price stay: 34 leave 4.
    changePetSouls(context, region, -soulsToComposePet);
    grant(context, goodsOf(pet->id));
    context.push(PetObtainedPush{.cardId = pet->id});
}

// This is the one place where souls turn into a pet, so those won inside a region wait for the
// next entry.
PetEnterReply enterRegion(Context& context, const PetEnterRequest& request) {
    require(isOpenTo(rowOf(request.regionId), context.player), errcode::ZENRO_LEVELISNOTENOUGH);
    settleBattle(context);
    // Here and not with the battle, whose screen would sweep the announcement away.
    composePet(context, request.regionId);

    PetExpedition& expedition = context.player.section<PetExpedition>();
    expedition.current = request.regionId;
    // Coming back to a region that has not been left keeps its cells and the player's place; after
    // leaveRegion it is dealt anew.
    if (!expedition.regions.contains(request.regionId))
        expedition.regions[request.regionId] = dealRegion(context.random);
    const RegionProgress& progress = expedition.regions[request.regionId];
    PetEnterReply reply{.charPlace = progress.place};
    for (const auto& [place, cell] : progress.cells) {
        // Covered cells are left out, so the client does not learn what they hold.
        if (cell.uncovered)
            reply.exploreList += formatText("%d_%d|", place, static_cast<int>(cell.holds));
    }
    return reply;
}

PetLeaveReply leaveRegion(Context& context, const PetLeaveRequest& request) {
    context.player.section<PetExpedition>().regions.erase(request.regionId);
    return {.regionId = request.regionId};
}

// The amounts follow the region's opening level, not the player's. Level 12 gives 1200 silver and
// 12 / 5 = 2 stones; below level 5 the division gives no stones.
std::string openChest(Context& context, int region) {
    const int level = rowOf(region).openLevel;
    std::string contents;
    for (const Goods& goods :
         {silver(level * chestSilverPerLevel), currency(Currency::strongStone, level / levelsPerChestStone)}) {
        grant(context, goods);
        contents += formatText("%d_%d_%d|", goods.type, goods.id, goods.count);
    }
    return contents;
}

/// Pays for a step into the unknown and takes what it finds. Returns the contents of a chest.
std::string uncover(Context& context, int region, RegionCell& cell) {
    charge(context, stamina(stepStamina));
    context.raise({GameEvent::Kind::PetCellExplored, region});
    cell.uncovered = true;
    // Tested before this cell's own trace is counted, so the tenth trace takes effect at the next
    // new cell. That cell becomes a pet whatever was dealt there, the door included.
    if (petTraces(context.player, region) >= tracesToMeetPet) {
        changePetTraces(context, region, -tracesToMeetPet);
        cell.holds = PetItemType::pet;
    }
    if (cell.holds == PetItemType::trace)
        changePetTraces(context, region, 1);
    else if (cell.holds == PetItemType::player)
        cell.charId = playersNear(context.world, context.random, context.player.level(), 1).front()->id();
    return cell.holds == PetItemType::box ? openChest(context, region) : "";
}

// A cell that is uncovered can be reached from anywhere and costs nothing. A covered one must be
// next to the present place, and uncover charges stamina for it.
PetMoveReply moveRole(Context& context, const PetMoveRequest& request) {
    RegionProgress& progress = progressIn(context.player, request.regionId);
    require(PetGrid::isCell(request.placeId) && request.placeId != progress.place, errcode::PetAnimal_PlaceNotGood);
    RegionCell& cell = progress.cells[request.placeId];
    require(cell.uncovered || PetGrid::neighbours(progress.place).contains(request.placeId),
            errcode::PetAnimal_PlaceNotExplore);
    // Has to come before the place changes, because concludeBattle works on the cell under foot.
    settleBattle(context);
    progress.place = request.placeId;

    // isMeeted is taken before uncover sets the flag, so it tells whether the cell had been
    // visited before this move.
    PetMoveReply reply{.meetId = request.regionId, .isMeeted = cell.uncovered, .charPlace = progress.place};
    // meetName has two uses: the contents of a chest opened in this move, or the name of the
    // player met. On a chest uncovered earlier it stays empty, since a chest pays once.
    if (!cell.uncovered)
        reply.meetName = uncover(context, request.regionId, cell);
    reply.meetType = static_cast<int>(cell.holds);
    reply.isBattle = cell.holds == PetItemType::player || cell.holds == PetItemType::pet;
    if (cell.holds == PetItemType::player) {
        reply.meetId = cell.charId;
        reply.meetName = generatedPlayer(context.world, cell.charId).name();
    }
    return reply;
}

/// Leads to a fresh deal of another open region, or of this one when there is no other.
PetPortalReply takePortal(Context& context, const PetPortalRequest& request) {
    // The player has to stand on the door; progressIn, behind this call, has already refused a
    // region that is not the current one.
    require(cellUnderfoot(context.player, request.regionId).holds == PetItemType::door,
            errcode::PetAnimal_PlaceNotHaveGateway);
    std::vector<int> others;
    for (const ActivityDungeonRow& row : meskar_activity.activityinstance) {
        if (row.id != request.regionId && isOpenTo(row, context.player))
            others.push_back(row.id);
    }
    PetExpedition& expedition = context.player.section<PetExpedition>();
    // The old region is dropped, so entering it again deals it anew.
    expedition.regions.erase(request.regionId);
    expedition.current = others.empty() ? request.regionId : context.random.pick(others);
    // Overwrites whatever progress the target region had from earlier in the day.
    const RegionProgress& progress = expedition.regions[expedition.current] = dealRegion(context.random);
    return {.regionId = expedition.current, .charPlace = progress.place};
}

// Empties the cell under foot, so this player can no longer be fought. The cell stays uncovered.
PetHidePlayerReply declineFight(Context& context, const PetHidePlayerRequest& request) {
    RegionCell& cell = cellUnderfoot(context.player, request.regionId);
    require(cell.holds == PetItemType::player, errcode::PetAnimal_PlayerHaveEscape);
    cell.holds = PetItemType::none;
    return {.regionId = request.regionId, .placeId = request.placeId};
}

// The region is not part of the request but is the one entered last. The target must match what
// the cell holds: the stored player for a player's cell, or the first of the region's monster
// groups for a pet's. A player's cell with another id falls through to the second test and is
// refused there.
Encounter prepareBattle(Context& context, int targetId) {
    const int region = context.player.read<PetExpedition>().current;
    const RegionCell& cell = cellUnderfoot(context.player, region);
    if (cell.holds == PetItemType::player && targetId == cell.charId)
        return {playerArmy(context.player), playerArmy(generatedPlayer(context.world, targetId))};
    const std::vector<int>& groups = rowOf(region).monsterGroup;
    require(cell.holds == PetItemType::pet && !groups.empty() && targetId == groups.front(),
            errcode::PetAnimal_PlaceNotGood);
    return {playerArmy(context.player), monsterArmy(targetId)};
}

// The leader of team 1 stands for the whole player.
int leaderTemplate(const Player& player) {
    return required(player.findCard(player.team(1).leader), errcode::CardSys_Error).templateId;
}

// Takes the fighter with the highest maxLife in the army's last group, which must not be empty.
int bossTemplate(const Army& army) {
    return std::ranges::max(army.back(), {}, &Fighter::maxLife).templateId;
}

/// A player moves on after any fight; a pet that has not been beaten stays for another try.
void concludeBattle(Context& context, int targetId, const BattleOutcome& outcome) {
    PetExpedition& expedition = context.player.section<PetExpedition>();
    const int region = expedition.current;
    RegionCell& cell = cellUnderfoot(context.player, region);
    PetBattlePush result{.regionId = region,
                         .placeId = expedition.regions[region].place,
                         .battleId = targetId,
                         .battleResult = outcome.won};
    if (cell.holds == PetItemType::player) {
        result.battleObject = PetOpponent::player;
        result.cardId = leaderTemplate(generatedPlayer(context.world, targetId));
        // A win takes one soul, at most three a day from the same character; a fourth win that day
        // gives none. The count is by character, so meeting the same one in another region does
        // not start it again.
        result.soulCount = outcome.won && expedition.soulsTaken[targetId] < soulsLostPerDay ? 1 : 0;
        expedition.soulsTaken[targetId] += result.soulCount;
    } else {
        result.battleObject = PetOpponent::monster;
        result.cardId = bossTemplate(outcome.after.enemy);
        result.soulCount = outcome.won ? soulsFromPet : 0;
    }
    // Must come after the soul count, which depends on what the cell held.
    if (outcome.won || cell.holds == PetItemType::player)
        cell.holds = PetItemType::none;
    // Also called with 0 after a defeat, so the client hears of the souls before each battle
    // result.
    changePetSouls(context, region, result.soulCount);
    context.push(result);
}

// Resets the current region and the souls taken along with the regions, so progressIn refuses
// further moves until a region is entered again.
void clearExpedition(Context& context) {
    context.player.section<PetExpedition>() = {};
}

} // namespace

void addPetRules(Rules& rules) {
    rules.on(tellCounts);
    rules.on(enterRegion);
    rules.on(leaveRegion);
    rules.on(moveRole);
    rules.on(takePortal);
    rules.on(declineFight);
    rules.onNewDay(clearExpedition);
    // Fights are not requests of this feature: they reach prepareBattle and concludeBattle through
    // the battle mode.
    addBattleMode(rules, BattleModule::pet, {.prepare = prepareBattle, .conclude = concludeBattle});
}

} // namespace server
