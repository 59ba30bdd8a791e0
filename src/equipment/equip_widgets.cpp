#include "equipment/equip_widgets.h"

#include "base/format.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "model/equipment/equip_cache.h"
#include "ui/animation.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/placement.h"
#include "ui/plates.h"

namespace {

constexpr Point noteAt{281, 82};
constexpr Point firstAttributeAt{115, 34};
constexpr Point wearerAt{510, 34};
constexpr Point wearerBesideCheckBoxAt{440, 34};
constexpr Size plateSize{138, 34};
constexpr double plateGap = 6;
constexpr double notePadding = 24;
constexpr double wearerWidth = 105;
constexpr int plateStyle = 8;
constexpr int promptStyle = 8;
constexpr int wearerStyle = 38;

std::string levelStrip(int lv) {
    return formatText("lv.%d", lv);
}

void drawNote(NodeId row, std::string_view note) {
    const NodeId label = _uiCreateQZLabelTTF({}, note, plateStyle);
    const NodeId plate = QZCreateNumBox(row, {CQZSpriteWidth(label) + notePadding, plateSize.height},
                                        {.at = noteAt, .anchor = Anchor::left});
    _uiPlace(plate, label, {.at = centreOf(plate)});
}

void drawAttributes(NodeId row, const ProtEquip& record) {
    Point at = firstAttributeAt;
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(record.TMId, record.lv)) {
        const NodeId plate = QZCreateNumBox(row, plateSize, {.at = at, .anchor = Anchor::left});
        _uiCreateCentredLabel(plate, attributeText(attribute), plateStyle);
        at.x += plateSize.width + plateGap;
    }
}

} // namespace

std::string nameWithLevel(int TMId, int lv) {
    return formatText("%s+%d", QZGetResConfArticleName(TMId), lv);
}

std::string nameWithLevel(const ProtEquip& record) {
    return record.lv > 0 ? nameWithLevel(record.TMId, record.lv) : QZGetResConfArticleName(record.TMId);
}

std::string attributeText(const EquipAttribute& attribute) {
    return formatText("%s+%d", attribute.name, attribute.value);
}

std::string rankText(int TMId) {
    return NSLocalizedString("品阶:") + std::to_string(QZGetEquipStar(TMId));
}

NodeId createEquipHead(NodeId parent, int TMId, int lv, const Placement& placement, NodeHandler onTap) {
    return _uiPlace(parent, QZCreateCardHead({}, TMId, {.text = levelStrip(lv), .onTap = std::move(onTap)}), placement);
}

void drawChoosePrompt(NodeId head) {
    QZSpriteAnimation(_uiCreateQZLabelTTF(head, "选择\n装备", promptStyle, {.at = centreOf(head), .z = 1}),
                      "cardUpFade");
}

void drawEquipRow(NodeId row, const ProtEquip& record, const EquipRowOptions& options) {
    drawRowHeading(
        row, record.TMId, options.onHeadTap,
        {.colour = QZGetNameColorOnQuality(record.TMId), .name = options.name, .strip = levelStrip(record.lv)});
    drawAttributes(row, record);
    if (!options.note.empty())
        drawNote(row, options.note);
    if (const RoleCard* wearer = options.showWearer ? wearerOf(record) : nullptr)
        _uiCreateQZLabelTTF(row, QZGetResConfArticleName(wearer->id), wearerStyle,
                            {.at = options.hasCheckBox ? wearerBesideCheckBoxAt : wearerAt,
                             .anchor = Anchor::right,
                             .maxWidth = wearerWidth});
}
