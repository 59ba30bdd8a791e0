#pragma once

#include <string_view>

#include "core/scene_types.h"
#include "model/cards/card_store.h"
#include "ui/frame.h"

// The equipment scene: one root, on which each screen replaces the frame of the one before. Drawing a frame opens the
// scene when it is closed.

enum class EquipTab { wear = 1, strengthen = 2, rankUp = 3, overview = 4 };

bool isEquipSceneOpen();

/// The frame of a screen with the four tabs. Its Return leads to the main menu.
Frame QZEquipPuiblicUICreate(QZSceneType screen, EquipTab current);

/// The frame of a picker, with a caption in place of the tabs.
Frame QZEquipPuiblicUICreate(QZSceneType screen, std::string_view caption, Callback onReturn);

/// Chooses the card to equip, until the scene closes.
void chooseEquipCard(int cardDynamicId);

/// The chosen card; null when there is none, or it has left the card store.
const RoleCard* chosenEquipCard();
