#pragma once

#include <string_view>
#include <vector>

#include "protocol/messages/equipment.h"
#include "ui/labels.h"

// The full-screen page of panels on which a piece of equipment or a pet is shown.

inline constexpr double detailPanelWidth = 580;

/// Beside the close button. Without `onStrengthen` that one stands alone; without `onChange` its button is grey.
struct DetailButtons {
    Callback onChange;
    Callback onStrengthen;
};

/// The buttons of a piece or a pet that the player owns.
DetailButtons buttonsForOwned(const ProtEquip& record, bool canChange);

/// An empty panel, unattached.
NodeId createDetailPanel(Size size);

/// A panel with a title picture above wrapped lines, as tall as they need. Unattached.
NodeId createDetailSection(std::string_view title, const std::vector<TextPiece>& lines);

/// Lays panels one below the other over a full-screen backdrop. Every button removes that.
void fillDetailPage(NodeId page, const std::vector<NodeId>& panels, const DetailButtons& buttons);
