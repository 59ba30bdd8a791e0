#pragma once

/// Registers the handlers of the exploration messages and binds the effects' animation callbacks.
void initPetExploration();

/// Each request locks touch until its reply.
namespace PetNetFunc {

/// Asks for the traces and souls of all regions.
void sGetData();
/// Enters a region; the reply opens its screen. `flag` first clears away what a battle has left.
void sEnter(int regionId, bool flag = false);
/// Gives up the progress in the current region.
void sLeave();
/// Moves the role to a cell.
void sMove(int pos);
/// Takes the portal on the role's cell.
void sTransfer();
/// Declines to fight the player on the role's cell.
void sHidePlayer();

} // namespace PetNetFunc
