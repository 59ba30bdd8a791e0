/*
 * Sums the life and attack rewards of the chapters a player has collected; a chapter without a
 * table row adds nothing.
 */
#include "server/model/achievement_bonus.h"

#include "data/tables/achieve.h"
#include "server/model/player.h"

namespace server {

ChapterBonus chapterBonus(const Player& player) {
    ChapterBonus bonus;
    for (const int chapter : player.read<AchievementSave>().collectedChapters) {
        if (const AchieveGroupRow* row = meskar_achieve.achievegroup.find(chapter)) {
            bonus.hp += row->hpReward;
            bonus.attack += row->atReward;
        }
    }
    return bonus;
}

} // namespace server
