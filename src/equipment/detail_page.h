#pragma once

#include <string_view>
#include <vector>

#include "protocol/messages/equipment.h"
#include "ui/text_panel.h"

// The full-screen page of panels on which a piece of equipment or a pet is shown.

/// Beside the close button. Without `onStrengthen` that one stands alone; without `onChange` its button is grey.
struct DetailButtons {
    Callback onChange;
    Callback onStrengthen;
};

/// The buttons of a piece or a pet that the player owns.
DetailButtons buttonsForOwned(const ProtEquip& record, bool canChange);

/// An empty panel as wide as a TextPanel. Unattached.
NodeId createDetailPanel(double height);

/// A TextPanel of one heading and one text. Unattached.
NodeId createDetailSection(std::string_view title, std::string_view text, LabelStyle style);

/// The gap between two panels of such a page.
inline constexpr double detailPanelGap = 30;

/// Lays panels one below the other over a full-screen backdrop, centred while they are short. Every button removes
/// that.
void fillDetailPage(NodeId page, const std::vector<NodeId>& panels, const DetailButtons& buttons);

/// Masks the screen behind a page whose panels the caller lays, and adds its buttons.
void finishDetailPage(NodeId page, const DetailButtons& buttons);
