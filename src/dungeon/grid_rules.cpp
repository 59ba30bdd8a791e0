/*
 * Holds the floor's rules and turns taps on cells into requests or pop-ups. The rule functions
 * work only on the values passed in, with cells numbered row by row from 1, while the tap handlers
 * read and change BeastAreaNO. A tap stores its cell in selectGaid before anything is sent, and
 * later steps such as ExploreResult find the cell through it.
 */
#include "dungeon/grid_rules.h"

#include <algorithm>

#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"

namespace {

constexpr int columns = 5;

// The last column has remainder 0 and is mapped to 5: index 10 gives 5, index 11 gives 1.
int columnOf(int index) {
    const int column = index % columns;
    return column == 0 ? columns : column;
}

// An index without a record counts as not open, which is why getGaid may return indexes outside
// the map.
bool isOpen(const std::map<int, CellRecord>& map, int index) {
    const auto cell = map.find(index);
    return cell != map.end() && cell->second.state == openCell;
}

// A pending result means that the enemy is still undefeated; once the result changes, it no longer
// locks the cells around it.
bool isLiveEnemy(const std::map<int, CellRecord>& map, int index) {
    const auto cell = map.find(index);
    if (cell == map.end())
        return false;
    const CellRecord& record = cell->second;
    return record.state == openCell && (record.id == CellEvent::monster || record.id == CellEvent::boss) &&
           record.result == eventPending;
}

} // namespace

std::vector<int> getGaid(int index, Neighbours kind) {
    std::vector<int> candidates =
        kind == Neighbours::sides
            ? std::vector<int>{index - 5, index - 1, index + 1, index + 5}
            : std::vector<int>{index - 6, index - 5, index - 4, index - 1, index + 1, index + 4, index + 5, index + 6};
    // Plain index steps wrap round at the side edges. The side candidates of cell 6 are 1, 5, 7
    // and 11; 5 ends the row above, in column 5, so it is dropped.
    const int column = columnOf(index);
    std::erase_if(candidates, [column](int other) {
        return (column == 1 && columnOf(other) == columns) || (column == columns && columnOf(other) == 1);
    });
    return candidates;
}

std::vector<int> cellAndAround(int index) {
    std::vector<int> cells = getGaid(index, Neighbours::around);
    cells.insert(cells.begin(), index);
    return cells;
}

// The two tests use different neighbourhoods. For cell 7, a live monster on the diagonal cell 1
// locks it, but an open cell 1 does not make it reachable; that takes 2, 6, 8 or 12.
CoverState coverStateOf(const std::map<int, CellRecord>& map, int index) {
    const std::vector<int> around = getGaid(index, Neighbours::around);
    const std::vector<int> sides = getGaid(index, Neighbours::sides);
    return {.locked = std::ranges::any_of(around, [&](int other) { return isLiveEnemy(map, other); }),
            .unreachable = std::ranges::none_of(sides, [&](int other) { return isOpen(map, other); })};
}

// Chests and doors change their picture when done and the statue keeps the same one, while a trap,
// wine or key leaves no picture behind.
std::string getItemRes(int kind, int result) {
    const bool pending = result == eventPending;
    const bool done = result == eventDone;
    switch (kind) {
    case CellEvent::chest:
        return pending ? "newRes/ui/beast/gaid_box.png" : done ? "newRes/ui/beast/boxOpen.png" : "";
    case CellEvent::trap:
        return pending ? "newRes/ui/beast/gaid_trap.png" : "";
    case CellEvent::wine:
        return pending ? "newRes/ui/beast/gaid_wine.png" : "";
    case CellEvent::statue:
        return pending || done ? "newRes/ui/beast/gaid_statue.png" : "";
    case CellEvent::door:
        return pending ? "newRes/ui/beast/gaid_doorLock.png" : done ? "newRes/ui/beast/gaid_doorOpen.png" : "";
    case CellEvent::key:
        return pending ? "newRes/ui/beast/gaid_key.png" : "";
    case CellEvent::bossChest:
        return pending ? "newRes/ui/beast/bossBox.png" : done ? "newRes/ui/beast/bossBox1.png" : "";
    default:
        return {};
    }
}

bool isContentTappable(const CellRecord& cell) {
    switch (cell.id) {
    // The door is the reverse of the other events: while pending it is locked and takes no taps,
    // and only when done does it lead on.
    case CellEvent::door:
        return cell.result == eventDone;
    case CellEvent::chest:
    case CellEvent::statue:
    case CellEvent::bossChest:
    case CellEvent::trap:
    case CellEvent::wine:
    case CellEvent::key:
    case CellEvent::assistFriend:
    case CellEvent::monster:
    case CellEvent::boss:
        return cell.result == eventPending;
    default:
        return false;
    }
}

namespace BeastAreaFunc {

void BeastAreaFuncTouchGaid(int index) {
    const CellRecord* cell = BeastAreaNO->cell(index);
    // Only an already open cell is turned away here. Whether a covered cell is locked or
    // unreachable is not tested, so the caller must have applied coverStateOf.
    if (!cell || cell->state == openCell)
        return;
    BeastAreaNO->selectGaid = index;
    QZBeastNetFunc::sExplore(index, drawExploreEffect);
}

void BeastAreaFuncTouchGaidItem(int index) {
    const CellRecord* cell = BeastAreaNO->cell(index);
    if (!cell)
        return;
    // Set for all events, since a later step may need the cell: the friend box reads it when its
    // offer is confirmed.
    BeastAreaNO->selectGaid = index;
    switch (cell->id) {
    case CellEvent::monster:
        QZBeastNetFunc::sMonster(index, enterFormation);
        break;
    case CellEvent::chest:
        // Unlike the boss chest, this one opens its pop-up without a request first.
        BeastBoxFunc::create();
        break;
    case CellEvent::trap:
        QZBeastNetFunc::sTrap(index, [](const AreaTrapReply& reply) { BeastDialFunc::create(reply.buffId); });
        break;
    case CellEvent::wine:
        QZBeastNetFunc::sWine(index, drawWineEffect);
        break;
    case CellEvent::statue:
        QZBeastNetFunc::sStatue(index, [](const AreaStatueReply& reply) { BeastStatueFunc::create(reply.id); });
        break;
    case CellEvent::assistFriend:
        QZBeastNetFunc::sRole(index, BeastRoleBoxFunc::create);
        break;
    case CellEvent::boss:
        QZBeastNetFunc::sMonsterBoss(index, enterFormation);
        break;
    case CellEvent::door:
        // Leaving by the door first runs the chain of pop-ups, which ends by entering the next
        // floor.
        QZBeastNetFunc::sDoor(index, QZBeastPopControlNextFloor);
        break;
    case CellEvent::key:
        QZBeastNetFunc::sOpenDoor(index, drawDoorKeyEffect);
        break;
    case CellEvent::bossChest:
        QZBeastNetFunc::sClickBossBox(index, [] { BeastBossBoxFunc::create(); });
        break;
    default:
        break;
    }
}

void ExploreResult(const AreaExploreReply& reply) {
    CellRecord* cell = BeastAreaNO->cell(BeastAreaNO->selectGaid);
    if (!cell)
        return;
    *cell = {.state = reply.status, .id = reply.eventId, .cardTMId = reply.cardTMId, .result = reply.eventRes};
    // The neighbours are redrawn too, because opening this cell can make them reachable or, if it
    // holds a live enemy, lock them.
    drawMap(cellAndAround(BeastAreaNO->selectGaid));
}

void enterFormation() {
    // An empty string marks a buff slot with nothing in it.
    const bool anyBuff = std::ranges::any_of(BeastAreaNO->buff, [](const std::string& buff) { return !buff.empty(); });
    if (anyBuff)
        enterFormationEff();
    else
        BeastFormationFunc::create();
}

} // namespace BeastAreaFunc
