#pragma once

#include "host/bridge/types.h"

#include <string>
#include <string_view>

// All text is set in the host's one font, without a shadow unless one is asked for. A line is 1.2 times the font size
// high.

/// Left or top, centre, right or bottom: the alignments 1, 2 and 3.
enum class TextAlign { Start = 1, Centre = 2, End = 3 };

/// A label as large as its text; "\n" breaks lines.
NodeId CQZQZLabelTFFCreate(std::string_view text, double fontSize, Rgb colour, Point at = {},
                           Point anchor = Anchor::centre);
/// Text wrapped in a box. A height of 0 follows the text; text too long for a given height is set smaller.
NodeId CQZCreateQZLabelTTFWithRect(std::string_view text, double fontSize, Size box, TextAlign horizontal,
                                   TextAlign vertical, Rgb colour, Point at = {}, Point anchor = Anchor::centre);
/// Wraps a label's text at its width into as many lines as before, but of like length, so that none holds a character
/// or two alone, broken where a typesetter breaks: never inside a number or a Latin word, nor between a number and its
/// unit or goods ("20元宝", "3小时"), nor inside a goods name, and after punctuation where one lies near the middle.
/// A text with no such breaks keeps its full lines. The label is then as wide as its widest line.
void CQZLabelSetEvenLines(NodeId label);
void CQZQZLabelTFFSetString(NodeId label, std::string_view text);
std::string CQZQZLabelTFFGetString(NodeId label);
void CQZSetQZLabelTFFColor(NodeId label, Rgb colour);
/// Sets an unwrapped label smaller whenever its text would be wider than this.
void CQZLabelSetMaxWidth(NodeId label, double width);
/// Rims the letters with a colour, for text that lies on a picture.
void CQZLabelSetOutline(NodeId label, Rgb colour);
/// A copy of the text in `colour` drawn `offset` points right of and below it.
struct TextShadow {
    double offset = 2;
    Rgb colour = 0;
};

/// Draws the label over its shadow.
void CQZQZLabelTFFEnableInvertedShadow(NodeId label, TextShadow shadow = {});
/// Draws the label without its shadow again.
void CQZQZLabelTFFDisableInvertedShadow(NodeId label);
/// The length of a text in characters.
int CQZLabelCalculateSizeOfUtf8(std::string_view text);
/// The first `count` characters of a text; the whole text when it is no longer.
std::string CQZLabelGetFrontSizeOfUtf8(std::string_view text, int count);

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
/// The seconds that a countdown label shows; 0 for any other node.
int64_t CQZGetLabelTimerNowTime(NodeId label);
/// Starts a countdown label again from `seconds`. Its handler is called once more when it gets to its time.
void CQZLabelTimerResetTime(NodeId label, int64_t seconds, TimerFormat format, bool countDown = true);

/// A label whose number CQZPlayDigitAnimation rolls.
NodeId CQZCreateDigitAnimation(std::string_view text, double fontSize, Rgb colour, Point at = {},
                               Point anchor = Anchor::centre);
void CQZPlayDigitAnimation(NodeId label, int64_t from, int64_t to, double seconds);

struct JumpNumberOptions {
    /// A picture path with a %d for each digit, 0 to 9, drawn side by side. "" draws nothing, for a caller that writes
    /// the values itself.
    std::string digits;
    int64_t value = 0;  ///< the first value, not below 0
    double seconds = 1; ///< how long a count takes
};

/// A number that counts to the values that it is given.
NodeId CQZCreateJumpNumBmp(const JumpNumberOptions& options);
/// Called with each value that a count shows, the last being the value that it counts to.
void CQZSetJumpNumBmpWithoutBmpCall(NodeId number, std::function<void(NodeId number, int64_t value)> onValue);
/// Counts from the value shown to `target`, which it reaches exactly when the count's time is up.
void CQZSetJumpNumBmpValue(NodeId number, int64_t target);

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
