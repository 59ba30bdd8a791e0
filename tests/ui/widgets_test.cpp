/*
 * Checks the widget toolkit by what a player would see and touch: positions, sizes, scroll ranges,
 * drawn tints and scales, and which taps get through. Tests on the Toolkit fixture start from a
 * running game with an empty root, build a widget, then read the scene back or send taps. Helpers
 * push a view to its end, make bare boxes, and draw the scene into a canvas that only takes notes.
 * Expected positions count y upwards from the bottom. Page turns and animations need game.step()
 * before their result is read.
 */
#include "ui/toolkit_fixture.h"

#include <algorithm>

#include "base/log.h"
#include "core/sound_effects.h"
#include "data/tables/dropdb.h"
#include "host/scene/canvas.h"
#include "host/scene/driver.h"
#include "host/scene/stage.h"
#include "ui/base_anim.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/text_panel.h"

namespace {

/// How far a view scrolls.
double scrollRange(NodeId view) {
    // Asking for a position far past the end and reading back what was kept gives the range, as
    // the view limits its own position. The view stays scrolled to its end, which the two-way
    // window test relies on.
    CQZsetUISlidePositionY(view, 1e6);
    return CQZgetUISlidePositionY(view);
}

/// How the scene draws one picture or text: each one's tint and horizontal scale, left to right as drawn.
class Drawn : public host::Canvas {
public:
    // Records the scene as it stands at the moment of the call, so a press or a shadow must be in
    // place before it. A picture is matched by its exact path, a text by its exact line.
    static Drawn of(std::string what) {
        Drawn canvas;
        canvas.what_ = std::move(what);
        host::scene::draw(canvas);
        return canvas;
    }

    std::vector<Rgb> tints;
    std::vector<double> scales;

private:
    void note(const std::string& drawn, const host::Affine& transform, host::Paint paint) {
        if (drawn == what_) {
            tints.push_back(paint.tint);
            scales.push_back(transform.a);
        }
    }
    void drawPicture(const std::string& path, Rect, Rect, const host::Affine& transform, host::Paint paint) override {
        note(path, transform, paint);
    }
    void drawText(const std::string& line, double, Rect, const host::Affine& transform, host::Paint paint) override {
        note(line, transform, paint);
    }
    // Fills, pages and clips leave no note, so a match counts whenever the scene draws it, even
    // where a clip would hide it.
    void fill(Rect, const host::Affine&, host::Paint) override {}
    void drawPage(host::Page&, double, Rect, const host::Affine&) override {}
    void setClip(Rect) override {}

    std::string what_;
};

NodeId boxOf(Size size, Point anchor = Anchor::centre) {
    const NodeId node = CQZSpriteNew();
    // The box gets no parent here; the toolkit call under test attaches or places it.
    QZSetParentAndSize({}, node, size, {.anchor = anchor});
    return node;
}

TEST(Geometry, DirectionsRunClockwiseFromStraightUp) {
    // Angles run from -90 at straight left, clockwise through 0 and 180, to 225 at the lower left,
    // so the jump lies just below straight left and not at 180. Two equal points have no direction
    // and give 0.
    const std::pair<Point, double> cases[] = {{{0, 5}, 0},     {{5, 0}, 90},   {{0, -5}, 180}, {{-5, 0}, -90},
                                              {{-5, -5}, 225}, {{-5, 5}, -45}, {{0, 0}, 0}};
    for (const auto& [to, degrees] : cases)
        EXPECT_NEAR(QZRenderGetAngleIn2Point({0, 0}, to), degrees, 1e-9) << to.x << "," << to.y;
}

TEST_F(Toolkit, ATextPanelIsItsHeadingsAndLinesFiveApartWithTwentyAroundThem) {
    const auto heightOf = [](int lines) {
        TextPanel panel;
        panel.heading("newRes/uiWord/kapaijieshao.png", lines == 0 ? "一旁" : "");
        for (int line = 0; line < lines; ++line)
            panel.line("一行");
        return CQZSpriteHeight(panel.finish());
    };
    EXPECT_DOUBLE_EQ(heightOf(0), 80) << "a heading with a note beside it";
    // One line's height is measured, since it depends on the font. If it were 30, one line would
    // give 110 and two would give 80 + 60 + 5 = 145: the gap of 5 comes in only with the second
    // line.
    const double line = heightOf(1) - 80;
    EXPECT_GT(line, 0);
    EXPECT_DOUBLE_EQ(heightOf(2), 80 + 2 * line + 5);
}

TEST_F(Toolkit, AlignsAScaledNodeAwayFromTheWindowsEdges) {
    const NodeId node = boxOf({100, 40});
    QZRenderAlignLeftBottomNew(node, {3, 4});
    // The position is the node's centre: 3 + 100 / 2 = 53 and 4 + 40 / 2 = 24.
    EXPECT_EQ(CQZGetSpritePosition(node), (Point{53, 24}));
    CQZSpriteSetScale(node, 2);
    QZRenderAlignRightTopNew(node, {3, 4});
    // At scale 2 the box covers 200 by 80, so in the 640 by 960 window its centre stands at 640 -
    // 3 - 100 = 537 and 960 - 4 - 40 = 916. Using the unscaled size would push it over the edge.
    EXPECT_EQ(CQZGetSpritePosition(node), (Point{537, 916}));
}

TEST_F(Toolkit, RowsOfDigitsAndOfTextPiecesAreAnchoredAsAWhole) {
    const Placement endsAt300{.at = {300, 100}, .anchor = Anchor::right};
    const double digit = CQZSpriteWidth(_uiCreateSpriteNum(root, 0, public_pic::star_num));
    ASSERT_GT(digit, 0);
    // The right edge of the whole number stands at 300, so the left edge of 1203 lies four digit
    // widths before it.
    EXPECT_EQ(CQZSpriteGetWorldBox(_uiCreateSpriteNum(root, 1203, public_pic::star_num, endsAt300)).x, 300 - 4 * digit);
    // A negative number draws no digits at all, not even a sign.
    EXPECT_EQ(CQZSpriteWidth(_uiCreateSpriteNum(root, -7, public_pic::star_num)), 0);

    const Size small = CQZGetSpriteConSize(_uiCreateQZLabelTTF({}, "战力", 1));
    const Size large = CQZGetSpriteConSize(_uiCreateQZLabelTTF({}, "1200", 5));
    // Pieces stand side by side, so widths add up and the tallest sets the height. The first piece
    // names no size, so this also holds the default to the size 1 used for the separate label.
    EXPECT_EQ(CQZGetSpriteConSize(QZDrawLabelColors(root, {{"战力"}, {"1200", 5}})),
              (Size{small.width + large.width, large.height}));
}

TEST_F(Toolkit, APictureCutToAPartHasThePartsSizeAndTakesTapsOnceEnabled) {
    int taps = 0;
    const NodeId picture = _uiCreatePicture(root, public_pic::superscript, {.at = screenCentre});
    CQZSpriteSetTapHandler(picture, [&] { ++taps; });
    // The handler is set before touch is turned off, so the later tap also shows that enabling the
    // picture brings back the handler it already had.
    CQZSpriteTouchable(picture, false);
    QZRenderSetPictureVisibleRect(picture, public_pic::superscript, {.x = 2, .y = 3, .width = 12, .height = 9});
    EXPECT_EQ(QZRenderGetPictureWidth(picture), 12);
    EXPECT_EQ(QZRenderGetPictureHeight(picture), 9);
    // An empty node must be accepted and measures 0.
    EXPECT_EQ(QZRenderGetPictureWidth(NodeId{}), 0);
    EXPECT_FALSE(tap(public_pic::superscript));
    QZRenderEnableTouchPicture(picture);
    EXPECT_TRUE(tap(public_pic::superscript));
    EXPECT_EQ(taps, 1);
}

TEST_F(Toolkit, AButtonMadeUntouchableIgnoresTapsUntilMadeTouchableAgain) {
    int taps = 0;
    const NodeId button = _creatUi_Button(root, button_pic::bg, button_pic::buy, [&] { ++taps; }, {.at = screenCentre});
    QZButtonSetClickSoundId(button, 0);
    // The flag runs against the function's name: true stops the button from taking taps, and false
    // lets it take them again.
    QZRenderButtonEnable(button, true);
    EXPECT_FALSE(tap(button_pic::buy));
    QZRenderButtonEnable(button, false);
    EXPECT_TRUE(tap(button_pic::buy));
    EXPECT_EQ(taps, 1);
}

TEST_F(Toolkit, ANewButtonKeepsStillUnderItsClickModelAndALabelLosesAnyShadow) {
    int taps = 0;
    const NodeId still = _creatUi_NewButton(root, button_pic::bg, [&] { ++taps; },
                                            {.at = {160, 480}, .clickModel = 1, .clickScale = 0.5});
    const NodeId squeezed =
        _creatUi_NewButton(root, button_pic::bg, [&] { ++taps; }, {.at = {480, 480}, .clickScale = 0.5});
    // Both buttons share one picture, so Drawn finds two scales. They come in drawing order, where
    // the left button, made first, is index 0. The scale is read between touch down and touch up
    // because the squeeze lasts only while the button is held.
    for (const auto& [button, scale] : {std::pair{still, 1.0}, {squeezed, 0.5}}) {
        const Point centre = CQZSpriteGetWorldBox(button).centre();
        host::scene::touchBegan(centre);
        EXPECT_EQ(Drawn::of(button_pic::bg).scales.at(centre.x < 320 ? 0 : 1), scale);
        host::scene::touchEnded(centre);
    }
    EXPECT_EQ(taps, 2);

    const NodeId label = _uiCreateQZLabelTTF(root, "战力", {20, 0xFFFFFF});
    CQZQZLabelTFFEnableInvertedShadow(label);
    // The shadow is drawn first, in black, with the white text over it.
    EXPECT_EQ(Drawn::of("战力").tints, (std::vector<Rgb>{0, 0xFFFFFF}));
    // Despite its size and colour this call takes the shadow away: a white shadow would leave two
    // white tints, and just one is expected. The call after it shows that an empty node is
    // accepted.
    _uiSetQZLabelTFFShadow(label, 4, 0xFFFFFF);
    _uiSetQZLabelTFFShadow({});
    EXPECT_EQ(Drawn::of("战力").tints, (std::vector<Rgb>{0xFFFFFF}));
}

TEST_F(Toolkit, ALabelKeepsItsTagOnlyWithAZ) {
    const NodeId tagged = _uiCreateQZLabelTTF(root, "有层", 3, {.z = 2, .tag = 7});
    const NodeId untagged = _uiCreateQZLabelTTF(root, "无层", 3, {.tag = 8});
    const NodeId wrapped = _uiCreateQZLabelTTFWithRect(root, "无层框", 3, {100, 0}, {.tag = 9});
    EXPECT_EQ(CQZGetSpriteByTag(root, 7), tagged);
    // Without a z the tag is dropped, so a lookup by tag finds nothing. The labels are still
    // attached to root, as the loop below checks.
    EXPECT_FALSE(CQZGetSpriteByTag(root, 8));
    EXPECT_FALSE(CQZGetSpriteByTag(root, 9));
    for (const NodeId label : {untagged, wrapped})
        EXPECT_EQ(CQZSpriteGetParent(label), root);
}

TEST_F(Toolkit, APictureAddedStraightStandsByItsBottomLeftOnALayerOrANode) {
    const NodeId onLayer = QZRenderCreateAddPictureNew(Layer::Popup, public_pic::superscript, {.at = {10, 20}});
    EXPECT_EQ(CQZGetSpriteAnchorPoint(onLayer), Anchor::bottomLeft);
    EXPECT_EQ(CQZSpriteGetParent(onLayer), CQZLayerNode(Layer::Popup));
    const NodeId onNode =
        QZRenderCreateAddPictureNew(root, public_pic::superscript, {.anchor = Anchor::centre, .z = 3, .tag = 4});
    EXPECT_EQ(CQZGetSpriteByTag(root, 4), onNode);
    EXPECT_EQ(CQZGetSpriteAnchorPoint(onNode), Anchor::centre);
    // With an empty parent the picture is still made, but it hangs on nothing.
    EXPECT_FALSE(CQZSpriteGetParent(QZRenderCreateAddPictureNew(NodeId{}, public_pic::superscript)));
}

TEST_F(Toolkit, AClickSoundIsNamedByItsIdInTheSoundSheet) {
    // Zero, negative ids and ids beyond the sheet all give an empty path instead of failing.
    const std::pair<int, std::string> cases[] = {{1, "audio/effect/sword_swing.wav"}, {0, ""}, {-3, ""}, {999999, ""}};
    for (const auto& [id, path] : cases)
        EXPECT_EQ(QZAudioSoundPath(id), path) << id;
}

TEST_F(Toolkit, ABadgeShowsOnlyACountOtherThanZero) {
    const NodeId badge = QZCreateCountImage(root, 0, {.at = screenCentre});
    EXPECT_FALSE(CQZSpriteIsVisible(badge));
    QZSetCountImage(badge, 37);
    EXPECT_TRUE(isOnScreen("37"));
    // A new count replaces the old text, so 37 must be gone.
    QZSetCountImage(badge, 8);
    EXPECT_FALSE(isOnScreen("37"));
}

TEST_F(Toolkit, EveryTabButTheCurrentOneTakesTaps) {
    std::vector<int> taps;
    // Tabs count from 1, so current = 2 is the middle tab, 荣誉. The back button records 0, which no
    // tab uses, so one list can hold the order of all taps.
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {button_pic::instance, button_pic::honour, button_pic::reward},
                                          .current = 2,
                                          .onTab = [&](int tab) { taps.push_back(tab); },
                                          .onBack = [&] { taps.push_back(0); }});
    EXPECT_EQ(CQZGetSpritePosition(frame.tabs[2]), (Point{249, 690}));
    EXPECT_FALSE(tap("荣誉"));
    EXPECT_TRUE(tap("奖励"));
    // The handler above only records, so the test itself makes the third tab current.
    QZSetActiveTab(frame.tabs, 3);
    EXPECT_FALSE(tap("奖励"));
    EXPECT_TRUE(tap("荣誉"));
    EXPECT_TRUE(tap("返回"));
    EXPECT_EQ(taps, (std::vector{3, 2, 0}));
}

TEST(Layout, TheEditionTakesTheSecondOfEachPair) {
    // The static_assert also requires that numbers can be chosen at compile time; the strings
    // below are chosen at run time.
    static_assert(QZReplaceRes(1, 2) == 2);
    EXPECT_EQ(QZReplaceRes(std::string("meskar"), std::string(QZGetVersionName())), "talmir");
}

TEST_F(Toolkit, TheListViewScrollsExactlyToItsLastRow) {
    struct Case {
        size_t rows;
        double header, firstTop, range;
    };
    // Rows are 120 apart, which puts the third one 240 below the first. Ten rows take 1200 and the
    // range is 580, so 620 is visible; three rows and a header of 60 take 420, fit, and leave
    // nothing to scroll.
    for (const Case& each : {Case{3, 60, 563, 0}, Case{10, 0, 620, 580}}) {
        std::vector<NodeId> rows;
        const NodeId view = QZCreateMeskarTurnSlider(
            root, each.rows, [&](size_t) { return rows.emplace_back(_uiCreateRow()); }, {.header = each.header});
        ASSERT_EQ(rows.size(), each.rows);
        EXPECT_EQ(CQZGetSpritePosition(rows[2]), (Point{35, each.firstTop - 240}));
        EXPECT_EQ(scrollRange(view), each.range);
    }
}

TEST_F(Toolkit, APagedListBuildsOnlyThePageShown) {
    std::vector<size_t> built;
    const RowBuilder record = [&](size_t index) {
        built.push_back(index);
        return _uiCreateRow();
    };
    _uiCreatePagedList(root, 0, record);
    EXPECT_TRUE(built.empty());

    // Page 9 is past the end of 43 records, so the last page is shown instead. Pages hold 20,
    // which leaves records 40 to 42 for it.
    const NodeId list = _uiCreatePagedList(root, 43, record, {.page = 9});
    EXPECT_EQ(built, (std::vector<size_t>{40, 41, 42}));
    built.clear();
    // Here true turns back a page. The rows of that page are checked only after the step, and only
    // records 20 to 39 may be built.
    CQZTurnPageLeftOrRightButton(list, true);
    game.step(500);
    ASSERT_EQ(built.size(), 20u);
    EXPECT_EQ(built.front(), 20u);
}

TEST_F(Toolkit, ABothwayWindowTurnsItsPagesAndItsRowsReportTheirPlace) {
    std::vector<NodeId> rows;
    std::vector<std::pair<int, size_t>> taps;
    const auto drawPage = [&](int page, NodeId window) {
        // The page is captured by value because the row handler outlives this call. rows is
        // replaced at each draw, so after the turn it holds the rows of page 2.
        rows = QZUICreateBothwayCurPage(window, 8, [&taps, page](size_t row) { taps.emplace_back(page, row); });
    };
    const NodeId window =
        QZUICreateBothwaySlideWin(QZCreateInstanceBg(root), {1, 2}, drawPage, {.cornerText = "16/50"});
    EXPECT_TRUE(isOnScreen("16/50"));
    EXPECT_TRUE(tap(public_pic::cell_box_bg, 2));
    EXPECT_TRUE(tap("›"));
    game.step(500);
    EXPECT_TRUE(isOnScreen("2/2"));

    // Measuring the range also scrolls to the end, and that brings the last row within reach of
    // the tap below. Its box must therefore be read after this line.
    EXPECT_GT(scrollRange(QZGetTurnPageSlideSprite(window)), 0);
    const Rect last = CQZSpriteGetWorldBox(rows.back());
    tapAt(game, {last.x + last.width / 2, last.y + 2});
    // The second cell on page 1 is row 1, as rows count from 0 while tap() counts from 1. The last
    // of eight rows on page 2 is row 7.
    EXPECT_EQ(taps, (decltype(taps){{1, 1}, {2, 7}}));
}

TEST_F(Toolkit, ColumnsAndGridsExtendTheScrollRangeAsTheyGrow) {
    const NodeId column = _uiCreateUiSlide(root, {600, 400});
    NodeId item;
    for (int n = 1; n <= 4; ++n)
        QZUISliderAddItem(column, item = boxOf({100, 120}, Anchor::top), n);
    // The numbers fit a margin of 5 above and below: the fourth item's top is at 400 - 5 - 3 * 120
    // = 35, its foot is at -85, and 5 more makes the range 90.
    EXPECT_EQ(CQZGetSpritePosition(item), (Point{300, 35}));
    EXPECT_EQ(scrollRange(column), 90);

    const NodeId grid = _uiCreateUiSlide(root, {620, 200});
    for (int n = 1; n <= 6; ++n)
        QZUISliderAddBoxItem(grid, item = boxOf({90, 90}), n, {.columns = 3, .rowHeight = 100});
    // Columns are 200 apart around the middle at 310, so the third is at 510. With 20 above the
    // first row, the second row's centre is at 200 - 20 - 150 = 30; two rows and 20 at each end
    // take 240, which is 40 more than the view.
    EXPECT_EQ(CQZGetSpritePosition(item), (Point{510, 30}));
    EXPECT_EQ(scrollRange(grid), 40);
    // Whatever its anchor, an item's anchor point stands at the middle of its column.
    QZUISliderAddBoxItem(grid, item = boxOf({90, 90}, Anchor::topLeft), 8, {.columns = 3, .rowHeight = 100});
    // Item 8 falls in the middle column, as (8 - 1) % 3 = 1. Item 7 was never added, so the place
    // comes from the number given and not from how many items there are.
    EXPECT_EQ(CQZGetSpritePosition(item).x, 310);
}

TEST_F(Toolkit, AMovieTakesItsRecordsBlendAndAnchorAndItsOwnScaleWhereTheCallerAsks) {
    constexpr int steam = 20521; // blend 1, drawn at 1.5
    constexpr int halo = 20361;  // blend 2
    // Were the record's scale 1, the cases with and without ownScale would look the same and prove
    // nothing.
    ASSERT_NE(QZGetBaseAnim(steam).scale, 1);
    const struct {
        int movie;
        PlayOptions options;
        double scale;
        host::Blend blend;
    } cases[] = {
        {steam, {}, 1, host::Blend::Normal},
        {steam, {.ownScale = true}, QZGetBaseAnim(steam).scale, host::Blend::Normal},
        {steam, {.scale = 2, .ownScale = true}, 2 * QZGetBaseAnim(steam).scale, host::Blend::Normal},
        {halo, {.scale = 2.2}, 2.2, host::Blend::Additive},
        {halo, {.blend = Blend::normal}, 1, host::Blend::Normal},
    };
    for (const auto& each : cases) {
        const NodeId movie = _uiPlayMovie(root, each.movie, each.options);
        const host::Node& node = *host::stage().find(movie);
        const BaseAnimRow& record = QZGetBaseAnim(each.movie);
        EXPECT_DOUBLE_EQ(CQZSpriteGetScale(movie), each.scale) << each.movie;
        EXPECT_EQ(node.paint.blend, each.blend) << each.movie;
        // The record gives its anchor point in the movie's own units, while the node keeps it as a
        // fraction of its size, so the fraction is multiplied back before comparing.
        EXPECT_NEAR(node.anchor.x * node.size.width, record.anchorPoint.x, 1e-9) << each.movie;
        EXPECT_NEAR(node.anchor.y * node.size.height, record.anchorPoint.y, 1e-9) << each.movie;
    }
}

TEST_F(Toolkit, OnlyRareGoodsTwinkleAsIcons) {
    const auto twinkles = [&](int quality) {
        // Stars left from an earlier head would make this one seem to twinkle.
        clearScreen();
        QZCreateCardHead(root, cardOfQuality(quality), {.at = screenCentre});
        game.step(2000); // into the stars' second twinkle
        return isOnScreen("res/uiEffect/uiEffect_blinkStar.png");
    };
    EXPECT_FALSE(twinkles(Quality::purple));
    EXPECT_TRUE(twinkles(Quality::yellow));
}

TEST_F(Toolkit, AGoodsWithoutDataHasTheWhiteBorderAndSaysSoInTheLog) {
    std::vector<std::string> warnings;
    setLogSink([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(line);
    });
    const std::string known = QZGetHeadBoxImage(cardOfQuality(Quality::purple));
    const std::string unknown = QZGetHeadBoxImage(role_card_max_id);
    // The sink writes to a local vector, so it must be taken out before that vector goes.
    setLogSink({});
    EXPECT_EQ(known, "newRes/np/qualityBox_purple.png");
    EXPECT_EQ(unknown, "newRes/np/qualityBox_white.png");
    // Exactly one warning also means that the known card caused none.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings.front().find(std::to_string(role_card_max_id)), std::string::npos);
}

TEST_F(Toolkit, ACardPictureComesBackUnattachedForItsCallerToOrder) {
    const int id = cardOfQuality(Quality::blue);
    // The quality asked for overrides the card's own blue, and the frame checked below is the
    // purple one.
    const NodeId card = QZCharCardCreate(id, {.at = screenCentre, .quality = Quality::purple});
    EXPECT_FALSE(CQZSpriteGetParent(card));
    CQZAddSpriteToSprite(root, card, 4);
    EXPECT_EQ(CQZSpriteGetParent(card), root);
    EXPECT_TRUE(isOnScreen(QZCharCardGetFramePath(id, Quality::purple).frame));
}

TEST_F(Toolkit, ARewardTypesBorderFollowsItsKind) {
    // The border depends on the options as well as the type: money is blue by default, orange with
    // a picture of its own, and wooden once plain is set.
    const std::tuple<int, TypeIconOptions, const char*> cases[] = {
        {rewardsType::money, {}, public_pic::blue_box},
        {rewardsType::diamond, {.picture = public_pic::image_bg}, public_pic::purple_box},
        {rewardsType::money, {.picture = public_pic::image_bg}, public_pic::orange_box},
        {rewardsType::money, {.picture = public_pic::image_bg, .plain = true}, "newRes/np/boxWood.png"}};
    for (const auto& [type, options, border] : cases) {
        clearScreen();
        QZCreateDropTypeIcon(root, type, options);
        EXPECT_TRUE(isOnScreen(border)) << border;
    }
}

TEST_F(Toolkit, ATapOnARewardOpensTheDetailOfGoodsButNotOfACurrency) {
    std::vector<int> opened;
    toolkitHooks->showGoodsDetail = [&](int id, int) { opened.push_back(id); };
    _uiCreateRewardLine(root, {{rewardsType::money, {}, 500}, {rewardsType::item, 2001, 73}}, {.at = screenCentre});
    // The currency's icon takes no tap, so tap() finds no point to reach and returns false.
    EXPECT_FALSE(tap("500"));
    EXPECT_TRUE(tap("73"));
    EXPECT_EQ(opened, std::vector{2001});
}

TEST_F(Toolkit, ARewardLineTagsTheHeadsOfTemplatesWithTheirIdsWhereTheCallerAsks) {
    const std::vector<Goods> goods{{rewardsType::money, {}, 500}, {rewardsType::item, 2001, 73}};
    const NodeId tagged = _uiCreateRewardLine(root, goods, {.at = screenCentre, .tagWithId = true});
    EXPECT_TRUE(CQZSpriteExists(CQZGetSpriteByTag(tagged, 2001)));
    const NodeId plain = _uiCreateRewardLine(root, goods, {.at = screenCentre});
    EXPECT_FALSE(CQZSpriteExists(CQZGetSpriteByTag(plain, 2001)));
}

TEST_F(Toolkit, DropReadersGiveEveryCandidateOrTheFirstOfEachGroup) {
    // Looks for a drop with one group of several candidates, so that reading every candidate and
    // reading the first of each group give different counts. The first candidate must have a
    // matID, which is read below.
    const auto drop = std::ranges::find_if(
        DropDB, [](const DropRow& row) { return row.ids.size() == 1 && row.ids[0].size() > 1 && row.ids[0][0].matID; });
    ASSERT_NE(drop, DropDB.end());
    EXPECT_EQ(QZGetDropDataDB(drop->id).size(), drop->ids[0].size());
    // The unknown id -1 is skipped and the repeated id is kept, so three ids give two goods.
    const std::vector<Goods> firsts = QZGetDropItemsInfo({drop->id, -1, drop->id});
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0].name, QZGetResConfArticleName(*drop->ids[0][0].matID));
    EXPECT_FALSE(QZGetDropItemInfo(-1));
}

} // namespace
