#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "data/goods.h"

// The role cards that the player owns. The server's pushes keep them current, ahead of the reply that they belong to.

/// A piece of equipment or a pet on a card; both ids are -1 for an empty position.
struct WornEquip {
    int equipId = -1;
    int wearPos = 0;
    int TMId = -1;
};

struct RoleCard {
    int dynamicId = 0;
    int id = role_card_min_id; ///< template id: the first card's, whose look also stands in for a missing one
    int level = 1;
    int exp = 0; ///< within the level
    int skillLevel = 0;
    int skillExp = 0; ///< within the skill level
    int hp = 0;       ///< total, as the server computes it
    int atk = 0;      ///< likewise
    bool isLock = false;
    bool isTeam = false;
    std::vector<WornEquip> equips;
};

/// The owned cards by dynamic id.
extern GameState<std::map<int, RoleCard>> data_role_card;

/// Forgets all cards.
void clearCardData();
/// Puts a card under a dynamic id; without one, removes the entry.
void setCardData(int dynamicId, std::optional<RoleCard> record);
/// Adds or replaces the cards of a server text. A replaced card keeps what it wears; a malformed record is skipped.
void getRoleCard(std::string_view text);
/// Removes the cards of a text "dynamicId|...".
void delRoleCard(std::string_view text);

/// The stored card, or null. It lasts until the next message: copy what you keep.
const RoleCard* findRoleCard(int dynamicId);
/// Copies of all owned cards.
std::vector<RoleCard> QZGetRoleCardDataTaTble();
/// A copy of an owned card.
std::optional<RoleCard> QZGetRoleCardDataTag(int dynamicId);
/// A copy of an owned card, else the fallback template at level 1.
RoleCard QZGetCardByDynamicId(int dynamicId);

/// One field of a card; nothing when it is not owned.
std::optional<int> QZGetRoleCardTMId(int dynamicId);
std::optional<int> QZGetRoleCardExp(int dynamicId);
std::optional<int> QZGetRoleCardLevel(int dynamicId);
std::optional<bool> QZGetRoleCardLockState(int dynamicId);
/// One field of a card; 0 when it is not owned.
int QZGetRoleCardSkillExp(int dynamicId);
int QZGetRoleCardSkillLevel(int dynamicId);
int QZGetCardDataTotalHp(int dynamicId);
int QZGetCardDataTotalAt(int dynamicId);
/// The level of the first owned card of a template.
std::optional<int> QZGetCardLevelWithTMId(int TMId);
/// The leadership cost of a card with what it wears; 0 when it is not owned.
int QZGetCardDataTotalCapacity(int dynamicId);

/// Notes on an owned card that it wears a cached piece.
void QZCardDataInsertCardEquip(int cardId, int equipId);
/// Forgets that a card wears a piece.
void QZCardDataDeleteCardEquip(int cardId, int equipId);
/// Takes off whatever a card wears at a position, in the equipment cache too.
void QZCardDataDeleteEquipOnWearPos(int cardId, int wearPos);
/// All that a card wears, in the order in which it was put on.
std::vector<WornEquip> QZGetHasWearEquip(int dynamicId);
/// How many pieces a card wears, not counting its pet.
int QZGetCardCharWearingEquipNum(int cardId);
/// What a card wears at a position.
WornEquip QZGetCardDataEquipByWearpos(int dynamicId, int wearPos);
/// How many pieces any card can wear, not counting its pet.
constexpr int QZGetCardDataMaxEquipNum() {
    return 4;
}
/// The wear positions that every card has.
std::vector<int> QZGetCardDataOpenEquipBoxs();
