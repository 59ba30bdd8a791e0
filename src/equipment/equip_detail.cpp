/*
 * Builds one pop-up for a piece of equipment, either an owned one read from the cache or a bare
 * template at a given level. Both openers reduce their input to the same small struct and a head
 * node, and a shared routine stacks header, attributes, optional suit and description panels on a
 * pop layer. The id of that layer is the only state kept, and opening a pop-up first deletes the
 * one before.
 */
#include "equipment/equip_detail.h"

#include "base/log.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "equipment/detail_page.h"
#include "equipment/equip_suits.h"
#include "equipment/equip_widgets.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/fragment_store.h"
#include "model/equipment/equip_cache.h"
#include "model/equipment/equip_lookups.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr double headerHeight = 150;
constexpr Point headAt{85, 75};
constexpr Point nameAt{165, 102};
constexpr Point starAt{165, 48};
constexpr Point potentialAt{335, 48};
constexpr double nameSize = 32;
constexpr int figureStyle = 8;
constexpr int attributeStyle = 3;
constexpr int suitStyle = 27;
constexpr int descriptionStyle = 3;

/// What either pop-up shows.
struct ShownEquip {
    int TMId = 0;
    int lv = 1;
    std::string title;
    // Stays empty for a template preview, so the suit panel then counts the shown piece alone.
    std::vector<WornEquip> wornWith;
};

GameState<NodeId> equipArray_moreInfoUI;

NodeId createHeader(const ShownEquip& equip, NodeId head) {
    const NodeId panel = createDetailPanel(headerHeight);
    _uiPlace(panel, head, {.at = headAt});
    _uiCreateQZLabelTTF(panel, equip.title, {nameSize, QZGetNameColorOnQuality(equip.TMId)},
                        {.at = nameAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(panel, rankText(equip.TMId) + NSLocalizedString("星"), figureStyle,
                        {.at = starAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(
        panel, NSLocalizedString("潜力: ", "装备系统") + std::to_string(QZGetCardDataEquipPotential(equip.TMId)),
        figureStyle, {.at = potentialAt, .anchor = Anchor::left});
    return panel;
}

NodeId createAttributes(const ShownEquip& equip) {
    TextPanel panel;
    panel.heading(equip_pic::basicAttributes);
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(equip.TMId, true, equip.lv))
        panel.line(attributeText(attribute), attributeStyle);
    return panel.finish();
}

NodeId createSuit(const SuitLines& suit) {
    TextPanel panel;
    panel.heading(equip_pic::suitEffects);
    // Pointers let one loop walk both vectors without copying them into the initializer list; the
    // parts come out above the bonuses.
    for (const std::vector<SuitLine>* group : {&suit.parts, &suit.bonuses}) {
        for (const SuitLine& line : *group)
            panel.line(line.text,
                       line.isActive ? LabelStyle(suitStyle).inColour(RGBColorGreen) : LabelStyle(suitStyle));
    }
    return panel.finish();
}

void showPopup(const ShownEquip& equip, NodeId head, const DetailButtons& buttons = {}) {
    std::vector<NodeId> panels{createHeader(equip, head), createAttributes(equip)};
    if (const std::optional<SuitLines> suit = describeSuit(equip.TMId, equip.wornWith))
        panels.push_back(createSuit(*suit));
    panels.push_back(createDetailSection("newRes/uiWord/zhuangbeijieshao.png", QZGetCardDataEquipDesc(equip.TMId),
                                         descriptionStyle));
    // The next line overwrites the stored id, so the earlier layer has to be deleted first or
    // nothing here could close it any more.
    QZEquipMoreInfoExit();
    *equipArray_moreInfoUI = QZRenderPopLayerBgCreate();
    fillDetailPage(*equipArray_moreInfoUI, panels, buttons);
}

} // namespace

void QZEuqipMoreInfoCreate(int dyId, bool canChange, bool isShowAllButton) {
    const ProtEquip* record = QZEquipCacheGetEquip(dyId);
    if (!record) {
        logDebug("No piece of equipment {} to show", dyId);
        return;
    }
    // The wearer's pieces decide which suit lines light up. They can include the shown piece
    // itself, which describeSuit does not count twice.
    showPopup({.TMId = record->TMId,
               .lv = record->lv,
               .title = nameWithLevel(*record),
               .wornWith = QZGetHasWearEquip(record->roleCardDynamicId)},
              createEquipHead({}, record->TMId, record->lv),
              isShowAllButton ? buttonsForOwned(*record, canChange) : DetailButtons{});
}

void QZEquipMoreInfoPreviewCreate(int TMId, int lv, const std::vector<int>& mask) {
    // Only the head changes for a fragment: title, attributes and suit still come from the
    // template. A mask of one entry or none keeps the template's own head.
    showPopup({.TMId = TMId, .lv = lv, .title = nameWithLevel(TMId, lv)},
              QZCreateCardHead({}, mask.size() > 1 ? QZGetMaterialId(TMId) : TMId));
}

void QZEquipMoreInfoExit() {
    QZRenderDeleteSpriteOnId(*equipArray_moreInfoUI);
}

void QZShowGoodsDetailInfoTMID(int ids) {
    // An empty kind compares unequal to Equip, so an unknown id falls past both branches. The
    // equipment preview opens at level 1 with an empty mask, by its defaults.
    const std::optional<DropItemType> kind = QZGetDropItemType(ids);
    if (kind == DropItemType::Equip)
        QZEquipMoreInfoPreviewCreate(ids);
    else if (kind)
        QZCreateAttrUI(ids, bareTemplate);
}
