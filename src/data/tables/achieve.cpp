/*
 * Registers the goal table, checks the drops and cards its goals name, and derives the chapter
 * count.
 */
#include "data/tables/achieve.h"

#include "data/loader/define.h"
#include <iterator>

#include "data/tables/dropdb.h"
#include "data/tables/resconf/card.h"

DEFINE_TABLE(AchieveTable, meskar_achieve);

void AchieveTable::check() const {
    checkColumn(achieve, "dropID", &AchieveRow::dropID, DropDB);
    checkColumn(achieve, "card", &AchieveRow::card, meskar_resconf::card);
}

int achieveChapterCount() {
    const auto& goals = meskar_achieve.achieve;
    // Reads only the goal with the highest key, so chapter numbers must not fall as keys rise.
    return goals.empty() ? 0 : std::prev(goals.end())->volume;
}
