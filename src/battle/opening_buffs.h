#pragma once

#include "battle/characters.h"

// The display of the buffs of round 0: a banner in the centre, and a pop on each buffed card.

/// Binds the callbacks of the banner and the pops.
void bindOpeningBuffCallbacks();

/// Forgets the banner and the pops.
void QZBatAnimInit();

/// Whether the banner is up; no new action begins meanwhile.
bool QZBatAnimIsExistCenterBuff();

/// Shows a buff's banner from a tick on, unless one is up.
void QZBatAnimCenterBuffInsert(int buffId, double beginTick);

/// Removes the banner when no pop is left to do so.
void QZBatAnimCenterBuffRemoveIfIdle();

/// Pops a multiplier on a card.
void QZBatAnimCharBuffCreate(const BatChar& charData, double valueNum);

/// Ends the pop of a card, if it has one.
void QZBatAnimCharBuffEnd(NodeId card);

/// The pictures of the pops, but for the buffs' own words.
std::vector<std::string> QZBatOpeningBuffPictures();
