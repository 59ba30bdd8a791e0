#pragma once

/// Opens the details of an owned pet; nothing when it is not cached. `isShowChange` lets the player swap it for
/// another on the wear screen's card.
void QZCreateBeastAttrUI(int dynamicId, bool isShowChange = false);

/// Opens the details of a pet template at level 1.
void previewPet(int TMId);

/// The card whose picture and texts stand for a pet.
int QZGetBeastCardIdByBeastId(int TMId);
