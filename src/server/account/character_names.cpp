/*
 * Checks the names that players choose for characters and makes up free ones. Both ways share
 * isTaken, so a suggestion never collides with a generated player or with a character on that
 * server.
 */
#include "server/account/character_names.h"

#include <algorithm>

#include "base/text.h"
#include "server/frame/world.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

// Lengths count decoded characters, not bytes: 慕容云风 is 4, though it takes 12 bytes in UTF-8.
constexpr size_t shortestName = 2;
constexpr size_t longestName = 7;
constexpr std::u32string_view separators = U"|_,;#=";
constexpr std::array<std::string_view, 5> staffWords = {"GM", "管理员", "客服", "官方", "系统"};

constexpr std::array surnames = {"慕容", "上官", "独孤", "欧阳", "南宫", "东方", "令狐", "公孙", "轩辕", "长孙",
                                 "叶",   "萧",   "楚",   "沈",   "顾",   "柳",   "秦",   "燕",   "洛",   "凌"};
constexpr std::array firstSyllables = {"子", "云", "长", "青", "若", "景", "怀", "寒", "星", "凤", "天", "清"};
constexpr std::array lastSyllables = {"风", "歌", "川", "羽", "岚", "霄", "远", "锋", "澜", "月", "轩", "尘"};

bool isNameCharacter(char32_t character) {
    // The range from 0x7F to 0xA0 covers delete, the C1 controls and the no-break space; U+3000 is
    // the ideographic space. U+FFFD, refused below, is the mark for undecodable bytes.
    const bool blankOrControl = character <= U' ' || (character >= 0x7F && character <= 0xA0) || character == U'\u3000';
    return !blankOrControl && character != U'\uFFFD' && separators.find(character) == separators.npos;
}

bool isTaken(World& world, int serverNumber, std::string_view name) {
    return isGeneratedName(name) || world.accounts.isNameTaken(serverNumber, name);
}

} // namespace

void checkCharacterName(World& world, int serverNumber, std::string_view name) {
    const std::u32string characters = decodeUtf8(name);
    require(characters.size() >= shortestName && characters.size() <= longestName, NameNotAllowed);
    require(std::ranges::all_of(characters, isNameCharacter), NameNotAllowed);
    for (std::string_view word : staffWords)
        require(name.find(word) == name.npos, NameFiltered);
    // Comes last because it may query the database.
    require(!isTaken(world, serverNumber, name), NameTaken);
}

std::string suggestName(World& world, int serverNumber) {
    // Each try that fails makes the name longer, so the search ends however full the server is.
    std::string name = world.random.pick(surnames);
    name += world.random.pick(firstSyllables);
    // The body runs at least once, so the shortest suggestion has three characters, such as 叶云风.
    do
        name += world.random.pick(lastSyllables);
    while (isTaken(world, serverNumber, name));
    return name;
}

} // namespace server
