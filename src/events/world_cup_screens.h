#pragma once

#include <string>
#include <vector>

#include "events/world_cup.h"
#include "protocol/messages/football_quiz.h"
#include "ui/labels.h"

// The football quiz's four screens: the match list and the quiz (tab 1), the past guesses (tab 2) and the ranking
// (tab 3).

namespace CupMainFunc {
/// The match list, from the matches last loaded.
void create();
/// Rebuilds the list in place; nothing when the list is not open.
void createScorll();
} // namespace CupMainFunc

namespace CupQuizFunc {
/// The quiz of a match, with the player's bet as the server gave it.
void create(int matchId, int state, int tier, int heatA, int heatB);
/// Shows the bet as placed: the choices lock, the others greyed, and the star marks the chosen side, landing from
/// four times its size when animated. Nothing while no bet is placed or the quiz is not open.
void QuizOver(bool animated);
/// The main button for the quiz's state: bet while no bet is placed, close after. Nothing while the quiz is closed.
void drawButton();
} // namespace CupQuizFunc

namespace CupQueryFunc {
/// Asks for the past guesses.
void create();
/// The past guesses, by day, newest first.
void response(const std::vector<CupDay<CupGuess>>& days);
} // namespace CupQueryFunc

/// The tab buttons of the quiz's screens, by the tab's number.
void QZWorldCupPublicFuncTouchLabel(int tab);
/// The back button of the list, history and ranking: the activity hub.
void QZWorldCupPublicFuncTouchBack();

namespace CupRankFunc {
/// The ranking screen; it asks for the top of the ranking.
void create();
/// The ranking's rows; nothing once the screen has closed.
void Respone(std::vector<ProtCupRank> rows);
} // namespace CupRankFunc

/// The style of a goods name in the rank rewards: the size of text style 4 in its quality's colour.
LabelStyle QZGetQualityFontMaxSize(int quality);
/// A card's quality word: 1 "白卡" to 5 "橙卡", any other "红卡".
std::string QZGetQualityDes(int quality);
/// The style of a currency's name in the rank rewards: the size of text style 4 in its goods type's colour.
LabelStyle QZGetDropTypeFontMaxSize(int type);
