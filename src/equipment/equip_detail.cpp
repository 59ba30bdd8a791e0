#include "equipment/equip_detail.h"

#include "cards/equip_lookups.h"
#include "cards/goods_detail.h"
#include "core/metrics.h"
#include "data/equip_formulas.h"
#include "data/row_search.h"
#include "data/tables/compose.h"
#include "equipment/detail_page.h"
#include "equipment/equip_cache.h"
#include "equipment/equip_suits.h"
#include "equipment/equip_widgets.h"
#include "ui/toolkit.h"

namespace {

constexpr Size headerSize{detailPanelWidth, 150};
constexpr Point headAt{85, 75};
constexpr Point nameAt{165, 102};
constexpr Point starAt{165, 48};
constexpr Point potentialAt{335, 48};
constexpr double nameWidth = 370;
constexpr double nameSize = 32;
constexpr int figureStyle = 8;
constexpr int attributeStyle = 3;
constexpr int suitStyle = 27;
constexpr int descriptionStyle = 2;

/// What either pop-up shows.
struct ShownEquip {
    int TMId = 0;
    int lv = 1;
    std::string title;
    std::vector<WornEquip> wornWith;
};

GameState<NodeId> equipArray_moreInfoUI;

NodeId createHeader(const ShownEquip& equip, NodeId head) {
    const NodeId panel = createDetailPanel(headerSize);
    _uiPlace(panel, head, {.at = headAt});
    _uiCreateQZLabelTTF(panel, equip.title, {nameSize, QZGetNameColorOnQuality(equip.TMId)},
                        {.at = nameAt, .anchor = Anchor::left, .maxWidth = nameWidth});
    _uiCreateQZLabelTTF(panel, rankText(equip.TMId) + NSLocalizedString("星"), figureStyle,
                        {.at = starAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(
        panel, NSLocalizedString("潜力: ", "装备系统") + std::to_string(QZGetCardDataEquipPotential(equip.TMId)),
        figureStyle, {.at = potentialAt, .anchor = Anchor::left});
    return panel;
}

NodeId createAttributes(const ShownEquip& equip) {
    std::vector<TextPiece> lines;
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(equip.TMId, equip.lv))
        lines.push_back({attributeText(attribute), attributeStyle});
    return createDetailSection(equip_pic::basicAttributes, lines);
}

NodeId createSuit(const SuitLines& suit) {
    std::vector<TextPiece> lines;
    for (const std::vector<SuitLine>* group : {&suit.parts, &suit.bonuses}) {
        for (const SuitLine& line : *group)
            lines.push_back({line.text, suitStyle, line.isActive ? RGBColorGreen : RGBColorGray});
    }
    return createDetailSection(equip_pic::suitEffects, lines);
}

void showPopup(const ShownEquip& equip, NodeId head, const DetailButtons& buttons = {}) {
    std::vector<NodeId> panels{createHeader(equip, head), createAttributes(equip)};
    if (const std::optional<SuitLines> suit = describeSuit(equip.TMId, equip.wornWith))
        panels.push_back(createSuit(*suit));
    panels.push_back(createDetailSection("newRes/uiWord/zhuangbeijieshao.png",
                                         {{QZGetCardDataEquipDesc(equip.TMId), descriptionStyle}}));
    QZEquipMoreInfoExit();
    *equipArray_moreInfoUI = QZRenderPopLayerBgCreate();
    fillDetailPage(*equipArray_moreInfoUI, panels, buttons);
}

int fragmentOf(int TMId) {
    const ComposeRow* row =
        firstRowWhere(meskar_compose.compose, [TMId](const ComposeRow& each) { return each.target.id == TMId; });
    return row ? row->material.id : TMId;
}

} // namespace

void QZEuqipMoreInfoCreate(int dyId, bool canChange, bool isShowAllButton) {
    const ProtEquip* record = QZEquipCacheGetEquip(dyId);
    if (!record)
        return;
    showPopup({.TMId = record->TMId,
               .lv = record->lv,
               .title = nameWithLevel(*record),
               .wornWith = QZGetHasWearEquip(record->roleCardDynamicId)},
              createEquipHead({}, record->TMId, record->lv),
              isShowAllButton ? buttonsForOwned(*record, canChange) : DetailButtons{});
}

void QZEquipMoreInfoPreviewCreate(int TMId, int lv, const std::vector<int>& mask) {
    showPopup({.TMId = TMId, .lv = lv, .title = nameWithLevel(TMId, lv)},
              QZCreateCardHead({}, mask.size() > 1 ? fragmentOf(TMId) : TMId));
}

void QZEquipMoreInfoExit() {
    QZRenderDeleteSpriteOnId(*equipArray_moreInfoUI);
}

void QZShowGoodsDetailInfoTMID(int ids) {
    const std::optional<DropItemType> kind = QZGetDropItemType(ids);
    if (kind == DropItemType::Equip)
        QZEquipMoreInfoPreviewCreate(ids);
    else if (kind)
        QZCreateAttrUI(ids, bareTemplate);
}
