#pragma once

#include <string_view>

#include "ui/pictures.h"

// What the parts of the opening story are built from. They all lie on the pop-up layer.

inline constexpr double captionBoxHeight = 165;

/// The path of a picture of the story.
std::string storyPicture(std::string_view name);

/// A picture of the story, anchored at `options.anchor`, which starts its sequence at once when it has one.
/// The scenes are laid out at half size and zoomed, so the node is half as large as its picture, which stays sharp.
NodeId createStoryProp(NodeId parent, std::string_view name, const PictureOptions& options,
                       std::string_view sequence = {});
/// A black copy of a picture, over a prop.
NodeId createSilhouette(NodeId parent, std::string_view name, const PictureOptions& options);

/// Plays a sequence of the table with its first step moved to a later start, for this play only.
void playDelayed(NodeId node, std::string_view sequence, double delay);

/// What a timed part's update is called with each frame: the tick and the part's length in milliseconds.
using TimedPartUpdate = void (*)(int64_t tick, double lengthMs);

/// The root of a timed part, 1000 × 1500 on the pop-up layer, whose update runs from the next frame on. The part's time
/// counts from now.
NodeId startTimedPart(TimedPartUpdate update, double lengthMs);
/// Adds the frame's advance to the running part's time, and gives that time in milliseconds.
double advanceTimedPart(int64_t tick);
/// Stops the running part's update and sets its time back to 0.
void endTimedPart();

/// Calls `next` on the first frame after so many milliseconds, unless the part's root has gone by then.
void cueAfter(NodeId root, double milliseconds, Callback next);

/// A caption box whose text fades in after the delay.
NodeId QZCreateOpenDialog(std::string_view text, double delay = 0);
/// Replaces the caption and fades it in.
void QZChangeOpenDialog(NodeId box, std::string_view text);
/// Fades the caption out.
void QZHideOpenDialog(NodeId box, double delay = 0);

/// Switches the text fields off and draws the side borders.
void openStoryStage();
/// Removes all that a story has drawn and switches the text fields on again.
void closeStoryStage();
