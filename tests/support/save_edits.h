#pragma once

namespace server {
class Context;
}

// Changes to a character's save that tests make through StandIn::editPlayer, which then pushes what changed as after
// any request, so that the client shows it at once.

/// The highest level that a player can reach.
int highestPlayerLevel();
/// Brings the character to a level from 1 to the highest: upwards through experience, so that each level's stamina,
/// unlocks and tasks come as in play, and downwards at once.
void setPlayerLevel(server::Context& context, int level);
/// Gives or takes diamonds until the character has this many.
void setDiamonds(server::Context& context, int amount);
/// Gives or takes friend points until the character has this many.
void setFriendPoints(server::Context& context, int amount);
/// Makes the VIP bit set this one: the card of each bit is bought now, and every other card lapses.
void setVipBits(server::Context& context, int bits);
/// Makes the character a member of a guild; -1 for none.
void setGuild(server::Context& context, int guildId);
/// 0 member, 1 vice leader, 2 leader of the guild that the character is in.
void setGuildPost(server::Context& context, int post);
/// With 1, the character's next opening of the treasure box wins the pot.
void setJackpotDue(server::Context& context, int due);
/// The tries at today's mid-autumn boss.
void setFestivalTries(server::Context& context, int tries);
