/*
 * Runs a box that is opened once or ten times for random drops, with a pot that grows with the
 * price paid and may be won. boxOf seeds the save on first use and renews the free openings each
 * day, so every handler starts there. openBoxes charges, raises the pot, rolls the drops and the
 * win, and then pays out. pushState sends the log and the pot to the client before the reply to
 * either request is returned.
 */
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "data/tables/open_box.h"
#include "protocol/messages/treasure_box.h"
#include "server/events/treasure_box.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

constexpr int oneOpening = 1;
constexpr int tenOpenings = 2;
constexpr int openingsOfTen = 10;
/// What the other players have put into the pot before the character first looks, and the winner before that.
constexpr int startingPot = 12000;
constexpr int startingWin = 16800;
constexpr int othersInLog = 8;
// Entries kept in the save; older ones are cut after each request.
constexpr size_t logLength = 20;

struct BoxWinner {
    std::string charName;
    int dropId = 0;
    FIELDS(charName, dropId)
};

/// The pot is the character's own copy of the one that all players share.
struct TreasureBoxSave {
    static constexpr std::string_view sectionName = "treasureBox";
    bool seeded = false;
    int pot = 0;
    std::string lastCharName;
    // Stays at -1 until there is a winner to show.
    int lastMoney = -1;
    /// The day whose free openings have been used, and how many.
    int freeDay = -1;
    int freeUsed = 0;
    std::vector<BoxWinner> log; ///< newest first
    // Set by forceJackpot and used up by the next roll in winsPot.
    bool jackpotDue = false;
    FIELDS(seeded, pot, lastCharName, lastMoney, freeDay, freeUsed, log, jackpotDue)
};

const OpenBoxRulesRow& boxRules() {
    return meskar_openBox.refresh.at(1);
}

/// A drop that an opening can hold, by the weights of the table.
int rollContent(Random& random) {
    // Each weight is taken off the roll until it reaches 0 or less. With weights 6000, 3000 and
    // 1000, a roll of 7000 leaves 1000, then -2000, so the second row is chosen.
    int roll = random.between(1, 10000);
    for (const OpenBoxGoodsRow& row : meskar_openBox.commodityList) {
        roll -= row.weight;
        if (roll <= 0)
            return row.dropId;
    }
    // Reached when the weights add up to less than the roll; the first row then takes the
    // remainder.
    return meskar_openBox.commodityList.begin()->dropId;
}

// The box save, ready for use. The first call fills the pot and makes up a log from players near
// the character's level.
TreasureBoxSave& boxOf(Context& context) {
    TreasureBoxSave& box = context.player.section<TreasureBoxSave>();
    if (!box.seeded) {
        box.seeded = true;
        box.pot = startingPot;
        for (const Player* other : playersNear(context.world, context.random, context.player.level(), othersInLog))
            box.log.push_back({.charName = other->name(), .dropId = rollContent(context.random)});
        // The log is newest first, so its back is the oldest entry, whose owner is named as the
        // last winner. Without other players there is no winner yet.
        if (!box.log.empty()) {
            box.lastCharName = box.log.back().charName;
            box.lastMoney = startingWin;
        }
    }
    if (box.freeDay != context.today) {
        // Free openings don't carry over: the count of used ones starts at 0 each day.
        box.freeDay = context.today;
        box.freeUsed = 0;
    }
    return box;
}

int freeLeft(const TreasureBoxSave& box) {
    // The floor of 0 keeps the count from going negative if the table's free number is below what
    // was already used today.
    return std::max(0, boxRules().freeNum - box.freeUsed);
}

bool isAtCap(const TreasureBoxSave& box) {
    return box.pot >= boxRules().bonusCap;
}

// Takes the box as a parameter and not from the save, because openBoxes shows a state that differs
// from the stored one.
void pushState(Context& context, const TreasureBoxSave& box) {
    TreasureBoxLogPush log;
    for (const BoxWinner& winner : box.log)
        log.rewardLogList.push_back({.charName = winner.charName, .dropId = winner.dropId});
    context.push(log);
    const OpenBoxRulesRow& rules = boxRules();
    // The last field tells how many times likelier a win is at the cap: a full chance five times
    // the usual one gives 5. Below the cap it is 1.
    context.push(TreasureBoxJackpotPush{
        .totalMoney = box.pot,
        .lastCharName = box.lastCharName,
        .lastMoney = box.lastMoney,
        .isUpperLimit = isAtCap(box) ? 1 : 0,
        .probability =
            isAtCap(box) ? static_cast<int>(std::lround(rules.winFullProbability / rules.winProbability)) : 1});
}

TreasureBoxReply tellBox(Context& context, const TreasureBoxRequest&) {
    TreasureBoxSave& box = boxOf(context);
    pushState(context, box);
    return {.leftTimes = freeLeft(box)};
}

/// Whether this opening wins the pot.
bool winsPot(Context& context, TreasureBoxSave& box) {
    // The forced win is cleared as it is used, so it counts for one opening.
    if (box.jackpotDue) {
        box.jackpotDue = false;
        return true;
    }
    const OpenBoxRulesRow& rules = boxRules();
    return context.random.chance(isAtCap(box) ? rules.winFullProbability : rules.winProbability);
}

TreasureBoxOpenReply openBoxes(Context& context, const TreasureBoxOpenRequest& request) {
    require(request.openType == oneOpening || request.openType == tenOpenings, errcode::ZENRO_PROTISNOTLEGAL);
    TreasureBoxSave& box = boxOf(context);
    const OpenBoxRulesRow& rules = boxRules();
    // Free openings apply to single ones; ten at once are paid in full even when free ones are
    // left.
    const bool isFree = request.openType == oneOpening && freeLeft(box) > 0;
    const int price = isFree ? 0 : request.openType == oneOpening ? rules.onePrice : rules.tenPrice;
    // Payment comes before any change to the box, so that a charge that fails leaves the counter,
    // pot and log as they were.
    if (price > 0)
        charge(context, diamonds(price), errcode::Shop_NotEnoughDiamond);
    if (isFree)
        ++box.freeUsed;
    // The log goes out as it stood: the client puts this opening's goods in front by itself.
    std::vector<BoxWinner> before = box.log;
    // The table's share of the price goes into the pot, cut to a whole number and held at the cap.
    // A price of 100 at a share of 0.3 adds 30; a free opening adds nothing. For ten openings this
    // happens once, ahead of the rolls, so all ten face the same pot.
    box.pot = std::min(rules.bonusCap, box.pot + static_cast<int>(price * rules.systemRebate));
    const int count = request.openType == oneOpening ? 1 : openingsOfTen;
    std::vector<int> drops;
    bool won = false;
    for (int opening = 0; opening < count; ++opening) {
        const int dropId = rollContent(context.random);
        grantDrop(context, dropId);
        drops.push_back(dropId);
        box.log.insert(box.log.begin(), {.charName = context.player.name(), .dropId = dropId});
        // Once won is true, winsPot is not called again, so a request wins the pot at most once.
        won = won || winsPot(context, box);
    }
    // Kept aside because the pot is emptied on a win, while the grant, the record and the reply
    // still need the amount.
    const int total = box.pot;
    if (won) {
        grant(context, diamonds(total));
        box.lastCharName = context.player.name();
        box.lastMoney = total;
        box.pot = 0;
    }
    // Entries were inserted at the front, so cutting the end removes the oldest: 18 entries plus
    // ten new ones come down to 20.
    if (box.log.size() > logLength)
        box.log.resize(logLength);
    // A copy is changed for the client: it has the new pot and winner but the old log, while the
    // save keeps the new log.
    TreasureBoxSave shown = box;
    shown.log = std::move(before);
    pushState(context, shown);
    return {.rewardList = joinInts(drops, "_"), .flag = won ? 1 : 0, .totalMoney = total, .leftTimes = freeLeft(box)};
}

} // namespace

void forceJackpot(Context& context) {
    // boxOf first makes sure that the box is seeded, so the mark is set on a complete save.
    boxOf(context).jackpotDue = true;
}

void addTreasureBoxRules(Rules& rules) {
    rules.on(tellBox);
    rules.on(openBoxes);
}

} // namespace server
