#include "host/widgets/edit_box.h"

#include "base/text.h"
#include "host/scene/inspect.h"
#include "host/scene/picture.h"
#include "host/scene/stage.h"
#include "host/widgets/text_layout.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

constexpr double padding = 12;
constexpr int64_t blinkMs = 500;
constexpr char32_t maskCharacter = U'•';

std::u32string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return characters;
}

} // namespace

EditBox::EditBox(EditBoxOptions options) : options_(std::move(options)) {
    size = options_.size;
    if (!options_.background.empty())
        backgroundSize_ = stage().pictureSize(options_.background);
}

EditBox* EditBox::edited() {
    auto* box = stage().find<EditBox>(stage().editedBox);
    return box && box->isShown() && stage().editingAllowed ? box : nullptr;
}

std::string EditBox::content() const {
    return encodeUtf8(text_);
}

void EditBox::setContent(std::string_view text) {
    text_ = printable(text);
    caret_ = text_.size();
    changed();
}

void EditBox::changed() {
    changedAt_ = stage().now();
    stage().redraw();
}

void EditBox::beginEditing() {
    if (!stage().editingAllowed)
        return;
    stage().editedBox = id;
    stage().wake(*this);
    changed();
}

void EditBox::endEditing() {
    CQZSetEditboxExit(id);
    invoke(options_.onEditingEnded, id);
}

void EditBox::insert(std::string_view text) {
    const auto limit = static_cast<size_t>(options_.maxLength);
    const std::u32string typed = printable(text).substr(0, limit - std::min(limit, text_.size()));
    text_.insert(caret_, typed);
    caret_ += typed.size();
    compose({});
}

void EditBox::compose(std::string_view text) {
    composition_ = printable(text);
    changed();
}

void EditBox::press(scene::EditKey key) {
    using enum scene::EditKey;
    if (!composition_.empty())
        return;
    if (key == Enter)
        return endEditing();
    if (key == Tab)
        return editNextBox();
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
    endEditing();
    std::vector<EditBox*> boxes;
    for (const scene::Sighting& seen : scene::sightings())
        if (auto* box = stage().find<EditBox>(seen.node); box && scene::tapPointOf(seen))
            boxes.push_back(box);
    if (const auto own = std::ranges::find(boxes, this); own != boxes.end())
        (own + 1 == boxes.end() ? boxes.front() : own[1])->beginEditing();
}

std::u32string EditBox::display() const {
    std::u32string characters = std::u32string(text_).insert(caret_, composition_);
    if (options_.masked)
        std::ranges::fill(characters, maskCharacter);
    return characters;
}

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

    const std::u32string characters = display();
    const size_t first = firstInSight(characters);
    std::u32string line = characters.empty() ? decodeUtf8(placeholder) : characters.substr(first);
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

    const double caretX =
        padding + textWidth(characters.substr(first, caret_ + composition_.size() - first), options_.fontSize);
    const double bottom = (size.height - options_.fontSize) / 2;
    if (caretLit_)
        brush.canvas.fill({caretX, bottom, 2, options_.fontSize}, brush.transform, ink);
    if (const double unfinished = std::min(textWidth(composition_, options_.fontSize), caretX - padding);
        unfinished > 0)
        brush.canvas.fill({caretX - unfinished, bottom - 2, unfinished, 2}, brush.transform, ink);
}

bool EditBox::advance(int64_t now) {
    const bool lit = (now - changedAt_) / blinkMs % 2 == 0;
    if (std::exchange(caretLit_, lit) != lit)
        stage().redraw();
    return stage().editedBox == id;
}

void EditBox::tapped(Point local) {
    composition_.clear();
    const std::u32string characters = display();
    caret_ = firstInSight(characters);
    for (double x = padding; caret_ < characters.size(); ++caret_) {
        const double width = stage().advanceOf(characters[caret_], options_.fontSize);
        if (x + width / 2 > local.x)
            break;
        x += width;
    }
    beginEditing();
}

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

void CQZEditBoxSetPlaceHolder(NodeId box, std::string_view text) {
    if (auto* found = stage().edit<EditBox>(box))
        found->placeholder = text;
}

void CQZSetEditboxExit(NodeId box) {
    if (auto* found = stage().find<EditBox>(box); found && stage().editedBox == box) {
        stage().editedBox = {};
        found->compose({});
    }
}

void CQZSetQZEdidBoxState(bool enabled) {
    if (!enabled)
        CQZSetEditboxExit(stage().editedBox);
    stage().editingAllowed = enabled;
}
