#pragma once

#include "equipment/furnace/furnace_state.h"

enum class PickerStart {
    empty,
    /// When the selection is of the picker's kind, ticks edit it in place, so that even Back keeps them.
    withSelection,
};

/// Opens the list from which cards or equipment go into the furnace's slots, unless it is open.
void enterRefinePicker(FurnaceKind kind, PickerStart start);
