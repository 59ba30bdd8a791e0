#pragma once

#include <string_view>

#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/layout.h"

/// The two buttons of a sale list that take turns in the back button's place: one ticks many rows, the other unticks.
struct TickButtons {
    NodeId tick;
    NodeId untick;

    /// Shows the first or the second.
    void offerTick(bool offered) const;
};

/// The back button's place: its top right at the right end of the tab row, behind the box.
inline constexpr ButtonOptions backButtonPlace{
    .at = {gconstWinTabRightX, gconstWinTabTopY}, .anchor = Anchor::topRight, .z = -1};

/// Adds them to a frame's box, with the first shown. A tap shows the other one and then runs its action.
TickButtons _uiCreateTickButtons(NodeId box, std::string_view tickWord, Callback onTick, Callback onUntick,
                                 const ButtonOptions& place = backButtonPlace);
