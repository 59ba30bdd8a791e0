#pragma once

#include <string>

#include "base/format.h"
#include "core/localisation.h"

/// A text of the campaign, localised and then filled in.
template <class... Args>
std::string campaignText(std::string_view pattern, const Args&... args) {
    return formatText(NSLocalizedString(pattern, "副本"), args...);
}

// Names from the display table; "" without a row.
namespace instance_func {

/// A chapter's number and title.
std::string get_chapter_name(int chapterId);
/// A chapter's title and story.
std::string get_chapter_title(int chapterId);
std::string get_chapter_desc(int chapterId);
std::string get_stage_name(int stageId);
/// Whether a stage is a special one, and the card that it shows; 0 without a row.
bool stage_is_sp(int stageId);
int get_sp_card_id(int stageId);
/// The name of a chapter's star box, counted from 1.
std::string get_reward_box_name(int chapterId, int index);
/// The full path of that box's picture.
std::string get_reward_box_picture(int chapterId, int index);

} // namespace instance_func
