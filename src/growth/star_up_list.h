#pragma once

#include <vector>

#include "growth/star_up_materials.h"
#include "growth/upgrade_scene.h"

namespace card_up_starFunc {

/// Opens the list of what can gain a star, in place of the upgrade scene, with the tab's present choice ticked.
void enter(StarUpChoice chosen);

} // namespace card_up_starFunc

namespace card_up_star_logicFunc {

/// The list's rows, and the row of the choice that opened it.
struct StarUpList {
    std::vector<StarUpCandidate> rolebag;
    size_t checked = 0; ///< Past the end when the choice has no row.
};

/// Builds the rows (`sift`), orders them (`sort`) and marks the row of the choice (`setCheckVis`). They are kept after
/// the list has gone, until it opens again.
const StarUpList& init(const StarUpChoice& chosen);

/// In the item form, the first row of the chosen item; in the card form, the row of the chosen card. Past the end
/// when there is none.
size_t setCheckVis(const std::vector<StarUpCandidate>& rows, const StarUpChoice& chosen);

/// Forgets the rows, as a reconnect does; a list still open then draws and opens no row.
void clear();

} // namespace card_up_star_logicFunc
