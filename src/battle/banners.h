#pragma once

#include <string>
#include <vector>

#include "host/bridge/types.h"

// The prompts between the phases of a fight, and the banners of skills. Each removes itself.

/// The prompts and the result banner that the fight on screen showed last.
struct BatAnimationIds {
    NodeId preWarPromptId;
    NodeId batResultBgId;
    NodeId reinforcementsId;
};

const BatAnimationIds& batArray_animationIds();

/// Forgets them, at each battle init.
void QZBatAnimIdsInit();

/// Binds the callback at the end of the result banner.
void bindBannerCallbacks();

/// While the background scrolls.
void QZBatAnimRoadPromptCreate();
/// Before the enemy enters: the encounter, or the boss at the last group.
void QZBatAnimPreWarPromptCreate();
/// Before reinforcements enter.
void QZBatAnimReinforcementsCreate();

/// A card's shout, and the seconds that the replay reserves for it.
void QZBatAnimSkillNameCreate(const std::string& src);
double QZBatAnimGetSkillNameDuration();

/// A holy beast's banner, and its seconds.
void QZBatAnimBeastSkillCreate(int beastAnimId);
double QZBatAnimGetBeastSkillDuration();

/// The glow behind a card whose skill comes next round. It stays until the caller deletes it.
NodeId QZBatAnimCharPreSkillCreate(NodeId cardNode);

/// A flash of the whole screen, so many seconds from now.
void QZBatAnimWinBlinkCreate(double startTime);
/// The word of victory or defeat, whose end leaves the battle.
void QZBatAnimResultCreate(bool victory);

/// The pictures of the prompts and of the skills' banners, but for the skills' own names.
std::vector<std::string> QZBatBannerPictures();
/// The pictures of a beast skill's banner.
std::vector<std::string> QZBatBeastSkillPictures(int beastAnimId);
