/*
 * Shows a popup form with three text fields and hands their checked contents to a callback.
 * Opening stores the popup, the callback and the field ids in one shared state, so there is one
 * form at a time. Submitting reads and checks the fields: a fault is shown and the form stays
 * open, otherwise the form closes and the callback runs. Cancelling closes it without a call.
 */
#include "shop/contact_form.h"

#include <array>

#include "base/game_state.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "shop/prize_wheel.h"
#include "ui/buttons.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"

namespace {

constexpr Size defaultBox{470, 520};
constexpr int formZ = 99999;
constexpr std::string_view boxPicture = "newRes/np/trans_4.png";
constexpr std::string_view fieldPicture = "newRes/np/trans_8.png";
constexpr std::string_view prizeLabel = "res/nui/lottery/rewardText.png";
constexpr std::string_view submitBackground = "newRes/nb/button_pblue_0.png";
constexpr std::string_view submitWord = "newRes/nb/word/tijiao.png";
constexpr std::string_view cancelBackground = "newRes/nb/button_pred_0.png";
constexpr std::string_view cancelWord = "newRes/nb/word/quxiao.png";

constexpr double labelRight = 100;
constexpr double fieldX = 280;
constexpr Size fieldSize{320, 60};
constexpr double fieldFontSize = 20;
constexpr double prizeLabelX = 50;
constexpr double prizeLabelDrop = 340;
constexpr double prizeWordX = 220;
constexpr double prizeWordDrop = 355;
constexpr double buttonGap = 20;
constexpr double buttonsY = 30;

/// A row of the form: its label picture and how far below the box's top its middle lies.
struct FieldRow {
    std::string_view label;
    double drop;
    EditInputMode mode;
};

// The order is a contract: name, phone, QQ. The texts put in on opening and the contents read on
// submitting both go by these indices.
constexpr std::array<FieldRow, 3> rows{{
    {"newRes/uiWord/xingming.png", 80, EditInputMode::SingleLine},
    {"newRes/uiWord/shoujihao.png", 180, EditInputMode::Number},
    {"newRes/uiWord/qqhao.png", 280, EditInputMode::Number},
}};

struct Form {
    NodeId popup;
    ContactCommit commit;
    std::array<NodeId, 3> fields{};
};

GameState<Form> form;

void QZDrawCommitBoxTouchButton(bool submit) {
    if (!submit) {
        QZRemoveCommitBox();
        return;
    }
    // Read while the popup still stands, since closing it forgets the field ids.
    const std::string name = CQZGetEditboxContent(form->fields[0]);
    const std::string phone = CQZGetEditboxContent(form->fields[1]);
    const std::string qq = CQZGetEditboxContent(form->fields[2]);
    // No value means that the details passed. On a fault the form keeps what was typed, so the
    // player can correct it.
    if (const std::optional<std::string_view> fault = contactDetailsFault(name, phone, qq)) {
        QZMsgBoxCreateWithString(*fault);
        return;
    }
    // Closing clears the form's state and the callback with it, hence the copy. Closing first also
    // means that a callback may open a new form without having it removed here.
    const ContactCommit commit = form->commit;
    QZRemoveCommitBox();
    commit(name, phone, qq);
}

} // namespace

void QZDrawCommitBox(ContactCommit commit, std::optional<Size> box, const std::string& name, const std::string& phone,
                     const std::string& qq, std::optional<int> itemId) {
    const Size size = box.value_or(defaultBox);
    const NodeId popup = _uiCreatePopup(size, {.z = formZ, .picture = boxPicture});
    form->popup = popup;
    form->commit = std::move(commit);
    // Pointers to the parameters, in the order of the rows; they are used only within this call.
    const std::array<const std::string*, 3> texts{&name, &phone, &qq};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Heights count from the bottom: in the default box, 520 high, a drop of 80 gives 440.
        const double y = size.height - rows[i].drop;
        _uiCreatePicture(popup, rows[i].label, {.at = {labelRight, y}, .anchor = Anchor::right});
        const NodeId field =
            CQZCreateEditBox({.size = fieldSize, .fontSize = fieldFontSize, .background = std::string(fieldPicture)});
        CQZSetEditboxinputMode(field, rows[i].mode);
        CQZSetEditboxContent(field, *texts[i]);
        _uiPlace(popup, field, {.at = {fieldX, y}});
        form->fields[i] = field;
    }
    // The prize part appears only with an item, and its label stands alone when the item has no
    // text picture.
    if (itemId) {
        _uiCreatePicture(popup, prizeLabel,
                         {.at = {prizeLabelX, size.height - prizeLabelDrop}, .anchor = Anchor::topLeft});
        if (const std::optional<std::string> word = QZGetItemCardTextImage(*itemId))
            _uiCreatePicture(popup, *word, {.at = {prizeWordX, size.height - prizeWordDrop}, .anchor = Anchor::left});
    }
    // The two buttons face each other across the middle: in a box 470 wide they end at 215 and
    // begin at 255.
    _creatUi_Button(popup, submitBackground, submitWord, [] { QZDrawCommitBoxTouchButton(true); },
                    {.at = {size.width / 2 - buttonGap, buttonsY}, .anchor = Anchor::bottomRight, .tag = 1});
    _creatUi_Button(popup, cancelBackground, cancelWord, [] { QZDrawCommitBoxTouchButton(false); },
                    {.at = {size.width / 2 + buttonGap, buttonsY}, .anchor = Anchor::bottomLeft, .tag = 2});
}

void QZRemoveCommitBox() {
    // The popup must go first, because clearing the state loses its id. The clear also releases
    // the stored callback.
    QZRenderDeleteSpriteOnId(form->popup);
    form.clear();
}
