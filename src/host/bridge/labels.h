#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>

// All text is set in the host's one font, without a shadow. A line is 1.2 times the font size high.

/// Left or top, centre, right or bottom: the alignments 1, 2 and 3.
enum class TextAlign { Start = 1, Centre = 2, End = 3 };

/// A label as large as its text; "\n" breaks lines.
NodeId CQZQZLabelTFFCreate(std::string_view text, double fontSize, Rgb colour, Point at = {},
                           Point anchor = Anchor::centre);
/// Text wrapped in a box. A height of 0 follows the text; text too long for a given height is set smaller.
NodeId CQZCreateQZLabelTTFWithRect(std::string_view text, double fontSize, Size box, TextAlign horizontal,
                                   TextAlign vertical, Rgb colour, Point at = {}, Point anchor = Anchor::centre);
void CQZQZLabelTFFSetString(NodeId label, std::string_view text);
std::string CQZQZLabelTFFGetString(NodeId label);
void CQZSetQZLabelTFFColor(NodeId label, Rgb colour);
/// Sets an unwrapped label smaller whenever its text would be wider than this.
void CQZLabelSetMaxWidth(NodeId label, double width);
/// Rims the letters with a colour, for text that lies on a picture.
void CQZLabelSetOutline(NodeId label, Rgb colour);
/// The length of a text in characters.
int CQZLabelCalculateSizeOfUtf8(std::string_view text);

/// How a countdown label spells its time.
enum class TimerFormat {
    DaysHoursMinutes = 3, ///< 2天3小时4分
    Short = 5,            ///< 04:05, and 3:04:05 from an hour up
    Clock = 6,            ///< 03:04:05
    DaysAndClock = 7,     ///< 2天03:04:05; the days only when there are any
    MinutesSeconds = 8,   ///< 4分5秒
};

/// A label that counts seconds down (or up) and calls `onTime` once when it reaches `callTime`.
NodeId CQZLabelTimerTTF(int64_t seconds, double fontSize, Rgb colour, TimerFormat format, bool countDown = true,
                        int64_t callTime = 0, NodeHandler onTime = {});

/// A label whose number CQZPlayDigitAnimation rolls.
NodeId CQZCreateDigitAnimation(std::string_view text, double fontSize, Rgb colour, Point at = {},
                               Point anchor = Anchor::centre);
void CQZPlayDigitAnimation(NodeId label, int64_t from, int64_t to, double seconds);

/// A bar of a total width, from a picture cut into a left cap, a stretched middle and a right cap.
NodeId CQZCreateProgressBar(const std::string& path, double width, double leftWidth, double middleWidth,
                            double rightWidth);
/// The fill, 0..1.
void CQZProgressBarSetPercent(NodeId bar, double fraction);

struct ProgressHandlers {
    NodeHandler onLap;                              ///< once for each whole number crossed
    std::function<void(NodeId, double)> onProgress; ///< on every frame, with the part of the run that is done
    NodeHandler onEnd;
};

/// Runs the fill from one value to another, wrapping to empty at each whole number.
void CQZProgressBarFromTo(NodeId bar, double from, double to, double seconds, ProgressHandlers handlers = {});
