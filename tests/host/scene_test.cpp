/*
 * Builds scenes through the game's bridge calls, plays touches, keys and time into them and checks
 * what was called and what was drawn. The fixture is itself the scene's media and canvas: it
 * answers with fixed sizes and records drawing as text, so no picture, font or window is needed.
 * Handlers append to `events`, whose text thus shows both which of them ran and in what order.
 * Time stands still except in pass(), and nothing is drawn until a test calls drawn() or a helper
 * built on it.
 */
#include "host/bridge/scene.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

using namespace host;

/// Every picture is 100 x 50 and every character as wide as its font size. Drawing is recorded by path.
class Scene : public testing::Test, Media, Canvas {
protected:
    Scene() {
        scene::open(*this);
        scene::advanceTo(now_);
    }
    ~Scene() override { scene::close(); }

    // Goes in steps of at most 20 ms, like frames, and shortens the last one to end exactly:
    // pass(50) stops at 20, 40 and 50.
    void pass(int64_t ms) {
        for (const int64_t end = now_ + ms; now_ < end;)
            scene::advanceTo(now_ = std::min(end, now_ + 20));
    }

    static void tap(Point at) {
        scene::touchBegan(at);
        scene::touchEnded(at);
    }

    // Moves by quarters, 20 ms apart, and lets go without a pause. The finger still has its speed
    // on leaving, which is what makes a list coast.
    void drag(Point from, Point to) {
        scene::touchBegan(from);
        for (const double part : {0.25, 0.5, 0.75, 1.0}) {
            pass(20);
            scene::touchMoved(from + (to - from) * part);
        }
        scene::touchEnded(to);
    }

    static NodeId place(NodeId node, Point at, NodeId parent = CQZLayerNode(Layer::UI), int z = 0) {
        CQZSetSpritePosition(node, at);
        CQZAddSpriteToSprite(parent, node, z);
        return node;
    }

    /// A button that adds its name to `events`.
    NodeId button(const std::string& name, Point at, NodeId parent = CQZLayerNode(Layer::UI)) {
        // The name is also the picture's path, so the button can be found by it in drawn() and
        // pointOf().
        return place(CQZButtonNew(name, 1, [this, name] { events += name; }), at, parent);
    }

    std::string drawn() {
        drawn_.clear();
        // Widths are added up piece by piece, so they have to start from nothing at each drawing.
        // Tints and scales are simply overwritten.
        widths_.clear();
        scene::draw(*this);
        return drawn_;
    }

    /// The tint with which a picture is drawn.
    Rgb tintOf(const std::string& picture) {
        drawn();
        return tints_.at(picture);
    }

    /// How wide a picture is drawn, its pieces together; 0 when it is not drawn.
    double widthOf(const std::string& picture) {
        drawn();
        return widths_[picture];
    }

    /// How much a picture is scaled when drawn.
    double scaleOf(const std::string& picture) {
        drawn();
        return scales_.at(picture);
    }

    /// Each text drawn, as "tint@x,y" of its box's corner, in the order drawn.
    std::vector<std::string> textSpots() {
        textSpots_.clear();
        drawn();
        return textSpots_;
    }

    // Gives nothing both when the picture is not seen and when it is seen but no tap can reach it.
    static std::optional<Point> pointOf(std::string_view picture) {
        const auto seen = scene::sightings();
        const auto found = std::ranges::find(seen, picture, &scene::Sighting::picture);
        return found == seen.end() ? std::nullopt : scene::tapPointOf(*found);
    }

    std::string events;
    /// What was asked to be decoded ahead, in order.
    std::vector<std::string> ahead;

private:
    std::optional<Size> pictureSize(const std::string&) override { return Size{100, 50}; }
    void preparePictureAhead(const std::string& path) override { ahead.push_back(path); }
    double advance(char32_t, double fontSize) override { return fontSize; }
    std::unique_ptr<Page> openPage(const std::string&, double) override { return nullptr; }

    // A picture cut into pieces arrives here once for each of them, hence the sum of the widths.
    // transform.a is the horizontal scale as long as the picture is not rotated.
    void drawPicture(const std::string& path, Rect, Rect box, const Affine& transform, Paint paint) override {
        drawn_ += path + ' ';
        widths_[path] += box.width;
        tints_[path] = paint.tint;
        scales_[path] = transform.a;
    }
    void drawText(const std::string& line, double, Rect box, const Affine& transform, Paint paint) override {
        drawn_ += line + ' ';
        const Point corner = transform.apply({box.x, box.y});
        textSpots_.push_back(fmt::format("{:x}@{},{}", paint.tint, corner.x, corner.y));
    }
    void fill(Rect, const Affine&, Paint) override {}
    void drawPage(Page&, double, Rect, const Affine&) override {}
    void setClip(Rect) override {}

    std::string drawn_;
    std::map<std::string, Rgb> tints_;
    std::map<std::string, double> scales_;
    std::map<std::string, double> widths_;
    std::vector<std::string> textSpots_;
    int64_t now_ = 1000;
};

constexpr Point middle{320, 480};

TEST_F(Scene, AHandlerMayRemoveItsAncestorAndEverythingDiesAtOnce) {
    const size_t nodesBefore = scene::nodeCount();
    const NodeId root = place(CQZSpriteNew(), {});
    // The button's own handler empties the layer, and with it the button and its parent, while the
    // tap is still being handled.
    const NodeId child = place(CQZButtonNew("b", 1, CQZResetUILayer), middle, root);
    CQZsetNodeDestructor(root, [&] { events += "root "; });
    // Asks for the removal of a root that is already being removed. This must neither recurse nor
    // call the root's destructor again: "root" stands once in the events, before "child".
    CQZsetNodeDestructor(child, [&] {
        events += "child";
        CQZSpriteDelete(root);
    });
    CQZSpriteCallAfter(child, 0.1, [&] { events += " late call"; });
    place(CQZLabelTimerTTF(1, 20, 0, TimerFormat::Clock, true, 0, [&] { events += " late timer"; }), {}, root);

    tap(middle);
    EXPECT_EQ(events, "root child");
    // The child is gone by now, so these calls must do nothing, and the new sprite, left without a
    // parent, must not add to the node count.
    CQZAddSpriteToSprite(child, CQZSpriteNew());
    CQZSetSpritePosition(child, {1, 1});
    // Longer than the call after 0.1 s and the timer of 1 s, so either would show up if it had
    // outlived its node.
    pass(2000);
    EXPECT_EQ(events, "root child");
    EXPECT_EQ(scene::nodeCount(), nodesBefore);
    // Ids are not handed out again, so an old one cannot come to mean a new node.
    EXPECT_GT(CQZSpriteNew(), child);
}

TEST_F(Scene, TapsGoToTheTopmostHandlerUnlessLockedMaskedOrDragged) {
    const NodeId outer = button("outer ", middle);
    // A child's position counts from its parent's lower left corner. The outer button spans 270 to
    // 370, so the inner one is centred on 370 and spans 320 to 420. A tap at 340 hits both and
    // goes to the inner; one at 300 hits the outer alone. The decoration on top has no handler and
    // lets taps through.
    const NodeId inner = button("inner ", {100, 25}, outer);
    place(CQZSpritePictureCreate("decoration"), middle);
    tap(middle + Point{20, 0});
    tap(middle - Point{20, 0});
    EXPECT_EQ(std::exchange(events, {}), "inner outer ");

    // Begins and ends on the outer button, but 35 units apart, which is too far for a tap.
    drag(middle - Point{40, 0}, middle - Point{5, 0});
    CQZSetLayerTouchEnabled(false);
    // Locking twice needs no second unlocking: the single call with true below lets taps through
    // again.
    CQZSetLayerTouchEnabled(false);
    tap(middle);
    CQZSetLayerTouchEnabled(true);
    // Both covers are made before the loop begins, so the first tap meets the two together and the
    // second the pop box alone. They stop a tap at the middle even though they are placed
    // elsewhere.
    for (const NodeId cover : {CQZCreateSceneMask(place(CQZSpriteNew(), {600, 0})), place(CQZCreatePopBox(), {})}) {
        tap(middle);
        CQZSpriteDelete(cover);
    }
    EXPECT_EQ(events, "");

    // True locks the button and false frees it, against what the name suggests. A locked button
    // lets the tap through to the one below.
    CQZButtonEnable(inner, true);
    tap(middle + Point{20, 0});
    CQZButtonEnable(inner, false);
    // Grey is a look and not a lock: the tap still calls the handler, and the prompt is shown as
    // well.
    CQZSetSpriteGray(inner, true);
    CQZButtonSetBYGPrompt(inner, "locked");
    tap(middle + Point{20, 0});
    EXPECT_EQ(events, "outer inner ");
    EXPECT_NE(drawn().find("locked"), std::string::npos);
}

TEST_F(Scene, ABoxReportsOnlyItsButtons) {
    const BoxHandler record = [&](NodeId, BoxResult result) { events += std::to_string(static_cast<int>(result)); };
    button("behind", {50, 50});
    for (const char* picture : {"host/button_ok.png", "host/button_cancel.png"}) {
        CQZMsgBoxCreateWithString("?", BoxKind::OkCancel, record);
        tap({50, 50});
        // The button is not under the box's own buttons, yet while the box is open no tap point is
        // given for it.
        EXPECT_FALSE(pointOf("behind"));
        tap(pointOf(picture).value());
        EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 0);
    }
    CQZMsgBoxCreateWithString("?", BoxKind::OkCancel, record);
    // Closing the box from outside is no answer, so the handler is not called and the events stay
    // at "10".
    CQZResetMsgBoxLayer();
    EXPECT_EQ(events, "10");
}

// A box's line holds 16 characters here. Its text wraps into as many lines as a full wrap makes, of like length, broken
// after punctuation near the middle, never inside a number, a word or a goods name nor between a count and its unit;
// where no such break gives lines of like length, the lines are full.
TEST_F(Scene, ABoxWrapsItsTextIntoLinesOfLikeLengthWhereATypesetterWouldBreakThem) {
    struct Case {
        const char* text;
        const char* lines;
    };
    // The first text has 18 characters and needs two lines; it breaks after the comma into 9 and
    // 9, not 16 and 2. A word of 20 letters fits no line, so it alone is cut, after its 16th
    // letter.
    for (const auto& [text, lines] : {
             Case{"盟会还有其他成员，请先移交盟主职位。", "盟会还有其他成员， 请先移交盟主职位。"},
             Case{"比武正在冷却中，花费20元宝强制发起挑战吗？", "比武正在冷却中， 花费20元宝强制发起挑战吗？"},
             Case{"解散盟会将导致自己军功清零，是否解散？", "解散盟会将导致自己 军功清零，是否解散？"},
             Case{"重置次数不足，是否花费100元宝重置秘境进度？", "重置次数不足，是否花费 100元宝重置秘境进度？"},
             Case{"免费重置次数已用完，此次重置需要花费300元宝", "免费重置次数已用完， 此次重置需要花费300元宝"},
             Case{"升级已经在列队的卡牌星级时，统御力将超过主角统御力上限",
                  "升级已经在列队的卡牌星级时， 统御力将超过主角统御力上限"},
             Case{"领取成功，奖励自动发送到邮箱，请注意查收！", "领取成功，奖励自动发送 到邮箱，请注意查收！"},
             Case{"东方寒远在《五旌》中人品爆棚，成功获得7星紫色华佗，你也来试试手气吧！",
                  "东方寒远在《五旌》中人品爆棚， 成功获得7星紫色华佗， 你也来试试手气吧！"},
             Case{"恭喜获得元宝x20与银两2万，武将经验5000点", "恭喜获得元宝x20与银两2万， 武将经验5000点"},
             Case{"请输入兑换码ABCDEFGHIJKLMNOPQRST", "请输入兑换码 ABCDEFGHIJKLMNOP QRST"},
             Case{"文件另存为：/tmp/five-banners/storage.json", "文件另存为：/tmp/ five-banners/ storage.json"},
         }) {
        CQZResetMsgBoxLayer();
        CQZMsgBoxCreateWithString(text, BoxKind::Ok, {});
        const std::string shown = drawn();
        // A recorded line ends in a space, so the spaces on both sides make sure that whole lines
        // match and nothing more stands in them.
        EXPECT_NE(shown.find(fmt::format(" {} ", lines)), std::string::npos) << shown;
    }
}

TEST_F(Scene, DrawsByDepthWithOpacityWrittenNotMultipliedAndOnlyAfterAChange) {
    const NodeId parent = place(CQZSpritePictureCreate("parent"), middle);
    const NodeId front = place(CQZSpritePictureCreate("front"), {}, parent);
    place(CQZSpritePictureCreate("rear"), {}, parent, -1);
    EXPECT_EQ(drawn(), "rear parent front ");

    // Writing the value that is already there is no change and asks for no new drawing.
    CQZSetSpritePosition(parent, middle);
    pass(100);
    EXPECT_FALSE(scene::needsDraw());
    EXPECT_FALSE(scene::isAnimating());

    // Setting the parent's opacity writes it into its children too, so the rear picture vanishes
    // along with the parent. The front one is set afterwards and stays fully visible under an
    // invisible parent; in the other order it would vanish as well.
    CQZSetSpriteOpacity(parent, 0);
    CQZSetSpriteOpacity(front, 255);
    EXPECT_TRUE(scene::needsDraw());
    EXPECT_EQ(drawn(), "front ");
}

TEST_F(Scene, StepsChainAndRepeatsAreComputed) {
    const NodeId node = place(CQZSpriteNew(), {});
    CQZAnimSpriteMoveBy(node, {.times = 3, .duration = 0.1, .offset = 10, .tag = 1});
    // Waits for tag 1, whose three moves of 0.1 s end at 0.3 s, and then for its own 0.1 s. So
    // nothing has happened after 380 ms, and at 400 ms the node stands at 3 x 10 = 30.
    CQZSpriteCallFunction(node, {.start_time = 0.1,
                                 .action_type = 2,
                                 .callback = [&] { events += std::to_string(CQZGetSpritePosition(node).x); },
                                 .preActionTag = 1,
                                 .tag = 2});
    CQZSpriteRotate(node, {.times = 0, .offset = 90, .tag = 3});
    // At a microsecond each, some 400,000 repeats fall due within this test. They have to be
    // worked out from the elapsed time, not played one by one.
    CQZSpriteZoom(node, {.times = 2'000'000'000, .duration = 1e-6, .offset = 2, .tag = 4});
    pass(380);
    EXPECT_EQ(events, "");
    pass(20);
    EXPECT_EQ(events, "30.000000");
    EXPECT_EQ(CQZGetRotate(node), 90);
}

TEST_F(Scene, ABarRunWrapsToEmptyAtEachWholeNumberAndStopsAtItsFraction) {
    struct Run {
        double from, to, endWidth;
        int laps;
    };
    // From 0.5 to 2 the bar fills at 1 and at 2, two laps, and ends empty. From 0.25 to 1.5 it
    // fills once and stops at half of its 200 units, 100. From 1 to 1 nothing is passed, but the
    // end is still reported.
    for (const Run run : {Run{0.5, 2, 0, 2}, Run{0.25, 1.5, 100, 1}, Run{0, 1, 0, 1}, Run{1, 1, 0, 0}}) {
        SCOPED_TRACE(fmt::format("{} to {}", run.from, run.to));
        const NodeId bar = place(CQZCreateProgressBar("bar", 200, 10, 80, 10), middle);
        std::string ends;
        int laps = 0;
        CQZProgressBarFromTo(bar, run.from, run.to, 1,
                             {.onLap = [&](NodeId) { ++laps; }, .onEnd = [&](NodeId) { ends += "end "; }});
        pass(1100);
        EXPECT_EQ(widthOf("bar"), run.endWidth);
        EXPECT_EQ(laps, run.laps);
        EXPECT_EQ(ends, "end ");
        // widthOf() adds up whatever is drawn as "bar", so the old bar must go before the next one
        // comes.
        CQZRemoveChildFromParent(bar);
    }
}

TEST_F(Scene, AMoviePlayedOnceRemovesItselfAndALoopGoesOn) {
    MovieOptions options{.path = "f%04d.png", .plist = "fx/f.plist", .frameCount = 2, .secondsPerFrame = 0.1};
    options.parent = CQZLayerNode(Layer::Effect);
    CQZBattleSkillCreateAndLoadMoive(options);
    options.mode = 1;
    CQZsetNodeDestructor(CQZBattleSkillCreateAndLoadMoive(options), [&] { events += "over"; });
    // At 180 ms both movies show their second frame. At 200 ms the loop is back at the first,
    // while the one with mode 1 has removed itself and called its destructor. The path is the
    // folder of the plist below res/, and frames count from 1.
    pass(180);
    EXPECT_EQ(drawn(), "res/fx/f0002.png res/fx/f0002.png ");
    pass(20);
    EXPECT_EQ(drawn(), "res/fx/f0001.png ");
    EXPECT_EQ(events, "over");
}

TEST_F(Scene, AListCoastsStopsAtItsEndAndClipsItsRows) {
    // The view covers heights 300 to 500. Unscrolled, the first button is centred at 475 and the
    // last at 25, below the view; scrolled by the full 300 the last comes to 325, where it is
    // tapped further down.
    const NodeId view = place(CQZCreateUISlide({200, 200}, false, true), {0, 300});
    button("first", {100, 175}, CQZUISliderGetSliderSprite(view));
    button("last", {100, -275}, CQZUISliderGetSliderSprite(view));
    CQZsetUISlideRect(view, 0, 0, 0, 300);
    // The last button lies here, but outside the view, so it must not hear the tap.
    tap({100, 25});
    // The finger covers 170 units; the speed it leaves behind carries the list the rest of the way
    // to its limit of 300.
    drag({100, 310}, {100, 480});
    pass(3000);
    EXPECT_EQ(CQZgetUISlidePositionY(view), 300);
    EXPECT_EQ(drawn(), "last ");
    tap({100, 325});
    EXPECT_EQ(events, "last");
    scene::wheelTurned({100, 400}, 10);
    pass(1000);
    EXPECT_EQ(CQZgetUISlidePositionY(view), 0);
}

TEST_F(Scene, APagedViewBuildsOnEachTurnOnlyAndAcceptsNoPages) {
    const PageBuilder builder = [&](int page, NodeId) { events += std::to_string(page); };
    // With no pages, three drags build nothing. With two, the first drag builds page 2, the second
    // finds no further page, and the third builds page 1 again; the page shown at the start is not
    // built through the callback.
    for (const int pages : {0, 2}) {
        place(CQZCreateTurnPageSlide(designSize, 1, pages, builder), {});
        drag({500, 480}, {100, 480});
        drag({500, 480}, {100, 480});
        drag({100, 480}, {500, 480});
        CQZResetUILayer();
    }
    EXPECT_EQ(events, "21");
}

TEST_F(Scene, EveryPickUpEndsInADrop) {
    const NodeId cell = place(CQZCharCardCreate("frame", {}, "face"), {100, 100});
    const NodeId slot = place(CQZSpritePictureCreate("slot"), middle);
    NodeId carried;
    CQZSetCellAllowMove(cell, true);
    CQZSetCellTarget(cell, slot);
    // The node returned here is what the finger carries. The scene removes it at the drop, whether
    // or not a target was hit.
    CQZSetCellMovePickUPCall(cell, [&](NodeId) { return carried = CQZSpriteNew(); });
    CQZSetCellMoveCall(cell, [&](NodeId, NodeId target) { events += target == slot ? "slot " : "nowhere "; });
    drag({100, 100}, middle);
    drag({100, 100}, {600, 900});
    EXPECT_EQ(events, "slot nowhere ");
    EXPECT_FALSE(CQZSpriteExists(carried));
}

TEST_F(Scene, TextWrapsWithoutSplittingWordsOrLeadingWithPunctuation) {
    // Four characters fit into 40 units. The comma would begin the second line, so 四 goes down
    // with it; "abc" does not fit after 五 and moves down whole. The byte that is not UTF-8 shows
    // as the replacement character.
    place(CQZCreateQZLabelTTFWithRect("一二三四，五abc\n\xFF", 10, {40, 0}, TextAlign::Start, TextAlign::Start, 0),
          middle);
    EXPECT_EQ(drawn(), "一二三 四，五 abc \uFFFD ");
}

TEST_F(Scene, ACountdownCallsOnceAtZero) {
    place(CQZLabelTimerTTF(61, 20, 0, TimerFormat::Clock, true, 0, [&] { events += "zero"; }), middle);
    pass(2000);
    EXPECT_EQ(drawn(), "00:00:59 ");
    pass(70'000);
    EXPECT_EQ(events, "zero");
}

TEST_F(Scene, AnEditBoxCountsCharactersAndMasksThem) {
    const NodeId box =
        place(CQZCreateEditBox(
                  {.size = {300, 40}, .maxLength = 4, .masked = true, .onEditingEnded = [&] { events += "ended"; }}),
              middle);
    scene::textEntered("unheard");
    tap(middle);
    // Text still being composed is not yet content: "zhang" is gone once the finished characters
    // arrive.
    scene::textComposed("zhang");
    scene::textEntered("张\n三");
    scene::editKeyPressed(scene::EditKey::Left);
    // The line break was dropped and the caret stands between 张 and 三, so with a limit of four
    // characters just "ab" fits in. Backspace then takes the b.
    scene::textEntered("abcdef");
    scene::editKeyPressed(scene::EditKey::Backspace);
    EXPECT_EQ(CQZGetEditboxContent(box), "张a三");
    EXPECT_EQ(drawn(), "••• ");
    // The first press ends the editing and is used up by it; the second finds nothing to end.
    EXPECT_TRUE(scene::backPressed());
    EXPECT_FALSE(scene::backPressed());
    EXPECT_EQ(events, "ended");
}

TEST_F(Scene, ParallaxLayersReachTheirEndsTogether) {
    const NodeId view = place(CQZCityBackgroundCreate(), {});
    const NodeId near = CQZSpriteNew();
    const NodeId far = CQZSpriteNew();
    // In a view 640 wide, items of 1640 and 840 can travel 1000 and 200. Halfway for the near one,
    // -500, is therefore -100 for the far one.
    CQZCityBgAddItem(view, near, 1640, true);
    CQZCityBgAddItem(view, far, 840, false);
    CQZSetCityViewPosition(view, -500);
    EXPECT_EQ(CQZGetSpritePosition(near).x, -500);
    EXPECT_EQ(CQZGetSpritePosition(far).x, -100);

    // Pulls 620 further from -500, which would be -1120, and is held at the end of the travel.
    drag({630, 400}, {10, 400});
    EXPECT_EQ(CQZGetSpritePosition(near).x, -1000);
    pass(500);
    EXPECT_EQ(CQZGetSpritePosition(far).x, -200);
}

TEST_F(Scene, LayersBehindAnOpaqueBackdropAreNotDrawn) {
    place(CQZSpritePictureCreate("city.png"), {320, 480}, CQZLayerNode(Layer::Scene));
    const NodeId backdrop = place(CQZSpritePictureCreate("backdrop.jpg"), {320, 480});
    const auto cityIsDrawn = [this] { return drawn().find("city.png") != std::string::npos; };
    EXPECT_TRUE(cityIsDrawn());
    // A picture of 100 x 50 becomes 2000 x 1000 and covers the canvas. Opacity 200 of 255 lets the
    // city through again, so it has to be drawn.
    CQZSpriteSetScale(backdrop, 20);
    EXPECT_FALSE(cityIsDrawn());
    CQZSetSpriteOpacity(backdrop, 200);
    EXPECT_TRUE(cityIsDrawn());
}

// A drift asks for a frame, few of them, unless the layer that it moves in lies behind a full-screen backdrop, where
// no frame would show it. Once the backdrop goes, the next frame draws it where the clock has taken it.
TEST_F(Scene, ADriftBehindAnOpaqueBackdropAsksForNoFrame) {
    const NodeId cloud = place(CQZSpritePictureCreate("cloud.png"), {0, 480}, CQZLayerNode(Layer::Scene));
    CQZSpriteMoveToRepeat(cloud, {600, 480}, 60);
    const NodeId backdrop = place(CQZSpritePictureCreate("backdrop.jpg"), {320, 480});
    // Draws first, so that a drift reported after the second belongs to that second.
    const auto drifts = [this] {
        drawn();
        pass(1000);
        return scene::hasDrifted();
    };
    EXPECT_TRUE(drifts());
    CQZSpriteSetScale(backdrop, 20);
    EXPECT_FALSE(drifts());
    EXPECT_FALSE(scene::needsDraw());
    CQZSpriteVisible(backdrop, false);
    EXPECT_TRUE(scene::needsDraw());
    EXPECT_TRUE(drifts());
    // 600 units in 60 s are 10 a second, and three seconds have passed. The second spent behind
    // the backdrop counts, though it asked for no frame.
    EXPECT_EQ(CQZGetSpritePosition(cloud).x, 30);
}

TEST_F(Scene, PicturesNearTheCanvasAreKeptAndThoseThatAScrollBringsNearAreDecodedAhead) {
    const NodeId view = place(CQZCityBackgroundCreate(), {});
    const NodeId city = CQZSpriteNew();
    CQZCityBgAddItem(view, city, 2640, true);
    // The canvas ends at 640. The picture at 800 begins at 750, outside but close by; the one at
    // 1700 is too far off to be kept.
    place(CQZSpritePictureCreate("shown.png"), {300, 480}, city);
    place(CQZSpritePictureCreate("near.png"), {800, 480}, city);
    place(CQZSpritePictureCreate("far.png"), {1700, 480}, city);
    const NodeId hidden = place(CQZSpritePictureCreate("hidden.png"), {300, 300}, city);
    CQZSpriteVisible(hidden, false);
    place(CQZCreateNewButton({}, "up.png", "down.png", "grey.png"), {200, 700}, city);
    MovieOptions movie{.path = "f%04d.png", .plist = "fx/f.plist", .frameCount = 2, .secondsPerFrame = 0.1};
    movie.parent = city;
    CQZBattleSkillCreateAndLoadMoive(movie);

    using Names = std::unordered_set<std::string>;
    // A hidden node or another look of a button may show at any moment; a movie's frames come in turn.
    EXPECT_EQ(scene::picturesInReach(), (Names{"shown.png", "near.png", "hidden.png", "up.png", "down.png", "grey.png",
                                               "res/fx/f0001.png", "res/fx/f0002.png"}));
    drawn();
    EXPECT_EQ(ahead, std::vector<std::string>{"near.png"});

    // As the city scrolls, what comes near is decoded before it shows, and what is left far behind is let go.
    ahead.clear();
    // Now the near picture is centred on the left edge, the far one stands at 900 and comes within
    // reach, and the first lies at -500.
    CQZSetCityViewPosition(view, -800);
    EXPECT_EQ(drawn(), "near.png ");
    EXPECT_EQ(ahead, std::vector<std::string>{"far.png"});
    EXPECT_FALSE(scene::picturesInReach().contains("shown.png"));

    // A removed node names nothing.
    CQZSpriteDelete(city);
    EXPECT_EQ(scene::picturesInReach(), Names{});
}

TEST_F(Scene, ACarouselWrapsBothWaysShowsOnlyTheFrontCaptionAndTurnsWhenLeftAlone) {
    const NodeId carousel = CQZCreateUISliderLoop(CQZLayerNode(Layer::UI), {300, 400}, 100);
    CQZSetSpritePosition(carousel, middle - Point{150, 200});
    for (const std::string name : {"a", "b", "c", "d", "e"}) {
        const NodeId card = CQZButtonNew(name, 1, [this, name] { events += name; });
        CQZAddSpriteToSprite(card, CQZQZLabelTFFCreate("caption " + name, 10, 0), 0, carouselCaptionTag);
        CQZAddToUISliderLoop(carousel, card);
    }
    // A slow drag, so that nothing coasts beyond the cards that the finger passes.
    const auto slide = [this](double by) {
        scene::touchBegan(middle);
        for (const double part : {0.5, 1.0}) {
            pass(20);
            scene::touchMoved(middle + Point{by * part, 0});
        }
        // The finger rests before it leaves, so no speed is left over.
        pass(200);
        scene::touchEnded(middle + Point{by, 0});
        pass(1000);
    };
    // Cards are 100 apart. A pull of 100 to the right goes back one card and wraps from a to e;
    // 200 to the left goes on two, over a to b.
    tap(middle);
    slide(100);
    tap(middle);
    slide(-200);
    tap(middle);
    EXPECT_EQ(events, "aeb");
    const std::string shown = drawn();
    EXPECT_NE(shown.find("caption b"), std::string::npos);
    EXPECT_EQ(shown.find("caption a"), std::string::npos);
    EXPECT_EQ(shown.find("caption c"), std::string::npos);

    pass(3000);
    tap(middle);
    EXPECT_EQ(events, "aebc");
}

TEST_F(Scene, ALimitedListStopsAtItsEndsWithoutSpringing) {
    const NodeId view = place(CQZCreateUISlide({200, 200}, false, true), {0, 300});
    CQZsetUISlideRect(view, 0, 0, 0, 300);
    CQZUISliderSetLimitStatus(view, true);
    scene::touchBegan({100, 400});
    const auto moveTo = [&](std::initializer_list<double> heights) {
        for (const double y : heights) {
            pass(20);
            scene::touchMoved({100, y});
        }
        return CQZgetUISlidePositionY(view);
    };
    // Pulls down from 400 to 340, which would take the list below 0; it stays there while the
    // finger is still on it.
    EXPECT_EQ(moveTo({380, 340}), 0);
    EXPECT_EQ(moveTo({600, 800, 950}), 300);
    scene::touchEnded({100, 950});
    pass(1000);
    EXPECT_EQ(CQZgetUISlidePositionY(view), 300);
}

TEST_F(Scene, AStillPageShowsAtOnceWhereOthersSlideIn) {
    const NodeId view = place(
        CQZCreateTurnPageSlide(designSize, 1, 3,
                               [](int page, NodeId turned) { CQZTurnPageAddCell(turned, CQZSpriteNew(), page == 3); }),
        {});
    const auto offset = [view] { return CQZGetSpritePosition(CQZUISliderGetSliderSprite(view)).x; };
    // After the first turn page 2 is still sliding, so the offset is not 0. Page 3 added its cell
    // with true, and right after the drag it already stands in place, without any time passing.
    drag({500, 480}, {100, 480});
    EXPECT_NE(offset(), 0);
    pass(1000);
    drag({500, 480}, {100, 480});
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(CQZGetScrollCurPage(view), 3);
}

TEST_F(Scene, AMultiLineBoxKeepsItsLineBreaksAndTellsEachBeginning) {
    const NodeId box =
        place(CQZCreateMultiEditBox(
                  {.size = {200, 100}, .fontSize = 20, .maxLength = 14, .onEditingBegan = [&] { events += "began "; }}),
              middle);
    tap(middle);
    scene::textEntered("第一行");
    scene::editKeyPressed(scene::EditKey::Enter);
    // A carriage return with a line feed makes one break. The limit of 14 counts breaks too: 8
    // characters up to the last 行 leave room for "abcdef".
    scene::textEntered("第二\r\n行abcdefghij");
    EXPECT_EQ(CQZGetMultiEditBoxContent(box), "第一行\n第二\n行abcdef");
    EXPECT_EQ(drawn(), "第一行 第二 行abcdef ");

    // The box is already being edited, so this tap announces no beginning; the one after the back
    // key does.
    tap(middle);
    EXPECT_TRUE(scene::backPressed());
    tap(middle);
    EXPECT_EQ(events, "began began ");
    // Three lines fit, and they are the last three: the box keeps the end of its text in sight.
    CQZSetMultiEditBoxContent(box, "一\n二\n三\n四");
    EXPECT_EQ(drawn(), "二 三 四 ");
}

TEST_F(Scene, ANumberBoxTakesOnlyDigits) {
    const NodeId box = place(CQZCreateEditBox({.size = {300, 40}}), middle);
    CQZSetEditboxinputMode(box, EditInputMode::Number);
    tap(middle);
    scene::textComposed("shou");
    scene::textEntered("13a8 0");
    EXPECT_EQ(CQZGetEditboxContent(box), "1380");
}

TEST_F(Scene, TextIsCutByCharacters) {
    // A count beyond the text gives all of it. A byte that is not UTF-8 passes through as it is,
    // unlike in a drawn label.
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {"主公好a", 2, "主公"}, {"ab", 5, "ab"}, {"ab", 0, ""}, {"\xFF 坏", 9, "\xFF 坏"}};
    for (const auto& [text, count, front] : cases)
        EXPECT_EQ(CQZLabelGetFrontSizeOfUtf8(text, count), front) << text;
}

TEST_F(Scene, ACountdownTellsItsSecondsAndCallsAgainOnceReset) {
    const NodeId label =
        place(CQZLabelTimerTTF(3, 20, 0, TimerFormat::Short, true, 0, [&] { events += "zero "; }), middle);
    pass(1000);
    EXPECT_EQ(CQZGetLabelTimerNowTime(label), 2);
    pass(3000);
    EXPECT_EQ(events, "zero ");
    CQZLabelTimerResetTime(label, 90, TimerFormat::Clock);
    EXPECT_EQ(drawn(), "00:01:30 ");
    pass(91'000);
    EXPECT_EQ(events, "zero zero ");
    EXPECT_EQ(CQZGetLabelTimerNowTime(place(CQZQZLabelTFFCreate("12", 20, 0), middle)), 0);
}

TEST_F(Scene, AJumpNumberCountsToItsValueInItsTimeAndEndsOnIt) {
    std::vector<int64_t> values;
    const NodeId number = place(CQZCreateJumpNumBmp({.digits = "d%d", .value = 5, .seconds = 1}), middle);
    // Receives the number at each step of the count, which lets the test see that it only rises
    // and ends exactly on 1234.
    CQZSetJumpNumBmpWithoutBmpCall(number, [&](NodeId, int64_t value) { values.push_back(value); });
    CQZSetJumpNumBmpValue(number, 1234);
    pass(500);
    ASSERT_FALSE(values.empty());
    EXPECT_GT(values.back(), 5);
    EXPECT_LT(values.back(), 1234);
    pass(600);
    EXPECT_EQ(values.back(), 1234);
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(drawn(), "d1 d2 d3 d4 ");
    EXPECT_EQ(CQZSpriteWidth(number), 400);

    values.clear();
    // The value is already reached, so there is nothing to count: it is reported once, at once,
    // without time passing.
    CQZSetJumpNumBmpValue(number, 1234);
    EXPECT_EQ(values, std::vector<int64_t>{1234});
    // Given no digit pictures, this number draws nothing and the row stays as it was.
    place(CQZCreateJumpNumBmp({.value = 7}), middle);
    EXPECT_EQ(drawn(), "d1 d2 d3 d4 ");
}

TEST_F(Scene, FramesPlayedOnceRemoveTheirNode) {
    const NodeId sprite = place(CQZSpriteNew(), middle);
    CQZSpriteLoadFrames(sprite, "s_%d.png", 0, 1);
    CQZsetNodeDestructor(sprite, [&] { events += "gone"; });
    CQZPlayOnceAndRemove(sprite, 0.1);
    pass(100);
    EXPECT_EQ(drawn(), "s_1.png ");
    pass(100);
    EXPECT_EQ(events, "gone");
}

TEST_F(Scene, TheGreyFlagOfAButtonSetsItsLookAndALightDimsOnlyWhenAsked) {
    const NodeId plain = button("plain ", {100, 100});
    const NodeId greyed = button("greyed ", {300, 100});
    // With two arguments the call locks the button and leaves its look alone; the third, true,
    // makes the grey follow the lock. So below, freeing the first button keeps the grey that was
    // set by hand, and freeing the second clears it.
    CQZButtonEnable(plain, true);
    CQZButtonEnable(greyed, true, true);
    EXPECT_FALSE(CQZSpriteIsGray(plain));
    EXPECT_TRUE(CQZSpriteIsGray(greyed));
    tap({100, 100});
    tap({300, 100});
    EXPECT_EQ(events, "");

    CQZButtonEnable(greyed, false, true);
    CQZSetSpriteGray(plain, true);
    CQZButtonEnable(plain, false);
    EXPECT_FALSE(CQZSpriteIsGray(greyed));
    EXPECT_TRUE(CQZSpriteIsGray(plain));
    tap({100, 100});
    tap({300, 100});
    EXPECT_EQ(events, "plain greyed ");

    const Rgb lit = tintOf("plain ");
    CQZSetSpriteLight(plain, true);
    EXPECT_NE(tintOf("plain "), lit);
    CQZSetSpriteLight(plain, false);
    EXPECT_EQ(tintOf("plain "), lit);
}

TEST_F(Scene, AShadowIsACopyOfTheTextBelowRightAndTheClickModelSetsThePressedLook) {
    const NodeId label = place(CQZQZLabelTFFCreate("hi", 20, 0xFFFFFF, {}, Anchor::bottomLeft), {100, 100});
    EXPECT_EQ(textSpots(), (std::vector<std::string>{"ffffff@100,100"}));
    // An offset of 3 puts the copy at 103 across and 97 up, since heights grow upwards. It is
    // drawn first, so the text lies over it.
    CQZQZLabelTFFEnableInvertedShadow(label, {.offset = 3, .colour = 0x102030});
    EXPECT_EQ(textSpots(), (std::vector<std::string>{"102030@103,97", "ffffff@100,100"}));
    CQZQZLabelTFFDisableInvertedShadow(label);
    EXPECT_EQ(textSpots(), (std::vector<std::string>{"ffffff@100,100"}));

    const NodeId squeezed = button("squeezed", {100, 300});
    const NodeId still = button("still", {400, 300});
    for (const NodeId each : {squeezed, still})
        CQZSetNewButtonClickScale(each, 0.5);
    CQZSetNewButtonClickModel(still, 1);
    const std::pair<Point, std::string> presses[] = {{{100, 300}, "squeezed"}, {{400, 300}, "still"}};
    for (const auto& [at, name] : presses) {
        // While pressed, the first button is drawn at half size and twice over. Click model 1
        // takes away both effects, but the tap still reaches the handler.
        scene::touchBegan(at);
        EXPECT_EQ(scaleOf(name), name == "still" ? 1 : 0.5) << name;
        EXPECT_EQ(drawn().find(name + ' ' + name) != std::string::npos, name != "still") << name;
        scene::touchEnded(at);
        EXPECT_EQ(scaleOf(name), 1) << name;
    }
    EXPECT_EQ(events, "squeezedstill");
}

TEST_F(Scene, APopBoxOfAKindTakesThePlaceOfTheOpenOneAndLeavesNoNode) {
    const size_t nodesBefore = scene::nodeCount();
    const auto open = [](std::string_view kind) {
        const NodeId box = CQZCreateScenePopBox(kind);
        CQZAddSpriteToPopupLayer(box);
        CQZCreateSceneMask(box);
        return box;
    };
    const NodeId first = open("chest");
    CQZsetNodeDestructor(first, [&] { events += "first closed"; });
    // Without a kind a box replaces none and is replaced by none, so it is still open beside the
    // second chest.
    const NodeId other = open({});
    const NodeId second = open("chest");
    EXPECT_EQ(events, "first closed");
    EXPECT_FALSE(CQZSpriteExists(first));
    EXPECT_TRUE(CQZSpriteExists(other));
    EXPECT_TRUE(CQZSpriteExists(second));
    EXPECT_EQ(CQZGetPopLayerChildCount(), 2);

    CQZResetPopLayer();
    pass(20);
    EXPECT_EQ(scene::nodeCount(), nodesBefore);
}

TEST_F(Scene, ABossSceneSlidesByOnePageAndThenCalls) {
    const NodeId view = place(CQZCreateBossScene({640, 400}, [&] { events += "slid "; }), {0, 100});
    place(CQZSpritePictureCreate("page1"), {320, 200}, view);
    // One page height of 400 below the first, so it is cut off by the view until the slide brings
    // it up to 200.
    const NodeId second = place(CQZSpritePictureCreate("page2"), {320, -200}, view);
    EXPECT_EQ(drawn(), "page1 ");

    CQZBossSceneMove(view, SlideDirection::Down);
    pass(200);
    // Comes while the first slide is still running and is ignored: one call is made, and the page
    // stops at 200 instead of going on to 600.
    CQZBossSceneMove(view, SlideDirection::Down);
    EXPECT_EQ(events, "");
    pass(200);
    EXPECT_EQ(events, "slid ");
    EXPECT_EQ(CQZGetSpritePosition(second).y, 200);
    EXPECT_EQ(drawn(), "page2 ");

    CQZBossSceneMove(view, SlideDirection::Up);
    pass(400);
    EXPECT_EQ(CQZGetSpritePosition(second).y, -200);
    EXPECT_EQ(events, "slid slid ");
}

} // namespace
