#pragma once

#include "host/bridge/types.h"

// The places into which the player puts a card to grow, and the materials for it.

/// A card-sized box. With a handler it is a button that invites a choice.
NodeId _uiCreateCardSlot(NodeId parent, Point at, NodeHandler onTap = {});

/// Shows a card or an item in such a box, in place of the invitation.
void _uiFillCardSlot(NodeId slot, int TMId);

/// Puts the blinking plus on an empty head.
void _uiDrawAddMark(NodeId head);

/// Darkens the head of a material that cannot be used. Returns the shade, on which the reason goes.
NodeId _uiShadeHead(NodeId head);
