/*
 * Lays out the floors of the daily and the deep secret area, answers what the player does on their
 * cells, and moves a run from floor to floor. layFloor fills a fixed plan with the floor's groups,
 * drops and offers. explore uncovers cells outward from the start, and pendingCell then guards the
 * events, each of which marks its cell done when it is used up. Enemies are only noted here for
 * the battle rules, which call rewardClearedFloor after a win. The key opens the door, and
 * passDoor pays the floor and lays the next one.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "data/tables/holy_beast.h"
#include "data/tables/resconf/skill.h"
#include "data/tables/secret_area.h"
#include "data/tables/skill.h"
#include "server/dungeon/area_save.h"
#include "server/dungeon/beast_rules.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"

// What the cells of a floor hold, and what acting on each does.

namespace server {
namespace {

constexpr int soulType = 29;
// Cells are numbered from 1, row by row in five rows of five, so 13 is the middle one.
constexpr int startCell = 13;
constexpr int dailyFloors = 25;
constexpr int bossChestOpenings = 4;
/// The gatekeeper of the deep floor before the first beast that a run can unlock: no team beats it.
constexpr int gatekeeperFloor = 49;
constexpr int gatekeeperGroup = 35100;
// The exchange rows that statues offer, dealt in turn: floors 1 to 4 get rows 1, 2, 3 and 5, and
// floor 5 gets row 1 again.
constexpr std::array<int, 4> statueRows{1, 2, 3, 5};
constexpr int friendSouls = 200;
// The buff that a passed deep floor offers instead of a drop; pushPassReward names it and
// chooseReward accepts no other.
constexpr int passChoiceBuff = 7442;
constexpr int soulBuff = 401;
constexpr int soulSlot = 3;
constexpr int lifeAttribute = 301;
constexpr int attackAttribute = 302;

namespace FriendOffer {
constexpr int attack = 1;
constexpr int defence = 2;
constexpr int souls = 3;
constexpr int stun = 4;
constexpr int life = 5;
} // namespace FriendOffer

/// The same plan on every floor: the start in the middle, and every kind of event around it.
constexpr std::array<int, floorCells> plan{
    CellEvent::monster, CellEvent::chest,     CellEvent::trap,   CellEvent::wine,         CellEvent::monster,
    CellEvent::none,    CellEvent::monster,   CellEvent::statue, CellEvent::assistFriend, CellEvent::chest,
    CellEvent::chest,   CellEvent::key,       CellEvent::none,   CellEvent::monster,      CellEvent::monster,
    CellEvent::none,    CellEvent::door,      CellEvent::boss,   CellEvent::monster,      CellEvent::none,
    CellEvent::monster, CellEvent::bossChest, CellEvent::none,   CellEvent::monster,      CellEvent::none};
/// The chest that holds nothing.
constexpr int emptyChest = 10;

// The rows repeat after 25 floors: floor 25 reads row 25 and floor 26 reads row 1. The deep area
// has no end at 25 and relies on this for its groups and boss chests.
const DailyFloorRow& dailyRowOf(int floor) {
    return meskar_holyDailyFam.dailyFam.at((floor - 1) % dailyFloors + 1);
}

SecretArea tableOf(int area) {
    return area == dailyArea ? SecretArea::Daily : SecretArea::Abyss;
}

int groupOf(int area, int floor, bool boss) {
    // Only the boss of that floor is replaced; its monsters still come from the table.
    if (boss && area == deepArea && floor == gatekeeperFloor)
        return gatekeeperGroup;
    const DailyFloorRow& row = dailyRowOf(floor);
    return boss ? row.bossGroup : row.monsterGroup;
}

// The offers count down from life and start over: floor 1 gives 5, floor 2 gives 4, floor 5 gives
// 1 and floor 6 gives 5 again. As the floor alone decides, meetFriend and takeFriendBuff agree
// without anything being saved.
int friendOfferOn(int floor) {
    return FriendOffer::life - (floor - 1) % FriendOffer::life;
}

int helperOn(int floor) {
    return generatedPlayerId((floor * 7) % generatedPlayerCount());
}

// Builds one cell of the plan, still pending. What detail means depends on the kind: a chest's
// drop, a trap's skill, a statue's exchange row or the helper's player id. cardTMId holds an
// enemy's monster group, but for a friend the template of the leader's card.
AreaCell eventCell(Context& context, int area, int floor, int index) {
    const int kind = plan[static_cast<size_t>(index - 1)];
    AreaCell cell{.eventId = kind};
    const auto& sheets = secretAreaSheets(tableOf(area));
    switch (kind) {
    case CellEvent::monster:
    case CellEvent::boss:
        cell.cardTMId = groupOf(area, floor, kind == CellEvent::boss);
        break;
    case CellEvent::chest:
        // A detail of 0 marks the chest without a drop, and openChest tests for it.
        cell.detail = index == emptyChest ? 0 : secretChestDrop(tableOf(area), floor);
        break;
    case CellEvent::trap:
        // Traps are taken in turn by rows numbered from 1. With 5 rows, floor 1 gets row 1, floor
        // 5 gets row 5 and floor 6 gets row 1 again.
        cell.detail = sheets.trap.at((floor + 4) % static_cast<int>(sheets.trap.size()) + 1).skillId;
        break;
    case CellEvent::statue:
        cell.detail = statueRows[static_cast<size_t>((floor - 1) % static_cast<int>(statueRows.size()))];
        break;
    case CellEvent::assistFriend: {
        cell.detail = helperOn(floor);
        cell.cardTMId = leaderCard(generatedPlayer(context.world, cell.detail)).templateId;
        break;
    }
    default:
        break;
    }
    return cell;
}

// An enemy under a covered cell does not count, so it locks nothing until it has been found.
bool isLiveEnemy(const AreaCell& cell) {
    return cell.status == openCell && (cell.eventId == CellEvent::monster || cell.eventId == CellEvent::boss) &&
           cell.result == eventPending;
}

// The numbers of the neighbouring cells, with or without the diagonal ones. Around 13 the sides
// are 8, 12, 14 and 18.
std::vector<int> around(int index, bool sidesOnly) {
    const int column = (index - 1) % 5;
    std::vector<int> cells;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (sidesOnly && dx != 0 && dy != 0))
                continue;
            const int x = column + dx;
            const int other = index + dy * 5 + dx;
            // The column is checked apart from the number, or cell 5 at the right edge would have
            // cell 6, at the left of the next row, as its neighbour.
            if (x >= 0 && x < 5 && other >= 1 && other <= floorCells)
                cells.push_back(other);
        }
    return cells;
}

// The cell for an event, refused unless it is uncovered, of the expected kind and not used up.
// Handlers call it before they change anything, so a repeated request pays nothing twice.
AreaCell& pendingCell(AreaRun& run, int index, int kind) {
    AreaCell& cell = cellOf(run, index);
    require(cell.status == openCell, errcode::TheBeast_NotExplored);
    require(cell.eventId == kind, errcode::TheBeast_UnknowEvent);
    require(cell.result == eventPending, errcode::TheBeast_ThingWasHandled);
    return cell;
}

AreaRun& runningArea(Context& context, int area) {
    AreaRun& run = areaOf(context, area);
    // A running area must have its full 25 cells, as the handlers reach into them by index.
    require(run.state == AreaState::running && run.cells.size() == floorCells, errcode::TheBeast_UnknowStatus);
    return run;
}

// The type is kept here even when there is an id; only a missing id becomes -1.
ProtAreaGoods wireGoods(const Goods& goods) {
    return {.thingsType = goods.type, .thingsId = goods.id == 0 ? -1 : goods.id, .thingsCnt = goods.count};
}

// Grants souls and notes them in the run's own tally, which has to grow with each grant that an
// event makes.
void addSouls(Context& context, AreaRun& run, int souls) {
    grant(context, currency(soulType, souls));
    run.soulsByEvents += souls;
}

/// A buff's attribute and share, from its skill's one effect; none for a buff without a skill.
std::optional<EffectValue> effectOf(int skillId) {
    const SkillRow* skill = meskar_skill.skill.find(skillId);
    // A skill that is unknown or has no effect gives none, and so does an effect without a row
    // below. Callers must handle that case.
    if (!skill || skill->effect.empty())
        return std::nullopt;
    const SkillEffectRow* effect = meskar_skill.effect.find(skill->effect.front());
    return effect ? std::optional(effect->effectValue) : std::nullopt;
}

/// The text of a buff in a slot of the floor's bar. In the attack and defence slots, the multiplier that it sets, as
/// an empty slot reads "x100%" and the soul slot "x150%"; elsewhere the buff's description.
std::string barText(int skillId, int slot) {
    const std::optional<EffectValue> effect = effectOf(skillId);
    // A share of 0.3 reads "x130%" and one of -0.2 reads "x80%".
    if (effect && (slot == 1 || slot == 2))
        return "x" + std::to_string(100 + std::lround(effect->value * 100)) + "%";
    const SkillLook* look = meskar_resconf::skill.find(skillId);
    return look ? look->desc : "";
}

/// The bar's slot of a buff that lasts until the next fight: attack, else defence.
int slotOf(int skillId) {
    const std::optional<EffectValue> effect = effectOf(skillId);
    // Whatever does not change the attack lands in the defence slot, even a skill without a known
    // effect.
    return effect && effect->attribute == attackAttribute ? 1 : 2;
}

// Requests.

AreaExploreReply explore(Context& context, const AreaExploreRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = cellOf(run, request.index);
    require(cell.status == coveredCell, errcode::TheBeast_TheIndexWasExplored);
    // Tells whether a neighbour of the chosen cell passes a test, looking at the four sides only
    // or at all eight neighbours.
    const auto touches = [&](bool sides, auto test) {
        return std::ranges::any_of(around(request.index, sides), [&](int other) { return test(cellOf(run, other)); });
    };
    // The way on leads over sides only; an open cell at a corner is not enough.
    require(touches(true, [](const AreaCell& other) { return other.status == openCell; }),
            errcode::TheBeast_ForbidExplored);
    // A found enemy locks the covered cells at its corners too. Once 8 and then the monster on 7
    // are open, 12 stays shut until that monster is beaten, although it borders the open start.
    require(!touches(false, isLiveEnemy), errcode::TheBeast_MonsterLocked);
    cell.status = openCell;
    context.raise({GameEvent::Kind::AreaExplored, request.secretAreaType});
    return {.status = cell.status,
            .eventId = cell.eventId,
            .cardTMId = cell.cardTMId,
            .eventRes = cell.result,
            .result = 0};
}

AreaMonsterReply meetMonster(Context& context, const AreaMonsterRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    const AreaCell& cell = pendingCell(run, request.index, CellEvent::monster);
    // Meeting an enemy only notes where the fight will be. The battle rules read the index and the
    // area from here, and the cell stays pending until the fight is won.
    run.fighting = request.index;
    areasOf(context).fightingArea = request.secretAreaType;
    return {.monsterGroupId = cell.cardTMId, .eventRes = cell.result, .result = 0};
}

AreaBossReply meetBoss(Context& context, const AreaBossRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    const AreaCell& cell = pendingCell(run, request.index, CellEvent::boss);
    // Noted just as for a monster; the fight tells the boss by the kind of its cell.
    run.fighting = request.index;
    areasOf(context).fightingArea = request.secretAreaType;
    return {.monsterGroupId = cell.cardTMId, .eventRes = cell.result, .result = 0};
}

AreaChestReply openChest(Context& context, const AreaChestRequest& request) {
    AreaSave& save = areasOf(context);
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::chest);
    require(save.keys > 0, 1);
    // The key is spent on the empty chest as well.
    --save.keys;
    cell.result = eventDone;
    const std::vector<Goods> found = cell.detail == 0 ? std::vector<Goods>{} : grantDrop(context, cell.detail);
    // The reply has room for one kind of goods, so the first find is shown, and an empty chest
    // shows as 0 souls.
    const ProtAreaGoods shown = found.empty() ? ProtAreaGoods{.thingsType = soulType, .thingsId = -1, .thingsCnt = 0}
                                              : wireGoods(found.front());
    // The drop has been granted already; this only adds it to the run's tallies, the finds that
    // the reply leaves out included.
    for (const Goods& goods : found)
        if (goods.type == soulType)
            run.soulsByEvents += goods.count;
        else if (goods.type == rewardsType::money)
            run.moneyByEvents += goods.count;
    return {.thingsType = shown.thingsType,
            .thingsId = shown.thingsId,
            .thingsCnt = shown.thingsCnt,
            .boxKeyCnt = save.keys,
            .eventRes = cell.result,
            .soul = soulsHeld(context.player),
            .result = 0};
}

AreaBuyKeyReply buyKey(Context& context, const AreaBuyKeyRequest&) {
    // Charged before the key is added, so a refused payment gives no key.
    charge(context, diamonds(meskar_holyBeast.def.at(1).boxPrice));
    AreaSave& save = areasOf(context);
    ++save.keys;
    return {.boxKeyCnt = save.keys, .result = 0};
}

AreaTrapReply springTrap(Context& context, const AreaTrapRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::trap);
    cell.result = eventDone;
    // A trap may wound the team at once or fill a buff slot, hence the push of both afterwards.
    applyAreaBuff(run, cell.detail);
    pushTeamAndBuffs(context, request.secretAreaType, run);
    return {.buffId = cell.detail, .eventRes = cell.result, .result = 0};
}

AreaWineReply drinkWine(Context& context, const AreaWineRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::wine);
    cell.result = eventDone;
    // Wine always gives the first row of the area's gains.
    const int skill = secretAreaSheets(tableOf(request.secretAreaType)).gain.at(1).skillId;
    applyAreaBuff(run, skill);
    const int slot = slotOf(skill);
    context.push(AreaBuffsPush{.secretAreaType = request.secretAreaType, .tbId = shownBuffs(run), .result = 0});
    return {
        .id = slot, .effect = run.buffs[static_cast<size_t>(slot - 1)].effect, .eventRes = cell.result, .result = 0};
}

AreaStatueReply meetStatue(Context& context, const AreaStatueRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    const AreaCell& cell = pendingCell(run, request.index, CellEvent::statue);
    // This only shows the offer. The cell stays pending, so the player may leave and trade later.
    return {.id = cell.detail, .result = 0};
}

AreaStatueTradeReply tradeWithStatue(Context& context, const AreaStatueTradeRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::statue);
    const StatueOfferRow& offer = required(secretAreaSheets(tableOf(request.secretAreaType)).exchange.find(cell.detail),
                                           errcode::TheBeast_UnknowExchangeType);
    // Each side of the trade is either goods or a buff, and needType holds a currency type or a
    // skill id accordingly. The price comes first, so a charge that is refused gives nothing away.
    if (offer.type == OfferSide::Goods)
        charge(context, currency(offer.needType, offer.needNum));
    else
        applyAreaBuff(run, offer.needType);
    if (offer.getType == OfferSide::Goods) {
        grant(context, currency(offer.getProperty, offer.getNum));
        if (offer.getProperty == soulType)
            run.soulsByEvents += offer.getNum;
    } else {
        // If the price was a buff in the same slot, this one replaces it, since a slot holds a
        // single buff.
        applyAreaBuff(run, offer.getProperty);
    }
    cell.result = eventDone;
    pushTeamAndBuffs(context, request.secretAreaType, run);
    context.push(BeastSoulsPush{.soulCnt = soulsHeld(context.player)});
    return {.soul = soulsHeld(context.player), .eventRes = cell.result, .result = 0};
}

/// The friend's buff for an offer, and the slot that it fills.
std::pair<int, int> friendBuff(int offer) {
    switch (offer) {
    case FriendOffer::attack:
        return {7431, 1};
    case FriendOffer::defence:
        return {7432, 2};
    case FriendOffer::stun:
        return {7434, 4};
    default:
        // Souls and life fill no slot. meetFriend tests for slot 0, and takeFriendBuff handles
        // both offers before it asks, as slot 0 would index outside the buffs.
        return {0, 0};
    }
}

// Shows the friend and the offer without giving anything; takeFriendBuff works out the same offer
// from the floor when it is accepted.
AreaPlayerReply meetFriend(Context& context, const AreaPlayerRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    const AreaCell& cell = pendingCell(run, request.index, CellEvent::assistFriend);
    const Player& helper = generatedPlayer(context.world, cell.detail);
    const Card& card = leaderCard(helper);
    const CardFigures figures = cardFigures(helper, card);
    const int offer = friendOfferOn(run.floor);
    const auto [skill, slot] = friendBuff(offer);
    AreaPlayerReply reply{.name = helper.name(),
                          .lv = helper.level(),
                          .cardTMId = card.templateId,
                          .cardLv = card.level,
                          .cardAt = figures.attack,
                          .cardHp = figures.hp,
                          .oldId = -1,
                          .newId = offer,
                          .result = 0};
    if (slot != 0) {
        reply.newEffect = barText(skill, slot);
        // A slot counts as filled when its text is not empty. The old buff goes out under the
        // offer's own number, since both belong to the same slot.
        if (!run.buffs[static_cast<size_t>(slot - 1)].effect.empty()) {
            reply.oldId = offer;
            reply.oldEffect = run.buffs[static_cast<size_t>(slot - 1)].effect;
        }
    } else if (offer == FriendOffer::souls) {
        reply.newEffect = std::to_string(friendSouls);
    }
    return reply;
}

// Heals those who stand by a share of their full life and leaves the fallen down. With 800 of 1000
// left, a share of 0.3 stops at 1000.
void healTeam(AreaRun& run, double share) {
    for (ProtAreaMember& member : run.team)
        if (member.curHp > 0)
            member.curHp = std::min(member.totalHp, member.curHp + static_cast<int>(member.totalHp * share));
}

AreaPlayerBuffReply takeFriendBuff(Context& context, const AreaPlayerBuffRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::assistFriend);
    const int offer = friendOfferOn(run.floor);
    const SecretArea table = tableOf(request.secretAreaType);
    if (offer == FriendOffer::souls) {
        addSouls(context, run, friendSouls);
    } else if (offer == FriendOffer::life) {
        // Life goes first to the fallen: the first one in the team is raised with a share of the
        // full life, and nobody else is healed. Only a team without losses is healed as a whole.
        const auto fallen =
            std::ranges::find_if(run.team, [](const ProtAreaMember& member) { return member.curHp <= 0; });
        if (fallen != run.team.end())
            fallen->curHp = static_cast<int>(fallen->totalHp * assistLifeShare(table, true));
        else
            healTeam(run, assistLifeShare(table, false));
    } else {
        const auto [skill, slot] = friendBuff(offer);
        const std::optional<EffectValue> effect = effectOf(skill);
        // Written straight into the slot, because applyAreaBuff knows only the slots that slotOf
        // gives, 1 or 2, and would not put the stun in 4. It replaces what the slot held.
        run.buffs[static_cast<size_t>(slot - 1)] = {
            .skillId = skill, .effect = barText(skill, slot), .share = effect ? effect->value : 0};
    }
    cell.result = eventDone;
    pushTeamAndBuffs(context, request.secretAreaType, run);
    return {.soul = soulsHeld(context.player), .eventRes = cell.result, .result = 0};
}

AreaDoorKeyReply takeKey(Context& context, const AreaDoorKeyRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& key = pendingCell(run, request.index, CellEvent::key);
    key.result = eventDone;
    const auto door = std::ranges::find(run.cells, CellEvent::door, &AreaCell::eventId);
    require(door != run.cells.end(), errcode::TheBeast_UnknowEvent);
    // For a door, done means unlocked, not passed. The door may still be covered at this point;
    // passDoor asks for both.
    door->result = eventDone;
    return {.eventRes = key.result,
            .doorIndex = static_cast<int>(door - run.cells.begin()) + 1,
            .doorEventRes = door->result,
            .result = 0};
}

/// The beasts whose unlock floor the deep area has now reached for the first time.
std::string unlockBeasts(Context& context, AreaSave& save, int floor) {
    std::string unlocked;
    for (const HolyBeastRow& beast : meskar_holyBeast.holy) {
        // Floors below the reached one count too, so a beast that was skipped is caught up on. The
        // saved list keeps a beast from being unlocked again by a later run.
        if (beast.abyssFamNum > floor || std::ranges::find(save.unlockedBeasts, beast.id) != save.unlockedBeasts.end())
            continue;
        save.unlockedBeasts.push_back(beast.id);
        context.raise({GameEvent::Kind::HolyBeastUnlocked, beast.id});
        // The ids are joined by commas, such as "2,3"; the text stays empty when nothing is new.
        unlocked += (unlocked.empty() ? "" : ",") + std::to_string(beast.id);
    }
    return unlocked;
}

// Pays for a passed floor and tallies the souls under floors, not events. The daily area grants
// the drop of its table row. The deep area grants souls by a formula and also offers a choice
// between a drop and a buff, which is only named here and given by chooseReward.
void pushPassReward(Context& context, int area, AreaRun& run) {
    AreaExtraRewardPush push{.secretAreaType = area, .rewardType = 2, .result = 0};
    if (area == dailyArea) {
        noteDailyFloorCleared(context, run.floor);
        for (const Goods& goods : grantDrop(context, dailyRowOf(run.floor).clearanceReward)) {
            push.reward.push_back(wireGoods(goods));
            if (goods.type == soulType)
                run.soulsByFloors += goods.count;
        }
    } else {
        const int souls = deepPassSouls(run.floor);
        grant(context, currency(soulType, souls));
        run.soulsByFloors += souls;
        push.reward.push_back({.thingsType = soulType, .thingsId = -1, .thingsCnt = souls});
        push.dropId = std::to_string(secretChestDrop(SecretArea::Abyss, run.floor));
        push.buffId = std::to_string(passChoiceBuff);
    }
    context.push(push);
}

AreaDoorReply passDoor(Context& context, const AreaDoorRequest& request) {
    AreaSave& save = areasOf(context);
    AreaRun& run = runningArea(context, request.secretAreaType);
    const auto door = std::ranges::find(run.cells, CellEvent::door, &AreaCell::eventId);
    // The index sent must be the door's own cell, counted from 1.
    require(door != run.cells.end() && door - run.cells.begin() + 1 == request.index, errcode::TheBeast_UnknowIndex);
    // Done is wanted here, unlike in pendingCell, since the key sets it to unlock the door.
    require(door->status == openCell && door->result == eventDone, errcode::TheBeast_ThingWasHandled);
    // Must come before the floor goes up, because the reward is that of the floor being left.
    pushPassReward(context, request.secretAreaType, run);
    AreaDoorReply reply{.secretAreaType = request.secretAreaType, .result = 0};
    // The daily area ends with its last floor; the deep one goes on.
    if (request.secretAreaType == dailyArea && run.floor >= dailyFloors) {
        run.allPassed = true;
        endRun(context, request.secretAreaType, run);
        return reply;
    }
    ++run.floor;
    run.topFloor = std::max(run.topFloor, run.floor);
    // This replaces the cells, so the iterator to the door must not be used after it.
    run.cells = layFloor(context, request.secretAreaType, run.floor);
    if (request.secretAreaType == deepArea) {
        reply.strPetTMId = unlockBeasts(context, save, run.floor);
        // A comma is added only between two texts that both hold something, so passing a floor
        // without a new beast leaves the list as it was.
        run.unlockedBeasts += (run.unlockedBeasts.empty() || reply.strPetTMId.empty() ? "" : ",") + reply.strPetTMId;
    }
    return reply;
}

AreaBossChestReply meetBossChest(Context& context, const AreaBossChestRequest& request) {
    AreaRun& run = runningArea(context, request.secretAreaType);
    // Called for its checks alone; opening the chest is a request of its own.
    pendingCell(run, request.index, CellEvent::bossChest);
    return {.result = 0};
}

AreaBossChestTakeReply openBossChest(Context& context, const AreaBossChestTakeRequest& request) {
    AreaSave& save = areasOf(context);
    AreaRun& run = runningArea(context, request.secretAreaType);
    AreaCell& cell = pendingCell(run, request.index, CellEvent::bossChest);
    // The cost goes by how often this chest was opened before, so it is worked out before the
    // count goes up.
    const BossChestCost cost = bossChestCost(tableOf(request.secretAreaType), cell.openings, save.keys > 0);
    // An opening takes a key, or diamonds, or nothing at all, but not two of these.
    if (cost.takesKey)
        --save.keys;
    else if (cost.diamonds > 0)
        charge(context, diamonds(cost.diamonds));
    const std::vector<int>& drops = dailyRowOf(run.floor).bossBoxReward;
    // Each opening takes the next drop of the row, and the last one repeats when the row is
    // shorter: with 3 drops, the four openings give the first, second, third and third again. An
    // empty row gives 0, which means no drop.
    const int drop =
        drops.empty() ? 0 : drops[static_cast<size_t>(std::min<int>(cell.openings, int(drops.size()) - 1))];
    ++cell.openings;
    // The cell stays pending through the first three openings, or pendingCell would refuse the
    // next.
    if (cell.openings >= bossChestOpenings)
        cell.result = eventDone;
    const std::vector<Goods> found = drop == 0 ? std::vector<Goods>{} : grantDrop(context, drop);
    for (const Goods& goods : found)
        if (goods.type == soulType)
            run.soulsByEvents += goods.count;
    // The reply carries no soul total, so the counter hears of it by the push.
    context.push(BeastSoulsPush{.soulCnt = soulsHeld(context.player)});
    const ProtAreaGoods shown = found.empty() ? ProtAreaGoods{.thingsType = soulType, .thingsId = -1, .thingsCnt = 0}
                                              : wireGoods(found.front());
    return {.thingsType = shown.thingsType,
            .thingsId = shown.thingsId,
            .thingsCnt = shown.thingsCnt,
            .boxKeyCnt = save.keys,
            .times = cell.openings,
            .eventRes = cell.result,
            .result = 0};
}

AreaChooseRewardReply chooseReward(Context& context, const AreaChooseRewardRequest& request) {
    AreaRun& run = areaOf(context, request.secretAreaType);
    if (!request.dropId.empty()) {
        const int dropId = std::atoi(request.dropId.c_str());
        // passDoor has already taken the run one floor up, so the drop offered for floor 7 is
        // checked while the run stands on floor 8.
        require(dropId == secretChestDrop(SecretArea::Abyss, run.floor - 1), errcode::TheBeast_Nothing);
        grantDrop(context, dropId);
        context.push(BeastSoulsPush{.soulCnt = soulsHeld(context.player)});
    } else {
        require(std::atoi(request.buffId.c_str()) == passChoiceBuff, errcode::TheBeast_Nothing);
        applyAreaBuff(run, passChoiceBuff);
        pushTeamAndBuffs(context, request.secretAreaType, run);
    }
    return {.result = 0};
}

} // namespace

// Builds the 25 cells of a floor, in the order of their numbers, so that cell 1 is at position 0.
std::vector<AreaCell> layFloor(Context& context, int area, int floor) {
    std::vector<AreaCell> cells;
    for (int index = 1; index <= floorCells; ++index)
        cells.push_back(eventCell(context, area, floor, index));
    AreaCell& start = cells[static_cast<size_t>(startCell - 1)];
    // The start is open from the beginning; without it no covered cell would have an open side,
    // and explore would refuse them all.
    start = {.status = openCell, .eventId = CellEvent::none, .result = eventDone};
    return cells;
}

// Applies a buff by what its skill does: the soul buff fills its own slot, a life effect works at
// once and leaves no buff, and others wait in the attack or defence slot for the next fight. A
// skill without an effect changes nothing.
void applyAreaBuff(AreaRun& run, int skillId) {
    if (skillId == soulBuff) {
        // Set by hand, as slotOf does not give the soul slot. A share of 1 doubles the souls of
        // the next win, which is the 200% of the text.
        run.buffs[soulSlot - 1] = {.skillId = skillId, .effect = "x200%", .share = 1};
        return;
    }
    const std::optional<EffectValue> effect = effectOf(skillId);
    if (!effect)
        return;
    // A negative value wounds. Members who stand keep at least 1 life: with 100 of 1000 left, a
    // value of -0.2 would lead to -100 and ends at 1. The fallen are passed over, so this cannot
    // raise them.
    if (effect->attribute == lifeAttribute) {
        for (ProtAreaMember& member : run.team)
            if (member.curHp > 0)
                member.curHp =
                    std::clamp(member.curHp + static_cast<int>(member.totalHp * effect->value), 1, member.totalHp);
        return;
    }
    run.buffs[static_cast<size_t>(slotOf(skillId) - 1)] = {
        .skillId = skillId, .effect = barText(skillId, slotOf(skillId)), .share = effect->value};
}

// Passing floor 10 of the deep area pays 60 souls.
int deepPassSouls(int floor) {
    return 50 + floor;
}

// Floor 3 is worth 1300 silver.
int clearedFloorMoney(int floor) {
    return 1000 + 100 * floor;
}

// Pays the silver for a floor without enemies. It is called after each win and returns early until
// the last one, so the floor pays once. The door does not ask for this, and a player who leaves
// sooner goes without the silver.
void rewardClearedFloor(Context& context, int area, AreaRun& run) {
    // The cover is ignored here, unlike in isLiveEnemy: an enemy not yet found still holds the
    // reward back.
    const bool enemiesLeft = std::ranges::any_of(run.cells, [](const AreaCell& cell) {
        return (cell.eventId == CellEvent::monster || cell.eventId == CellEvent::boss) && cell.result == eventPending;
    });
    if (enemiesLeft)
        return;
    const int money = clearedFloorMoney(run.floor);
    grant(context, silver(money));
    run.moneyByFloors += money;
    context.push(AreaExtraRewardPush{.secretAreaType = area,
                                     .rewardType = 1,
                                     .reward = {{.thingsType = rewardsType::money, .thingsId = -1, .thingsCnt = money}},
                                     .result = 0});
}

void addAreaEventRules(Rules& rules) {
    rules.on(explore);
    rules.on(meetMonster);
    rules.on(meetBoss);
    rules.on(openChest);
    rules.on(buyKey);
    rules.on(springTrap);
    rules.on(drinkWine);
    rules.on(meetStatue);
    rules.on(tradeWithStatue);
    rules.on(meetFriend);
    rules.on(takeFriendBuff);
    rules.on(takeKey);
    rules.on(passDoor);
    rules.on(meetBossChest);
    rules.on(openBossChest);
    rules.on(chooseReward);
}

} // namespace server
