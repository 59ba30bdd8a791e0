/*
 * Plays a chest that opens, lights up and disappears, and shows what was in it before or after
 * that. QZPetEffectBoxCreate starts the first sequence, and the sequences call the later steps by
 * name, so bindChestCallbacks must have run. One `chest` state serves all steps, so there is one
 * chest at a time.
 */
#include "equipment/pets/chest_effect.h"

#include "base/game_state.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/dungeon/beast_texts.h"
#include "ui/animation.h"
#include "ui/drops.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/reward_boxes.h"

namespace {

constexpr int lightMovie = 20151;
/// The dungeon's word for a chest that held nothing.
constexpr int emptyChestText = 29;

struct Chest {
    std::vector<Goods> dropdata;
    ChestOptions options;
    NodeId popBox;
    NodeId picture;
};

GameState<Chest> chest;

// Swaps the picture and starts its sequence. The anchor is at the foot, so the closed and the open
// chest stand on the same spot even if their heights differ.
void showChest(std::string_view picture, std::string_view sequence) {
    QZRenderDeleteSpriteOnId(chest->picture);
    chest->picture = _uiCreatePicture(chest->popBox, picture, {.at = chest->options.at, .anchor = Anchor::bottom});
    QZSpriteAnimation(chest->picture, sequence);
}

void LQZPetEffectBoxOverCall() {
    QZSpriteAnimation(chest->picture, "petBox2");
}

void QZPetEffectBoxLightShow() {
    // The light is centred on the chest, half its height above the foot: 60 higher for a picture
    // 120 high.
    const Point at = chest->options.at + Point{0, CQZSpriteHeight(chest->picture) / 2};
    QZSpriteAnimation(
        _uiPlayMovie(chest->popBox, lightMovie, {.at = at, .ownScale = true, .onRemoved = LQZPetEffectBoxOverCall}),
        "petBoxOver");
}

void LQZPetEffectBoxOpenCall() {
    showChest("res/animation/effect/box/box_open.png", "petBox1");
    QZPetEffectBoxLightShow();
}

void LQZPetEffectBoxOverCalloVER() {
    QZRenderDeleteSpriteOnId(chest->popBox);
    // The reward box was already opened at the start. An empty chest with this option shows
    // neither box nor message.
    if (chest->options.isShowBox)
        return;
    if (chest->dropdata.empty())
        QZMsgBoxCreateWithString(QZBeastString(emptyChestText));
    else
        QZCreateGetItemMsgBox(chest->dropdata, chest->options.callBack);
}

} // namespace

void bindChestCallbacks() {
    bindAnimationCallback("LQZPetEffectBoxOpenCall", LQZPetEffectBoxOpenCall);
    bindAnimationCallback("LQZPetEffectBoxOverCalloVER", LQZPetEffectBoxOverCalloVER);
}

NodeId QZPetEffectBoxCreate(std::vector<Goods> dropdata, ChestOptions options) {
    // Ends the earlier chest before its state is overwritten, so that a reward box it still owed
    // is shown.
    if (CQZSpriteExists(chest->popBox))
        LQZPetEffectBoxOverCalloVER();
    // Must come before the drops and options are moved into the state below.
    if (options.isShowBox && !dropdata.empty())
        QZCreateGetItemMsgBox(dropdata, options.callBack);
    const NodeId popBox = CQZCreateScenePopBox();
    CQZAddSpriteToSprite(options.parent ? options.parent : CQZLayerNode(Layer::MsgBox), popBox);
    *chest = {.dropdata = std::move(dropdata), .options = std::move(options), .popBox = popBox};
    showChest("res/animation/effect/box/box_close.png", "petBox");
    return popBox;
}
