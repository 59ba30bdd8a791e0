#pragma once

// What later features use of the secret-area dungeon and its holy beasts.

/// Asks for the state of both areas; the reply opens the dungeon's entry screen.
void openDungeonEntry();
