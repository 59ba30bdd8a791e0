/*
 * Builds computer-made players on demand from nothing but their id, and keeps them in the world
 * once built. An id gives an index, the index gives name and level, and the id also seeds the
 * random source that picks the teams. Because of that, a player comes out the same whatever the
 * order in which players are first asked for.
 */
#include "server/model/generated_players.h"

#include <algorithm>
#include <numeric>

#include "data/card_formulas.h"
#include "server/frame/world.h"
#include "server/model/roster.h"

namespace server {
namespace {

constexpr int firstId = 900'001;
constexpr int playersPerLevel = 4;
constexpr int highestLevel = 80;
constexpr int playerCount = playersPerLevel * highestLevel;
/// Above every star of the tables, so that a hero is taken at his highest.
constexpr int highestStar = 1000;
/// playersNear draws from this many times as many players as it is asked for.
constexpr int choiceFactor = 3;

constexpr std::array epithets = {"白马", "铁血", "逍遥", "江东", "塞北", "西凉", "青衫", "醉卧", "长安", "踏雪",
                                 "破阵", "南山", "听雨", "烈焰", "明月", "孤城", "锦衣", "沧海", "追风"};
constexpr std::array callings = {"游侠", "书生", "小将", "剑客", "都督", "狂刀", "隐士", "先锋", "军师",
                                 "郡主", "少帅", "渔翁", "豪杰", "琴师", "校尉", "女侠", "霸王"};
// With 19 and 17 words, a pair repeats only after 323 indexes, which covers the 320 players.
static_assert(std::gcd(epithets.size(), callings.size()) == 1 && epithets.size() * callings.size() >= playerCount,
              "every player needs a name of its own");

std::string nameOf(int index) {
    return std::string(epithets[index % epithets.size()]) + callings[index % callings.size()];
}

void generate(Player& player) {
    const int index = player.id() - firstId;
    player.profile().name = nameOf(index);
    // Indexes 0 to 3 are level 1 and index 319 is level 80. The level has to be set before the
    // teams are raised, since their number, size and cards depend on it.
    player.profile().level = 1 + index / playersPerLevel;

    Random random(player.id());
    std::vector<int> pool = heroes();
    for (int order = 1; order <= player.openTeams(); ++order) {
        // The whole pool is shuffled again for each team, so one hero may serve in several.
        random.shuffle(pool);
        // A player leads with a hero that can rise to his level: the first of them comes first.
        const auto leader = std::ranges::find_if(pool, [&player](int hero) {
            return QZGetCardDataLevelLimit(templateAtStar(hero, highestStar)) >= player.level();
        });
        // Moves the leader into the part of the pool that is enlisted; the others keep their
        // order. If no hero reaches the level, the shuffled order stands.
        if (leader != pool.end())
            std::rotate(pool.begin(), leader, leader + 1);
        raiseTeam(player, order, {pool.begin(), pool.begin() + player.teamSize()}, random);
    }
}

} // namespace

bool isGeneratedPlayer(int charId) {
    return charId >= firstId && charId < firstId + playerCount;
}

int generatedPlayerCount() {
    return playerCount;
}

int generatedPlayerId(int index) {
    return firstId + index;
}

int generatedPlayerAtLevel(int level) {
    return generatedPlayerId((std::clamp(level, 1, highestLevel) - 1) * playersPerLevel);
}

bool isGeneratedName(std::string_view name) {
    for (int index = 0; index < playerCount; ++index) {
        if (nameOf(index) == name)
            return true;
    }
    return false;
}

const Player& generatedPlayer(World& world, int charId) {
    const auto [entry, isNew] = world.generatedPlayers.try_emplace(charId, charId);
    // Only a new entry is filled; generating twice would add a second set of cards.
    if (isNew)
        generate(entry->second);
    return entry->second;
}

std::vector<const Player*> playersNear(World& world, Random& random, int level, int count) {
    const int choices = std::clamp(count * choiceFactor, 0, playerCount);
    const int middle = level * playersPerLevel - playersPerLevel / 2;
    std::vector<int> ids(choices);
    // The window of ids centres on the level and is shifted inward at either end of the range. For
    // level 10 and count 5, middle is 38 and the 15 choices are indexes 31 to 45, levels 8 to 12.
    std::iota(ids.begin(), ids.end(), firstId + std::clamp(middle - choices / 2, 0, playerCount - choices));
    random.shuffle(ids);
    ids.resize(std::clamp(count, 0, choices));

    std::vector<const Player*> players;
    for (const int charId : ids)
        players.push_back(&generatedPlayer(world, charId));
    return players;
}

} // namespace server
