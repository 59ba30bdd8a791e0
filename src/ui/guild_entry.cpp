/*
 * Keeps the guild figures and sends a player into the guild by the right request; a guild id of -1
 * means no guild.
 */
#include "ui/guild_entry.h"

#include "core/player.h"
#include "ui/hooks.h"

GameState<GuildStanding> guildStanding;

namespace QZGuildPublicFunc {

void enterGuild(bool withMove) {
    if (QZGetGuildId() == -1)
        toolkitHooks->sGetGuildList(withMove);
    else
        toolkitHooks->sGetGuildData(withMove);
}

int getLevel() {
    return guildStanding->guildLevel;
}

// Experience is the guild's total money; no separate figure is kept.
int getExp() {
    return guildStanding->guildTotalMoney;
}

void setLevel(int level) {
    guildStanding->guildLevel = level;
}

} // namespace QZGuildPublicFunc
