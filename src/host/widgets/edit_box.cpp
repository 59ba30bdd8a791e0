/*
 * Holds, edits and draws text of one line or several. Text is kept as whole characters, with
 * caret_ as an index into it, and is converted from and to UTF-8 at the edges. The input method's
 * unfinished text stays apart in composition_, and display splices it in at the caret for drawing.
 * The stage, not the box, records which box has the keyboard, so at most one is edited at a time.
 * Typing and keys end in changed, which restarts the caret's blink and asks for a redraw. The
 * functions at the end look the box up by id and pass the call on.
 */
#include "host/widgets/edit_box.h"

#include "base/text.h"
#include "host/scene/inspect.h"
#include "host/scene/picture.h"
#include "host/scene/stage.h"
#include "host/widgets/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

constexpr double padding = 12;
constexpr int64_t blinkMs = 500;
constexpr char32_t maskCharacter = U'•';

size_t lineOf(const std::vector<LineSpan>& lines, size_t index) {
    const auto after = std::ranges::upper_bound(lines, index, {}, &LineSpan::begin);
    return static_cast<size_t>(std::max<ptrdiff_t>(0, after - lines.begin() - 1));
}

} // namespace

EditBox::EditBox(EditBoxOptions options) : options_(std::move(options)) {
    size = options_.size;
    if (!options_.background.empty())
        backgroundSize_ = stage().pictureSize(options_.background);
}

// Shares the setup of the single-line constructor; multiline_ then decides how Enter, drawing and
// taps behave.
EditBox::EditBox(MultiEditBoxOptions options)
    : EditBox(EditBoxOptions{.size = options.size,
                             .fontSize = options.fontSize,
                             .background = std::move(options.background),
                             .colour = options.colour,
                             .maxLength = options.maxLength}) {
    multiline_ = true;
    onEditingBegan_ = std::move(options.onEditingBegan);
}

// The stage may still name a box that is hidden or while editing is off. Such a box counts as not
// edited, so it draws no caret.
EditBox* EditBox::edited() {
    auto* box = stage().find<EditBox>(stage().editedBox);
    return box && box->isShown() && stage().editingAllowed ? box : nullptr;
}

std::string EditBox::content() const {
    return encodeUtf8(text_);
}

// Drops everything below the space character and the delete character, but keeps line breaks in a
// multi-line box. A tab vanishes, and a carriage return with a line feed becomes a single line
// feed.
std::u32string EditBox::cleaned(std::string_view text) const {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [this](char32_t character) {
        return (character < U' ' && !(multiline_ && character == U'\n')) || character == U'\x7F';
    });
    return characters;
}

// Replaces the whole text and puts the caret at its end. Number mode and maxLength are applied to
// typed characters, not here.
void EditBox::setContent(std::string_view text) {
    text_ = cleaned(text);
    caret_ = text_.size();
    changed();
}

void EditBox::changed() {
    // Blinking is timed from here, so the caret is lit right after each change.
    changedAt_ = stage().now();
    stage().redraw();
}

void EditBox::beginEditing() {
    if (!stage().editingAllowed)
        return;
    // The handler runs only if the keyboard was not already here; a second tap in the same box
    // merely moves the caret.
    const bool began = std::exchange(stage().editedBox, id) != id;
    // Starts the ticks that blink the caret.
    stage().wake(*this);
    changed();
    if (began)
        invoke(onEditingBegan_, id);
}

void EditBox::endEditing() {
    // The keyboard is given up before the handler runs, so a handler may start editing another box
    // and that choice stands.
    CQZSetEditboxExit(id);
    invoke(options_.onEditingEnded, id);
}

void EditBox::insert(std::string_view text) {
    insertCharacters(cleaned(text));
}

void EditBox::insertCharacters(std::u32string_view characters) {
    std::u32string typed(characters);
    if (inputMode == EditInputMode::Number)
        std::erase_if(typed, [](char32_t character) { return character < U'0' || character > U'9'; });
    const auto limit = static_cast<size_t>(std::max(options_.maxLength, 0));
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already
    // longer than the limit, as setContent allows. With limit 10 and 8 characters present, 5 typed
    // ones are cut to 2; with 12 present, none gets in.
    typed.resize(std::min(typed.size(), limit - std::min(limit, text_.size())));
    text_.insert(caret_, typed);
    caret_ += typed.size();
    // Committed characters take the place of the unfinished ones, so the composition is emptied;
    // this also calls changed.
    compose({});
}

void EditBox::compose(std::string_view text) {
    // Number mode holds no unfinished text at all. Line breaks are removed next because cleaned
    // lets them through in a multi-line box.
    composition_ = inputMode == EditInputMode::Number ? std::u32string() : cleaned(text);
    std::erase(composition_, U'\n');
    changed();
}

void EditBox::press(scene::EditKey key) {
    using enum scene::EditKey;
    // While unfinished text is open, keys leave the committed text and the caret alone.
    if (!composition_.empty())
        return;
    // Enter goes through the same path as typing, so a line break counts towards maxLength.
    if (key == Enter && multiline_)
        return insertCharacters(U"\n");
    if (key == Enter)
        return endEditing();
    if (key == Tab)
        return editNextBox();
    // Each branch keeps caret_ between 0 and text_.size(). Backspace at 0 matches no branch, and
    // Delete at the end erases nothing, since erase accepts an index equal to the size.
    if (key == Backspace && caret_ > 0)
        text_.erase(--caret_, 1);
    else if (key == Delete)
        text_.erase(caret_, 1);
    else if (key == Left && caret_ > 0)
        --caret_;
    else if (key == Right && caret_ < text_.size())
        ++caret_;
    else if (key == Home || key == End)
        caret_ = key == Home ? 0 : text_.size();
    changed();
}

void EditBox::editNextBox() {
    // Editing ends first, so the handler runs even when no next box is found.
    endEditing();
    std::vector<EditBox*> boxes;
    // Candidates keep the order of the sightings, and only boxes with a point to tap count.
    for (const scene::Sighting& seen : scene::sightings())
        if (auto* box = stage().find<EditBox>(seen.node); box && scene::tapPointOf(seen))
            boxes.push_back(box);
    // After the last box comes the first, so a lone box gets the keyboard back. If this box is no
    // longer among the candidates, nobody gets it.
    if (const auto own = std::ranges::find(boxes, this); own != boxes.end())
        (own + 1 == boxes.end() ? boxes.front() : own[1])->beginEditing();
}

// With text "abcd", caret 2 and composition "xy" this gives "abxycd", and the caret is drawn at
// index 4, which is caret_ plus the composition's length. Masking replaces characters one for one,
// so indices stay valid.
std::u32string EditBox::display() const {
    std::u32string characters = std::u32string(text_).insert(caret_, composition_);
    if (options_.masked)
        std::ranges::fill(characters, maskCharacter);
    return characters;
}

// Walks left from the drawn caret until the room is used up. In a box 124 wide the padding leaves
// 100, so with characters 30 wide three fit and the result is three before the caret. A box that
// is not edited shows its text from the start.
size_t EditBox::firstInSight(std::u32string_view characters) const {
    if (edited() != this)
        return 0;
    size_t first = caret_ + composition_.size();
    double room = size.width - 2 * padding;
    while (first > 0 && (room -= stage().advanceOf(characters[first - 1], options_.fontSize)) >= 0)
        --first;
    return first;
}

void EditBox::draw(const Brush& brush) {
    if (!options_.background.empty())
        drawNineSlice(brush, options_.background, backgroundSize_, size);
    if (multiline_)
        return drawLines(brush);

    const std::u32string characters = display();
    const size_t first = firstInSight(characters);
    std::u32string line = characters.empty() ? decodeUtf8(placeholder) : characters.substr(first);
    // Cuts characters off the end until the line fits between the paddings.
    while (!line.empty() && textWidth(line, options_.fontSize) > size.width - 2 * padding)
        line.pop_back();
    const Paint ink{.tint = options_.colour, .opacity = brush.paint.opacity};
    const Paint faint{.tint = options_.colour, .opacity = static_cast<uint8_t>(brush.paint.opacity / 2)};
    if (!line.empty())
        brush.canvas.drawText(encodeUtf8(line), options_.fontSize,
                              {padding, 0, textWidth(line, options_.fontSize), size.height}, brush.transform,
                              characters.empty() ? faint : ink);
    if (edited() != this)
        return;

    // Measured from the first character in sight, since earlier ones are scrolled out.
    const double caretX =
        padding + textWidth(characters.substr(first, caret_ + composition_.size() - first), options_.fontSize);
    const double bottom = (size.height - options_.fontSize) / 2;
    if (caretLit_)
        brush.canvas.fill({caretX, bottom, 2, options_.fontSize}, brush.transform, ink);
    // Underlines the unfinished text just left of the caret, at most back to the left padding when
    // it is longer than what is in sight.
    if (const double unfinished = std::min(textWidth(composition_, options_.fontSize), caretX - padding);
        unfinished > 0)
        brush.canvas.fill({caretX - unfinished, bottom - 2, unfinished, 2}, brush.transform, ink);
}

bool EditBox::advance(int64_t now) {
    // Whole-number division counts half-second phases: 0 to 499 ms is lit, 500 to 999 ms dark, and
    // so on. A redraw is asked for only when the phase flips.
    const bool lit = (now - changedAt_) / blinkMs % 2 == 0;
    if (std::exchange(caretLit_, lit) != lit)
        stage().redraw();
    // Asks for further ticks only while this box has the keyboard.
    return stage().editedBox == id;
}

double EditBox::lineHeight() const {
    return std::round(options_.fontSize * lineHeightPerSize);
}

std::vector<LineSpan> EditBox::linesOf(std::u32string_view characters) const {
    return lineSpans(characters, options_.fontSize, size.width - 2 * padding);
}

size_t EditBox::linesInSight() const {
    // A height of 100 leaves 76 inside the padding, which holds 2 lines of 30. The minimum of 1
    // keeps a line on show in a very low box.
    return static_cast<size_t>(std::max(1.0, std::floor((size.height - 2 * padding) / lineHeight())));
}

size_t EditBox::firstLineInSight(const std::vector<LineSpan>& lines) const {
    if (edited() != this)
        return 0;
    const size_t caretLine = lineOf(lines, caret_ + composition_.size());
    return caretLine < linesInSight() ? 0 : caretLine + 1 - linesInSight();
}

void EditBox::drawLines(const Brush& brush) {
    const std::u32string characters = display();
    const std::u32string shown = characters.empty() ? cleaned(placeholder) : characters;
    const std::vector<LineSpan> lines = linesOf(shown);
    const size_t first = characters.empty() ? 0 : firstLineInSight(lines);
    const Paint ink{.tint = options_.colour, .opacity = brush.paint.opacity};
    const Paint faint{.tint = options_.colour, .opacity = static_cast<uint8_t>(brush.paint.opacity / 2)};
    // Gives the lower edge of a line's band, as y grows upwards. With height 100 and line height
    // 30, the first line in sight starts at 58 and reaches up to 88.
    const auto topOf = [&](size_t line) {
        return size.height - padding - static_cast<double>(line - first + 1) * lineHeight();
    };
    for (size_t line = first; line < std::min(lines.size(), first + linesInSight()); ++line) {
        const std::u32string_view text =
            std::u32string_view(shown).substr(lines[line].begin, lines[line].end - lines[line].begin);
        if (!text.empty())
            brush.canvas.drawText(encodeUtf8(text), options_.fontSize,
                                  {padding, topOf(line), textWidth(text, options_.fontSize), lineHeight()},
                                  brush.transform, characters.empty() ? faint : ink);
    }
    if (edited() != this)
        return;

    const size_t caret = caret_ + composition_.size();
    const size_t caretLine = characters.empty() ? 0 : lineOf(lines, caret);
    const LineSpan line = characters.empty() ? LineSpan{} : lines[caretLine];
    const double caretX =
        padding + textWidth(std::u32string_view(characters).substr(line.begin, caret - line.begin), options_.fontSize);
    const double bottom = topOf(caretLine) + (lineHeight() - options_.fontSize) / 2;
    if (caretLit_)
        brush.canvas.fill({caretX, bottom, 2, options_.fontSize}, brush.transform, ink);
    if (const double unfinished = std::min(textWidth(composition_, options_.fontSize), caretX - padding);
        unfinished > 0)
        brush.canvas.fill({caretX - unfinished, bottom - 2, unfinished, 2}, brush.transform, ink);
}

void EditBox::tappedLines(Point local) {
    const std::vector<LineSpan> lines = linesOf(text_);
    const auto down = static_cast<ptrdiff_t>(std::floor((size.height - padding - local.y) / lineHeight()));
    const size_t first = firstLineInSight(lines);
    // Taps above or below the text go to the first line in sight or to the last line. The clamp
    // needs at least one line, so lineSpans must return a span for empty text too.
    const LineSpan line =
        lines[std::clamp<size_t>(first + static_cast<size_t>(std::max<ptrdiff_t>(down, 0)), 0, lines.size() - 1)];
    caret_ = line.begin;
    for (double x = padding; caret_ < line.end; ++caret_) {
        const double width = stage().advanceOf(text_[caret_], options_.fontSize);
        if (x + width / 2 > local.x)
            break;
        x += width;
    }
    beginEditing();
}

void EditBox::tapped(Point local) {
    // Unfinished text goes first, so that indices into display are also indices into text_ when
    // the caret is set below.
    composition_.clear();
    if (multiline_)
        return tappedLines(local);
    const std::u32string characters = display();
    // Starts from the first character in sight, worked out from the old caret before it is
    // overwritten.
    caret_ = firstInSight(characters);
    for (double x = padding; caret_ < characters.size(); ++caret_) {
        const double width = stage().advanceOf(characters[caret_], options_.fontSize);
        // A tap left of a character's middle puts the caret before it. With characters 20 wide, a
        // tap at x 45 passes the middles at 22 and 42 and stops before the third.
        if (x + width / 2 > local.x)
            break;
        x += width;
    }
    beginEditing();
}

// A masked box reports its mask characters, not what was typed.
std::string EditBox::shownText() const {
    return text_.empty() ? placeholder : encodeUtf8(display());
}

} // namespace host

using namespace host;

NodeId CQZCreateEditBox(EditBoxOptions options) {
    return stage().make<EditBox>(std::move(options)).id;
}

std::string CQZGetEditboxContent(NodeId box) {
    const auto* found = stage().find<EditBox>(box);
    return found ? found->content() : std::string();
}

void CQZSetEditboxContent(NodeId box, std::string_view text) {
    if (auto* found = stage().find<EditBox>(box))
        found->setContent(text);
}

void CQZSetEditboxinputMode(NodeId box, EditInputMode mode) {
    if (auto* found = stage().find<EditBox>(box))
        found->inputMode = mode;
}

NodeId CQZCreateMultiEditBox(MultiEditBoxOptions options) {
    return stage().make<EditBox>(std::move(options)).id;
}

std::string CQZGetMultiEditBoxContent(NodeId box) {
    return CQZGetEditboxContent(box);
}

void CQZSetMultiEditBoxContent(NodeId box, std::string_view text) {
    CQZSetEditboxContent(box, text);
}

void CQZEditBoxSetPlaceHolder(NodeId box, std::string_view text) {
    if (auto* found = stage().edit<EditBox>(box))
        found->placeholder = text;
}

void CQZSetEditboxExit(NodeId box) {
    // A box without the keyboard is left as it is. Unfinished text is dropped, and the
    // onEditingEnded handler is not called here.
    if (auto* found = stage().find<EditBox>(box); found && stage().editedBox == box) {
        stage().editedBox = {};
        found->compose({});
    }
}

void CQZSetQZEdidBoxState(bool enabled) {
    // Switching editing off also clears the edited box, so switching it on again does not bring
    // the keyboard back by itself.
    if (!enabled)
        CQZSetEditboxExit(stage().editedBox);
    stage().editingAllowed = enabled;
}
