/*
 * Shows a newly gained pet: six souls fly together, then the pet grows out of their meeting point
 * with its name and turning rays. It runs in two stages on one root node, the second timed to
 * begin when the souls arrive. Removing the root ends the effect and reports back to the pop-up
 * queue.
 */
#include "equipment/pets/new_pet_effect.h"

#include "core/sound_effects.h"
#include "core/tap_catcher.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "equipment/pets/pet_state.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/sequence.h"

namespace {

constexpr int maskOpacity = 235;
constexpr Point petAt{320, 510};
// A hexagon around petAt: the first soul starts at (320, 770), the second at (540, 640). All of
// them fly to the centre.
constexpr Point soulOffsets[] = {{0, 260}, {220, 130}, {220, -130}, {0, -260}, {-220, -130}, {-220, 130}};
constexpr double soulScale = 0.5;
constexpr double soulWait = 0.4;
constexpr double soulFlight = 0.5;

constexpr Point titleAt{320, 770};
constexpr Point nameAt{320, 290};
constexpr Point promptAt{320, 200};
constexpr double petStartScale = 0.2;
// The pet grows from 0.2 to 1.5 in 0.3 seconds, and the overshoot carries it briefly past 1.5.
constexpr double petScale = 1.5;
constexpr double petGrowth = 0.3;
constexpr double raysTurnSeconds = 12;
constexpr int nameStyle = 4;

// A pet that belongs to a region has that region's drop picture; others use their own icon.
std::string pictureOfPet(int petId) {
    const std::optional<int> region = regionOfPet(petId);
    return region ? QZGetDropGoodsImagePet(*region) : QZGetResConfIconPath(petId);
}

void reveal(NodeId root, int petId) {
    QZAudioSoundPlaying(SoundId::reveal);
    QZSpriteAnimation(_uiCreatePicture(root, "res/nui/pet/rays.png", {.at = petAt}),
                      {Anim::turnBy(360, raysTurnSeconds).endless()});
    QZSpriteAnimation(_uiCreatePicture(root, pictureOfPet(petId), {.at = petAt, .scale = petStartScale}),
                      {Anim::zoomTo(petScale, petGrowth).eased(Ease::Overshoot)});
    _uiCreatePicture(root, "res/nui/pet/new_pet.png", {.at = titleAt});
    _uiCreateCentredLabel(_uiCreatePicture(root, "newRes/np/titleBox1.png", {.at = nameAt}),
                          QZGetResConfArticleName(petId),
                          LabelStyle(nameStyle).inColour(QZGetNameColorOnQuality(petId)));

    // The catcher is made in this second stage, so a tap while the souls are still flying doesn't
    // close the effect.
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToSprite(root, catcher);
    QZStandbySetSelector(catcher, [root] { QZRenderDeleteSpriteOnId(root); });
    QZStandbySetActionNode(catcher, _uiCreatePicture(root, "newRes/uiWord/dianjijixu.png", {.at = promptAt}));
}

} // namespace

void QZPetEffectComposeCreate(PopupKey closeKey, int petId) {
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::Popup));
    // Tied to the node's removal and not to the tap, so the queue is told whichever way the root
    // goes.
    CQZsetNodeDestructor(root, [closeKey] { closeYouLayerForDeque(closeKey); });
    CQZCreateSceneMask(root, -1, maskOpacity);
    for (const Point offset : soulOffsets)
        QZSpriteAnimation(_uiCreatePicture(root, currentPetPicture(), {.at = petAt + offset, .scale = soulScale}),
                          {Anim::moveTo(petAt, soulFlight).at(soulWait).eased(Ease::In), Anim::removeNode().after(1)});
    // The souls wait 0.4 seconds and fly for 0.5, so the pet appears after 0.9. Both times must
    // stay the same as in the sequence above.
    CQZSpriteCallAfter(root, soulWait + soulFlight, [root, petId] { reveal(root, petId); });
}
