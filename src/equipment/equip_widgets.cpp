/*
 * Turns equipment templates and records into the texts, heads, attribute blocks and list rows that
 * screens show. drawEquipRow is the largest piece: it draws the heading, then the attribute
 * plates, then the optional note and wearer, each at a fixed point of the row. The functions keep
 * no state of their own; what they draw comes from the arguments and from lookups by template id.
 * Some nodes get their parent at creation, while others are built with an empty parent and placed
 * afterwards.
 */
#include "equipment/equip_widgets.h"

#include <algorithm>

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
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"

namespace {

/// The note's left end: its row's picture bakes the dark field from 12 before it.
constexpr Point noteAt{293, 82};
// The plates are anchored at their left edge and run rightwards: the first covers x 115 to 253,
// and the next starts at 115 + 138 + 6 = 259.
constexpr Point firstAttributeAt{115, 34};
// This is the right end of the wearer's name, which is at most 105 wide and so reaches back to x
// 405. Beside a check box it ends at 440 instead.
constexpr Point wearerAt{510, 34};
constexpr Point wearerBesideCheckBoxAt{440, 34};
constexpr Size plateSize{138, 34};
constexpr double plateGap = 6;
constexpr double wearerWidth = 105;
constexpr int plateStyle = 8;
constexpr int promptStyle = 8;
constexpr int wearerStyle = 38;

std::string levelStrip(int lv) {
    return formatText("lv.%d", lv);
}

void drawNote(NodeId row, std::string_view note) {
    _uiCreateQZLabelTTF(row, note, plateStyle, {.at = noteAt, .anchor = Anchor::left});
}

// The values are those of the record's own level. The plates stay on one line without wrapping,
// and a piece without main attributes draws none.
void drawAttributes(NodeId row, const ProtEquip& record) {
    Point at = firstAttributeAt;
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(record.TMId, true, record.lv)) {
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

// The head is built without a parent first, and the placement then attaches it to `parent`.
NodeId createEquipHead(NodeId parent, int TMId, int lv, const Placement& placement, NodeHandler onTap) {
    return _uiPlace(parent, QZCreateCardHead({}, TMId, {.text = levelStrip(lv), .onTap = std::move(onTap)}), placement);
}

// Works in two passes, because the node's size and the height of its top line are known only once
// every label has been created and measured. An empty `info` gives an empty node of size 0 by 0.
NodeId QZGetFontSpriteByTable(const std::vector<EquipAttribute>& info, LabelStyle style, bool isFade) {
    constexpr double valueGap = 60;
    constexpr double lineGap = 3;
    struct Line {
        NodeId name;
        NodeId value;
        double height;
    };
    std::vector<Line> lines;
    Size size{0, 0};
    for (const EquipAttribute& entry : info) {
        const NodeId name = _uiCreateQZLabelTTF({}, entry.name + "：", style);
        const NodeId value = _uiCreateQZLabelTTF({}, std::to_string(entry.value), style);
        const double height = std::max(CQZSpriteHeight(name), CQZSpriteHeight(value));
        lines.push_back({name, value, height});
        // The widest line sets the width: a name of 40 and a value of 30 need 40 + 60 + 30 = 130.
        // Each value follows its own name, so values line up only where the names are equally
        // wide.
        size.width = std::max(size.width, CQZSpriteWidth(name) + valueGap + CQZSpriteWidth(value));
        // The line has already been pushed, so the first one sees a size of 1 and adds no gap. Two
        // lines of height 20 make 20 + 20 + 3 = 43.
        size.height += height + (lines.size() > 1 ? lineGap : 0);
    }
    const NodeId node = _uiCreateNode({});
    CQZSpriteSetContentSize(node, size);
    // y grows upwards, so the lines are laid from the top down. With two lines of 20 in a height
    // of 43, the centres fall at 33 and 10.
    double top = size.height;
    for (const Line& line : lines) {
        const double y = top - line.height / 2;
        _uiPlace(node, line.name, {.at = {0, y}, .anchor = Anchor::left});
        _uiPlace(node, line.value, {.at = {CQZSpriteWidth(line.name) + valueGap, y}, .anchor = Anchor::left});
        if (isFade) {
            QZSpriteAnimation(line.name, "cardUpFade");
            QZSpriteAnimation(line.value, "cardUpFade");
        }
        top -= line.height + lineGap;
    }
    return node;
}

void drawChoosePrompt(NodeId head) {
    QZSpriteAnimation(_uiCreateQZLabelTTF(head, "选择\n装备", promptStyle, {.at = centreOf(head), .z = 1}),
                      "cardUpFade");
}

void drawEquipRow(NodeId row, const ProtEquip& record, const EquipRowOptions& options) {
    drawRowHeading(row, record.TMId, options.onHeadTap,
                   {.colour = QZGetNameColorOnQuality(record.TMId),
                    .name = options.name,
                    .strip = options.showLevelStrip ? levelStrip(record.lv) : "",
                    .onPlate = options.nameOnPlate});
    drawAttributes(row, record);
    if (!options.note.empty())
        drawNote(row, options.note);
    // The wearer is looked up only when the row asks for it. A piece that nobody wears gives null,
    // and the end of the row stays empty.
    if (const RoleCard* wearer = options.showWearer ? wearerOf(record) : nullptr)
        _uiCreateQZLabelTTF(row, QZGetResConfArticleName(wearer->id), wearerStyle,
                            {.at = options.hasCheckBox ? wearerBesideCheckBoxAt : wearerAt,
                             .anchor = Anchor::right,
                             .maxWidth = wearerWidth});
}
