#pragma once

#include <string_view>
#include <vector>

#include "ui/labels.h"

// The full-screen page of panels on which a piece of equipment or a pet is shown.

inline constexpr double detailPanelWidth = 580;

/// Beside the close button. Without `onStrengthen` that one stands alone; without `onChange` its button is grey.
struct DetailButtons {
    Callback onChange;
    Callback onStrengthen;
};

/// An empty panel, unattached.
NodeId createDetailPanel(Size size);

/// A panel with a title picture above wrapped lines, as tall as they need. Unattached.
NodeId createDetailSection(std::string_view title, const std::vector<TextPiece>& lines);

/// Shows panels one below the other on the pop-up layer. Every button closes the page; returns its root.
NodeId createDetailPage(const std::vector<NodeId>& panels, const DetailButtons& buttons);
