#pragma once

#include <string>
#include <vector>

#include "model/equipment/equip_lookups.h"
#include "protocol/messages/equipment.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/placement.h"

// The texts, heads and rows that the equipment screens share.

namespace equip_pic {
inline constexpr const char* basicAttributes = "newRes/uiWord/jichushuxing.png";
inline constexpr const char* suitEffects = "newRes/uiWord/taozhuangxiaoguo.png";
inline constexpr const char* panel = "res/nui/equip_panel.png";
inline constexpr const char* arrow = "newRes/np/jiantou1.png";
inline constexpr const char* wideButton = "newRes/nb/button_pblue_1.png";
} // namespace equip_pic

/// "青锋剑+5"; a record's name stands alone below level 1.
std::string nameWithLevel(int TMId, int lv);
std::string nameWithLevel(const ProtEquip& record);

/// "攻击+120".
std::string attributeText(const EquipAttribute& attribute);

/// "品阶:3".
std::string rankText(int TMId);

/// A template's head with a level on its strip; a button when there is a handler.
NodeId createEquipHead(NodeId parent, int TMId, int lv, const Placement& placement = {}, NodeHandler onTap = {});

/// One line per entry, the first on top: the name with "：", and its value 60 to the right; lines 3 apart. The node
/// comes back unattached and sized to its lines; with `isFade` every label fades in and out.
NodeId QZGetFontSpriteByTable(const std::vector<EquipAttribute>& info, LabelStyle style, bool isFade = false);

/// Writes the fading invitation on an empty head.
void drawChoosePrompt(NodeId head);

struct EquipRowOptions {
    NodeHandler onHeadTap;
    /// In place of the template's name.
    std::string name;
    /// Stands to the right of the name, on the dark field that the row's picture bakes there.
    std::string note;
    /// Names the wearer at the right end.
    bool showWearer = false;
    /// Leaves the very end to a check box.
    bool hasCheckBox = false;
    /// Writes "lv." and the level on the head; lists that give the level after the name leave it off.
    bool showLevelStrip = true;
    /// False: the row's picture bakes the dark field under the name.
    bool nameOnPlate = true;
};

/// Draws a piece's head, name and main attributes on a list row.
void drawEquipRow(NodeId row, const ProtEquip& record, const EquipRowOptions& options);
