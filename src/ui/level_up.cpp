/*
 * Plays the level-up effect as a chain of movies under one scene node on the message-box layer.
 * The burst comes first, and its destructor, not a timer, builds the main part once the burst is
 * gone. From then on the animation sequences drive the effect by calling the bound names, which
 * add the flash and the particles, swap the fans and remove the scene. Removing the scene runs its
 * destructor and so `onEnd`. The names must be bound before a sequence calls them.
 */
#include "ui/level_up.h"

#include "host/bridge/boxes.h"
#include "host/bridge/nodes.h"
#include "ui/animation.h"
#include "ui/hooks.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"

namespace {

/// One movie of the effect and where it plays.
struct Light {
    int movie = 0;
    Point at;
    int z = 0;
    // Set after `_uiPlayMovie`, whose own scale is a single number, because the columns need a
    // separate width and height.
    Point scale{1, 1};
    bool once = false;
    // None keeps the blend of the movie's record.
    std::optional<int> blend;
};

constexpr Light burst{20271, {320, 380}, 0, {4, 4}, true, Blend::light};
constexpr Light columnA{20301, {0, 0}, 0, {3.02, 7.14}};
constexpr Light columnB{20281, {0, 0}, 0, {1.81, 4.73}};
constexpr Light columnC{20291, {-20, 0}, 0, {1.98, 2.94}};
constexpr Light topLight{20301, {320, 630}, 3};
constexpr Light flash{20211, {320, 580}, 5, {2.12, 2.12}, true, Blend::light};
constexpr Light particles{20331, {320, 620}, 6, {1.3, 1.3}, true, Blend::light};
constexpr Light firstFan{20311, {320, 580}, 4, {1.3, 1.3}};
constexpr Light secondFan{20321, {320, 580}, 4, {1.3, 1.3}, true};

constexpr const char* titlePicture = "newRes/uiWord/instance_lv_title.png";
constexpr Point titleAt{320, 620};
// The columns' parent starts at 9% of its width and full height, so columnA, scaled 3.02 across,
// first shows at about 0.27.
constexpr double columnsStartWidth = 0.09;
constexpr int maskOpacity = 200;
constexpr double shakeSeconds = 0.3;
// MsgBox is not among them, so the effect's own scene stays still while the rest shakes.
constexpr Layer shakenLayers[] = {Layer::Bg, Layer::Scene, Layer::Char, Layer::Effect, Layer::UI, Layer::Menu};

NodeId play(NodeId parent, const Light& light) {
    const NodeId movie =
        _uiPlayMovie(parent, light.movie, {.at = light.at, .z = light.z, .once = light.once, .blend = light.blend});
    CQZSpriteSetScale(movie, light.scale.x, light.scale.y);
    return movie;
}

/// The scene of the effect that a node belongs to.
NodeId sceneOf(NodeId node) {
    // Stops at the direct child of the message-box layer, or at a null node when the start does
    // not lie under that layer.
    while (node && CQZSpriteGetParent(node) != CQZLayerNode(Layer::MsgBox))
        node = CQZSpriteGetParent(node);
    return node;
}

/// The main part. It is the burst's destructor, so it also runs when the whole scene is being removed.
void QZLevelupEffectLightShow1(NodeId scene) {
    // On removal of the whole scene there is nothing left to build on, so the main part is
    // skipped.
    if (!CQZSpriteExists(scene))
        return;
    const NodeId columns = _uiCreateNode(scene, {.at = screenCentre, .anchor = Anchor::bottomLeft});
    CQZSpriteSetScale(columns, columnsStartWidth, 1);
    QZSpriteAnimation(play(columns, columnA), "levelUp3");
    QZSpriteAnimation(play(columns, columnB), "levelUp2");
    QZSpriteAnimation(play(columns, columnC), "levelUp1");
    QZSpriteAnimation(play(scene, topLight), "levelUp6");
    // The title is made twice at one point, below the particles (z 6) and above them; both copies
    // start invisible.
    QZSpriteAnimation(_uiCreatePicture(scene, titlePicture, {.at = titleAt, .z = 5, .visible = false}), "levelUp7");
    QZSpriteAnimation(_uiCreatePicture(scene, titlePicture, {.at = titleAt, .z = 7, .visible = false}), "levelUp8");
    QZSpriteAnimation(columns, "levelUp4");
    for (const Layer layer : shakenLayers)
        CQZBatSceneShock(shakeSeconds, layer);
}

/// The scene's destructor: the caller goes on, however the effect ended.
void LQZLevelupEffectDestructor(const Callback& onEnd) {
    if (onEnd)
        onEnd();
}

} // namespace

NodeId QZLevelupEffectCreate(Callback onEnd) {
    const NodeId scene = CQZCreateScenePopBox();
    CQZAddSpriteToMsgBoxLayer(scene);
    CQZCreateSceneMask(scene, -1, maskOpacity);
    CQZsetNodeDestructor(play(scene, burst), [scene] { QZLevelupEffectLightShow1(scene); });
    CQZsetNodeDestructor(scene, [onEnd = std::move(onEnd)] { LQZLevelupEffectDestructor(onEnd); });
    toolkitHooks->CQZGuideOnSpritePause();
    return scene;
}

void QZLevelupEffectFanShow1(NodeId scene) {
    QZSpriteAnimation(play(scene, firstFan), "levelUp5");
}

void bindLevelUpCallbacks() {
    bindAnimationCallback("QZLevelupEffectLightShow5", [](NodeId node) { play(sceneOf(node), flash); });
    bindAnimationCallback("QZLevelupEffectLiziShow", [](NodeId node) { play(sceneOf(node), particles); });
    bindAnimationCallback("QZLevelupEffectLightShow6Over", _uiRemoveFromParent);
    bindAnimationCallback("LQZLevelupEffectOverCall", [](NodeId node) { _uiRemoveFromParent(sceneOf(node)); });
    bindAnimationCallback("QZLevelupEffectFanShow2", [](NodeId fan) {
        // The scene is found through the fan's parents, so the fan may be removed only after this.
        play(sceneOf(fan), secondFan);
        _uiRemoveFromParent(fan);
    });
}
