#pragma once

#include <string_view>

#include "ui/placement.h"

/// The tag of the word picture on a button.
inline constexpr int buttonWordTag = -99;
/// The depth of the word picture over its button's background.
inline constexpr int buttonWordZ = 5;

struct ButtonOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    bool enabled = true; ///< False: grey and untouchable.
    int count = 1;       ///< The number of state pictures that a "%d" in the background names.
};

/// A button with a word picture centred on its background. The handler may take the button's id or nothing.
NodeId _creatUi_Button(NodeId parent, std::string_view background, std::string_view word, NodeHandler onTap,
                       const ButtonOptions& options = {});

/// A button of one picture.
NodeId _creatUi_Button(NodeId parent, std::string_view picture, NodeHandler onTap, const ButtonOptions& options = {});

/// The small blue button of list rows.
NodeId QZCreateTinyButton(NodeId parent, std::string_view word, NodeHandler onTap, const ButtonOptions& options = {});

struct NewButtonOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    std::string_view pressed;  ///< "" repeats the normal picture.
    std::string_view disabled; ///< "" repeats the normal picture.
    int clickModel = 0;        ///< How it looks while pressed, as CQZSetNewButtonClickModel says.
    std::optional<double> clickScale;
};

/// A button with a picture of its own for each state.
NodeId _creatUi_NewButton(NodeId parent, std::string_view normal, NodeHandler onTap,
                          const NewButtonOptions& options = {});

/// A button anchored at its bottom left; without a parent it goes to the interface layer's origin.
NodeId QZRenderCreateSimpleButton(NodeId parent, std::string_view picture, NodeHandler onTap, Point at = {});

/// The same with three state pictures.
NodeId QZRenderCreate3StatButton(NodeId parent, std::string_view pattern, NodeHandler onTap, Point at = {});

/// Mind the sense, as with the host's call: true makes the button untouchable, false touchable again.
void QZRenderButtonEnable(NodeId button, bool untouchable);

/// The effect of the sound sheet that the button's click plays; 0 or an id the sheet lacks for none.
void QZButtonSetClickSoundId(NodeId button, int soundId);

/// A button of the picture when there is a handler, else the plain picture.
NodeId _uiCreatePictureOrButton(NodeId parent, std::string_view picture, NodeHandler onTap, const Placement& placement);

/// Replaces the word picture of a button.
void _uiSetButtonWord(NodeId button, std::string_view word);

/// Greys a button, and its children when asked, and makes it untouchable; or restores both. A caption on a grey
/// button keeps its colour unless the children are asked for.
void QZSetButtonGray(NodeId button, bool gray, bool withChildren = false);

/// Lets a dragged cell drop onto the target.
void _uiSetDraggingTarget(NodeId cell, NodeId target);
