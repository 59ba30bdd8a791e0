/*
 * Opens the details that fit a template id. QZCreateAttrUI sorts the id into role card, fragment,
 * other item or equipment and hands it on, while QZShowCardInfo first finds the list entry behind
 * a tapped picture and then goes the same way. The box for items is drawn here; role cards and
 * equipment go to views of their own. Nothing is kept between calls.
 */
#include "cards/goods_detail.h"

#include <algorithm>

#include "cards/card_info_popup.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "data/tables/resconf/item.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/fragment_store.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/popups.h"

namespace {

constexpr Size itemBoxSize{popBoxWidth, 500};
constexpr Point itemNameAt{235, 512};
constexpr Point itemPictureAt{235, 354};
constexpr Point itemSourceAt{36, 222};
constexpr Point itemUseAt{36, 158};
constexpr Point itemTextOffset{0, -24};
constexpr Size itemTextSize{398, 40};
constexpr Point itemCloseAt{235, 50};
constexpr int nameStyle = 3;
constexpr int textStyle = 1;

// The caption is localised, the text is drawn as given. With the caption at 222, the text starts
// at 198 and its 40 high area ends at 158, just where the next caption begins.
void drawItemText(NodeId box, std::string_view caption, std::string_view text, Point at) {
    _uiCreateQZLabelTTF(box, NSLocalizedString(caption, "卡牌属性"), textStyle, {.at = at, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTFWithRect(box, text, textStyle, itemTextSize,
                                {.at = at + itemTextOffset, .anchor = Anchor::topLeft});
}

bool isFragment(int itemId) {
    const int type = QZGetItemType(itemId);
    return type == ItemType::cardFragment || type == ItemType::equipFragment;
}

// The mask belongs to the fragment, so it is looked up by `itemId` even where the target is what
// gets shown. A target of no known kind opens nothing.
void showFragment(int itemId) {
    const int target = QZGetTargetId(itemId);
    if (isRoleCardId(target))
        QZCreateCardInfo(target, bareTemplate, {.mask = QZGetItemMaskTable(itemId)});
    else if (isItemId(target))
        QZShowItemInfo(itemId);
    else if (isEquipId(target))
        cardSlots->previewEquipment(target, 1, QZGetItemMaskTable(itemId));
}

// An empty `dID` is unequal to bareTemplate and fails the second test too, so nothing opens. That
// test asks whether a value is present, so a 0 would still count as one.
void showEquipment(int TMId, std::optional<int> dID) {
    if (dID == bareTemplate)
        cardSlots->previewEquipment(TMId, 1, {});
    else if (dID)
        cardSlots->showEquipment(*dID, true);
}

} // namespace

// A fragment is an item too, so its test must stand before the plain item test, or its target
// would never be looked up. `protect` and `friendInfo` matter for role cards only.
void QZCreateAttrUI(int TMId, std::optional<int> dID, bool protect, const std::optional<FriendCardInfo>& friendInfo) {
    if (isRoleCardId(TMId) && dID)
        QZCreateCardInfo(TMId, *dID, {.protect = protect, .friendInfo = friendInfo});
    else if (isItemId(TMId) && isFragment(TMId))
        showFragment(TMId);
    else if (isItemId(TMId))
        QZShowItemInfo(TMId);
    else if (isEquipId(TMId))
        showEquipment(TMId, dID);
}

void QZShowCardInfo(int page, const std::vector<CardEntry>& cardInfo, int /*num*/, NodeId objectId, bool protect) {
    // The page size is the bag's, whatever the caller passes; a page before the first holds no entry.
    const int64_t first = int64_t{page - 1} * CellNumber;
    // If CellNumber were 10, page 2 of a list of 13 would search indexes 10 to 12. Page 0 would
    // begin at -10 and end at 0, so the loop would not run. Signed 64-bit values keep the negative
    // start comparable with the list's size.
    for (int64_t index = std::max(first, int64_t{0}); index < std::min(first + CellNumber, std::ssize(cardInfo));
         ++index) {
        const CardEntry& entry = cardInfo[static_cast<size_t>(index)];
        if (entry.head_objectId == objectId) {
            QZCreateAttrUI(entry.id, entry.dID, protect);
            return;
        }
    }
}

void QZShowItemInfo(int TMId) {
    const ItemLook& item = QZGetItemResource(TMId);
    // A scene mask at the host's own opacity.
    const NodeId box = _uiCreatePopup(itemBoxSize, {.layer = Layer::MsgBox, .maskOpacity = 0});
    _uiCreateCentredLabel(_uiCreatePicture(box, "newRes/np/titleBox1.png", {.at = itemNameAt}), item.name, nameStyle);
    QZItemCardCreate(box, TMId, {.at = itemPictureAt});
    drawItemText(box, "获取途径:", item.source, itemSourceAt);
    drawItemText(box, "使用范围:", item.use, itemUseAt);
    _uiCreateCloseButton(box, {.at = itemCloseAt});
}
