#pragma once

/// Shows the chosen card among the boxes of what it wears.
void QZEquipMainUICreate();
