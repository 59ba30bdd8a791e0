#pragma once

#include "host/bridge/edit_box.h"
#include "host/scene/driver.h"
#include "host/scene/node.h"

namespace host {

/// A one-line text field with a caret.
class EditBox : public Node {
public:
    explicit EditBox(EditBoxOptions options);

    /// The box that has the keyboard, if it is still in sight.
    static EditBox* edited();

    std::string placeholder;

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
    /// The characters as drawn: masked, and with the input method's unfinished text at the caret.
    std::u32string display() const;
    /// The index of the first character in sight; earlier ones have scrolled out so that the caret shows.
    size_t firstInSight(std::u32string_view characters) const;
    void editNextBox();
    void changed();

    EditBoxOptions options_;
    Size backgroundSize_;
    std::u32string text_;
    std::u32string composition_;
    size_t caret_ = 0;
    int64_t changedAt_ = 0;
    bool caretLit_ = false;
};

} // namespace host
