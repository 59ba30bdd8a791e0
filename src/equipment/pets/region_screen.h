#pragma once

/// The grid of a region. The drawing functions do nothing while the screen is closed.
namespace PetSceneFunc {

/// Opens the screen on the current region, unless it is open. While it is open, it plays out each move and shows
/// each portal and each change on the role's cell.
void enter();

/// Draws the title, the cells, the role and every item anew.
void drawRegion();

/// Puts the role on its cell, marks where it may go and shows what it has met.
void drawRole();

/// Redraws the item on the role's cell.
void drawMeetItem();

/// Leaves for the list of regions.
void returnToActivities();

/// Enters a region and opens its screen on the reply. `flag` first clears away what a battle has left.
void enterRegion(int regionId, bool flag = false);

} // namespace PetSceneFunc
