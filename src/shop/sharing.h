#pragma once

#include <string>
#include <string_view>

// Posts through the share kits, at most one every five seconds.

/// Shares a text of that kind; the callers word it from the kind's template.
void openExecutiveShare(int shareType, int shareValue, std::string_view text);

/// The game's name as the channel shows it.
std::string gameDisplayName();

/// Hands the share kits their handlers and the push that drops their records.
void loadSharing();

/// What a posted share of the last kind started does: a chip-collection share unlocks its claim.
void QZShareSuccessHandle();

/// The page that shares link to when no download address is set: the maker's site on port 12004.
std::string defaultSharePage(std::string_view noticeServer);
