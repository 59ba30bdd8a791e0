#pragma once

/// Registers the campaign's message handlers and binds its animation callbacks.
void initCampaign();

/// Opens the campaign on its chapter list, unless it is open.
void QZEnterInstance();

/// Shows the chapter list, the stage list of the chosen chapter, or the difficulties of the chosen stage.
void QZEnterInstanceChaper();
void QZEnterInstanceStage();
void QZEnterInstanceHard();

/// Opens the honour ranking of the chosen difficulty: the second tab of the formation screen.
void QZEnterInstanceHonour();

/// Pictures that the campaign's screens share.
namespace instance_pic {
inline constexpr const char* small_star = "newRes/ui/instance/star.png";
inline constexpr const char* small_star_bg = "newRes/ui/instance/star_slot.png";
inline constexpr const char* progress_border = "newRes/np/trans_18.png";
inline constexpr const char* progress_fg = "newRes/ui/instance/progress_fg.png";
inline constexpr const char* right_arrow = "newRes/np/jiantou1.png";
/// The power word of the older arena's opponent rows.
inline constexpr const char* power = "res/nui/instance_power.png";
} // namespace instance_pic
