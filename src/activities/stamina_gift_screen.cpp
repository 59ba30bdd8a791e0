/*
 * Shows the plate and, while the state is 1, the bun with a halo behind it and steam in front.
 * `create` stores the row's flag, builds the fixed scenery once and calls `drawEle`, which alone
 * makes and removes the bun's three nodes. A tap on the bun sends the request; on success
 * `bunEaten` runs `drawEle` again, which finds the state 0 and leaves the plate bare.
 */
#include "activities/stamina_gift_screen.h"

#include "activities/stamina_gift.h"
#include "base/game_state.h"
#include "core/features.h"
#include "core/scenes.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

constexpr int haloMovie = 20361;
constexpr int steamMovie = 20521;
constexpr double plateFromBottom = 10;
constexpr Point descFromMiddle{40, 450};
constexpr double haloY = 100;
constexpr double haloScale = 2.2;
constexpr int haloOpacity = 178;
constexpr double steamY = 130;
constexpr int steamZ = 9999999;
constexpr int sceneryZ = 1;

struct EatBunScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId button;
    NodeId effEct1;
    NodeId effEct2;
};

GameState<EatBunScreen> EatBunOBJ;

} // namespace

namespace EatBunFunc {

void drawEle() {
    EatBunScreen& screen = *EatBunOBJ;
    if (!CQZSpriteExists(screen.box))
        return;
    // All three go first, so a second call does not double the bun; the emptied handles keep no
    // trace of deleted nodes when the state is not 1.
    for (NodeId* node : {&screen.button, &screen.effEct1, &screen.effEct2}) {
        CQZSpriteDelete(*node);
        *node = {};
    }
    if (QZEatBunLogicFunc::getState() != 1)
        return;
    const double middle = CQZSpriteWidth(screen.box) / 2;
    // The halo lies in the scroll view, whose z of 1 puts it below the button at 2; the bun and
    // the steam are children of the box.
    screen.effEct1 =
        _uiPlayMovie(screen.scorll, haloMovie,
                     {.at = {CQZSpriteWidth(screen.scorll) / 2, haloY}, .scale = haloScale, .opacity = haloOpacity});
    QZSpriteAnimation(screen.effEct1, "equip_guanghuan");
    screen.button = _creatUi_Button(screen.box, "newRes/ui/activity/bun.png", QZEatBunLogicFunc::sEat,
                                    {.at = {middle, plateFromBottom}, .anchor = Anchor::bottom, .z = 2});
    QZSpriteAnimation(screen.button, "eatBun");
    screen.effEct2 = _uiPlayMovie(screen.box, steamMovie, {.at = {middle, steamY}, .z = steamZ, .ownScale = true});
}

void create(std::string_view state) {
    // Stored before the scene is made, so the flag is kept even when no new scene opens and the
    // function returns early.
    QZEatBunLogicFunc::setState(state);
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::EatBun);
    if (!root)
        return;
    EatBunOBJ.clear();
    EatBunScreen& screen = *EatBunOBJ;
    screen.scene = root;
    // The test protects a newer screen's nodes: if an older root is destroyed after a new one has
    // been stored, its destructor finds another `scene` and clears nothing.
    CQZsetNodeDestructor(root, [root] {
        if (EatBunOBJ->scene == root)
            EatBunOBJ.clear();
    });
    bunModel->bunEaten.subscribe(root, drawEle);
    screen.box =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/chibaozi.png"},
                                          .onBack = [] { QZgameOpenOneFunction(QZgameFunctionType::openDaily); }})
            .box;
    const double middle = CQZSpriteWidth(screen.box) / 2;
    _uiCreatePicture(screen.box, "newRes/ui/activity/bunbg.jpg", {.at = centreOf(screen.box), .z = sceneryZ});
    _uiCreatePicture(screen.box, "newRes/ui/activity/plate.png",
                     {.at = {middle, plateFromBottom}, .anchor = Anchor::bottom, .z = sceneryZ});
    _uiCreatePicture(
        screen.box, "newRes/ui/activity/bundesc.png",
        {.at = {middle + descFromMiddle.x, descFromMiddle.y}, .anchor = Anchor::bottomLeft, .z = sceneryZ});
    screen.scorll = QZCreateScorllByBox(screen.box);
    // With the pictures at z 1 and after them, so that the halo in it shows over the background.
    CQZSpriteReSetZorder(screen.scorll, sceneryZ);
    drawEle();
}

} // namespace EatBunFunc
