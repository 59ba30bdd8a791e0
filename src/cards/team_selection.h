#pragma once

#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "model/cards/card_entries.h"
#include "model/cards/team_rules.h"
#include "ui/local_text.h"

// The rules of the two lists that edit a team.

namespace meskar_team_string {
inline constexpr LocalText chosenCount{"已经选择英雄：%d", "选择队员界面确认框"};
inline constexpr LocalText chosenControl{"统御力：%d/%d", "选择队员界面确认框"};
inline constexpr LocalText needLeader{"请先设置队长", "援军提示"};
inline constexpr LocalText sameCard{"同名卡牌只能上阵一张", "上阵提示"};

// Shown by no screen.
inline constexpr LocalText cardControl{"统御力%s", "选择队伍界面卡牌统御力"};
inline constexpr LocalText levelTooLow{"等级不足", "升星选择卡牌界面"};
inline constexpr LocalText materialsShort{"材料不足", "升星选择卡牌界面"};
inline constexpr LocalText devourConfirm{"吞噬确认", "吞噬卡牌界面二次确认"};
inline constexpr LocalText currentCards{"当前卡牌组合", "援军界面"};
inline constexpr LocalText availableCards{"可选卡牌组合", "援军界面"};
} // namespace meskar_team_string

/// An owned card that no other team holds.
struct TeamCandidate : CardEntry {
    int quality = 1;
    int star = 1;
    bool isLeader = false;
};

enum class TeamList { members, leaders };

/// The cards that a team may take: its leader, its members, then by quality, star and, among members, level.
std::vector<TeamCandidate> teamCandidates(int order, TeamList list);

/// Whether another of these cards has the card's base card.
bool hasNamesake(int dynamicId, const std::vector<int>& others);

/// The cards that the player has ticked for a team.
struct MemberSelection {
    int order = firstTeam;
    /// Dynamic ids in the order of their choosing.
    std::vector<int> check_Id_tab;

    bool isChosen(int dynamicId) const;
    int checkCount() const { return static_cast<int>(check_Id_tab.size()); }
    /// The leadership that the chosen cards cost.
    int control() const;
    /// Whether the team's size and the player's leadership leave room for a card.
    bool hasRoomFor(int dynamicId) const;

    /// Adds a card; false when one of the same name is chosen already.
    bool addSelectCardId(int dynamicId);
    void delSelectCardId(int dynamicId);
};

extern GameState<MemberSelection> meskar_team_logic;

/// The selection with which the editing of a team begins: its present members.
MemberSelection selectionOfTeam(int order);

/// Whether the player's leadership suffices for a team under this leader.
bool canAffordLeader(const TeamCandidate& card, int order);

/// Whether a member that would stay in the team under this leader has the same name.
bool leaderHasNamesake(int dynamicId, int order);

/// Forgets what the team screens were in the middle of, ahead of a reconnect.
void QZMoskarTeamInit();
