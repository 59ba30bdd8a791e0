#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/scene_types.h"
#include "host/bridge/types.h"
#include "protocol/messages/equipment.h"

// The lists of the equipment scene. Each shows the cache as it was when the list opened.

/// Forgets the rows of the lists: the equipment scene is reset.
void QZEquipSelectInit();

/// Lets the player choose the card to equip.
void QZEquipCharSelectUICreate();

/// Lists what the chosen card could wear at a position; a tap puts a piece on or takes it off.
void QZEquipSelectUICreate(int position);

/// Lists the unworn pieces.
void QZEquipBagUICreate();

struct GrowthListOptions {
    QZSceneType screen = QZSceneType::none;
    std::string_view caption;
    Callback onReturn;
    std::function<void(const ProtEquip&)> onChoose;
    std::function<void(const ProtEquip&)> onHeadTap;
    /// What stands beside a row's name, if anything; the row's picture then bakes a dark field for it.
    std::function<std::string(const ProtEquip&)> noteOf;
    /// The row's picture, with the dark field under the name baked in.
    std::string_view rowPicture = "res/nui/equip_growth_cell.png";
};

/// Lists every piece and pet, for the player to choose the one to strengthen or to rank up.
void showGrowthList(const GrowthListOptions& options);

/// Opens the pop-up of a pet or of a piece, whichever the record is.
void showEquipOrPet(const ProtEquip& record);
