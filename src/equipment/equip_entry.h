#pragma once

#include <optional>

// The ways into the equipment screens.

/// Registers the handlers, the screens that follow the replies, and the animation callbacks.
void initEquipment();

/// The feature's entry: 1 opens the wear screen, any other the overview. Nothing opens until the whole list has come.
void QZEquipEnter(std::optional<int> ctype = {});

/// Shows the wear screen, with a card chosen if one is given.
void QZEquipInterfaceCreate(std::optional<int> cardDynamicId = {});

/// Shows the overview.
void QZEquipInterfaceSellCreate();

/// Shows the strengthening screen with a piece or a pet chosen, from wherever the player is.
void QZGoToStrongEquip(int dynamicId);
