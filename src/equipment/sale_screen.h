#pragma once

/// The overview's tab only lists. For selling, its rows take ticks and Auto tick takes the place of Return.
enum class EquipListUse { overview, selling };

/// Shows every piece and pet, on a page that is held to those that there are.
void QZEquipSellUICreate(int curPage = 1, EquipListUse use = EquipListUse::overview);

/// Builds the list anew on its page, if it is shown.
void QZEquipSellUIRefresh();
