#pragma once

// What later features use of the guild: the guild mates' list of the mail writer's recipient chooser.

namespace GuildEmailFunc {
/// Asks for the guild's members, and shows them but the player as recipients to choose from.
void enter();
} // namespace GuildEmailFunc
