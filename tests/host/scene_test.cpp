#include "host/bridge/scene.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"

#include <algorithm>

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

    void pass(int64_t ms) {
        for (const int64_t end = now_ + ms; now_ < end;)
            scene::advanceTo(now_ = std::min(end, now_ + 20));
    }

    static void tap(Point at) {
        scene::touchBegan(at);
        scene::touchEnded(at);
    }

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
        return place(CQZButtonNew(name, 1, [this, name] { events += name; }), at, parent);
    }

    std::string drawn() {
        drawn_.clear();
        scene::draw(*this);
        return drawn_;
    }

    static std::optional<Point> pointOf(std::string_view picture) {
        const auto seen = scene::sightings();
        const auto found = std::ranges::find(seen, picture, &scene::Sighting::picture);
        return found == seen.end() ? std::nullopt : scene::tapPointOf(*found);
    }

    std::string events;

private:
    std::optional<Size> pictureSize(const std::string&) override { return Size{100, 50}; }
    double advance(char32_t, double fontSize) override { return fontSize; }
    std::unique_ptr<Page> openPage(const std::string&, double) override { return nullptr; }

    void drawPicture(const std::string& path, Rect, Rect, const Affine&, Paint) override { drawn_ += path + ' '; }
    void drawText(const std::string& line, double, Rect, const Affine&, Paint) override { drawn_ += line + ' '; }
    void fill(Rect, const Affine&, Paint) override {}
    void drawPage(Page&, double, Rect, const Affine&) override {}
    void setClip(Rect) override {}

    std::string drawn_;
    int64_t now_ = 1000;
};

constexpr Point middle{320, 480};

TEST_F(Scene, AHandlerMayRemoveItsAncestorAndEverythingDiesAtOnce) {
    const size_t nodesBefore = scene::nodeCount();
    const NodeId root = place(CQZSpriteNew(), {});
    const NodeId child = place(CQZButtonNew("b", 1, CQZResetUILayer), middle, root);
    CQZsetNodeDestructor(root, [&] { events += "root "; });
    CQZsetNodeDestructor(child, [&] {
        events += "child";
        CQZSpriteDelete(root);
    });
    CQZSpriteCallAfter(child, 0.1, [&] { events += " late call"; });
    place(CQZLabelTimerTTF(1, 20, 0, TimerFormat::Clock, true, 0, [&] { events += " late timer"; }), {}, root);

    tap(middle);
    EXPECT_EQ(events, "root child");
    CQZAddSpriteToSprite(child, CQZSpriteNew());
    CQZSetSpritePosition(child, {1, 1});
    pass(2000);
    EXPECT_EQ(events, "root child");
    EXPECT_EQ(scene::nodeCount(), nodesBefore);
    EXPECT_GT(CQZSpriteNew(), child);
}

TEST_F(Scene, TapsGoToTheTopmostHandlerUnlessLockedMaskedOrDragged) {
    const NodeId outer = button("outer ", middle);
    const NodeId inner = button("inner ", {100, 25}, outer);
    place(CQZSpritePictureCreate("decoration"), middle);
    tap(middle + Point{20, 0});
    tap(middle - Point{20, 0});
    EXPECT_EQ(std::exchange(events, {}), "inner outer ");

    drag(middle - Point{40, 0}, middle - Point{5, 0});
    CQZSetLayerTouchEnabled(false);
    CQZSetLayerTouchEnabled(false);
    tap(middle);
    CQZSetLayerTouchEnabled(true);
    for (const NodeId cover : {CQZCreateSceneMask(place(CQZSpriteNew(), {600, 0})), place(CQZCreatePopBox(), {})}) {
        tap(middle);
        CQZSpriteDelete(cover);
    }
    EXPECT_EQ(events, "");

    CQZButtonEnable(inner, true);
    tap(middle + Point{20, 0});
    CQZButtonEnable(inner, false);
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
        EXPECT_FALSE(pointOf("behind"));
        tap(pointOf(picture).value());
        EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 0);
    }
    CQZMsgBoxCreateWithString("?", BoxKind::OkCancel, record);
    CQZResetMsgBoxLayer();
    EXPECT_EQ(events, "10");
}

TEST_F(Scene, DrawsByDepthWithOpacityWrittenNotMultipliedAndOnlyAfterAChange) {
    const NodeId parent = place(CQZSpritePictureCreate("parent"), middle);
    const NodeId front = place(CQZSpritePictureCreate("front"), {}, parent);
    place(CQZSpritePictureCreate("rear"), {}, parent, -1);
    EXPECT_EQ(drawn(), "rear parent front ");

    CQZSetSpritePosition(parent, middle);
    pass(100);
    EXPECT_FALSE(scene::needsDraw());
    EXPECT_FALSE(scene::isAnimating());

    CQZSetSpriteOpacity(parent, 0);
    CQZSetSpriteOpacity(front, 255);
    EXPECT_TRUE(scene::needsDraw());
    EXPECT_EQ(drawn(), "front ");
}

TEST_F(Scene, StepsChainAndRepeatsAreComputed) {
    const NodeId node = place(CQZSpriteNew(), {});
    CQZAnimSpriteMoveBy(node, {.times = 3, .duration = 0.1, .offset = 10, .tag = 1});
    CQZSpriteCallFunction(node, {.start_time = 0.1,
                                 .action_type = 2,
                                 .callback = [&] { events += std::to_string(CQZGetSpritePosition(node).x); },
                                 .preActionTag = 1,
                                 .tag = 2});
    CQZSpriteRotate(node, {.times = 0, .offset = 90, .tag = 3});
    CQZSpriteZoom(node, {.times = 2'000'000'000, .duration = 1e-6, .offset = 2, .tag = 4});
    pass(380);
    EXPECT_EQ(events, "");
    pass(20);
    EXPECT_EQ(events, "30.000000");
    EXPECT_EQ(CQZGetRotate(node), 90);
}

TEST_F(Scene, AMoviePlayedOnceRemovesItselfAndALoopGoesOn) {
    MovieOptions options{.path = "f%04d.png", .plist = "fx/f.plist", .frameCount = 2, .secondsPerFrame = 0.1};
    options.parent = CQZLayerNode(Layer::Effect);
    CQZBattleSkillCreateAndLoadMoive(options);
    options.mode = 1;
    CQZsetNodeDestructor(CQZBattleSkillCreateAndLoadMoive(options), [&] { events += "over"; });
    pass(180);
    EXPECT_EQ(drawn(), "res/fx/f0002.png res/fx/f0002.png ");
    pass(20);
    EXPECT_EQ(drawn(), "res/fx/f0001.png ");
    EXPECT_EQ(events, "over");
}

TEST_F(Scene, AListCoastsStopsAtItsEndAndClipsItsRows) {
    const NodeId view = place(CQZCreateUISlide({200, 200}, false, true), {0, 300});
    button("first", {100, 175}, CQZUISliderGetSliderSprite(view));
    button("last", {100, -275}, CQZUISliderGetSliderSprite(view));
    CQZsetUISlideRect(view, 0, 0, 0, 300);
    tap({100, 25});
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
    CQZSetCellMovePickUPCall(cell, [&](NodeId) { return carried = CQZSpriteNew(); });
    CQZSetCellMoveCall(cell, [&](NodeId, NodeId target) { events += target == slot ? "slot " : "nowhere "; });
    drag({100, 100}, middle);
    drag({100, 100}, {600, 900});
    EXPECT_EQ(events, "slot nowhere ");
    EXPECT_FALSE(CQZSpriteExists(carried));
}

TEST_F(Scene, TextWrapsWithoutSplittingWordsOrLeadingWithPunctuation) {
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
    scene::textComposed("zhang");
    scene::textEntered("张\n三");
    scene::editKeyPressed(scene::EditKey::Left);
    scene::textEntered("abcdef");
    scene::editKeyPressed(scene::EditKey::Backspace);
    EXPECT_EQ(CQZGetEditboxContent(box), "张a三");
    EXPECT_EQ(drawn(), "••• ");
    EXPECT_TRUE(scene::backPressed());
    EXPECT_FALSE(scene::backPressed());
    EXPECT_EQ(events, "ended");
}

TEST_F(Scene, ParallaxLayersReachTheirEndsTogether) {
    const NodeId view = place(CQZCityBackgroundCreate(), {});
    const NodeId near = CQZSpriteNew();
    const NodeId far = CQZSpriteNew();
    CQZCityBgAddItem(view, near, 1640, true);
    CQZCityBgAddItem(view, far, 840, false);
    CQZSetCityViewPosition(view, -500);
    EXPECT_EQ(CQZGetSpritePosition(near).x, -500);
    EXPECT_EQ(CQZGetSpritePosition(far).x, -100);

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
    CQZSpriteSetScale(backdrop, 20);
    EXPECT_FALSE(cityIsDrawn());
    CQZSetSpriteOpacity(backdrop, 200);
    EXPECT_TRUE(cityIsDrawn());
}

} // namespace
