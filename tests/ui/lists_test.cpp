#include "ui/toolkit_fixture.h"

#include <algorithm>
#include <memory>
#include <ranges>

#include "ui/picker.h"

namespace {

/// How far a view scrolls.
double scrollRange(NodeId view) {
    CQZsetUISlidePositionY(view, 1e6);
    const double range = CQZgetUISlidePositionY(view);
    CQZsetUISlidePositionY(view, 0);
    return range;
}

NodeId boxOf(Size size, Point anchor = Anchor::topLeft) {
    const NodeId node = CQZSpriteNew();
    QZSetParentAndSize({}, node, size, {.anchor = anchor});
    return node;
}

std::vector<NodeId> rowsOf(size_t count, Size size) {
    std::vector<NodeId> rows;
    for (size_t index = 0; index < count; ++index)
        rows.push_back(boxOf(size));
    return rows;
}

/// Where the box that holds the lists lies on the canvas, well inside it so that nothing below the box is cut off.
constexpr Point boxAt{8, 100};

/// The part of the box that a node covers.
Rect placeOf(const Rect& onCanvas) {
    return {onCanvas.x - boxAt.x, onCanvas.y - boxAt.y, onCanvas.width, onCanvas.height};
}
Rect placeOf(NodeId node) {
    return placeOf(CQZSpriteGetWorldBox(node));
}

/// Where the page index box of the one paged view on screen lies in the box.
std::optional<Rect> indexBox() {
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        if (sighting.picture == public_pic::slider_index_box)
            return placeOf(sighting.box);
    return std::nullopt;
}

} // namespace

TEST_F(Toolkit, AViewTakesDragsOnlyInItsTouchAreaAndScrollsWhatIsAddedToIt) {
    const NodeId view = _uiCreateUiSlide(root, {300, 200}, {.at = {100, 100}});
    const NodeId text = boxOf({300, 600});
    CQZSetSpritePosition(text, {0, 200});
    _uiSlideAddChild_p(view, text);
    _uiSlideSetRect(view, {.bottom = 400});
    _uiSlideAddBlock(view, _uiCreatePicture({}, public_pic::slider_block));
    _uiSlideSetTouchRect(view, {0, 0, 300, 100});
    game.step(100);
    bool blockShown = false;
    for (const host::scene::Sighting& sighting : host::scene::sightings())
        blockShown = blockShown || sighting.picture == public_pic::slider_block;
    EXPECT_TRUE(blockShown);

    dragBetween(game, {250, 230}, {250, 290});
    EXPECT_EQ(CQZgetUISlidePositionY(view), 0) << "above its touch area";
    dragBetween(game, {250, 120}, {250, 180});
    EXPECT_GT(CQZgetUISlidePositionY(view), 0);
    EXPECT_GT(CQZSpriteGetWorldBox(text).y, -300) << "the text moved up with the drag";
}

// Each case is a list of some Part: rows, their height and pitch in a view of a height, and what that Part's own
// formula gives for the first row's top and the range.
TEST_F(Toolkit, RowsLieAndScrollAsTheirPartsFormulasSay) {
    struct Case {
        const char* list;
        RowLayout layout;
        size_t rows;
        Size row, view;
        double firstLeft, firstTop, range;
    };
    const Case cases[] = {
        // One column of the grid helper: centred, 20 free above, range rows x pitch + 40 - H.
        {"grid, guild list", gridRows(120), 11, {522, 114}, {600, 516}, 39, 496, 11 * 120 + 40 - 516},
        {"grid, fits", gridRows(184), 2, {571, 180}, {600, 628}, 14.5, 608, 0},
        // The column helper: centred, 5 free above, range rows x pitch + 10 - H.
        {"column", columnRows(120), 4, {100, 120}, {600, 400}, 250, 395, 90},
        // The list view: x 35, the first at H - 8, range rows x 120 - H + 8.
        {"list view", listViewRows, 10, {522, 114}, {595, 628}, 35, 620, 580},
        {"list view under a header", listViewRows, 3, {522, 114}, {595, 571}, 35, 563, 0},
        // A bothway page: x 35, 15 free above, 10 after each row, range rows x (h + 10) + 15 - H.
        {"bothway page", bothwayRows, 3, {522, 100}, {597, 300}, 35, 285, 45},
        // Ranges that their Parts set themselves.
        {"guild ranking",
         {.left = 37, .topGap = 17, .pitch = 125, .bottomGap = 2},
         11,
         {522, 114},
         {596, 533},
         37,
         516,
         861},
        {"card bag",
         {.left = 35, .topGap = 2, .gap = 5, .bottomGap = -2},
         20,
         {522, 114},
         {595, 628},
         35,
         626,
         20 * 119 - 628},
        {"achievements",
         {.left = 35, .topGap = 14, .pitch = 125, .bottomGap = 15},
         6,
         {522, 114},
         {596, 519},
         35,
         505,
         6 * 125 - 490},
        {"run summary",
         {.left = 5, .topGap = 0, .pitch = 130, .bottomGap = -5},
         4,
         {470, 125},
         {480, 400},
         5,
         400,
         4 * 130 - 405},
    };
    for (const Case& each : cases) {
        const NodeId view = _uiCreateUiSlide(root, each.view);
        const std::vector<NodeId> rows = rowsOf(each.rows, each.row);
        _uiStackRows(view, rows, each.layout);
        EXPECT_EQ(CQZGetSpritePosition(rows.front()), (Point{each.firstLeft, each.firstTop})) << each.list;
        EXPECT_EQ(scrollRange(view), each.range) << each.list;
    }
}

// The named layouts must place rows where the toolkit's own row helpers do, and scroll as far.
TEST_F(Toolkit, TheNamedLayoutsMatchTheRowHelpers) {
    for (const size_t count : {1, 5, 9}) {
        const Size viewSize{600, 516};
        const auto helperList = [&](auto add) {
            const NodeId view = _uiCreateUiSlide(root, viewSize);
            std::vector<NodeId> items;
            for (size_t n = 1; n <= count; ++n) {
                items.push_back(boxOf({522, 114}, Anchor::top));
                add(view, items.back(), static_cast<int>(n));
            }
            return std::pair{view, items};
        };
        const auto [gridView, gridItems] = helperList(
            [](NodeId view, NodeId item, int n) { QZUISliderAddBoxItem(view, item, n, {.rowHeight = 145}); });
        const auto [columnView, columnItems] =
            helperList([](NodeId view, NodeId item, int n) { QZUISliderAddItem(view, item, n, 145); });
        for (const auto& [layout, items, helperView] :
             {std::tuple{gridRows(145), gridItems, gridView}, std::tuple{columnRows(145), columnItems, columnView}}) {
            const NodeId view = _uiCreateUiSlide(root, viewSize);
            const std::vector<NodeId> rows = rowsOf(count, {522, 114});
            _uiStackRows(view, rows, layout);
            for (size_t i = 0; i < count; ++i)
                EXPECT_EQ(CQZGetSpritePosition(rows[i]) + (Point{261, 0}), CQZGetSpritePosition(items[i])) << i;
            EXPECT_EQ(scrollRange(view), scrollRange(helperView)) << count << " rows";
        }
    }
}

// Where the list builders put their views and the first row, and what they leave to the page index.
TEST_F(Toolkit, ListViewsTakeTheSizeAndPlaceThatTheirPartsGive) {
    NodeId box;
    const auto newBox = [&] {
        clearScreen();
        box = boxOf({624, 644}, Anchor::bottomLeft);
        CQZSetSpritePosition(box, boxAt);
        CQZAddSpriteToSprite(root, box);
    };
    const auto row = [](size_t) { return _uiCreateRow(); };

    newBox();

    const NodeId single = QZCreateMeskarTurnSlider(box, 10, row, {.footer = 96});
    EXPECT_EQ(placeOf(single), (Rect{17, 104, 595, 532}));
    EXPECT_EQ(scrollRange(single), 1200 - 532 + 8);

    newBox();
    const NodeId paged = QZCreateMeskarTurnSlider(box, 45, row, {.single = false});
    EXPECT_EQ(placeOf(paged), (Rect{17, 8, 595, 628}));
    EXPECT_EQ(indexBox(), (Rect{4, -4, 100, 50}));

    // The standard paged list: 600 x 628 at (12, 8), one column of 120, its index at (-8, -8).
    newBox();
    std::vector<NodeId> rows;
    const NodeId list = _uiCreatePagedList(box, 20, [&](size_t) { return rows.emplace_back(_uiCreateRow()); });
    EXPECT_EQ(placeOf(list), (Rect{12, 8, 600, 628}));
    EXPECT_EQ(indexBox(), (Rect{4, 0, 100, 50}));
    EXPECT_EQ(CQZGetSpritePosition(rows.front()), (Point{39, 608}));
    // The range is the rows' overflow alone: at the end of a full page the index lies over the last row's foot.
    EXPECT_EQ(scrollRange(QZGetTurnPageSlideSprite(list)), 20 * 120 + 40 - 628);
    // Five rows overflow by 12 and scroll that far, their last row's foot under the index; four do not scroll.
    for (const auto& [count, range] : {std::pair{5, 12.0}, std::pair{4, 0.0}}) {
        newBox();
        const NodeId fitting = _uiCreatePagedList(box, count, [](size_t) { return _uiCreateRow(); });
        EXPECT_EQ(scrollRange(QZGetTurnPageSlideSprite(fitting)), range) << count << " rows";
    }

    // The bothway window fills the box less its borders, with its index at (-17, -10).
    newBox();
    const NodeId window =
        QZUICreateBothwaySlideWin(box, {1, 2}, [](int, NodeId view) { QZUICreateBothwayCurPage(view, 3); });
    EXPECT_EQ(placeOf(window), (Rect{17, 8, 597, 628}));
    EXPECT_EQ(indexBox(), (Rect{0, -2, 100, 50}));
}

// A confirm bar given places puts each piece's text, and its icon, by their bottom left at them, and the button at its
// own; without places the pieces flow along one line.
TEST_F(Toolkit, AConfirmBarStandsItsPiecesWhereItsLayoutSays) {
    const auto findOnCanvas = [](std::string_view text, std::string_view picture = {}) -> std::optional<Rect> {
        for (const host::scene::Sighting& sighting : host::scene::sightings())
            if (picture.empty() ? sighting.text == text : sighting.picture == picture)
                return sighting.box;
        return std::nullopt;
    };
    const auto units = std::make_shared<int>(0);
    const auto summary = [units]() -> std::vector<SummaryPiece> {
        if (*units == 0)
            return {};
        return {{"已选数量:" + std::to_string(*units)}, {"总计出售:"}, {"300", public_pic::money}};
    };
    const PickerBarLayout layout{
        .pieces = {{.text = {50, 16}}, {.text = {250, 16}}, {.text = {380, 16}, .icon = {330, 10}}},
        .confirmAt = {480, 5}};
    for (const bool placed : {true, false}) {
        clearScreen();
        const NodeId box = boxOf({624, 644}, Anchor::bottomLeft);
        CQZSetSpritePosition(box, boxAt);
        CQZAddSpriteToSprite(root, box);
        Picker picker = _uiCreatePicker(box, {.rowCount = 3,
                                              .drawRow = [](NodeId, size_t) {},
                                              .onTap = [](size_t) {},
                                              .markOf = [](size_t) { return RowMark::Unticked; },
                                              .bar = {.root = root,
                                                      .summary = summary,
                                                      .onConfirm = [] {},
                                                      .layout = placed ? std::optional(layout) : std::nullopt}});
        *units = 0;
        picker.refresh();
        EXPECT_FALSE(findOnCanvas("总计出售:"));
        *units = 3;
        picker.refresh();
        const std::optional<Rect> count = findOnCanvas("已选数量:3"), word = findOnCanvas("总计出售:"),
                                  total = findOnCanvas("300"), icon = findOnCanvas("", public_pic::money),
                                  confirm = findOnCanvas("", button_pic::bg);
        ASSERT_TRUE(count && word && total && icon && confirm);
        if (placed) {
            EXPECT_EQ((Point{count->x, count->y}), (Point{50, 16}));
            EXPECT_EQ((Point{word->x, word->y}), (Point{250, 16}));
            EXPECT_EQ((Point{total->x, total->y}), (Point{380, 16}));
            EXPECT_EQ((Point{icon->x, icon->y}), (Point{330, 10}));
            EXPECT_EQ((Point{confirm->x, confirm->y}), (Point{480, 5}));
        } else {
            EXPECT_NEAR(count->y + count->height / 2, word->y + word->height / 2, 1);
            EXPECT_LT(count->x + count->width, word->x);
            EXPECT_LT(icon->x + icon->width, total->x + 1);
        }
    }
}

// A row's mark shows the tick, the lock or both, and a row that carries a lock is grey and takes no tap.
TEST_F(Toolkit, ARowMarkShowsItsTickAndItsLockTogetherWhereBothHold) {
    clearScreen();
    const NodeId box = boxOf({624, 644}, Anchor::bottomLeft);
    CQZSetSpritePosition(box, boxAt);
    CQZAddSpriteToSprite(root, box);
    constexpr RowMark marks[] = {RowMark::Unticked, RowMark::Ticked, RowMark::Locked, RowMark::LockedTicked};
    _uiCreatePicker(box, {.rowCount = std::size(marks),
                          .drawRow = [](NodeId, size_t) {},
                          .onTap = [](size_t) {},
                          .markOf = [&marks](size_t index) { return marks[index]; }});
    std::vector<double> ticks, locks;
    for (const host::scene::Sighting& sighting : host::scene::sightings()) {
        if (sighting.picture == "newRes/np/tick.png")
            ticks.push_back(sighting.box.y + sighting.box.height / 2);
        if (sighting.picture == "newRes/np/lockIcon.png")
            locks.push_back(sighting.box.y + sighting.box.height / 2);
    }
    ASSERT_EQ(ticks.size(), 2U);
    ASSERT_EQ(locks.size(), 2U);
    // The second row has the tick alone, the third the lock alone, and only the last has both, on one line.
    const auto sharesARow = [&locks](double tick) { return std::ranges::find(locks, tick) != locks.end(); };
    EXPECT_EQ(std::ranges::count_if(ticks, sharesARow), 1);
}
