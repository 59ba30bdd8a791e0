#pragma once

#include "base/game_state.h"

/// The figures of the player's guild that screens outside the guild hall show. Both are 1 until hall data has come.
struct GuildStanding {
    int guildLevel = 1;
    int guildTotalMoney = 1;
};

extern GameState<GuildStanding> guildStanding;

namespace QZGuildPublicFunc {

/// Asks for the guild hall, or for the guild list when the player has no guild. The reply opens the screen.
void enterGuild(bool withMove = true);

int getLevel();
int getExp();
void setLevel(int level);

} // namespace QZGuildPublicFunc
