#pragma once

#include <string>
#include <string_view>

#include "host/bridge/types.h"

/// The numbers by which the tutorial's steps name the objects that they point at.
enum class GuideTargetId {
    villageButton = 1,
    campaignButton = 2,
    arenaButton = 3,
    levelUpMenuButton = 4,
    starUpMenuButton = 5,
    shopButton = 10,
    tasksButton = 11,
    thirdTeamButton = 13,
    closingWords = 14, ///< no screen's: a step on it waits undrawn
    boxArrow = 15,
    furnaceButton = 16,
    heroLadderButton = 17,
    equipmentButton = 18,
    fragmentsButton = 19,

    startBattle = 51,
    firstAssistFriend = 52,
    timedActivityTab = 53,
    firstStarRewardBox = 54,
    firstChapterRow = 55,
    firstStageRow = 56,
    firstHardRow = 57,

    levelUpMainCard = 81,
    levelUpFirstMaterialRow = 84,
    levelUpLastMaterialRow = 88,
    levelUpMaterialConfirm = 89,
    levelUpButton = 90,
    levelUpMaterialSlot = 91,
    starUpCardSlot = 121,
    starUpButton = 123,

    arenaOpponentRow = 161,
    magatamaTab = 163,
    firstMagatamaExchange = 164,
    shopCardDrawRow = 241,
    drawOnceButton = 242,
    memberConfirm = 282,
    invasionFullAttack = 321,
    bossFoundEffect = 363,
    buildingOpenEffect = 364,
    cardUpgradeAnimation = 365,
    battleSpeedButton = 401,

    equipCardBox = 441,
    equipFirstCard = 442,
    equipWeaponBox = 443,
    equipStrengthenTab = 444,
    strengthenMainBox = 445,
    strengthenButton = 446,
    furnaceFirstSlot = 481,
    furnaceFirstCardRow = 482,
    furnaceRefineButton = 483,
    furnaceSecondTab = 484,
    furnaceCardConfirm = 486,

    heroLadderFirstRow = 531,
    studyButton = 561,
    sortBooksButton = 562,
    skillUpgradeEntry = 563,
    skillAutoSelect = 564,
    skillUpgradeButton = 565,
    skillCardSlot = 566,
    skillFirstCardRow = 567,
    studyResultConfirm = 568,
};

/// What goes before an id to name one row of a list: `{GuidePrefix::task, taskId}`.
namespace GuidePrefix {
inline constexpr std::string_view activity = "activity";
inline constexpr std::string_view building = "build";
inline constexpr std::string_view task = "task";
inline constexpr std::string_view levelUpCard = "lvup"; // passes through the localisation, as its rows do
inline constexpr std::string_view starUpCard = "starup";
inline constexpr std::string_view member = "position";
inline constexpr std::string_view equipment = "equip";
inline constexpr std::string_view fragment = "Fragment";
inline constexpr std::string_view instance = "instance";
} // namespace GuidePrefix

/// A target as the steps compare it, which is as text: the number 51 and the text "51" are the same target.
struct GuideTarget {
    GuideTarget(GuideTargetId id) : text(std::to_string(static_cast<int>(id))) {}
    GuideTarget(std::string_view prefix, int id) : text(std::string(prefix) + std::to_string(id)) {}
    explicit GuideTarget(std::string written) : text(std::move(written)) {}

    bool operator==(const GuideTarget&) const = default;

    std::string text;
};

/// Lets the tutorial point at a node for as long as the node lives. A numbered target moves to the node registered
/// last; a named one stays with the first.
void QZGuideRegTargetWithObjId(NodeId node, const GuideTarget& target);
inline void QZNewGuideTagetRus(NodeId node, const GuideTarget& target) {
    QZGuideRegTargetWithObjId(node, target);
}
/// Registers one of the first five rows of the level-up material list, counted from 1; later rows are no targets.
void registerLevelUpMaterialRow(NodeId node, int row);
/// Removes a node's registration and hides a step that is drawn on it.
void QZGuideDeleteTargetWithObjId(NodeId node);

/// The node that holds a target, or none.
NodeId guideNodeOf(const GuideTarget& target);
/// The player tapped a node: if it is registered, reports its target's event.
void QZGuideObjEventHandler(NodeId node);
