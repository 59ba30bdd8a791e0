/*
 * Draws a card's equipment page: its picture and name, a ring of slots around them, and below a
 * panel with the details of one worn piece. The panel is made before the slots, because each
 * filled slot's tap handler keeps the panel's node and a copy of its worn piece. A tap empties the
 * panel and writes that piece's details afresh, so one panel serves every slot. When the page
 * opens, the panel already shows one worn piece, or a notice when the card wears nothing.
 */
#include "cards/card_equip_page.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "core/util.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/equipment/equip_lookups.h"
#include "ui/card_pictures.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

struct SlotLook {
    // Completes the slot's picture path: "weapon" gives res/nui/cardEquip_weaponbg.png.
    const char* name;
    Point at;
};

/// By wear position, from 1.
constexpr SlotLook slots[] = {{"weapon", {120, 770}}, {"clothes", {120, 650}}, {"hand", {120, 530}},
                              {"head", {520, 770}},   {"shoes", {520, 650}},   {"amulet", {520, 530}},
                              {"belt", {260, 530}},   {"ring", {380, 530}}};

constexpr Point nameAt{320, 860};
constexpr Point pictureAt{320, 710};
constexpr double pictureScale = 0.8;

constexpr Size detailSize{442, 240};
constexpr Point detailAt{320, 330};
constexpr Point detailHeadAt{62, 178};
constexpr Point detailNameAt{120, 208};
constexpr Point needsAt{120, 176};
constexpr Point costAt{290, 176};
constexpr Point descriptionAt{120, 158};
constexpr Size descriptionSize{320, 60};
constexpr Point firstAttributeAt{120, 84};
constexpr double attributePitch = 27;
constexpr int nameStyle = 3;
constexpr int textStyle = 1;
constexpr int attributeStyle = 6;

/// An additional attribute is a share, shown in percent.
constexpr int percent = 100;

void write(NodeId panel, std::string_view text, int style, Point at) {
    _uiCreateQZLabelTTF(panel, text, style, {.at = at, .anchor = Anchor::left});
}

// The main attributes are looked up by equipId, the additional ones by TMId, so the two ids must
// not be swapped. Main lines come first.
std::vector<std::string> attributeLines(const WornEquip& worn) {
    std::vector<std::string> lines;
    for (const EquipAttribute& main : QZGetCardDataEquipMainAttrNameAndValue(worn.equipId))
        lines.push_back(formatText("%s+%d", main.name, main.value));
    // An extra value of 2 reads "+200%". The product is taken in 64 bits, so a large value cannot
    // overflow an int.
    for (const EquipAttribute& extra : QZGetCardDataEquipAdditionAttrNameAndValue(worn.TMId))
        lines.push_back(formatText("%s+%d%%", extra.name, int64_t{extra.value} * percent));
    return lines;
}

// The panel is emptied first; otherwise the texts of the piece shown before would stay underneath.
void QZClickEquipInfo(NodeId panel, const WornEquip& worn) {
    _uiRemoveAllChildren(panel);
    QZCreateCardHead(panel, worn.TMId, {.at = detailHeadAt});
    write(panel, QZGetCardDataEquipName(worn.TMId), nameStyle, detailNameAt);
    write(panel, NSLocalizedString("需要等级：", "卡牌属性") + std::to_string(QZGetCardDataEquipLimitLv(worn.TMId)),
          textStyle, needsAt);
    write(panel, NSLocalizedString("统御力：", "卡牌属性") + std::to_string(QZGetCardEquipCapacity(worn.TMId)),
          textStyle, costAt);
    _uiCreateQZLabelTTFWithRect(panel, QZGetCardDataEquipDesc(worn.TMId), textStyle, descriptionSize,
                                {.at = descriptionAt, .anchor = Anchor::topLeft});
    // Each attribute takes its own line, 27 below the last: at heights 84, 57, 30 and so on.
    Point at = firstAttributeAt;
    for (const std::string& line : attributeLines(worn)) {
        write(panel, line, attributeStyle, at);
        at.y -= attributePitch;
    }
}

// Wear positions count from 1 and the table from 0, so wearPos must lie between 1 and the table's
// length. The lock depends only on the position being open, not on whether something is worn
// there.
void drawSlot(NodeId page, NodeId panel, int dID, int wearPos) {
    const SlotLook& look = slots[wearPos - 1];
    const NodeId slot = _uiCreatePicture(page, formatText("res/nui/cardEquip_%sbg.png", look.name), {.at = look.at});
    _uiCreatePicture(slot, "res/nui/cardEquip_boxFrame.png", {.at = centreOf(slot)});
    if (!QZIsInElement(QZGetCardDataOpenEquipBoxs(), wearPos))
        _uiCreatePicture(slot, "res/nui/team_help_lock.png", {.at = centreOf(slot)});
    // A worn piece whose equipId equals that of a default WornEquip stands for an empty slot,
    // which gets neither a picture nor a tap handler.
    if (const WornEquip worn = QZGetCardDataEquipByWearpos(dID, wearPos); worn.equipId != WornEquip{}.equipId)
        QZCreateCardHead(slot, worn.TMId,
                         {.at = centreOf(slot), .onTap = [panel, worn] { QZClickEquipInfo(panel, worn); }});
}

} // namespace

NodeId QZCreateEquipInfo(int id, int dID) {
    const NodeId page = CQZSpriteNew();
    CQZSpriteSetContentSize(page, designSize);
    CQZAddSpriteToSprite(page, QZCharCardCreate(id, {.at = pictureAt, .scale = pictureScale}));
    QZCreateBorderTitle(page, QZGetResConfArticleName(id), TitleKind::Text, {.at = nameAt});
    const NodeId panel = _uiCreateScale9SpriteP(page, public_pic::trans_black2, detailSize, {.at = detailAt});
    for (int wearPos = 1; wearPos <= std::ssize(slots); ++wearPos)
        drawSlot(page, panel, dID, wearPos);

    // The empty list must be ruled out first, since the minimum of an empty range is undefined.
    // With pieces on positions 5 and 3, the panel opens on 3, whatever the order of the list.
    if (const std::vector<WornEquip> worn = QZGetHasWearEquip(dID); worn.empty())
        _uiCreateCentredLabel(panel, NSLocalizedString("未穿戴任何装备", "卡牌属性"), nameStyle);
    else
        QZClickEquipInfo(panel, std::ranges::min(worn, {}, &WornEquip::wearPos));
    return page;
}
