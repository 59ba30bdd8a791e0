#pragma once

#include "battle/characters.h"

// How characters come onto the field and leave it.

/// Binds the callback at the end of an entrance.
void bindEntranceCallbacks();

/// Forgets the entrances under way.
void QZBatCharInit();

/// Drops in each of a side's cards that no story holds back, and calls `onEntered` when the last has landed. False,
/// and no call, when there is none.
bool QZBatCharFadeIn(int side, Callback onEntered);

/// Queues the cards that are held for a story entrance, the enemy's first; false when there is none.
bool QZBatCharCreateStoryCharCache();
/// Starts the queued entrances, one overlapping the next; the last one's end starts the replay.
void QZBatCharStoryCharEnter();

/// Marks the slot of a fallen character.
void QZBatAnimGhostCreate(BatChar& charData);
/// Fades a side's ghosts away.
void QZBatCharTeamGhostDisappear(int side);

/// Shows dropped goods, and then counts them on the display.
void QZBatAnimDropCreate(Point at, int dtype, int count);

/// The pictures of the entrances, the fallen and the drops.
std::vector<std::string> QZBatEntrancePictures();
