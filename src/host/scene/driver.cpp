/*
 * Passes ticks, drawing and input from the window on to the stage that open() put in place. Text,
 * editing keys and the back key go instead to the edit box that has the keyboard, and do nothing
 * while there is none. A touch concerns both: it may first end the editing, and then goes on to
 * the stage's touch handling.
 */
#include "host/scene/driver.h"

#include "host/scene/stage.h"
#include "host/widgets/edit_box.h"

namespace host::scene {

void open(Media& media) {
    replaceStage(&media);
}

void close() {
    replaceStage(nullptr);
}

void advanceTo(int64_t tick) {
    stage().advanceTo(tick);
}

bool needsDraw() {
    return stage().needsDraw();
}

bool hasDrifted() {
    return stage().hasDrifted();
}

bool isAnimating() {
    return stage().isAnimating();
}

void draw(Canvas& canvas) {
    stage().draw(canvas);
}

std::unordered_set<std::string> picturesInReach() {
    return stage().picturesInReach();
}

void touchBegan(Point at) {
    // A touch that lands on anything but the edited box takes the keyboard away before the touch
    // itself is handled. While touches are switched off the box keeps it.
    if (EditBox* box = EditBox::edited(); box && stage().touch.enabled && hitTest(at).target != box->id)
        box->endEditing();
    stage().touch.began(at);
}

void touchMoved(Point at) {
    stage().touch.moved(at);
}

void touchEnded(Point at) {
    stage().touch.ended(at);
}

void touchCancelled() {
    stage().touch.cancel();
}

void wheelTurned(Point at, double notches) {
    stage().touch.turnWheel(at, notches);
}

std::optional<Rect> editingArea() {
    const EditBox* box = EditBox::edited();
    return box ? std::optional(CQZSpriteGetWorldBox(box->id)) : std::nullopt;
}

void textEntered(std::string_view text) {
    if (EditBox* box = EditBox::edited())
        box->insert(text);
}

void textComposed(std::string_view text) {
    if (EditBox* box = EditBox::edited())
        box->compose(text);
}

void editKeyPressed(EditKey key) {
    if (EditBox* box = EditBox::edited())
        box->press(key);
}

bool backPressed() {
    EditBox* box = EditBox::edited();
    if (box)
        box->endEditing();
    // The pointer is just compared here, so the answer does not depend on what endEditing() did to
    // the box.
    return box != nullptr;
}

} // namespace host::scene
