#pragma once

#include "data/sheet.h"

/// The kinds of share post, which are the keys of the sheet.
enum class ShareType { Invitation = 1, BattleWon, BattleLost, CardObtained, ChipReward };

struct ShareRow : SheetRow {
    std::string name;
    std::string title;          ///< takes the game's name
    std::string defaultContent; ///< takes the game's name
    std::string shareContent;   ///< takes three texts, by kind
    std::string pic;
    std::string link;
    FIELDS(name, title, defaultContent, shareContent, pic, link)
};

struct ShareTable {
    Sheet<ShareRow> share;
    FIELDS(share)
};

extern const ShareTable& meskar_share;
