/*
 * Plays the first three parts of the opening story, each a scene built under the root that
 * startTimedPart returns. A part's update function advances its clock and, once its length has
 * passed, hands over to the builder of the next part; the third hands over to the finale. Of the
 * three, only the third keeps state of its own between ticks, for its caption cues. The stage is
 * opened once, before the first part, and stays open across the changes of part.
 */
#include "account/opening_story.h"

#include "account/story_finale.h"
#include "account/story_stage.h"
#include "base/game_state.h"
#include "core/metrics.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

// The three timed parts. Places are in the background's points, which its zoom doubles at least.

namespace {

// op_frame is in seconds and the parts' clock in milliseconds. Lengths and cues are counted in
// frames, so a change of op_frame stretches them all alike.
constexpr double frameMs = op_frame * 1000;
constexpr double part1Ms = 50 * frameMs;
constexpr double part2Ms = 40 * frameMs;
constexpr double part3Ms = 65 * frameMs;
constexpr double part3SecondCaptionMs = 27 * frameMs;
constexpr double part3FadeMs = 50 * frameMs;
// In seconds, as the animation step takes it, unlike the cues above. The fade starts at frame 50
// and lasts 8, so it is over at frame 58, 7 frames before the part ends at 65.
constexpr double part3FadeSeconds = 8 * op_frame;

constexpr const char* part1Caption = "东汉末年，夏侯惇与孙尚香正在松下对弈，忽有一卷天书从天而降。";
constexpr const char* part2Caption = "【孙尚香】\n《五旌天书》？让我翻开看看！";
constexpr const char* part3Warning = "【夏侯惇】\n且慢！此物碰不得——";
constexpr const char* part3Opening = "封印应声而开，五道神光飞向九州！";

namespace Movie {
constexpr int bookGlow = 20191;
constexpr int haloBurst = 20251;
constexpr int lightSpot = 20341;
constexpr int music = 20351;
constexpr int haloRays = 20361;
} // namespace Movie

constexpr Point chessboardAt{68, 22.5};
// Together with its bottom right anchor, x = 0 puts the whole picture left of the background's
// edge, so it is out of the scene until its animation moves it.
constexpr Point tirsaWaitsAt{0, 42.5};
constexpr Point pelmarWaitsAt{320, 75};
constexpr Point cloudWaitsAt{0, 365};
constexpr Point bookWaitsAt{160, 580.5};
constexpr Point treeWaitsAt{630, 573};

// The close-up zooms on the book, which lies at its focus.
constexpr Point closeUpFocus{0.609375, 0.3169014};
// The same spot as closeUpFocus, which gives it as shares of a background of 320 by 568 points:
// 195 / 320 = 0.609375 and 180 / 568 = 0.3169014. Move one and the other must follow.
constexpr Point closeUpBookAt{195, 180};
constexpr Point closeUpPelmarAt{250, 75};
constexpr Point shoulderAt{56, 121};
// The anchor as shares of the hand's picture, 118 of 121 across and 68 of 123 up. It is laid on
// shoulderAt, so the hand turns about the shoulder and not about its own middle.
constexpr Point handPivot{118.0 / 121, 68.0 / 123};
constexpr double notesAboveBook = 40;

constexpr Point openBookAt{160, 120};
constexpr Point openBookGlowAt{160, 160};
constexpr Point openBookMusicAt{160, 220};
constexpr Point part3PelmarAt{350, 50};
constexpr Point part3TirsaAt{0, 50};
constexpr Point part3CloudAt{135, 390};

/// Part 3's caption box and its two cues, each of which comes once.
struct ThirdPart {
    NodeId captions;
    bool captionChanged = false;
    bool captionHidden = false;
};

// Assigned as a whole when part 3 is built, which also puts both cues back to false, so the story
// can be played again.
GameState<ThirdPart> thirdPart;

/// Once the part's length has passed, the next part takes the pop-up layer, on the first frame after.
void endPartAfter(double elapsedMs, double lengthMs, void (*next)()) {
    // At exactly lengthMs the part still runs; it takes a later tick to end it.
    if (elapsedMs <= lengthMs)
        return;
    // The old part is ended and its layer reset before next() runs, because next() starts a clock
    // and draws a scene of its own, which these two calls would otherwise undo.
    endTimedPart();
    CQZResetPopLayer();
    next();
}

// Declared ahead because the functions refer to each other in a ring: a builder names its update
// function, and that one names the next builder.
void QZCreateBeginBack2();
void QZCreateBeginBack3();

void QZOpenAnimUpdate(int64_t tick, double lengthMs) {
    endPartAfter(advanceTimedPart(tick), lengthMs, QZCreateBeginBack2);
}

void QZOpenAnimUpdate2(int64_t tick, double lengthMs) {
    endPartAfter(advanceTimedPart(tick), lengthMs, QZCreateBeginBack3);
}

void QZOpenAnimUpdate3(int64_t tick, double lengthMs) {
    const double elapsedMs = advanceTimedPart(tick);
    // The time is tested first, so the flag is not set early; exchange then returns the old flag,
    // so the text changes on one tick only. If a slow frame leaps from frame 26 to 51, both cues
    // run on that tick, in their order.
    if (elapsedMs >= part3SecondCaptionMs && !std::exchange(thirdPart->captionChanged, true))
        QZChangeOpenDialog(thirdPart->captions, part3Opening);
    if (elapsedMs >= part3FadeMs && !std::exchange(thirdPart->captionHidden, true))
        QZHideOpenDialog(thirdPart->captions);
    // Comes last, since it may tear down the scene that holds the caption box used above.
    endPartAfter(elapsedMs, lengthMs, QZOpenAnimAct4Create);
}

NodeId createWideShot(NodeId root) {
    const NodeId background = createStoryProp(root, "back.png", {.anchor = Anchor::bottomLeft, .scale = 2});
    QZSpriteAlignmentBottom(background);
    return background;
}

void playHaloRays(NodeId parent, Point at, int z, double scale) {
    QZSpriteAnimation(_uiPlayMovie(parent, Movie::haloRays, {.at = at, .z = z, .scale = scale, .blend = Blend::light}),
                      "equip_guanghuan");
}

void QZCreateBeginBack3() {
    const NodeId root = startTimedPart(QZOpenAnimUpdate3, part3Ms);
    const NodeId scene = createWideShot(root);
    createStoryProp(scene, "clound.png", {.at = part3CloudAt, .anchor = Anchor::bottomRight, .scale = 2},
                    "clound_move");
    playHaloRays(scene, openBookGlowAt, 0, 0.7);
    createStoryProp(scene, "pelmar_3.png", {.at = part3PelmarAt, .anchor = Anchor::bottomRight}, "scene3_pelmar");
    createStoryProp(scene, "tirsa_2.png", {.at = part3TirsaAt, .anchor = Anchor::bottomRight}, "scenne3_tirsa_move");
    _uiPlayMovie(scene, Movie::music, {.at = openBookMusicAt, .scale = 0.5, .blend = Blend::normal});
    _uiPlayMovie(scene, Movie::bookGlow, {.at = openBookGlowAt, .blend = Blend::light});
    createStoryProp(scene, "open_book.png", {.at = openBookAt, .anchor = Anchor::bottom}, "open_book_shake");

    // Part 1 plays this sequence as it is configured. Here a local one has its step moved to the
    // part's fade cue, so the darkening starts on the tick that hides the caption; start_time is
    // in seconds, hence the division.
    Sequence nightfall = conf_animation("maskFadeIn_talmir");
    nightfall.step(1).start_time = part3FadeMs / 1000;
    nightfall.step(1).action.duration = part3FadeSeconds;
    QZSpriteAnimation(CQZCreateSceneMask(scene, 0, 0), nightfall);

    *thirdPart = {.captions = QZCreateOpenDialog(part3Warning)};
}

// The effects are children of the book, so they shake and scale with it. At the start the book
// stands at 0.35 * 8.25, about 2.9 times its picture's size, and the glow at 1.5 times that again.
// The rays lie behind the book (z -1), glow and notes before it.
void drawFloatingBook(NodeId scene) {
    const NodeId book = createStoryProp(scene, "book.png", {.at = closeUpBookAt, .scale = 0.35}, "book_shake");
    const Point middle = centreOf(book);
    playHaloRays(book, middle, -1, 1.2);
    _uiPlayMovie(book, Movie::bookGlow, {.at = middle, .z = 1, .scale = 1.5, .blend = Blend::light});
    _uiPlayMovie(book, Movie::music,
                 {.at = middle + Point{0, notesAboveBook}, .z = 1, .scale = 0.8, .blend = Blend::normal});
}

void QZCreateBeginBack2() {
    const NodeId root = startTimedPart(QZOpenAnimUpdate2, part2Ms);
    // Anchored at the book's spot, so a change of scale leaves the book in place on the screen.
    // That place is the screen's centre raised by the height of the caption box.
    const NodeId scene = createStoryProp(
        root, "back.png", {.at = screenCentre + Point{0, captionBoxHeight}, .anchor = closeUpFocus, .scale = 8.25},
        "scene2_zoom");
    QZSpriteAlignmentBottom(scene);
    drawFloatingBook(scene);
    const NodeId pelmar = createStoryProp(
        scene, "pelmar_2.png", {.at = closeUpPelmarAt, .anchor = Anchor::bottomLeft, .scale = 0.47}, "pelmar_move");
    // A child of the body, so it moves along with it. The turn is set before the animation starts,
    // so the hand does not show unturned first.
    const NodeId hand = createStoryProp(pelmar, "pelmar_hand.png", {.at = shoulderAt, .anchor = handPivot});
    CQZSetRotate(hand, -80);
    QZSpriteAnimation(hand, "pelmar_hand");
    QZCreateOpenDialog(part2Caption);
}

void drawFallingBook(NodeId scene) {
    const NodeId book =
        createStoryProp(scene, "book.png", {.at = bookWaitsAt, .anchor = Anchor::bottom, .scale = 0.25}, "book");
    const Point middle = centreOf(book);
    createStoryProp(book, "speed_line.png",
                    {.at = pointOf(book, Anchor::bottom), .anchor = Anchor::bottom, .scale = 2});
    _uiPlayMovie(book, Movie::bookGlow, {.at = middle, .z = 2, .scale = 2, .blend = Blend::light});
    // Starts with opacity 0, so nothing of it shows until its animation raises that.
    const NodeId spot = _uiPlayMovie(book, Movie::lightSpot,
                                     {.at = middle, .z = 5, .scale = 2.5, .opacity = 0, .blend = Blend::normal});
    QZSpriteAnimation(spot, "book_spot");
    // Hangs from the scene, not from the book, so it does not inherit the book's movement. It
    // starts at the same point and plays the same "book" sequence to keep up with it; a change to
    // either must be made to both.
    const NodeId halo = _uiPlayMovie(scene, Movie::haloBurst,
                                     {.at = bookWaitsAt, .z = 5, .scale = 0.5, .opacity = 0, .blend = Blend::light});
    QZSpriteAnimation(halo, "book");
    QZSpriteAnimation(halo, "book_spot2");
}

} // namespace

void QZCreateBeginBack() {
    // Must come before the first part. Parts 2 and 3 do not repeat it: they only start a new timed
    // part.
    openStoryStage();
    const NodeId scene = createWideShot(startTimedPart(QZOpenAnimUpdate, part1Ms));
    QZSpriteAnimation(scene, "back_shake");
    const NodeId chessboard =
        createStoryProp(scene, "chessboard.png", {.at = chessboardAt, .anchor = Anchor::bottomLeft, .z = 3});
    // Squashed almost flat but not to zero, since a scale of zero leaves a node without an
    // invertible transform. Its animation starts from here.
    CQZSpriteSetScale(chessboard, 1, 0.0001);
    QZSpriteAnimation(chessboard, "chessboard");
    // The depths set the chessboard (3) in front of pelmar (2) and behind tirsa (4).
    createStoryProp(scene, "tirsa_1.png", {.at = tirsaWaitsAt, .anchor = Anchor::bottomRight, .z = 4}, "tirsa");
    createStoryProp(scene, "pelmar_1.png", {.at = pelmarWaitsAt, .anchor = Anchor::bottomLeft, .z = 2}, "pelmar");
    createStoryProp(scene, "clound.png", {.at = cloudWaitsAt, .anchor = Anchor::bottomRight}, "clound_vorund");
    createStoryProp(scene, "tree.png", {.at = treeWaitsAt, .anchor = Anchor::topRight}, "tree");
    drawFallingBook(scene);
    QZSpriteAnimation(CQZCreateSceneMask(scene, 7, 0), "maskFadeIn_talmir");
    QZCreateOpenDialog(part1Caption);
}

void QZRemoveOpenAnim() {
    closeStoryStage();
}

void QZOpenAnimMusicBegin() {}

void initOpeningStory() {
    // Just the finale and the epilogue need this; the three parts above pass their update
    // functions directly.
    bindFinaleCallbacks();
    bindEpilogueCallbacks();
}
