#pragma once

#include <optional>

#include "growth/skill_books.h"

/// Registers the reply's handler.
void initSkillUpgrade();

/// Opens the screen on which books are fed to a card's active skill. Nothing while it is shown.
void QZSkillUpgradeUI(std::optional<int> skillUpgradeHero, BookList selectTab);
