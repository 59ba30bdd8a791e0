#pragma once

#include "protocol/message.h"

// The football betting quiz (protActivity). Side 1 is the left and 2 the right.

/// A match; `state` is the side bet on or 0, `bet` the index of the stake.
struct ProtCupMatch {
    int matchId = -1;
    int state = -1;
    int bet = -1;
    int leftHeat = -1;
    int rightHeat = -1;
    FIELDS(matchId, state, bet, leftHeat, rightHeat)
};

/// A past bet. `winSide` 3 is a draw; `state` is 0 waiting, 1 wrong, 2 right or 3 took no part.
struct ProtCupGuess {
    int id = -1;
    int winSide = -1;
    int state = -1;
    FIELDS(id, winSide, state)
};

/// A ranked player; `consumeDiamond` is the diamonds won.
struct ProtCupRank {
    int rank = -1;
    int charId = -1;
    std::string charName = "empty";
    int cardTmdId = -1;
    int consumeDiamond = -1;
    int winCount = -1;
    int betTotalTime = -1;
    FIELDS(rank, charId, charName, cardTmdId, consumeDiamond, winCount, betTotalTime)
};

/// The two countries of a knockout match.
struct ProtCupPairing {
    int matchId = -1;
    int left = -1;
    int right = -1;
    FIELDS(matchId, left, right)
};

/// Asks for the player's bets on the listed matches.
struct CupMatchesRequest : Message<732> {};

/// The listed matches.
struct CupMatchesReply : Message<733> {
    std::vector<ProtCupMatch> matchList;
    FIELDS(matchList)
};

/// Bets the stake of index `bet` on side `state`.
struct CupBetRequest : Message<734> {
    int matchId = -1;
    int state = -1;
    int bet = -1;
    FIELDS(matchId, state, bet)
};

/// `result` 0: the bet is placed.
struct CupBetReply : Message<735> {
    int result = -1;
    FIELDS(result)
};

/// From the back office to the game server. Unused by the client.
struct CupSettleRequest : Message<736> {
    int rType = -1;
    FIELDS(rType)
};

/// From the game server to the back office. Unused by the client.
struct CupSettleReply : Message<737> {
    int result = -1;
    FIELDS(result)
};

/// Asks for the player's past bets.
struct CupHistoryRequest : Message<740> {};

/// The player's past bets.
struct CupHistoryReply : Message<739> {
    std::vector<ProtCupGuess> infoList;
    FIELDS(infoList)
};

/// `rankType` is 1 for the top, 2 for the player's own place.
struct CupRankingRequest : Message<742> {
    int rankType = -1;
    FIELDS(rankType)
};

/// The ranked players.
struct CupRankingReply : Message<741> {
    std::vector<ProtCupRank> rankList;
    FIELDS(rankList)
};

/// Asks for the knockout pairings.
struct CupPairingsRequest : Message<743> {};

/// The pairings, which replace those of the match sheet.
struct CupPairingsReply : Message<744> {
    std::vector<ProtCupPairing> finalMatchList;
    FIELDS(finalMatchList)
};

/// From the back office to the central server. Unused by the client.
struct CupCentralSettleRequest : Message<745> {
    int rType = -1;
    FIELDS(rType)
};

/// From the central server to the back office. Unused by the client.
struct CupCentralSettleReply : Message<746> {
    int result = -1;
    FIELDS(result)
};
