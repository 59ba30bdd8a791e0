#pragma once

#include "host/bridge/edit_box.h"
#include "host/scene/driver.h"
#include "host/scene/node.h"
#include "host/widgets/text_layout.h"

namespace host {

/// A text field with a caret, of one line or of several.
class EditBox : public Node {
public:
    explicit EditBox(EditBoxOptions options);
    explicit EditBox(MultiEditBoxOptions options);

    /// The box that has the keyboard, if it is still in sight.
    static EditBox* edited();

    std::string placeholder;
    EditInputMode inputMode = EditInputMode::SingleLine;

    std::string content() const;
    void setContent(std::string_view text);

    void beginEditing();
    /// Gives up the keyboard and calls the box's handler.
    void endEditing();
    void insert(std::string_view text);
    void compose(std::string_view text);
    void press(scene::EditKey key);

    void draw(const Brush& brush) override;
    bool advance(int64_t now) override;
    bool takesTouches() const override { return true; }
    void tapped(Point local) override;
    std::string shownText() const override;
    std::string shownPicture() const override { return options_.background; }

private:
    /// A text without the control characters that the box cannot hold.
    std::u32string cleaned(std::string_view text) const;
    /// The characters as drawn: masked, and with the input method's unfinished text at the caret.
    std::u32string display() const;
    /// The index of the first character in sight; earlier ones have scrolled out so that the caret shows.
    size_t firstInSight(std::u32string_view characters) const;
    void insertCharacters(std::u32string_view characters);
    void editNextBox();
    void changed();

    double lineHeight() const;
    size_t linesInSight() const;
    std::vector<LineSpan> linesOf(std::u32string_view characters) const;
    /// The first line in sight; earlier ones have scrolled out so that the caret's line shows.
    size_t firstLineInSight(const std::vector<LineSpan>& lines) const;
    void drawLines(const Brush& brush);
    void tappedLines(Point local);

    EditBoxOptions options_;
    bool multiline_ = false;
    NodeHandler onEditingBegan_;
    Size backgroundSize_;
    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    int64_t changedAt_ = 0;
    bool caretLit_ = false;
};

} // namespace host
