/*
 * Looks up the display names, stories and pictures of chapters and stages in two configuration
 * tables, falling back to an empty string, false or 0 when an id has no row.
 */
#include "campaign/campaign_texts.h"

#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/resconf/campaign.h"

namespace instance_func {

std::string get_chapter_name(int chapterId) {
    const ChapterLook* look = meskar_resconf::instancegroup.find(chapterId);
    return look ? campaignText("%s %s", look->chapter, look->name) : "";
}

std::string get_chapter_title(int chapterId) {
    return columnOr(meskar_resconf::instancegroup.find(chapterId), &ChapterLook::name, "");
}

std::string get_chapter_desc(int chapterId) {
    return columnOr(meskar_resconf::instancegroup.find(chapterId), &ChapterLook::desc, "");
}

bool stage_is_sp(int stageId) {
    return columnOr(meskar_resconf::instance.find(stageId), &StageLook::extra, 0) == 1;
}

// This does not ask stage_is_sp first, so it gives whatever card the row holds, for an ordinary
// stage too.
int get_sp_card_id(int stageId) {
    return columnOr(meskar_resconf::instance.find(stageId), &StageLook::showCard, 0);
}

std::string get_stage_name(int stageId) {
    return columnOr(meskar_resconf::instance.find(stageId), &StageLook::name, "");
}

std::string get_reward_box_name(int chapterId, int index) {
    // Only 2 and 3 are told apart; 1 and any other index fall to the low box.
    const auto column = index == 2   ? &ChapterLook::chestMid
                        : index == 3 ? &ChapterLook::chestHigh
                                     : &ChapterLook::chestLow;
    return columnOr(meskar_resconf::instancegroup.find(chapterId), column, "");
}

std::string get_reward_box_picture(int chapterId, int index) {
    const auto column = index == 2   ? &ChapterLook::iconMid
                        : index == 3 ? &ChapterLook::iconHigh
                                     : &ChapterLook::iconLow;
    const ChapterLook* look = meskar_resconf::instancegroup.find(chapterId);
    // The row is checked by hand because a default through columnOr would still get the "res/"
    // prefix. The member access binds tighter than the plus, so the prefix is joined to the chosen
    // column.
    return look ? "res/" + look->*column : "";
}

} // namespace instance_func
