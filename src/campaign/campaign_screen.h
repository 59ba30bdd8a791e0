#pragma once

#include <vector>

#include "host/bridge/types.h"

// The campaign's framed screen, which shows one list at a time. For the files that draw those lists.

enum class CampaignList { chapters, stages, difficulties };

struct CampaignScreen {
    NodeId box;
    NodeId headbar;
    NodeId slider;
    CampaignList scene_type = CampaignList::chapters;
};

namespace instance_func {

/// Opens the screen unless it is open, and clears it for a list.
CampaignScreen& begin_list(CampaignList list);

/// Shows a chapter's stages.
void enter_chapter(int chapterId);

/// Skips the battle of a passed difficulty of the chosen stage, when the VIP gate allows it; else says why not.
void click_stage_jump(int hardId);

/// Opens the honour ranking of a difficulty, of the kind shown last.
void click_honour_rank(int hardId);

/// Dims a button, or lights it again; it takes touches either way.
void set_button_dark(NodeId button, bool ismask);

struct Progress {
    NodeId frame;
    NodeId fill;
};

/// A bar in a frame of that width, filled to a fraction.
Progress create_progress(NodeId parent, Point leftMiddle, double width, double percent);

/// A row of star slots from its left middle, the first `filled` of them with a star. Gives the slots in order.
std::vector<NodeId> create_stage_star(NodeId parent, Point leftMiddle, int filled, int slots, double pitch,
                                      double scale);

/// Puts the chapter's picture, title and story under the rows of the list, and lets the list scroll to them.
void create_chapter_info(NodeId list, int chapterId, size_t rowCount);

} // namespace instance_func

/// The open screen; its nodes are dead when there is none.
CampaignScreen& campaignScreen();

/// The root of the campaign screen or of the honour ranking, which stand in its place; dead when neither is open.
NodeId& campaignRoot();
