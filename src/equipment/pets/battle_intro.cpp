/*
 * Plays the opening of a pet battle as a chain of steps: the pet zooms in, two swords cross, a
 * flash shakes the screen, and the caller's function runs. The sequences name their next step as a
 * string, so bindBattleIntroCallbacks must run before the first intro. All steps share the one
 * `intro` state, which holds the nodes and the function to run at the end.
 */
#include "equipment/pets/battle_intro.h"

#include <utility>

#include "core/sound_effects.h"
#include "equipment/pets/pet_state.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/layers.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"

namespace {

constexpr int maskOpacity = 200;
constexpr double petStartScale = 0.1;
// The swords start 420 to either side of x 320, mirroring each other.
constexpr Point leftSwordAt{-100, 480};
constexpr Point rightSwordAt{740, 480};
constexpr double swordScale = 1.88;
constexpr int flashMovie = 20211;
constexpr double shakeSeconds = 0.5;
constexpr const char* swordPicture = "res/animation/effect/blink/sword.png";

struct Intro {
    Callback call;
    NodeId root;
    NodeId leftSword;
    NodeId rightSword;
};

GameState<Intro> intro;

void LQZPetEffectBattlePetZoomStop() {
    intro->leftSword = _uiCreatePicture(intro->root, swordPicture, {.at = leftSwordAt, .scale = swordScale});
    intro->rightSword = _uiCreatePicture(intro->root, swordPicture, {.at = rightSwordAt, .scale = swordScale});
    QZSpriteAnimation(intro->leftSword, "petBattleSwordLeft");
    QZSpriteAnimation(intro->rightSword, "petBattleSwordRight");
}

// Runs when the flash movie is removed, and sends both swords into their second sequences.
void LQZPetEffectBattleBlendDel() {
    QZSpriteAnimation(intro->leftSword, "petBattleSwordLeftS");
    QZSpriteAnimation(intro->rightSword, "petBattleSwordRightS");
}

void LQZPetEffectBattleBlendShow() {
    QZAudioSoundPlaying(SoundId::petBattle);
    _uiPlayMovie(intro->root, flashMovie,
                 {.at = screenCentre, .ownScale = true, .once = true, .onRemoved = LQZPetEffectBattleBlendDel});
    // The intro hangs on the Popup layer, which is not in this list, so the scene behind it shakes
    // while the intro stays still.
    for (const Layer layer : {Layer::Scene, Layer::Char, Layer::Effect, Layer::UI, Layer::Menu})
        CQZBatSceneShock(shakeSeconds, layer);
}

void LQZPetEffectBattleEnter() {
    QZRenderDeleteSpriteOnId(intro->root);
    // Takes the function out of the state before running it. It may then start another intro
    // without losing that one's function, and a second arrival at this step finds nothing to run.
    if (const Callback call = std::exchange(intro->call, {}))
        call();
}

} // namespace

void bindBattleIntroCallbacks() {
    bindAnimationCallback("LQZPetEffectBattlePetZoomStop", LQZPetEffectBattlePetZoomStop);
    bindAnimationCallback("LQZPetEffectBattleBlendShow", LQZPetEffectBattleBlendShow);
    bindAnimationCallback("LQZPetEffectBattleEnter", LQZPetEffectBattleEnter);
}

void QZPetEffectBattleCreate(PetBattleIntro type, Callback call) {
    // An intro that is still running is removed and its function is dropped without being run.
    QZRenderDeleteSpriteOnId(intro->root);
    *intro = {.call = std::move(call), .root = _uiCreateNode(CQZLayerNode(Layer::Popup))};
    CQZEnbaleTouchsChildren(intro->root, false);
    CQZCreateSceneMask(intro->root, -1, maskOpacity);
    // The root must be stored by now, because the swords' step reads it from the state. Without
    // the pet there is no zoom to wait for, so that step is called directly.
    if (type == PetBattleIntro::petAndSwords)
        QZSpriteAnimation(
            _uiCreatePicture(intro->root, currentPetPicture(), {.at = screenCentre, .scale = petStartScale}),
            "petBattleShow");
    else
        LQZPetEffectBattlePetZoomStop();
}
