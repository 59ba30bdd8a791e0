/*
 * Runs a football quiz in which the character bets on matches whose scores are computed and not
 * stored. scoreOf derives each result from the match id, and teamsOf works out who plays a
 * knockout from the earlier results, calling outcomeOf, which calls it back for the semi-finals.
 * Nothing pays out bets on its own: cupOf settles the finished ones whenever a handler asks for
 * the save. So the handlers that show or change bets, wins or the ranking get the save from cupOf.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "data/tables/world_cup.h"
#include "protocol/messages/football_quiz.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

// The schedule is the table's: a cup is sixteen consecutive match ids, twelve group matches of two groups of four (the
// first day's four matches hold each group's two pairs), then two semi-finals, the match for third place and the
// final. The stand-in decides every score from the match id, so all players see the same cup.

constexpr int matchesPerCup = 16;
constexpr int groupMatches = 12;
constexpr int groupStage = 1;
constexpr int64_t matchLength = 2 * 3600;
// How far ahead tellPairings looks: two days.
constexpr int64_t listedSeconds = 172800;
// How far back the pairings and the history go. A match with a bet stays in the history beyond
// this.
constexpr int64_t historySeconds = 3 * 86400;
constexpr size_t historyLength = 40;
constexpr int leftSide = 1;
constexpr int rightSide = 2;
constexpr int draw = 3;
constexpr int topOfRanking = 1;
constexpr int myRanking = 2;
constexpr int rankedRivals = 10;

// One bet per match, kept after it is settled, since the history and the check for a second bet
// still look it up.
struct CupBet {
    int matchId = 0;
    int side = 0;
    // Picks the stake and the reward in the match's own row; the amount itself is not stored.
    int tier = 0;
    int heat = 0; ///< of the side bet on, when the bet was placed
    // Set when cupOf has dealt with the bet, won or lost, so that no bet pays twice.
    bool settled = false;
    FIELDS(matchId, side, tier, heat, settled)
};

struct WorldCupSave {
    static constexpr std::string_view sectionName = "worldCup";
    std::vector<CupBet> bets;
    int winCount = 0;
    int wonDiamonds = 0;
    FIELDS(bets, winCount, wonDiamonds)
};

/// A small, fixed scramble of a match id, so that scores and heats look random but never change.
uint32_t mix(int matchId, uint32_t salt) {
    // The multiplications wrap around, which is well defined for unsigned numbers. The salt gives
    // independent values for the same match, so each use needs its own.
    uint32_t value = (static_cast<uint32_t>(matchId) ^ salt * 2246822519u) * 2654435761u;
    // The callers take remainders, which lean on the low bits; the shifts bring the high bits down
    // into them.
    value ^= value >> 15;
    value *= 2246822519u;
    value ^= value >> 13;
    return value;
}

struct Score {
    int left = 0;
    int right = 0;
    int winSide = 0; ///< 1, 2 or 3 for a draw; a knockout has no draw
};

// Gives the same result for a match on every call, which the standings, the payouts and the
// history rely on. It doesn't look at the clock, so callers check isPlayed before they show or use
// a score.
Score scoreOf(const CupMatchRow& row) {
    // Each side scores 0 to 3 goals.
    Score score{.left = static_cast<int>(mix(row.id, 1) % 4), .right = static_cast<int>(mix(row.id, 2) % 4)};
    if (score.left != score.right)
        score.winSide = score.left > score.right ? leftSide : rightSide;
    else
        score.winSide = row.gameType == groupStage ? draw : 1 + static_cast<int>(mix(row.id, 3) % 2);
    return score;
}

bool isPlayed(const CupMatchRow& row, int64_t now) {
    // A match counts as played two hours after its start; until then its score stays hidden.
    return now >= row.gameTime + matchLength;
}

int firstOfCup(int matchId) {
    // Ids 1 to 16 belong to the cup that starts at 1. For id 20, 19 / 16 * 16 + 1 = 17, the start
    // of the second cup.
    return (matchId - 1) / matchesPerCup * matchesPerCup + 1;
}

/// The two teams of a match, 0 for a side whose feeding matches are not all played.
std::pair<int, int> teamsOf(const CupMatchRow& row, int64_t now);

/// A group's teams by their place: points, then goal difference, then goals, then team id.
std::vector<int> standings(int first, const std::set<int>& group, int64_t now, bool& complete) {
    struct Record {
        int team = 0, points = 0, difference = 0, goals = 0;
    };
    std::map<int, Record> table;
    // Every team gets a record up front, so one without a played match still has a place.
    for (const int team : group)
        table[team].team = team;
    for (int id = first; id < first + groupMatches; ++id) {
        const CupMatchRow* row = meskar_activityWorldCup.match.find(id);
        // Checking one team is enough, because both sides of a group match come from the same
        // group.
        if (!row || !group.contains(row->countryA))
            continue;
        if (!isPlayed(*row, now)) {
            // The flag is cleared here but not set to true, so the caller starts it as true and
            // can use one flag for both groups.
            complete = false;
            continue;
        }
        const Score score = scoreOf(*row);
        Record& left = table[row->countryA];
        Record& right = table[row->countryB];
        left.goals += score.left;
        right.goals += score.right;
        left.difference += score.left - score.right;
        right.difference += score.right - score.left;
        // Three points for a win, one for a draw. A 2:1 gives the left team 3 points, 2 goals and
        // a difference of 1, and the right team 0 points, 1 goal and -1.
        left.points += score.winSide == leftSide ? 3 : score.winSide == draw ? 1 : 0;
        right.points += score.winSide == rightSide ? 3 : score.winSide == draw ? 1 : 0;
    }
    std::vector<Record> records;
    for (const auto& [team, record] : table)
        records.push_back(record);
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        // The sides of the comparison are swapped to put higher values first; the team id is
        // swapped back, so the lower id wins a full tie. That makes the order fully determined,
        // and each call finds the same semi-finalists.
        return std::tie(b.points, b.difference, b.goals, a.team) < std::tie(a.points, a.difference, a.goals, b.team);
    });
    std::vector<int> places;
    for (const Record& record : records)
        places.push_back(record.team);
    return places;
}

/// Winner and loser of a played knockout match; 0 and 0 before.
std::pair<int, int> outcomeOf(int matchId, int64_t now) {
    const CupMatchRow* row = meskar_activityWorldCup.match.find(matchId);
    if (!row || !isPlayed(*row, now))
        return {0, 0};
    const auto [left, right] = teamsOf(*row, now);
    // A match without known teams has no outcome, even if its time has passed.
    if (left == 0 || right == 0)
        return {0, 0};
    // Anything but a left win counts for the right side, which is sound because a knockout has no
    // draw.
    return scoreOf(*row).winSide == leftSide ? std::pair{left, right} : std::pair{right, left};
}

// The recursion goes one way, from the last two matches to the semi-finals and from there to the
// group matches, so it ends after two levels.
std::pair<int, int> teamsOf(const CupMatchRow& row, int64_t now) {
    if (row.gameType == groupStage)
        return {row.countryA, row.countryB};
    const int first = firstOfCup(row.id);
    // Place in the cup, from 0: the groups are 0 to 11, the semi-finals 12 and 13, third place 14
    // and the final 15.
    const int number = row.id - first;
    if (number < groupMatches + 2) {
        std::set<int> groupA, groupB;
        // The first two matches name the four teams of one group, the next two those of the other.
        for (int id = first; id < first + 4; ++id)
            if (const CupMatchRow* opening = meskar_activityWorldCup.match.find(id))
                (id < first + 2 ? groupA : groupB).insert({opening->countryA, opening->countryB});
        bool complete = true;
        const std::vector<int> a = standings(first, groupA, now, complete);
        const std::vector<int> b = standings(first, groupB, now, complete);
        // Both groups must be finished before either semi-final is known, because each takes one
        // team from both.
        if (!complete || a.size() < 2 || b.size() < 2)
            return {0, 0};
        // The winner of one group meets the second of the other, so two teams of a group can't
        // meet again before the last two matches.
        return number == groupMatches ? std::pair{a[0], b[1]} : std::pair{b[0], a[1]};
    }
    const auto semiOne = outcomeOf(first + groupMatches, now);
    const auto semiTwo = outcomeOf(first + groupMatches + 1, now);
    const bool isFinal = number == matchesPerCup - 1;
    // The final takes the winners and the match for third place the losers. An unplayed semi-final
    // gives 0 for its side.
    return isFinal ? std::pair{semiOne.first, semiTwo.first} : std::pair{semiOne.second, semiTwo.second};
}

/// A group match's heat is its popularity; a knockout's is its side's odds times 100, the right side's following from
/// the left's so that the two chances add up to a little over one.
int heatOf(const CupMatchRow& row, int side) {
    if (row.gameType == groupStage)
        return 800 + static_cast<int>(mix(row.id, 20 + side) % 4200);
    // The left odds run from 1.30 to 3.50 in steps of 0.10, stored as 130 to 350.
    const int left = 130 + 10 * static_cast<int>(mix(row.id, 34) % 23);
    if (side == leftSide)
        return left;
    // Odds of 2.00 on the left are a chance of 0.5, leaving 1.1 - 0.5 = 0.6 for the right; 10 /
    // 0.6 rounds to 17, so its heat is 170. The left value must stay well above 91, where the
    // right chance would reach 0; its minimum of 130 leaves 0.33.
    const double rightChance = 1.1 - 100.0 / left;
    return 10 * static_cast<int>(std::lround(10 / rightChance));
}

// Returns null for a tier the match does not offer, which placeBet uses to refuse the request.
const BetStake* stakeOf(const CupMatchRow& row, int tier) {
    const auto found = std::ranges::find(row.betNum, tier, &BetStake::tier);
    return found == row.betNum.end() ? nullptr : &*found;
}

std::optional<int> rewardDrop(const std::vector<KeyedDrop>& drops, int tier) {
    for (const KeyedDrop& drop : drops)
        if (drop.key == tier)
            return drop.dropId;
    return std::nullopt;
}

/// Pays out each bet whose match has been played, once.
WorldCupSave& cupOf(Context& context) {
    WorldCupSave& save = context.player.section<WorldCupSave>();
    for (CupBet& bet : save.bets) {
        const CupMatchRow* row = meskar_activityWorldCup.match.find(bet.matchId);
        // Unsettled bets on unknown or unfinished matches are left as they are and looked at again
        // on the next call.
        if (bet.settled || !row || !isPlayed(*row, context.now))
            continue;
        bet.settled = true;
        const BetStake* stake = stakeOf(*row, bet.tier);
        // A draw has side 3, which can't be bet on, so it loses for both sides. A lost bet may
        // still earn a consolation drop.
        if (scoreOf(*row).winSide != bet.side) {
            if (const std::optional<int> drop = rewardDrop(row->failReward, bet.tier))
                grantDrop(context, *drop);
            continue;
        }
        ++save.winCount;
        if (row->gameType == groupStage) {
            // A group win pays the drop of its tier and not the stake times the heat; the diamonds
            // found in the drop are added to the total for the ranking.
            if (const std::optional<int> drop = rewardDrop(row->winReward, bet.tier))
                for (const Goods& goods : grantDrop(context, *drop))
                    if (goods.type == rewardsType::diamond && goods.id == 0)
                        save.wonDiamonds += goods.count;
        } else if (stake) {
            // The heat is the odds times 100, so a stake of 50 at 170 pays 50 * 170 / 100 = 85.
            // The product is 64-bit to keep a large stake from overflowing, and the heat is the
            // one saved with the bet.
            const int payout = static_cast<int>(int64_t{stake->stake} * bet.heat / 100);
            grant(context, currency(stake->currency, payout));
            if (stake->currency == rewardsType::diamond)
                save.wonDiamonds += payout;
        }
    }
    return save;
}

// The pointer leads into the bets list, so it must not be kept once a bet is added.
const CupBet* betOn(const WorldCupSave& save, int matchId) {
    const auto found = std::ranges::find(save.bets, matchId, &CupBet::matchId);
    return found == save.bets.end() ? nullptr : &*found;
}

CupPairingsReply tellPairings(Context& context, const CupPairingsRequest&) {
    CupPairingsReply reply;
    for (const CupMatchRow& row : meskar_activityWorldCup.match) {
        // Group matches are left out because their teams stand in the table. Knockouts are listed
        // from three days back to two days ahead.
        if (row.gameType == groupStage || row.gameTime + historySeconds < context.now ||
            row.gameTime > context.now + listedSeconds)
            continue;
        // A pairing that is still open is sent with 0 on both sides.
        const auto [left, right] = teamsOf(row, context.now);
        reply.finalMatchList.push_back({.matchId = row.id, .left = left, .right = right});
    }
    return reply;
}

CupMatchesReply tellMatches(Context& context, const CupMatchesRequest&) {
    const WorldCupSave& save = cupOf(context);
    CupMatchesReply reply;
    for (const CupMatchRow& row : meskar_activityWorldCup.match) {
        if (!row.isListed(context.now))
            continue;
        const CupBet* bet = betOn(save, row.id);
        // Without a bet the state is 0 and the tier falls back to 1; otherwise the state is the
        // side bet on.
        reply.matchList.push_back({.matchId = row.id,
                                   .state = bet ? bet->side : 0,
                                   .bet = bet ? bet->tier : 1,
                                   .leftHeat = heatOf(row, leftSide),
                                   .rightHeat = heatOf(row, rightSide)});
    }
    return reply;
}

CupBetReply placeBet(Context& context, const CupBetRequest& request) {
    const CupMatchRow* row = meskar_activityWorldCup.match.find(request.matchId);
    require(row != nullptr, errcode::WorldCup_NoMatch);
    // Comes before the check for open betting, so that a match already begun gets its own error.
    require(row->gameTime > context.now, errcode::WorldCup_OverTime);
    require(row->takesBets(context.now), errcode::WorldCup_NoOpen);
    const auto [left, right] = teamsOf(*row, context.now);
    // A knockout can't be bet on until the matches before it have decided both teams.
    require(left != 0 && right != 0, errcode::WorldCup_NoOpen);
    require(request.state == leftSide || request.state == rightSide, errcode::ZENRO_PROTISNOTLEGAL);
    const BetStake* stake = stakeOf(*row, request.bet);
    require(stake != nullptr, errcode::ZENRO_PROTISNOTLEGAL);
    // This settles older bets first, so their winnings are already there when the new stake is
    // charged.
    WorldCupSave& save = cupOf(context);
    require(betOn(save, row->id) == nullptr, errcode::WorldCup_AlreadyBet);
    charge(context, currency(stake->currency, stake->stake));
    // The heat is stored with the bet, and a knockout win is later paid from this stored value.
    // All checks and the charge come first, so a refused bet is not recorded.
    save.bets.push_back(
        {.matchId = row->id, .side = request.state, .tier = request.bet, .heat = heatOf(*row, request.state)});
    return {.result = 0};
}

/// The matches of the last days, and every bet not yet looked at, newest first.
CupHistoryReply tellHistory(Context& context, const CupHistoryRequest&) {
    const WorldCupSave& save = cupOf(context);
    std::vector<const CupMatchRow*> shown;
    for (const CupMatchRow& row : meskar_activityWorldCup.match)
        if ((row.gameTime <= context.now && row.gameTime + historySeconds > context.now) || betOn(save, row.id))
            shown.push_back(&row);
    std::ranges::stable_sort(shown,
                             [](const CupMatchRow* a, const CupMatchRow* b) { return a->gameTime > b->gameTime; });
    // Cut after sorting, so the oldest matches fall away. Matches without known teams are skipped
    // later, which can make the reply shorter still.
    if (shown.size() > historyLength)
        shown.resize(historyLength);
    CupHistoryReply reply;
    for (const CupMatchRow* row : shown) {
        const auto [left, right] = teamsOf(*row, context.now);
        if (left == 0 || right == 0)
            continue;
        const bool played = isPlayed(*row, context.now);
        // Stays 0 until the match is over, so a running match does not give away its result.
        const int winSide = played ? scoreOf(*row).winSide : 0;
        const CupBet* bet = betOn(save, row->id);
        // 3 means no bet, 0 a bet still waiting, 2 a win and 1 a loss.
        const int state = !bet ? 3 : !played ? 0 : bet->side == winSide ? 2 : 1;
        reply.infoList.push_back({.id = row->id, .winSide = winSide, .state = state});
    }
    return reply;
}

// The template of the first card in the map's order, or 0 for a player without cards.
int headOf(const Player& player) {
    return player.cards().empty() ? 0 : player.cards().begin()->second.templateId;
}

// Builds one table of generated rivals and the character, sorts it, and answers with either the
// top ten or just the character's row.
CupRankingReply tellRanking(Context& context, const CupRankingRequest& request) {
    require(request.rankType == topOfRanking || request.rankType == myRanking, errcode::ZENRO_PROTISNOTLEGAL);
    const WorldCupSave& save = cupOf(context);
    std::vector<ProtCupRank> rows;
    const int rivals = std::min(rankedRivals, generatedPlayerCount());
    for (int index = 0; index < rivals; ++index) {
        const Player& rival = generatedPlayer(context.world, generatedPlayerId(index));
        // The rivals' figures are fixed by index: from 36 wins and 48000 diamonds for the first
        // down to 9 wins and 12000 for the tenth.
        rows.push_back({.charId = rival.id(),
                        .charName = rival.name(),
                        .cardTmdId = headOf(rival),
                        .consumeDiamond = 48000 - 4000 * index,
                        .winCount = 36 - 3 * index,
                        .betTotalTime = 0});
    }
    // A character without a win has no row, so asking for the own rank ends in an error below.
    if (save.winCount > 0)
        rows.push_back({.charId = context.player.id(),
                        .charName = context.player.name(),
                        .cardTmdId = headOf(context.player),
                        .consumeDiamond = save.wonDiamonds,
                        .winCount = save.winCount,
                        .betTotalTime = 0});
    std::ranges::stable_sort(rows, [](const ProtCupRank& a, const ProtCupRank& b) {
        // Most wins first, then most diamonds: 30 wins and 50000 diamonds pass the rival with 30
        // and 40000 and take third place. On a full tie the stable sort keeps the rival ahead, as
        // it was added first.
        return std::tie(b.winCount, b.consumeDiamond) < std::tie(a.winCount, a.consumeDiamond);
    });
    for (size_t place = 0; place < rows.size(); ++place)
        rows[place].rank = static_cast<int>(place) + 1;
    if (request.rankType == topOfRanking) {
        require(!rows.empty(), errcode::activity_worldcup_getranklist_noranklist);
        // With the character there can be eleven rows, and the last one drops out.
        if (rows.size() > rankedRivals)
            rows.resize(rankedRivals);
        return {.rankList = rows};
    }
    const auto mine = std::ranges::find(rows, context.player.id(), &ProtCupRank::charId);
    // Being in the table is not enough: an eleventh place counts as unranked. The end check has to
    // come first, because mine can't be read without a row.
    require(mine != rows.end() && mine->rank <= static_cast<int>(rankedRivals),
            errcode::activity_worldcup_getranklist_norank);
    return {.rankList = {*mine}};
}

} // namespace

void addWorldCupRules(Rules& rules) {
    rules.on(tellPairings);
    rules.on(tellMatches);
    rules.on(placeBet);
    rules.on(tellHistory);
    rules.on(tellRanking);
}

} // namespace server
