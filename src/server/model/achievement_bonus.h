#pragma once

#include <map>
#include <vector>

#include "server/frame/save.h"

namespace server {

class Player;

/// What the achievements keep of a character. The chapters' rewards raise the life and attack of every card.
struct AchievementSave {
    static constexpr std::string_view sectionName = "achievements";
    std::vector<int> collectedGoals;
    std::vector<int> collectedChapters;
    /// The state of each goal as the client was last told it.
    std::map<int, int> told;
    FIELDS(collectedGoals, collectedChapters, told)
};

struct ChapterBonus {
    int hp = 0;
    int attack = 0;
};

/// What the collected chapters add to every card.
ChapterBonus chapterBonus(const Player& player);

} // namespace server
