#include "cards/goods_detail.h"

#include "core/not_built_yet.h"

void QZCreateAttrUI(int, int, bool, const std::optional<FriendCardInfo>&) {
    notBuiltYet("cards");
}

void QZShowItemInfo(int) {
    notBuiltYet("cards");
}
