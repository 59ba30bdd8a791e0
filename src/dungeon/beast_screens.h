#pragma once

#include "ui/bars.h"
#include "ui/frame.h"

// The holy beasts' screens, which draw from the beast model.

/// The list of the four beasts, with their wearers.
void QZCreatePetPutOnUI();
/// The cards on which an owned beast may be put.
void QZCreatePetPutOnHeroList(int dynamicId);
/// The pager of the beasts, on the beast at a position of the cache from 1.
void QZCreatePetUpgradeUI(int index);
/// The pager's current page.
int QZGetPetUpgradeCurrentPage();
/// The level-up pop-up of the beast fed last.
void QZCreatePetUpAnimation();
/// The growth-rate screen of a beast.
void QZCreatePetGrowInfoUI(int dynamicId);
/// The growth-rate screen's bonus frame, a button that opens the boost shop; returns it.
NodeId QZCreatePetGrowInfoFrame(int dynamicId, NodeId parent);
/// The growth-rate screen's table of what a cached beast gives at every level.
void QZCreatePetGrowInfoList(int dynamicId, NodeId parent);

/// The frame that the beasts share with the secret area: tab 1 the beasts, tab 2 the secret area.
Frame drawBeastFrame(NodeId root, NodeHandler onBack);

struct PetEffectOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    bool withEffects = false; ///< Plays the beast's own movies on it.
    NodeHandler onTap;        ///< Makes it a button.
};

/// A beast's big picture, with its movies when asked.
NodeId QZDrawPetEffect(int TMId, NodeId parent, const PetEffectOptions& options = {});

/// The mark of an attribute: the icons of life and attack, else its short name and ":".
NodeId QZDrawEquipIcon(NodeId parent, const Placement& placement, int attribute);

struct BeastRecord;

/// A beast's experience bar, full at the top level, with its figures on it.
void QZDrawPetExpBar(NodeId parent, const BeastRecord& beast, const ProgressOptions& options);
