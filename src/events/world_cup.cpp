/*
 * Keeps the football quiz's match data and turns the server's replies into what its screens draw.
 * Entering sends two requests in a fixed order: the pairings' reply rebuilds the match list from
 * the table, then the matches' reply writes bets and heats into that list, groups it by day and
 * runs the step stored by the caller. The lookups by match id read the table, with the server's
 * pairings taking precedence for the two sides. The shared state outlives a single screen, so
 * handlers and screens meet only through it.
 */
#include "events/world_cup.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/tables/world_cup.h"
#include "events/world_cup_screens.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "protocol/messages/football_quiz.h"
#include "ui/drops.h"
#include "ui/requests.h"

// Refilled as a whole by each pairings reply and read by getTeamId. enterScene doesn't clear it,
// so the last pairings stand until the next reply.
GameState<std::map<int, CupPairing>> finalMatchList;
GameState<WorldCupMainData> WorldCupMainNO;
GameState<CupQuizData> CupQuizNO;
GameState<CupPublicData> QZCupPublicNO;

namespace {

// Two days, in seconds.
constexpr int64_t listedSeconds = 172800;
constexpr int groupStage = 1;

/// The step that runs once the match data has arrived.
GameState<std::function<void()>> enterCall;

// Pads month and day to two digits, so 5 March 2026 gives "2026/03/05". byDay uses the text as its
// grouping key.
std::string dayText(int64_t seconds) {
    const LocalTime day = toLocalTime(seconds);
    return formatText("%d/%s/%s", day.year, formatText(day.month < 10 ? "0%d" : "%d", day.month),
                      formatText(day.day < 10 ? "0%d" : "%d", day.day));
}

// Sorts first, so both the days and the entries within each come out in order; entries with equal
// times keep their given order. A day's gameTime is that of its first entry: the earliest when
// ascending, the latest when descending.
template <class Entry>
std::vector<CupDay<Entry>> byDay(std::vector<Entry> entries, bool descending) {
    std::ranges::stable_sort(entries, [descending](const Entry& a, const Entry& b) {
        return descending ? a.gameTime > b.gameTime : a.gameTime < b.gameTime;
    });
    std::vector<CupDay<Entry>> days;
    for (Entry& entry : entries) {
        std::string date = dayText(entry.gameTime);
        const auto day = std::ranges::find(days, date, &CupDay<Entry>::date);
        if (day != days.end())
            day->gameData.push_back(std::move(entry));
        else
            days.push_back({.date = std::move(date), .gameTime = entry.gameTime, .gameData = {std::move(entry)}});
    }
    return days;
}

/// The goods of a drop as "name*count", joined with "，".
std::string goodsText(std::optional<int> dropId) {
    // Without a drop the text is empty, and the reward sentence then has a blank in that place.
    if (!dropId)
        return "";
    std::string text;
    for (const Goods& goods : QZGetDropDataDB(*dropId)) {
        if (!text.empty())
            text += "，";
        // Goods with an id are named by their article, the others by their type alone.
        const std::string name = goods.id ? QZGetResConfArticleName(*goods.id) : QZGetDropGoodsName(goods.type);
        text += formatText("%s*%d", name, goods.count);
    }
    return text;
}

// The pairings must be stored before the list is built, because getTeamList resolves the sides
// through them and drops a match whose side is still 0.
void rFinalList(const CupPairingsReply& reply) {
    CupDataFunc::getTeamFinalList(reply.finalMatchList);
    WorldCupMainNO->list = CupDataFunc::getTeamList(CQZUtilGetServerTime());
}

void rEnter(const CupMatchesReply& reply) {
    WorldCupMainData& main = *WorldCupMainNO;
    for (CupMatch& match : main.list) {
        // A match without a record keeps the defaults of its fresh entry: no bet, tier 1 and heats
        // of 0.
        const auto record = std::ranges::find(reply.matchList, match.id, &ProtCupMatch::matchId);
        if (record == reply.matchList.end())
            continue;
        match.state = record->state;
        match.bet = record->bet;
        match.moodsA = record->leftHeat;
        match.moodsB = record->rightHeat;
    }
    // Groups a copy, so the flat list stays usable beside the days.
    main.teamList = CupDataFunc::setTeam(main.list, false);
    if (*enterCall)
        (*enterCall)();
}

// Nothing is read from the reply: the side comes from selectSide, which must still hold the side
// that was sent.
void rQuiz(const CupBetReply&) {
    CupQuizNO->state = CupQuizNO->selectSide;
}

} // namespace

void CupDataFunc::getTeamFinalList(const std::vector<ProtCupPairing>& pairings) {
    std::map<int, CupPairing>& kept = *finalMatchList;
    // Pairings absent from the new reply must go, so that getTeamId falls back to the table for
    // them. If a match id repeats, its last pairing wins.
    kept.clear();
    for (const ProtCupPairing& pairing : pairings)
        kept[pairing.matchId] = {.countryA = pairing.left, .countryB = pairing.right};
}

std::vector<CupDay<CupGuess>> CupDataFunc::getLogList(const std::vector<ProtCupGuess>& records) {
    std::vector<CupGuess> guesses;
    for (const ProtCupGuess& record : records) {
        // The kick-off time, by which guesses are sorted and grouped, exists only in the table
        // row.
        const CupMatchRow* row = meskar_activityWorldCup.match.find(record.id);
        if (!row)
            continue;
        const auto [left, right] = CupDataFunc::getTeamId(record.id);
        guesses.push_back({.id = record.id,
                           .winSide = record.winSide,
                           .state = record.state,
                           .tA = left,
                           .tB = right,
                           .gameTime = row->gameTime});
    }
    return CupDataFunc::setTeam(std::move(guesses), true);
}

namespace CupDataFunc {

std::vector<CupMatch> getTeamList(int64_t now) {
    std::vector<CupMatch> list;
    for (const CupMatchRow& row : meskar_activityWorldCup.match) {
        const int64_t diff = row.gameTime - now;
        // Keeps differences from 1 to 172800 seconds: a match kicking off this very second is out,
        // one exactly two days ahead is in.
        if (diff <= 0 || diff > listedSeconds)
            continue;
        const auto [left, right] = getTeamId(row.id);
        // Team id 0 marks a side not yet known.
        if (left == 0 || right == 0)
            continue;
        list.push_back({.id = row.id, .tA = left, .tB = right, .gameType = row.gameType, .gameTime = row.gameTime});
    }
    return list;
}

std::vector<CupDay<CupMatch>> setTeam(std::vector<CupMatch> matches, bool descending) {
    return byDay(std::move(matches), descending);
}

std::vector<CupDay<CupGuess>> setTeam(std::vector<CupGuess> guesses, bool descending) {
    return byDay(std::move(guesses), descending);
}

// If a tier occurs twice in the row, its first stake is kept.
std::map<int, CupStake> betNum(int matchId) {
    std::map<int, CupStake> stakes;
    if (const CupMatchRow* row = meskar_activityWorldCup.match.find(matchId))
        for (const BetStake& stake : row->betNum)
            stakes.try_emplace(stake.tier, CupStake{.currency = stake.currency, .count = stake.stake});
    return stakes;
}

// Yields nothing for an unknown match as well as for a tier without a drop; goodsText accepts
// both.
std::optional<int> betDropId(int matchId, int tier, bool won) {
    const CupMatchRow* row = meskar_activityWorldCup.match.find(matchId);
    if (!row)
        return std::nullopt;
    const std::vector<KeyedDrop>& drops = won ? row->winReward : row->failReward;
    const auto drop = std::ranges::find(drops, tier, &KeyedDrop::key);
    if (drop == drops.end())
        return std::nullopt;
    return drop->dropId;
}

std::string getTeamName(int teamId) {
    return cupTeamName(teamId);
}

std::string getTeamRes(int teamId) {
    return cupTeamPicture(teamId);
}

// The table is checked first, so a pairing for a match that the table lacks is ignored.
std::pair<int, int> getTeamId(int matchId) {
    const CupMatchRow* row = meskar_activityWorldCup.match.find(matchId);
    if (!row)
        return {1, 1};
    if (const auto pairing = finalMatchList->find(matchId); pairing != finalMatchList->end())
        return {pairing->second.countryA, pairing->second.countryB};
    return {row->countryA, row->countryB};
}

std::pair<int, std::string> getMatchType(int matchId) {
    const CupMatchRow* row = meskar_activityWorldCup.match.find(matchId);
    // An unknown match counts as group stage, and a type without a stage row gets an empty name.
    const int type = row ? row->gameType : groupStage;
    const CupStageRow* stage = meskar_activityWorldCup.groupName.find(type);
    return {type, stage ? stage->name : ""};
}

} // namespace CupDataFunc

std::string cupText(std::string_view text) {
    return NSLocalizedString(text, "世界杯");
}

std::string cupOdds(int heat) {
    // Dividing by 100.0 keeps the fraction; an integer division would turn 250 into 2.
    return realToText(heat / 100.0);
}

int64_t cupPayout(int amount, int heat) {
    // Widened before multiplying, since 100000 × 30000 already exceeds a 32-bit int. A stake of 30
    // at heat 255 gives 7650, so 76 is paid.
    return floorDiv(int64_t{amount} * heat, 100);
}

// With `payout` given, the win drop isn't looked up; the losing half comes from the tier's drop
// either way.
std::string QZWorldCupPublicRewardStr(int matchId, int tier, const std::optional<std::string>& payout) {
    const std::string win = payout ? *payout : goodsText(CupDataFunc::betDropId(matchId, tier, true));
    return formatText(cupText("猜中后可获得%s。\n未猜中可获得%s。"), win,
                      goodsText(CupDataFunc::betDropId(matchId, tier, false)));
}

namespace CupNetFunc {

void enterScene(std::function<void()> then) {
    // Empties the old matches at once, so until both replies are in, the list has nothing to show.
    WorldCupMainNO.clear();
    *enterCall = then ? std::move(then) : std::function<void()>(CupMainFunc::create);
    // raw send: the matches' request locks touch for both, and the pairings' reply, which comes first, leaves it locked
    QZNetSendProt(CupPairingsRequest{});
    // Has to follow the pairings: rEnter only updates matches already in the list that rFinalList
    // builds.
    request(CupMatchesRequest{});
}

void sQuiz(int matchId, int side, int tier, std::function<void(const CupBetReply&)> then) {
    request<CupBetReply>(CupBetRequest{.matchId = matchId, .state = side, .bet = tier}, std::move(then));
}

void sGuessInfo(std::function<void(const CupHistoryReply&)> then) {
    request<CupHistoryReply>(CupHistoryRequest{}, std::move(then));
}

void sRank(int rankType, std::function<void(const CupRankingReply&)> then) {
    request<CupRankingReply>(CupRankingRequest{.rankType = rankType}, std::move(then));
}

} // namespace CupNetFunc

// The pairings' reply is registered as not unlocking, because the matches' reply is still due.
// History and ranking get no shared handler here; the `then` passed with each request does their
// work.
void loadWorldCup() {
    onReply(rFinalList, {.unlocks = false});
    onReply(rEnter);
    onReply(rQuiz);
    onReply<CupHistoryReply>();
    onReply<CupRankingReply>();
}
