#include "account/opening_story.h"
#include "account/story_finale.h"
#include "account/story_stage.h"
#include "base/format.h"
#include "base/game_state.h"
#include "core/features.h"
#include "core/metrics.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/sequence.h"

// The two closing scenes that the story does not use.

namespace {

constexpr const char* narration = "消息传开，四方豪杰纷纷来投……";
constexpr const char* heroesCaption = "五旌之路，自此而始。";
constexpr const char* blossomCaption = "桃花开时，正是英雄出山之日。";

constexpr int narrationStyle = 4;
constexpr Point narrationAnchor{0.5, 0.3};
constexpr double heroX[] = {38, 98, 156, 207, 264};
constexpr double heroY = 0;
constexpr double lingerMs = 2000;

constexpr double blossomMs = 5000;
constexpr double blossomCaptionDelay = 11 * op_frame;
constexpr double blossomDawnDelay = 0.5;
constexpr int petalCount = 40;
constexpr Point petalDrift{-220, -1100};

struct Hero {
    NodeId silhouette;
    NodeId picture;
};

struct Epilogue {
    NodeId mask;
    NodeId narration;
    NodeId scene;
    NodeId dialogBox;
    std::vector<Hero> heroes;
    size_t shown = 0;
};

GameState<Epilogue> epilogue;

void drawDarkness(int opacity) {
    epilogue->mask = CQZCreateSceneMask(CQZLayerNode(Layer::Popup), 1, opacity);
    epilogue->narration = _uiCreateQZLabelTTF(CQZLayerNode(Layer::Popup), narration, narrationStyle,
                                              {.at = screenCentre, .anchor = narrationAnchor, .z = 2});
    CQZSetSpriteOpacity(epilogue->narration, 0);
}

void drawHeroes() {
    for (const double x : heroX) {
        const std::string name = formatText("opAnim5_char%d.png", epilogue->heroes.size() + 1);
        const NodeId silhouette =
            createSilhouette(epilogue->scene, name, {.at = {x, heroY}, .anchor = Anchor::bottom, .visible = false});
        CQZSpriteSetScale(silhouette, 1, 0);
        epilogue->heroes.push_back(
            {silhouette, createStoryProp(silhouette, name, {.anchor = Anchor::bottomLeft, .opacity = 0})});
    }
}

void LQZOpenAnimAct5GoOn_0() {
    // The story's end empties the layer, darkness included.
    QZOpenAnimAct4Remove();
    drawDarkness(255);
    epilogue->scene = createStoryProp(CQZLayerNode(Layer::Popup), "opAnim5_bg.jpg",
                                      {.at = globalWinBottom, .anchor = Anchor::bottom, .scale = 2});
    QZSpriteAlignmentBottom(epilogue->scene);
    drawHeroes();
    epilogue->dialogBox = QZCreateOpenDialog("");
    QZSpriteAnimation(epilogue->narration, "openAnim5_1");
}

void raiseNextHero() {
    QZSpriteAnimation(epilogue->heroes.at(epilogue->shown).silhouette, "openAnim5_2");
    if (epilogue->shown + 1 == epilogue->heroes.size())
        QZChangeOpenDialog(epilogue->dialogBox, heroesCaption);
}

void LQZOpenAnimAct5GoOn_1() {
    CQZSpriteDelete(epilogue->narration);
    CQZSpriteDelete(epilogue->mask);
    raiseNextHero();
}

/// The story's end: the layers that it used are emptied.
void QZOpenAnimAct5Exit() {
    closeStoryStage();
}

void LQZOpenAnimAct5GoOn_2() {
    QZSpriteAnimation(epilogue->heroes.at(epilogue->shown++).picture, "openAnim5_3");
    if (epilogue->shown < epilogue->heroes.size())
        raiseNextHero();
    else
        cueAfter(epilogue->scene, lingerMs, QZOpenAnimAct5Exit);
}

void scatterPetals(NodeId background) {
    for (int petal = 0; petal < petalCount; ++petal) {
        const Point from{static_cast<double>(CQZgetRandNum(0, 860)), static_cast<double>(CQZgetRandNum(700, 1500))};
        const double seconds = CQZgetRandNum(50, 90) / 10.0;
        QZSpriteAnimation(_uiCreatePicture(background, storyPicture("petal.png"), {.at = from}),
                          {Anim::moveBy(petalDrift, seconds), Anim::turnBy(CQZgetRandNum(-720, 720), seconds)});
    }
}

void QZOpenAnimAct5Init() {
    epilogue.clear();
}

void QZOpenAnimUpdate4(int64_t tick, double lengthMs) {
    if (advanceTimedPart(tick) <= lengthMs)
        return;
    closeStoryStage();
    QZgameOpenOneFunction(QZgameFunctionType::openCreateChar);
}

} // namespace

void QZOpenAnimAct5Create() {
    QZOpenAnimAct5Init();
    drawDarkness(0);
    QZSpriteAnimation(epilogue->mask, "openAnim5_0");
}

void QZCreateBeginBack4() {
    const NodeId root = startTimedPart(QZOpenAnimUpdate4, blossomMs);
    const NodeId background = QZRenderCreateAddPictureNew(root, storyPicture("back4.jpg"));
    QZSpriteAlignmentBottom(background);
    scatterPetals(background);
    const NodeId captions = QZCreateOpenDialog(blossomCaption, blossomCaptionDelay);
    playDelayed(CQZCreateSceneMask(captions, 12, 255), "maskFadeOut_talmir", blossomDawnDelay);
}

void bindEpilogueCallbacks() {
    bindAnimationCallback("LQZOpenAnimAct5GoOn_0", LQZOpenAnimAct5GoOn_0);
    bindAnimationCallback("LQZOpenAnimAct5GoOn_1", LQZOpenAnimAct5GoOn_1);
    bindAnimationCallback("LQZOpenAnimAct5GoOn_2", LQZOpenAnimAct5GoOn_2);
}
