#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/popup_queue.h"
#include "host/bridge/types.h"

// The pop-up of goods just received: a box falls and opens, and the goods fly out of it to their places. It waits in
// the pop-up queue, which holds it back while a battle is shown; every entry that is pending when it opens shows in it,
// and one tap closes it with all of them.

/// One good of the pop-up: a goods id, or a reward type for a reward without one.
struct DropPopupItem {
    std::optional<int> itemId;
    int64_t itemCount = 0;
    int itemType = 0;
};

/// Forgets what is pending; the login does so.
void QZCollectionPushInit();

/// Adds one good, unless `maxDeqCount` are pending already. Unless `blockDeq`, it also queues the pop-up.
void QZCollectionPushCreate(std::optional<int> itemId, int64_t itemCount, int maxDeqCount = 9, bool blockDeq = false,
                            int itemType = 0);

/// Shows up to ten goods in one pop-up that plays without the falling box. `onTap` runs when the player closes it,
/// `onFinished` when the last step of its show has played.
void QZCollectionPushCreateWithItemTable(const std::vector<DropPopupItem>& items, Callback onTap = {},
                                         Callback onFinished = {});

/// Where the goods of a pop-up of `count` places go, in order.
std::vector<Point> dropPopupPlaces(size_t count);

/// How many goods are pending.
size_t dropPopupPendingCount();

/// Binds the steps that the pop-up's show calls.
void bindDropPopupCallbacks();
