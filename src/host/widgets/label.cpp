/*
 * Lays text out into lines, draws it, and keeps clock labels running. Label::layOut() turns the
 * text and its limits into stored lines, a fitted size and the node's size, and draw() only reads
 * what it left behind. TimerLabel sits on top: start() notes the stage's time, and advance() works
 * the value out afresh from that moment, so a late frame loses no time. The free functions take a
 * node id, look the label up, change its fields and lay it out again where the change can alter
 * its lines.
 */
#include "host/widgets/label.h"

#include "base/durations.h"
#include "base/numbers.h"
#include "base/text.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace host {

namespace {

// Shrinking stops at the first size that is not above this, so the last size can be slightly below
// it: from 14.5 the sizes tried are 14.5, 13.5 and 12.5. A label that starts smaller keeps its own
// size.
constexpr double smallestFittedSize = 13;

// Room can be negative when the text is larger than its box. Centred text then sticks out on both
// sides: a room of -5 gives -3.
double alignedOffset(TextAlign align, double room) {
    return align == TextAlign::Centre ? std::floor(room / 2) : align == TextAlign::End ? room : 0;
}

// Takes seconds, not below zero. The largest unit in a format is not wrapped, so no time gets
// lost: 93784 seconds is 26:03:04 as a clock, 1563 minutes and 4 seconds in minutes, and 1 day
// 02:03:04 with days.
std::string spellTime(int64_t total, TimerFormat format) {
    const int64_t days = total / secondsPerDay;
    const int64_t hours = total / secondsPerHour;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    if (format == TimerFormat::DaysHoursMinutes)
        return fmt::format("{}天{}小时{}分", days, hours % 24, minutes);
    if (format == TimerFormat::MinutesSeconds)
        return fmt::format("{}分{}秒", total / 60, seconds);
    // The hours appear only when there are some and are not padded: 59:59 is followed by 1:00:00.
    if (format == TimerFormat::Short)
        return (hours > 0 ? fmt::format("{}:", hours) : "") + fmt::format("{:02}:{:02}", minutes, seconds);
    // Below one day this falls through to the plain clock at the end.
    if (format == TimerFormat::DaysAndClock && days > 0)
        return fmt::format("{}天{:02}:{:02}:{:02}", days, hours % 24, minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

class TimerLabel : public Label {
public:
    int64_t startSeconds = 0;
    // In milliseconds of the stage's clock, while the other times here, apart from the `now`
    // arguments, are in seconds.
    int64_t since = stage().now();
    TimerFormat format = TimerFormat::Clock;
    bool countsDown = true;
    // Compared with the value on show, not with the time that has passed. A countdown from 10 with
    // a call time of 3 calls after 7 seconds and then runs on to 0.
    int64_t callTime = 0;
    NodeHandler onTime;
    // True from start() until the handler is called, so that each start leads to one call at most.
    // It stays false without a handler.
    bool armed = false;

    int64_t elapsedAt(int64_t now) const { return (now - since) / 1000; }

    // Held at 0 from below: a countdown from 10 shows 0 after 12 seconds, while a count up from 10
    // shows 22.
    int64_t valueAt(int64_t now) const {
        const int64_t elapsed = elapsedAt(now);
        return std::max<int64_t>(0, countsDown ? startSeconds - elapsed : startSeconds + elapsed);
    }

    // The format, direction, call time and handler must be set before this, since it arms from the
    // handler and shows the first text at once. No time has passed yet in that first advance(), so
    // it cannot call the handler.
    void start(int64_t seconds) {
        startSeconds = seconds;
        since = stage().now();
        armed = static_cast<bool>(onTime);
        advance(since);
        stage().wake(*this);
    }

    bool advance(int64_t now) override {
        const int64_t value = valueAt(now);
        setText(spellTime(value, format));
        // Handlers often rebuild their label, so one that starts at its end waits a second before it calls.
        if (armed && elapsedAt(now) > 0 && (countsDown ? value <= callTime : value >= callTime)) {
            // Cleared before the call because the handler may start this label again, which arms
            // it. Clearing it afterwards would undo that.
            armed = false;
            invoke(onTime, id);
        }
        // The value is read again, as the handler may have changed the label. A countdown goes on
        // while it is above zero or still owes its call; a count up has no end.
        return valueAt(now) > 0 || !countsDown || armed;
    }
};

// Sets fields without laying out. The caller must finish with layOut() or, for a timer, start().
template <class T = Label>
T& makeLabel(double fontSize, Rgb colour, Point at, Point anchor) {
    T& label = stage().make<T>();
    label.fontSize = fontSize;
    label.paint.tint = colour;
    label.position = at;
    label.anchor = anchor;
    return label;
}

} // namespace

// Equal text returns early, so a timer that sets its text on every advance is laid out only when
// the shown text changes. After a change to another field, call layOut() instead.
void Label::setText(std::string_view newText) {
    if (text == newText)
        return;
    text = newText;
    layOut();
}

// Follows the fitted size, not the wanted one, so it changes while layOut() is trying sizes.
double Label::lineHeight() const {
    return std::round(fittedSize_ * lineHeightPerSize);
}

// Rounded up, so that the node is not narrower than its text. The largest of an empty list is
// undefined, hence the test.
double Label::widestLine() const {
    return lines_.empty() ? 0 : std::ceil(std::ranges::max(lines_, {}, &TextLine::width).width);
}

void Label::layOut() {
    // Each layout starts again from the full font size, so text that was shrunk grows back when it
    // gets shorter. The size is stored in the member before measuring because textHeight() reads
    // it there.
    for (fittedSize_ = fontSize;; --fittedSize_) {
        lines_ = breakIntoLines(text, fittedSize_, frame.width, breaking);
        // A single line is never too tall, whatever the box. A height or maximum width of 0 sets
        // no limit.
        const bool tooTall = frame.height > 0 && lines_.size() > 1 && textHeight() > frame.height;
        const bool tooWide = maxWidth > 0 && widestLine() > maxWidth;
        if ((!tooTall && !tooWide) || fittedSize_ <= smallestFittedSize)
            break;
    }
    // Full breaking keeps the width of the box, which gives the alignment room to work in;
    // otherwise the widest line decides. Without a box height, empty text still takes up one line.
    size = {frame.width > 0 && breaking == LineBreaking::Full ? frame.width : widestLine(),
            frame.height > 0 ? frame.height : std::max(textHeight(), lineHeight())};
    if (isShown())
        stage().redraw();
}

void Label::drawLines(const Brush& brush, Point offset, Paint linePaint) const {
    // The vertical axis points up, so lines are placed from the top downwards. Two lines of 30
    // centred in a height of 100 leave a room of 40: the start is at 80, and the lines sit at 50
    // and 20.
    double top = size.height - alignedOffset(vertical, size.height - textHeight()) + offset.y;
    for (const TextLine& line : lines_) {
        top -= lineHeight();
        const double left = alignedOffset(horizontal, size.width - line.width) + offset.x;
        // An empty line draws nothing but has already taken its height.
        if (!line.text.empty())
            brush.canvas.drawText(line.text, fittedSize_, {left, top, line.width, lineHeight()}, brush.transform,
                                  linePaint);
    }
}

// What is drawn later covers what came before, so the text itself must come last. The shadow and
// outline have their own colours but take opacity and grey from the brush, so that they fade along
// with the text.
void Label::draw(const Brush& brush) {
    if (shadow)
        drawLines(brush, {shadow->offset, -shadow->offset},
                  {.tint = shadow->colour, .opacity = brush.paint.opacity, .grey = brush.paint.grey});
    // The outline is the whole text drawn four times, shifted by one unit towards each corner.
    if (outline)
        for (const Point offset : {Point{-1, -1}, {-1, 1}, {1, -1}, {1, 1}})
            drawLines(brush, offset, {.tint = *outline, .opacity = brush.paint.opacity, .grey = brush.paint.grey});
    drawLines(brush, {}, brush.paint);
}

} // namespace host

using namespace host;

NodeId CQZQZLabelTFFCreate(std::string_view text, double fontSize, Rgb colour, Point at, Point anchor) {
    // Without a box the node is as wide as its widest line, so this matters only for the shorter
    // lines of a text with several.
    const TextAlign horizontal = anchor.x == 0.5 ? TextAlign::Centre : TextAlign::Start;
    return CQZCreateQZLabelTTFWithRect(text, fontSize, {}, horizontal, TextAlign::Start, colour, at, anchor);
}

NodeId CQZCreateQZLabelTTFWithRect(std::string_view text, double fontSize, Size box, TextAlign horizontal,
                                   TextAlign vertical, Rgb colour, Point at, Point anchor) {
    Label& label = makeLabel(fontSize, colour, at, anchor);
    label.text = text;
    label.frame = box;
    label.horizontal = horizontal;
    label.vertical = vertical;
    // Laid out directly, because setText() would return early for empty text and leave the size
    // unset.
    label.layOut();
    return label.id;
}

void CQZLabelSetEvenLines(NodeId label) {
    if (auto* found = stage().find<Label>(label)) {
        found->breaking = LineBreaking::Even;
        found->layOut();
    }
}

void CQZQZLabelTFFSetString(NodeId label, std::string_view text) {
    if (auto* found = stage().find<Label>(label))
        found->setText(text);
}

std::string CQZQZLabelTFFGetString(NodeId label) {
    const auto* found = stage().find<Label>(label);
    return found ? found->text : std::string();
}

void CQZSetQZLabelTFFColor(NodeId label, Rgb colour) {
    CQZSpriteSetColor(label, colour);
}

void CQZLabelSetMaxWidth(NodeId label, double width) {
    if (auto* found = stage().find<Label>(label)) {
        found->maxWidth = width;
        found->layOut();
    }
}

void CQZLabelSetOutline(NodeId label, Rgb colour) {
    if (auto* found = stage().edit<Label>(label))
        found->outline = colour;
}

void CQZQZLabelTFFEnableInvertedShadow(NodeId label, TextShadow shadow) {
    if (auto* found = stage().edit<Label>(label))
        found->shadow = shadow;
}

void CQZQZLabelTFFDisableInvertedShadow(NodeId label) {
    if (auto* found = stage().edit<Label>(label))
        found->shadow.reset();
}

int CQZLabelCalculateSizeOfUtf8(std::string_view text) {
    return static_cast<int>(utf8Length(text));
}

// Counts decoded characters, not bytes, so a cut cannot split a character of several bytes. A
// negative count gives an empty string, and a count that covers the text returns it as it was.
std::string CQZLabelGetFrontSizeOfUtf8(std::string_view text, int count) {
    const std::u32string characters = decodeUtf8(text);
    const auto kept = static_cast<size_t>(std::max(count, 0));
    return kept >= characters.size() ? std::string(text) : encodeUtf8(std::u32string_view(characters).substr(0, kept));
}

NodeId CQZLabelTimerTTF(int64_t seconds, double fontSize, Rgb colour, TimerFormat format, bool countDown,
                        int64_t callTime, NodeHandler onTime) {
    auto& label = makeLabel<TimerLabel>(fontSize, colour, {}, Anchor::centre);
    label.format = format;
    label.countsDown = countDown;
    label.callTime = callTime;
    label.onTime = std::move(onTime);
    label.start(seconds);
    return label.id;
}

// Worked out from the clock at the time of the call, so it can be ahead of the text on show. An id
// that is not a timer gives 0.
int64_t CQZGetLabelTimerNowTime(NodeId label) {
    const auto* found = stage().find<TimerLabel>(label);
    return found ? found->valueAt(stage().now()) : 0;
}

// The call time and handler are kept, and start() arms the label again, so the handler can be
// called once more.
void CQZLabelTimerResetTime(NodeId label, int64_t seconds, TimerFormat format, bool countDown) {
    if (auto* found = stage().find<TimerLabel>(label)) {
        found->format = format;
        found->countsDown = countDown;
        found->start(seconds);
    }
}

NodeId CQZCreateDigitAnimation(std::string_view text, double fontSize, Rgb colour, Point at, Point anchor) {
    return CQZQZLabelTFFCreate(text, fontSize, colour, at, anchor);
}

void CQZPlayDigitAnimation(NodeId label, int64_t from, int64_t to, double seconds) {
    CQZSpriteTween(label, {.duration = seconds}, [=](double part) {
        // The fraction is dropped: from 0 to 10, a part of 0.55 shows 5. At a part of 1 the result
        // of std::lerp is exactly the end value.
        const double value = std::lerp(static_cast<double>(from), static_cast<double>(to), part);
        CQZQZLabelTFFSetString(label, std::to_string(truncateToInt64(value)));
    });
}
