#include "account/story_finale.h"

#include "account/story_stage.h"
#include "base/game_state.h"
#include "core/handshake.h"
#include "core/metrics.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr std::string_view opAnim4Texts[] = {
    "【左慈】\n贫道在书中看守五面神旌，已有百年。",
    "【左慈】\n糟了！五旌若落入奸雄之手，天下必乱！",
    "【左慈】\n主公，请带上这两位，把五旌寻回来吧！",
};

constexpr Point keeperAt{320, 50};
constexpr double keeperScale = 2;
constexpr Point pelmarAt{120, 250};
constexpr double pelmarScale = 2;
constexpr Point pelmarReadyAt{192, 250};
constexpr Point pelmarReadyScale{-1.5, 1.8};
constexpr Point tirsaAt{526, 278};
constexpr double tirsaScale = 2.3;
constexpr Point tirsaReadyScale{-2.2, 2.4};

// On the keeper.
constexpr Point faceAt{124, 178};
constexpr Point faceShadowAt{124, 198};
constexpr double faceShadowScale = 0.5;
constexpr Point sweatAt{128, 133};
constexpr double sweatScale = 2.2;

struct Finale {
    NodeId dialogBox;
    NodeId pelmarAlternate;
    NodeId tirsaAlternate;
    size_t playStoryIndex = 0;
};

GameState<Finale> openAnim4Array_UI;

void drawKeeper(NodeId parent) {
    const NodeId keeper =
        createStoryProp(parent, "sc4_vorund.png", {.at = keeperAt, .anchor = Anchor::bottom, .z = 10});
    CQZSpriteSetScale(keeper, keeperScale, 0);
    QZSpriteAnimation(keeper, "sc4_vorund_1");
    createStoryProp(keeper, "sc4_vorundface1.png", {.at = faceAt, .z = 1, .opacity = 0}, "sc4_vorundface1");
    createStoryProp(keeper, "sc4_vorundface2.png", {.at = faceAt, .z = 2, .opacity = 0}, "sc4_vorundface2");
    createStoryProp(keeper, "sc4_faceshadow.png", {.at = faceShadowAt, .z = 3, .scale = faceShadowScale, .opacity = 0},
                    "sc4_vorundshadow");
    createStoryProp(keeper, "sc4_han.png",
                    {.at = sweatAt, .anchor = Anchor::bottomLeft, .z = 4, .scale = sweatScale, .opacity = 0},
                    "sc4_vorundhan");
}

/// Lays a fading shade over a figure, and under that the picture which is to take the figure's place. Gives that.
NodeId addAlternate(NodeId figure, std::string_view picture, std::string_view alternate) {
    QZSpriteAnimation(createSilhouette(figure, picture, {.anchor = Anchor::bottomLeft, .z = 2}), "sc4_fadeout");
    return createStoryProp(figure, alternate, {.anchor = Anchor::bottomLeft, .z = 1, .opacity = 0});
}

void drawFigures(NodeId parent) {
    const NodeId pelmar = createStoryProp(
        parent, "pelmar_4.png", {.at = pelmarAt, .anchor = Anchor::bottom, .z = 9, .scale = pelmarScale}, "sc4_pelmar");
    openAnim4Array_UI->pelmarAlternate = addAlternate(pelmar, "pelmar_4.png", "pelmar_5.png");

    const NodeId tirsa =
        createStoryProp(parent, "tirsa_3.png", {.at = tirsaAt, .anchor = Anchor::bottom, .z = 8}, "sc4_tirsa");
    CQZSpriteSetScale(tirsa, -tirsaScale, tirsaScale);
    openAnim4Array_UI->tirsaAlternate = addAlternate(tirsa, "tirsa_3.png", "tirsa_4.png");
}

void swapToAlternate(NodeId figure, NodeId alternate, Point scale) {
    CQZSetSpriteOpacity(figure, 0);
    CQZSpriteSetScale(figure, scale.x, scale.y);
    CQZSetSpriteOpacity(alternate, 255);
}

void LQZOpenAnimAct4_pelmar(NodeId figure) {
    swapToAlternate(figure, openAnim4Array_UI->pelmarAlternate, pelmarReadyScale);
    CQZSetSpritePosition(figure, pelmarReadyAt);
}

void LQZOpenAnimAct4_tirsa(NodeId figure) {
    swapToAlternate(figure, openAnim4Array_UI->tirsaAlternate, tirsaReadyScale);
}

void LQZOpenAnimAct4_story() {
    Finale& finale = *openAnim4Array_UI;
    if (!CQZSpriteExists(finale.dialogBox))
        return;
    if (finale.playStoryIndex < std::size(opAnim4Texts))
        QZChangeOpenDialog(finale.dialogBox, opAnim4Texts[finale.playStoryIndex++]);
    else
        QZOpenAnimAct4Remove();
}

} // namespace

void QZOpenAnimAct4Create() {
    openAnim4Array_UI.clear();
    const NodeId parent = _uiCreateNode(CQZLayerNode(Layer::Popup));
    QZSpriteAlignmentBottom(parent);
    QZSpriteAnimation(parent, "sc4_story");
    createStoryProp(parent, "sc4_bg.png", {.at = globalWinBottom, .anchor = Anchor::bottom, .z = -1, .scale = 2});
    QZSpriteAnimation(CQZCreateSceneMask(parent, 6, 255), "sc4_fadeout");
    // The parent stands a letterbox lower, so the light hangs from the real top of the screen.
    createStoryProp(parent, "sc4_light.png",
                    {.at = globalWinTop + Point{0, 2 * QZGetOriginLayerPointY()},
                     .anchor = Anchor::top,
                     .z = 7,
                     .scale = 2,
                     .opacity = 0},
                    "sc4_light");
    drawKeeper(parent);
    drawFigures(parent);
    openAnim4Array_UI->dialogBox = QZCreateOpenDialog("");
}

void QZOpenAnimAct4Remove() {
    closeStoryStage();
    QZDoSomethingWhenGameStart();
}

void bindFinaleCallbacks() {
    bindAnimationCallback("LQZOpenAnimAct4_story", LQZOpenAnimAct4_story);
    bindAnimationCallback("LQZOpenAnimAct4_pelmar", LQZOpenAnimAct4_pelmar);
    bindAnimationCallback("LQZOpenAnimAct4_tirsa", LQZOpenAnimAct4_tirsa);
}
