#pragma once

#include "host/bridge/types.h"

/// A page the size of the screen with an owned card, what it wears, and the details of the piece tapped. Unattached.
/// The detail pop-up does not offer it: its button leads to the equipment screen.
NodeId QZCreateEquipInfo(int id, int dID);
