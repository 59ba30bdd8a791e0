#pragma once

#include <optional>
#include <vector>

#include "growth/level_up_materials.h"

// The card upgrade scene: one frame, with the level-up on its first tab and the star-up on its second.

/// Registers the replies' handlers and the animation's callback.
void initCardUpgrade();

/// The entries of the two features: each opens the scene on its tab, or switches to that tab.
void openCardLevelUp();
void openCardStarUp();

/// The two forms of the star-up tab.
enum class StarUpForm { card = 0, item = 1 };

/// What the star-up tab works on: a card by its dynamic id, an item by its template, or nothing yet.
struct StarUpChoice {
    StarUpForm form = StarUpForm::card;
    std::optional<int> id;

    bool operator==(const StarUpChoice&) const = default;
};

/// Opens the scene on the level-up tab, with these materials for the main card. Nothing while the scene is shown.
void QZCreateCardUp(const MaterialList& materials);
/// Opens the scene on the star-up tab. Nothing while the scene is shown.
void QZCreateCardUp(const StarUpChoice& choice);
