#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "protocol/messages/football_quiz.h"

// The football betting quiz of the activity hub: matches of the next two days, one bet per match from a day before
// kick-off, the player's past guesses and a ranking. The server settles every bet; this keeps what it last said.

/// A match of the two-day window.
struct CupMatch {
    int id = 0;
    int tA = 0; ///< team ids after the knockout pairing
    int tB = 0;
    int moodsA = 0; ///< heats: popularity in the group stage, odds times 100 in a knockout
    int moodsB = 0;
    int gameType = 1;
    int64_t gameTime = 0;
    int state = 0; ///< 0 no bet, else the side bet on
    int bet = 1;   ///< the stake tier of that bet
};

/// A past guess. `winSide` 1 or 2 names the winner, 3 a draw; `state` 0 waits, 1 wrong, 2 right, 3 took no part.
struct CupGuess {
    int id = 0;
    int winSide = 0;
    int state = 0;
    int tA = 0;
    int tB = 0;
    int64_t gameTime = 0;
};

/// The matches or guesses of one calendar day.
template <class Entry>
struct CupDay {
    std::string date; ///< "YYYY/MM/DD" in the device's time zone
    int64_t gameTime = 0;
    std::vector<Entry> gameData;
};

struct WorldCupMainData {
    std::vector<CupMatch> list;
    std::vector<CupDay<CupMatch>> teamList;
};

/// The quiz of the match opened last. It outlives its screen.
struct CupQuizData {
    int selectId = 0;
    int teamIDA = 0;
    int teamIDB = 0;
    int state = 0;      ///< 0 no bet yet, 1 or 2 the side bet on
    int selectSide = 1; ///< 1 left, 2 right
    int selectQuiz = 1; ///< stake tier 1-3
    int peilvA = 0;
    int peilvB = 0;
};

/// The knockout sides from the server, by match id.
struct CupPairing {
    int countryA = 0;
    int countryB = 0;
};

enum CupTab { cupMatchesTab = 1, cupHistoryTab = 2, cupRankingTab = 3 };

extern GameState<std::map<int, CupPairing>> finalMatchList;
extern GameState<WorldCupMainData> WorldCupMainNO;
extern GameState<CupQuizData> CupQuizNO;
struct CupPublicData {
    int nowLabel = 1; ///< the tab on show
};
extern GameState<CupPublicData> QZCupPublicNO;

/// A stake: the goods type it is paid in, and the amount.
struct CupStake {
    int currency = 0;
    int count = 0;
};

namespace CupDataFunc {
/// The matches that kick off within two days, with both sides known.
std::vector<CupMatch> getTeamList(int64_t now);
/// Matches grouped by calendar day, in kick-off order (newest first when `descending`).
std::vector<CupDay<CupMatch>> setTeam(std::vector<CupMatch> matches, bool descending);
std::vector<CupDay<CupGuess>> setTeam(std::vector<CupGuess> guesses, bool descending);
/// The knockout sides of a pairings reply, replacing those kept before.
void getTeamFinalList(const std::vector<ProtCupPairing>& pairings);
/// The past guesses of a history reply, by day, newest first; guesses of a match that the table lacks are left out.
std::vector<CupDay<CupGuess>> getLogList(const std::vector<ProtCupGuess>& records);
/// A match's stakes by tier; empty for an unknown match.
std::map<int, CupStake> betNum(int matchId);
/// The drop of a tier for a right (`won`) or a wrong guess.
std::optional<int> betDropId(int matchId, int tier, bool won);
std::string getTeamName(int teamId);
std::string getTeamRes(int teamId);
/// The two sides, with the pairing where the server sent one; 1 and 1 for an unknown match.
std::pair<int, int> getTeamId(int matchId);
/// The game type (1 for an unknown match) and its stage's name.
std::pair<int, std::string> getMatchType(int matchId);
} // namespace CupDataFunc

/// A text of the quiz, through the localisation lookup with the quiz's context.
std::string cupText(std::string_view text);

/// A knockout heat as odds, in shortest form: 250 is "2.5".
std::string cupOdds(int heat);
/// What a right guess pays in a knockout: floor(amount × heat ÷ 100).
int64_t cupPayout(int amount, int heat);
/// "猜中后可获得…。\n未猜中可获得…。" for a tier; `payout` stands for the win drop's goods in a knockout.
std::string QZWorldCupPublicRewardStr(int matchId, int tier, const std::optional<std::string>& payout);

namespace CupNetFunc {
/// Loads the pairings and the matches, then runs `then`: the screen that shows them, the match list unless told.
void enterScene(std::function<void()> then = {});
/// Bets tier `tier` on side `side`; `then` shows the bet placed.
void sQuiz(int matchId, int side, int tier, std::function<void(const CupBetReply&)> then);
/// Asks for the player's past guesses; `then` shows them (CupDataFunc::getLogList).
void sGuessInfo(std::function<void(const CupHistoryReply&)> then);
/// Asks for the ranking: 1 its top, 2 the player's own place; `then` shows its rows.
void sRank(int rankType, std::function<void(const CupRankingReply&)> then);
} // namespace CupNetFunc

/// Registers the quiz's replies.
void loadWorldCup();
