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

/// Pictures of the campaign that other screens use too.
namespace instance_pic {
inline constexpr const char* small_star = "newRes/np/small_star.png";
inline constexpr const char* small_star_bg = "newRes/np/starBack2.png";
inline constexpr const char* power = "newRes/np/powerIcon.png";
} // namespace instance_pic
