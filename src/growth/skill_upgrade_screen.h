#pragma once

#include <optional>
#include <string>

#include "growth/skill_books.h"

/// Registers the reply's handler.
void initSkillUpgrade();

/// Opens the screen on which books are fed to a card's active skill. Nothing while it is shown.
void QZSkillUpgradeUI(std::optional<int> skillUpgradeHero, BookList selectTab);

/// The name of the active skill of a card's template; "" when it has none.
std::string QZGetSkillName(int TMId);
