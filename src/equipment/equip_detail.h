#pragma once

#include <vector>

/// Opens the details of an owned piece; nothing when it is not cached. `canChange` lets the player swap it for another
/// on the wear screen's card; without `isShowAllButton` the pop-up can only be closed.
void QZEuqipMoreInfoCreate(int dyId, bool canChange = false, bool isShowAllButton = true);

/// Opens the details of a template at a level. With a fragment's `mask` of two entries, the head is that fragment's.
void QZEquipMoreInfoPreviewCreate(int TMId, int lv = 1, const std::vector<int>& mask = {});

/// Closes either pop-up, if one is open.
void QZEquipMoreInfoExit();

/// Opens the details of a card, an item or an equipment template; nothing for any other id.
void QZShowGoodsDetailInfoTMID(int ids);
