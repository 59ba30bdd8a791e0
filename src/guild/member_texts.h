#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/labels.h"

// What a member's row says of the member's time away and of the day's worship, and how the guild's logs write a time.

/// The reward type of personal guild contribution.
inline constexpr int contributionType = 15;

struct MemberText {
    std::string text;
    int style = 38;
};

/// "在线", or "离线" with the whole hours or days since `offlineTime`; empty for another state.
MemberText onlineText(int onlineState, int64_t offlineTime, int64_t now, int onlineStyle = 38, int offlineStyle = 58);

/// Today's offering, or how many days have passed since the last one, by the player's calendar.
std::vector<TextPiece> worshipText(int64_t lastPrayTime, int lastPrayType, int64_t now);

/// A moment of a log by the player's clock: "2026-12-28  21:05".
std::string logTimeText(int64_t seconds);
