/*
 * Answers requests about campaign progress, star boxes, seen stories and the honour lists of a
 * stage, and fills in progress for seasoned starting saves. The handlers for progress, boxes and
 * stories share the player's CampaignSave, which claiming a box or marking a story changes. Honour
 * lists are not saved: they are drawn again from generated players with a fixed seed, so that a
 * place in the list leads to the same player when the team is asked for.
 */
#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "data/tables/story.h"
#include "protocol/messages/instance.h"
#include "protocol/messages/story.h"
#include "server/campaign/progress.h"
#include "server/features.h"
#include "server/model/economy.h"
#include "server/model/figures.h"
#include "server/model/generated_players.h"

namespace server {
namespace {

constexpr int firstPasses = 1;
constexpr int bestPasses = 2;
constexpr int honourPlaces = 3;
/// How many levels above a chapter's entry level its first passers are, and its best.
constexpr int firstPassLead = 3;
constexpr int bestPassLead = 25;
constexpr int secondsPerDay = 86'400;

/// A seasoned player has every star before this chapter, two for each of its stages, and half of the next one's stages.
constexpr int seasonedChapter = 4009;

std::string joined(const std::set<int>& numbers) {
    return joinInts({numbers.begin(), numbers.end()}, "_");
}

CampaignProgressReply tellProgress(Context& context, const CampaignProgressRequest&) {
    const CampaignSave& campaign = context.player.read<CampaignSave>();
    CampaignProgressReply reply{.finishList = joined(campaign.passed), .result = 0};
    // Chapter 4001 with boxes 1 and 2 claimed is written as 4001_1_2 and a bar.
    for (const auto& [chapterId, boxes] : campaign.claimed)
        reply.volumnList += fmt::format("{}_{}|", chapterId, joined(boxes));
    return reply;
}

StarRewardReply claimStarBox(Context& context, const StarRewardRequest& request) {
    const ChapterRow& chapter =
        required(meskar_instance.instancegroup.find(request.chapterId), errcode::Instance_GetInstanceError);
    // Reward ids count from 1 and the row from 0, so id 1 opens the first box; the range must hold
    // before the row is indexed.
    require(request.rewardId >= 1 && request.rewardId <= std::ssize(chapter.starReward),
            errcode::Instance_RecvProtDataError);
    const StarBox& box = chapter.starReward[request.rewardId - 1];
    CampaignSave& campaign = context.player.section<CampaignSave>();
    require(campaign.starsIn(chapter) >= box.stars, errcode::Instance_RewardNotAchieve);
    // The insert is check and mark in one: it fails when the box is already in the set. It stands
    // before the grant, so a box pays out once.
    require(campaign.claimed[chapter.id].insert(request.rewardId).second, errcode::Instance_RewardHaveCollect);
    grantDrop(context, box.dropId);
    return {.rewardId = request.rewardId, .result = 0};
}

PlayedStoriesReply listPlayedStories(Context& context, const PlayedStoriesRequest&) {
    return {.StoryList = joined(context.player.read<CampaignSave>().storiesSeen), .result = 0};
}

StoryPlayedReply markStoryPlayed(Context& context, const StoryPlayedRequest& request) {
    // Keeps unknown keys out of the save. Marking a story twice changes nothing, as the keys form
    // a set.
    require(meskar_story.story.contains(request.Key), errcode::GuideAndStory_RecvProtDataError);
    context.player.section<CampaignSave>().storiesSeen.insert(request.Key);
    return {.Key = request.Key, .result = 0};
}

/// The same generated players whenever it is asked.
std::vector<const Player*> honoured(Context& context, int hardId, int flag) {
    const DifficultyRow& hard = required(meskar_instance.levels.find(hardId), errcode::Instance_GetInstanceError);
    require(flag == firstPasses || flag == bestPasses, errcode::Instance_RecvProtDataError);
    const int level =
        meskar_instance.instancegroup.at(meskar_instance.instance.at(hard.instance).instanceGroup).intoLevel;
    // Each stage and flag has a seed of its own: id 10 gives 21 and 22, id 11 gives 23 and 24. The
    // multiplier must be no less than the number of flags, or seeds would coincide.
    Random random(static_cast<uint64_t>(hardId) * bestPasses + static_cast<uint64_t>(flag));
    std::vector<const Player*> players =
        playersNear(context.world, random, level + (flag == bestPasses ? bestPassLead : firstPassLead), honourPlaces);
    // Puts the strongest team first; first passers stay in the order in which they were drawn.
    if (flag == bestPasses)
        std::ranges::stable_sort(players, std::greater{}, [](const Player* player) { return teamPower(*player); });
    return players;
}

StageHonoursReply listHonours(Context& context, const StageHonoursRequest& request) {
    StageHonoursReply reply{.result = 0};
    int daysAgo = honourPlaces;
    for (const Player* player : honoured(context, request.fbId, request.flag)) {
        const Card& card = leaderCard(*player);
        // The countdown dates the first place three days back, the second two and the third one,
        // reckoned from the time of the request.
        reply.honorList += fmt::format("{}_{}_{}_{}_{}_{}|", player->id(), player->name(), card.level,
                                       teamPower(*player), card.templateId, context.now - secondsPerDay * daysAgo--);
    }
    return reply;
}

HonourTeamReply tellHonourTeam(Context& context, const HonourTeamRequest& request) {
    const std::vector<const Player*> players = honoured(context, request.fbId, request.flag);
    require(request.place >= 1 && request.place <= std::ssize(players), errcode::Instance_PlayerNotFound);
    const Player& player = *players[request.place - 1];
    HonourTeamReply reply{.result = 0};
    for (const TeamMember& member : player.team(1).members)
        reply.arrayList += fmt::format("{}_{}|", member.pos, player.findCard(member.cardId)->templateId);
    return reply;
}

// Passes the lowest difficulties of the first stages: with 2 stars, the first two ids of each
// stage's levels. A stage with fewer levels gives what it has. The stage count must not exceed the
// chapter's own.
void passStages(CampaignSave& campaign, const ChapterRow& chapter, size_t stageCount, size_t stars) {
    for (size_t place = 0; place < stageCount; ++place) {
        const std::vector<int>& hards = meskar_instance.instance.at(chapter.instance[place]).levels;
        campaign.passed.insert(hards.begin(),
                               hards.begin() + static_cast<std::ptrdiff_t>(std::min(stars, hards.size())));
    }
}

void addSeasonedProgress(Context& context, StartingSave save) {
    if (!isSeasoned(save))
        return;
    CampaignSave& campaign = context.player.section<CampaignSave>();
    for (int chapterId = ChapterRow::firstId; chapterId <= seasonedChapter; ++chapterId) {
        const ChapterRow& chapter = meskar_instance.instancegroup.at(chapterId);
        const bool isDone = chapterId < seasonedChapter;
        passStages(campaign, chapter, chapter.instance.size(), isDone ? 3 : 2);
        // In the last of these chapters only the first box counts as claimed.
        for (int box = 1; box <= (isDone ? std::ssize(chapter.starReward) : 1); ++box)
            campaign.claimed[chapterId].insert(box);
    }
    const ChapterRow& newest = meskar_instance.instancegroup.at(seasonedChapter + 1);
    // Half is rounded down, so nine stages give four, each with one star.
    passStages(campaign, newest, newest.instance.size() / 2, 1);
    // Must follow the passing of stages, since it marks the stories of those that the save now
    // holds as passed.
    for (const StoryRow& story : meskar_story.story) {
        if (story.guide != 1 && campaign.hasPassedStage(story.instance))
            campaign.storiesSeen.insert(story.id);
    }
}

} // namespace

void addCampaignRules(Rules& rules) {
    rules.on(tellProgress);
    rules.on(claimStarBox);
    rules.on(listPlayedStories);
    rules.on(markStoryPlayed);
    rules.on(listHonours);
    rules.on(tellHonourTeam);
    rules.onStartingSave(addSeasonedProgress);
}

} // namespace server
