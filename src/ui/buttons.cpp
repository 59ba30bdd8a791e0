/*
 * Creates buttons through the host's calls, then hands them to the shared placing step with the
 * position, anchor, depth and tag from the options. The overloads for plain and tiny buttons end
 * in the one that takes a word, while buttons with separate state pictures use another host call.
 * Word and grey state live on the host's nodes: a later change finds the old word by its tag and
 * asks the button itself whether it is grey.
 */
#include "ui/buttons.h"

#include <string>

#include "core/sound_effects.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

// Without a parent the button goes to the interface layer and the given point is dropped: {50, 20}
// becomes {0, 0}.
NodeId zeroAlignedButton(NodeId parent, std::string_view picture, int states, NodeHandler onTap, Point at) {
    return _creatUi_Button(parent ? parent : CQZLayerNode(Layer::UI), picture, std::move(onTap),
                           {.at = parent ? at : Point{}, .anchor = Anchor::bottomLeft, .count = states});
}

} // namespace

NodeId _creatUi_Button(NodeId parent, std::string_view background, std::string_view word, NodeHandler onTap,
                       const ButtonOptions& options) {
    const NodeId button = CQZButtonNew(std::string(background), options.count, std::move(onTap));
    // The word goes on before any greying, so the word of a button created disabled is added while
    // the button still has its normal colour.
    _uiSetButtonWord(button, word);
    if (!options.enabled)
        QZSetButtonGray(button, true);
    return _uiPlace(parent, button, placementOf(options));
}

NodeId _creatUi_Button(NodeId parent, std::string_view picture, NodeHandler onTap, const ButtonOptions& options) {
    return _creatUi_Button(parent, picture, "", std::move(onTap), options);
}

NodeId QZCreateTinyButton(NodeId parent, std::string_view word, NodeHandler onTap, const ButtonOptions& options) {
    return _creatUi_Button(parent, public_pic::tiny_btn_bg, word, std::move(onTap), options);
}

NodeId _creatUi_NewButton(NodeId parent, std::string_view normal, NodeHandler onTap, const NewButtonOptions& options) {
    // An empty name falls back to the normal picture, so the host gets a file name for each of the
    // three states.
    const auto orNormal = [normal](std::string_view picture) {
        return std::string(picture.empty() ? normal : picture);
    };
    const NodeId button = CQZCreateNewButton(std::move(onTap), std::string(normal), orNormal(options.pressed),
                                             orNormal(options.disabled));
    CQZSetNewButtonClickModel(button, options.clickModel);
    if (options.clickScale)
        CQZSetNewButtonClickScale(button, *options.clickScale);
    return _uiPlace(parent, button, placementOf(options));
}

NodeId QZRenderCreateSimpleButton(NodeId parent, std::string_view picture, NodeHandler onTap, Point at) {
    return zeroAlignedButton(parent, picture, 1, std::move(onTap), at);
}

NodeId QZRenderCreate3StatButton(NodeId parent, std::string_view pattern, NodeHandler onTap, Point at) {
    return zeroAlignedButton(parent, pattern, 3, std::move(onTap), at);
}

void QZRenderButtonEnable(NodeId button, bool untouchable) {
    CQZButtonEnable(button, untouchable);
}

void QZButtonSetClickSoundId(NodeId button, int soundId) {
    CQZButtonSetClickSound(button, QZAudioSoundPath(soundId));
}

NodeId _uiCreatePictureOrButton(NodeId parent, std::string_view picture, NodeHandler onTap,
                                const Placement& placement) {
    // Both kinds are made without a parent, so the one placing call below serves either.
    const NodeId node = onTap ? _creatUi_Button({}, picture, std::move(onTap)) : _uiCreatePicture({}, picture);
    return _uiPlace(parent, node, placement);
}

void _uiSetButtonWord(NodeId button, std::string_view word) {
    // The old word goes first, so an empty word simply leaves the button bare. A new word takes
    // the button's present grey state.
    CQZRemoveChildByTag(button, buttonWordTag);
    if (!word.empty())
        _uiCreatePicture(
            button, word,
            {.at = centreOf(button), .z = buttonWordZ, .tag = buttonWordTag, .gray = CQZSpriteIsGray(button)});
}

void QZSetButtonGray(NodeId button, bool gray, bool withChildren) {
    CQZSetSpriteGray(button, gray, withChildren);
    // Touch follows the colour: restoring a button also makes it touchable, even if something else
    // had switched its touch off.
    CQZSpriteTouchable(button, !gray);
}

void _uiSetDraggingTarget(NodeId cell, NodeId target) {
    if (cell && target)
        CQZSetCellTarget(cell, target);
}
