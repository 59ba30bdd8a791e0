/*
 * Draws pictures, text, pages and scene nodes into memory and compares the pixels with colours
 * worked out by hand or with a second way of drawing the same thing. Tests built on the fixture
 * share an offscreen screen and a small four-coloured picture that is written to disk before the
 * test body runs. They begin a frame, draw on its canvas and read colours back at points whose y
 * counts up from the bottom, while surfaces, pixel boxes and picture rows count down from the top.
 * The plain tests do without the fixture and work directly on draw lists, memory surfaces, images
 * and a cache. Where two ways of drawing are compared for equality, both must round alike to the
 * last bit.
 */
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/platform_fixture.h"
#include "host/scene/driver.h"
#include "host/sdl/draw_list.h"
#include "host/sdl/frame_cache.h"
#include "host/sdl/offscreen.h"
#include "host/sdl/painter.h"
#include "host/sdl/pictures.h"
#include "host/sdl/pixels.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace host;

constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr Rgb blue = 0x0000FF;
// A grey between black and white, so that drawing which darkens and drawing which lightens both
// show against it.
constexpr Rgb backdrop = 0x404040;
constexpr Rect wholeCanvas{0, 0, 640, 960};
// The whole of the 10 by 10 test picture. It serves as the source area and, under a transform, as
// the place drawn to.
constexpr Rect flag{0, 0, 10, 10};

// Compares channel by channel and allows a difference of 2, which takes up rounding in blending,
// scaling and JPEG-like losses: 0x9EA0A0 passes for 0xA0A0A0, 0x9DA0A0 does not. The channels
// become signed before the subtraction so that a darker actual value gives a small negative number
// and not a huge one.
testing::AssertionResult isNear(Rgb actual, Rgb expected) {
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 2)
            return testing::AssertionFailure() << fmt::format("{:06X} in place of {:06X}", actual, expected);
    return testing::AssertionSuccess();
}

class Drawing : public PlatformFixture {
protected:
    /// Red and green above blue and half-clear white.
    void SetUp() override {
        PlatformFixture::SetUp();
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 0, SDL_PIXELFORMAT_ARGB8888);
        // SDL_FillRect stores the value as it is and does not blend, so the last quarter keeps its
        // alpha of 0x80 in the surface. The rows count down here: red and green are the top half
        // of the picture.
        const std::pair<SDL_Rect, uint32_t> quarters[] = {{{0, 0, 5, 5}, 0xFF000000 | red},
                                                          {{5, 0, 5, 5}, 0xFF000000 | green},
                                                          {{0, 5, 5, 5}, 0xFF000000 | blue},
                                                          {{5, 5, 5, 5}, 0x80FFFFFF}};
        for (const auto& [place, colour] : quarters)
            SDL_FillRect(picture, &place, colour);
        // The call to write makes an empty file and gives its path, which the encoder then fills.
        // JPEG has no alpha, so the half-clear quarter survives in the PNG alone, and the tests
        // that check blending use that one.
        IMG_SavePNG(picture, write("assets/art/flag.png", "").c_str());
        IMG_SaveJPG(picture, write("assets/art/flag.jpg", "").c_str(), 90);
        SDL_FreeSurface(picture);
    }

    // Starts a new frame and covers it with the backdrop, so that what an earlier case drew cannot
    // satisfy the next check. The colours have to be read, or the pixels copied, before this is
    // called again.
    Canvas& freshCanvas() {
        Canvas& canvas = screen.beginFrame();
        canvas.fill(wholeCanvas, {}, {.tint = backdrop});
        return canvas;
    }

    /// Whether anything has been drawn over the backdrop in an area.
    bool isInked(Rect area) const {
        // Steps in whole pixels and leaves out the far edges: an area at x 100 that is 6 wide
        // looks at columns 100 to 105. The comparison is exact, so the faintest soft edge counts
        // as ink.
        for (double y = area.y; y < area.y + area.height; ++y)
            for (double x = area.x; x < area.x + area.width; ++x)
                if (screen.colourAt({x, y}) != backdrop)
                    return true;
        return false;
    }

    Offscreen screen;
};

// The transform maps picture points, y upwards, to canvas points, so the top left red quarter
// lands at the high y of the place. At natural size the offset of 100.3 must still give crisp
// columns 100 to 109, with column 110 untouched.
TEST_F(Drawing, APictureFollowsItsTransform) {
    struct Case {
        const char* name;
        Affine transform;
        Point redAt, greenAt, outside;
    };
    // For the turned case x = 7u - 7v + 300 and y = 7u + 7v + 300. The point (260, 370) comes from
    // about (2.1, 7.9), which is in the red quarter, and (300, 410) from about (7.9, 7.9), which
    // is in the green one.
    const Case cases[] = {{"natural size", {1, 0, 0, 1, 100.3, 100}, {100, 109}, {109, 109}, {110, 109}},
                          {"magnified", {10, 0, 0, 10, 100, 100}, {100, 199}, {199, 199}, {200, 199}},
                          {"halved twice", {0.25, 0, 0, 0.25, 100, 100}, {100, 102}, {-1, -1}, {103, 102}},
                          {"flipped", {-10, 0, 0, 10, 200, 100}, {190, 190}, {110, 190}, {99, 190}},
                          {"turned", {7, 7, -7, 7, 300, 300}, {260, 370}, {300, 410}, {240, 430}},
                          {"partly off the canvas", {10, 0, 0, 10, -30, 880}, {0, 959}, {60, 959}, {70, 959}}};
    for (const Case& each : cases) {
        freshCanvas().drawPicture("flag.png", flag, flag, each.transform, {});
        EXPECT_TRUE(isNear(screen.colourAt(each.redAt), red)) << each.name;
        // A negative x in greenAt marks a case without a point to check for green. The colour read
        // there, off the canvas, is then expected to be the backdrop.
        EXPECT_TRUE(isNear(screen.colourAt(each.greenAt), each.greenAt.x < 0 ? backdrop : green)) << each.name;
        EXPECT_EQ(screen.colourAt(each.outside), backdrop) << each.name;
    }
}

/// A panel of 20 by 20 pixels with a soft rim two pixels wide round its opaque middle.
Image framedPanel() {
    Image panel(20, 20);
    // The smallest distance to an edge is 0 or 1 in the rim, so the opaque middle is 16 by 16,
    // from 2 to 17 both ways. The rim's colour bytes stay below its alpha of 0x80, as
    // premultiplied pixels require.
    for (int y = 0; y < panel.height(); ++y)
        for (int x = 0; x < panel.width(); ++x)
            panel.row(y)[x] = std::min({x, y, 19 - x, 19 - y}) < 2 ? 0x80404040 : 0xFF00A0FF;
    // Has to come after the pixels are filled in, since the opaque middle is found from them. The
    // draw list tests count on it to leave out what lies beneath.
    findOpaqueCore(panel);
    return panel;
}

// Right and bottom are exclusive, so the plain differences are the width and height, and a box
// from 0 to 64 is 64 wide.
long areaOf(PixelBox box) {
    return static_cast<long>(box.right - box.left) * (box.bottom - box.top);
}

// Keeps two pictures of the same changing pile of sprites: one cleared and drawn in full for every
// round, the other only patched in the boxes that the draw list reports. They must stay equal for
// 200 rounds, so a change that goes unreported, or is painted wrongly, shows up in the round where
// it happens.
TEST(DrawList, PaintingOnlyTheChangesGivesTheWholeFrame) {
    constexpr int side = 64;
    constexpr PixelBox whole{0, 0, side, side};
    Image solid(12, 12);
    Image veil(6, 6);
    Image panel = framedPanel();
    // The row after the last serves as the end pointer, which works because the rows lie back to
    // back without padding.
    std::fill(solid.row(0), solid.row(solid.height()), 0xFFFFFFFF);
    std::fill(veil.row(0), veil.row(veil.height()), 0x80808080);
    // The flag is set by hand, as filling the pixels directly does not set it. It lets the draw
    // list count this image as covering what is below it.
    solid.opaque = true;
    struct Sprite {
        Image* image;
        Affine place;
        Paint paint;
    };
    // The seed is fixed, so a failing round number comes up again when the test is run again.
    std::mt19937 random(1);
    const auto anySprite = [&] {
        Image* const images[] = {&solid, &veil, &panel};
        return Sprite{images[random() % 3],
                      {.tx = static_cast<double>(random() % side), .ty = static_cast<double>(random() % side)},
                      {.tint = static_cast<Rgb>(random() & 0xFFFFFF)}};
    };

    std::vector<Sprite> sprites(40);
    std::ranges::generate(sprites, anySprite);
    // Must equal what a clear leaves behind: in round 0 the pixels that no sprite touches are in
    // no change, so they keep this value and are still compared with the cleared picture.
    std::vector<uint32_t> patched(side * side, 0xFF000000);
    std::vector<uint32_t> afresh(side * side);
    MemorySurface patchedSurface(patched.data(), side, side, side);
    MemorySurface afreshSurface(afresh.data(), side, side, side);
    DrawList shown;
    int covered = 0;
    for (int round = 0; round < 200; ++round) {
        // Swapping changes which sprite is on top without moving any, a change that positions
        // alone would not reveal. Both picks may hit the same sprite, which then stays put. One
        // sprite goes and another comes, so the pile is back at 40 after each round.
        std::swap(sprites[random() % sprites.size()], sprites[random() % sprites.size()]);
        sprites.erase(sprites.begin() + random() % sprites.size());
        sprites.insert(sprites.begin() + random() % sprites.size(), anySprite());
        DrawList frame;
        afreshSurface.clear(whole);
        // The draw list and the memory surface get identical calls in the same order through their
        // common base. The list type is written out because the two pointers have different types,
        // from which none could be deduced.
        for (const Sprite& sprite : sprites)
            for (Surface* surface : std::initializer_list<Surface*>{&frame, &afreshSurface})
                surface->draw(*sprite.image, {0, 0, 1.0 * sprite.image->width(), 1.0 * sprite.image->height()},
                              sprite.place, sprite.paint, whole);
        // A box that opaque sprites cover is painted over what it showed before, without a clear.
        const std::vector<PixelBox> changes = frame.changesSince(shown);
        // The veil and the panel's rim are half clear, so without a clear they would blend with
        // the pixels of the round before. Painting is confined to the box, which leaves everything
        // outside it as it was.
        for (const PixelBox box : changes) {
            if (frame.covers(box))
                ++covered;
            else
                patchedSurface.clear(box);
            frame.paint(patchedSurface, box);
        }
        ASSERT_EQ(patched, afresh) << "round " << round;
        // The boxes may not overlap, so that no pixel is painted twice in a frame. Adding up their
        // areas then gives the number of pixels painted, which the next test relies on.
        for (size_t first = 0; first < changes.size(); ++first)
            for (size_t second = first + 1; second < changes.size(); ++second)
                ASSERT_TRUE(changes[first].cutTo(changes[second]).empty()) << "round " << round;
        // Set after the painting, so that the next round is compared with what the patched pixels
        // really show. A frame compared with its own copy must report nothing.
        shown = frame;
        ASSERT_TRUE(frame.changesSince(shown).empty());
    }
    // Makes sure that the branch without a clear was taken at least once; otherwise the rounds
    // would prove nothing about it.
    EXPECT_GT(covered, 0);
}

TEST(DrawList, NeitherTheRoomBetweenChangesNorWhatAPanelAboveHidesIsPainted) {
    constexpr PixelBox whole{0, 0, 640, 200};
    Image strip(400, 10);
    Image square(10, 10);
    std::fill(strip.row(0), strip.row(strip.height()), 0x80808080);
    std::fill(square.row(0), square.row(square.height()), 0x80808080);
    Image panel = framedPanel();
    // Draws the strip first, then the square and the panel last, so the panel lies on top. Keeping
    // the order and number of draws the same means that two frames differ in positions alone.
    const auto frameWith = [&](Affine stripAt, Affine squareAt, Affine panelAt) {
        DrawList frame;
        for (const auto& [image, place] : {std::pair{&strip, stripAt}, {&square, squareAt}, {&panel, panelAt}})
            frame.draw(*image, {0, 0, 1.0 * image->width(), 1.0 * image->height()}, place, {}, whole);
        return frame;
    };
    const auto areaChanged = [](const std::vector<PixelBox>& changes) {
        return std::accumulate(changes.begin(), changes.end(), 0L,
                               [](long sum, PixelBox box) { return sum + areaOf(box); });
    };
    // Out of the way of both moving images and in the same place in both frames, so it adds
    // nothing to the first count.
    const Affine panelAside{.tx = 600, .ty = 150};
    const DrawList shown = frameWith({.ty = 100}, {.tx = 200, .ty = 105}, panelAside);

    // A long strip moving along and a small square moving down across its edge: their own pixels, not the box round
    // both (405 by 25).
    const std::vector<PixelBox> passing =
        frameWith({.tx = 5, .ty = 100}, {.tx = 200, .ty = 115}, panelAside).changesSince(shown);
    // The strip touches columns 0 to 404 in 10 rows, 4050 pixels. The square touches rows 105 to
    // 124 in 10 columns, 200 pixels, of which rows 105 to 109 are already counted with the strip.
    // That leaves 4200, against 10125 for the box round both.
    EXPECT_EQ(areaChanged(passing), 405 * 10 + 10 * 20 - 10 * 5);

    // A square moving down from under the opaque middle of a panel above it (the panel's rows 2 to 17): only its rows
    // below that middle are painted.
    const DrawList covered = frameWith({.ty = 100}, {.tx = 200, .ty = 105}, {.tx = 195, .ty = 103});
    const std::vector<PixelBox> hidden =
        frameWith({.ty = 100}, {.tx = 200, .ty = 118}, {.tx = 195, .ty = 103}).changesSince(covered);
    // The panel's opaque middle covers rows 105 to 120. The square's old rows 105 to 114 are
    // hidden by it, and of the new rows 118 to 127 only 121 to 127 show: 7 rows of 10 pixels.
    EXPECT_EQ(areaChanged(hidden), 10 * 7);
    // This box is that opaque middle on the surface: 195 + 2 to 195 + 18 across and 103 + 2 to 103
    // + 18 down, with the far edges exclusive.
    for (const PixelBox box : hidden)
        EXPECT_TRUE(box.cutTo({197, 105, 213, 121}).empty());
}

// The 40 by 40 picture has pixels in its central 10 by 10 alone. It is drawn with the source area
// of the whole picture although less is held, so the source is given in whole-picture coordinates
// and the draw list must work out the smaller place itself.
TEST(DrawList, APictureHeldWithoutItsMarginsChangesOnlyWhereItHasPixels) {
    Image whole(40, 40);
    for (int y = 15; y < 25; ++y)
        std::fill_n(whole.row(y) + 15, 10, 0x80808080);
    Image held = withoutMargins(std::move(whole));
    ASSERT_TRUE(held.isCut());
    const auto frameAt = [&](double x) {
        DrawList frame;
        frame.draw(held, {0, 0, 40, 40}, {.tx = x, .ty = 50}, {}, {0, 0, 640, 200});
        return frame;
    };
    const std::vector<PixelBox> moved = frameAt(101).changesSince(frameAt(100));
    ASSERT_EQ(moved.size(), 1U);
    // A move of one pixel to the right touches the held width plus one column. Had the clear
    // margins counted, the box would have been 41 by 40.
    EXPECT_EQ(areaOf(moved[0]), (held.width() + 1L) * held.height());
}

// Compares a draw whose transform turns y over with an upright draw of the rows stored in reverse.
// Rows 0 to 16 go to 57 - y, which fills surface rows 56 down to 40, the same ones that the
// upright copy takes from y 40.
TEST(Blitter, APictureFlippedOverIsLaidAsItsRowsTurnedRoundAre) {
    Image picture(23, 17);
    Image turned(23, 17);
    std::mt19937 random(3);
    // Alpha comes out from 0x80 to 0xFF and the colour bytes stay at 0x7F or below, so no colour
    // exceeds its alpha and the random pixels are valid premultiplied ones.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.row(y)[x] = turned.row(picture.height() - 1 - y)[x] = (random() & 0x7F7F7F7F) | 0x80000000;
    constexpr int side = 80;
    std::vector<uint32_t> flippedPixels(side * side, 0xFF203040);
    std::vector<uint32_t> turnedPixels = flippedPixels;
    MemorySurface flippedSurface(flippedPixels.data(), side, side, side);
    MemorySurface turnedSurface(turnedPixels.data(), side, side, side);
    flippedSurface.draw(picture, {0, 0, 23, 17}, {1, 0, 0, -1, 30, 57}, {.opacity = 200}, {0, 0, side, side});
    turnedSurface.draw(turned, {0, 0, 23, 17}, {.tx = 30, .ty = 40}, {.opacity = 200}, {0, 0, side, side});
    EXPECT_TRUE(flippedPixels == turnedPixels);
    // Column 35 of row 45 lies inside the picture's place. Without this check, two draws that both
    // left the surface untouched would pass as equal.
    EXPECT_NE(flippedPixels[45 * side + 35], 0xFF203040U);
}

/// Draws pictures of 61 by 47 pixels whose blots lie from (13, 9) to the right edge, in every way that the blitter
/// takes, and expects the same pixels from each.
void expectDrawnAlike(const std::vector<Image*>& images) {
    // The first image is the reference for the rest, so the list must not be empty.
    constexpr int side = 160;
    constexpr PixelBox surfaceBox{0, 0, side, side};
    const Rect all{0, 0, 61, 47};
    struct Case {
        const char* name;
        Rect source;
        Affine toSurface;
        Paint paint;
        bool inks = true;
    };
    // Sources are in whole-picture coordinates and may run past what is held or past the picture
    // itself: the one at (40, 20) is 40 by 40, of which 21 columns and 27 rows exist. The last one
    // ends at (10, 8), short of the first blot at (13, 9), and must leave the surface as it was.
    const Case cases[] = {
        {"natural size", all, {.tx = 20, .ty = 30}, {}},
        {"natural size, tinted", all, {.tx = 20, .ty = 30}, {.tint = 0x80FF40, .opacity = 200}},
        {"natural size, between pixels", all, {.tx = 20.4, .ty = 30.7}, {}},
        {"magnified and flipped", all, {2.3, 0, 0, -1.7, 10, 120}, {.tint = 0x80FF40}},
        {"shrunk", all, {0.7, 0, 0, 0.6, 5, 9}, {.opacity = 150}},
        {"halved", all, {0.4, 0, 0, 0.45, 3, 4}, {.blend = Blend::Additive}},
        {"halved thrice", all, {0.1, 0, 0, 0.12, 50, 60}, {}},
        {"turned", all, {1.2, 0.9, -0.9, 1.2, 70, 10}, {.grey = true}},
        {"a part reaching into the margin", {5, 2, 30, 20}, {3, 0, 0, 3, 0, 0}, {}},
        {"a part within the pixels held", {20, 12, 9, 7}, {5.5, 0, 0, 5.5, 4, 4}, {}},
        {"a part beyond the picture", {40, 20, 40, 40}, {1.5, 0, 0, 1.5, 2, 2}, {}},
        {"a part of the clear margin only", {0, 0, 10, 8}, {4, 0, 0, 4, 0, 0}, {}, false},
    };
    for (const Case& each : cases) {
        std::vector<std::vector<uint32_t>> drawn;
        // Every image gets a fresh surface with the same ground, since blending depends on what is
        // already there.
        for (Image* image : images) {
            std::vector<uint32_t> pixels(side * side, 0xFF203040);
            MemorySurface surface(pixels.data(), side, side, side);
            drawImageOn(surface, *image, each.source, each.toSurface, each.paint, surfaceBox);
            drawn.push_back(std::move(pixels));
        }
        for (size_t other = 1; other < drawn.size(); ++other)
            EXPECT_TRUE(drawn[0] == drawn[other]) << each.name << ", picture " << other;
        // Equality alone would also hold if nothing had been drawn, so the reference must leave
        // ink exactly where the case expects it. Looking at the first is enough, as the others are
        // compared with it.
        EXPECT_EQ(std::ranges::any_of(drawn[0], [](uint32_t pixel) { return pixel != 0xFF203040; }), each.inks)
            << each.name;
    }
}

/// Calls `blot(x, y, random)` for the blotted pixels of the pictures above, which leave a clear one here and there.
template <class Blot>
void blotPixels(Blot&& blot) {
    // Seeded anew in every call, so two calls pass the same values for the same pixels and can
    // build matching pictures in different formats. The number is drawn after the test for a clear
    // pixel, which both calls apply alike.
    std::mt19937 random(7);
    for (int y = 9; y < 30; ++y)
        for (int x = 13; x < 61; ++x)
            if ((x + y) % 5 != 0)
                blot(x, y, static_cast<uint32_t>(random()));
}

TEST(HeldPictures, APictureHeldWithoutItsMarginsDrawsAsTheWholeOne) {
    // Soft blots of colour with clear margins of every width round them, and one that touches the right edge.
    const auto blots = [] {
        Image image(61, 47);
        // Alpha is either 0x7F or 0xFF, chosen by the random top bit, and the colour bytes are
        // free. They may exceed the alpha at this point, so premultiply has to follow before the
        // image can be drawn.
        blotPixels([&](int x, int y, uint32_t value) { image.row(y)[x] = (value & 0x80FFFFFF) | 0x7F000000; });
        premultiply(image);
        return image;
    };
    Image whole = blots();
    Image held = withoutMargins(blots());
    // The blots take up 48 by 21 of 61 by 47 pixels, about 35 per cent, so half the size leaves
    // room for a narrow clear rim that may be kept. The whole width and height must still be those
    // of the picture before it was cut.
    ASSERT_LT(held.byteSize(), whole.byteSize() / 2);
    ASSERT_EQ(held.wholeWidth(), 61);
    ASSERT_EQ(held.wholeHeight(), 47);
    expectDrawnAlike({&whole, &held});
}

TEST(HeldPictures, ALineHeldAsCoverageDrawsAsTheWhiteOfItsAlpha) {
    Image coverage(61, 47, Image::Coverage{});
    Image white(61, 47);
    blotPixels([&](int x, int y, uint32_t value) {
        const auto alpha = static_cast<uint8_t>(value);
        coverage.coverageRow(y)[x] = alpha;
        // White premultiplied by its alpha has that alpha in all four bytes, which is what a
        // single byte of coverage stands for.
        white.row(y)[x] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
    });
    ASSERT_LT(coverage.byteSize(), white.byteSize() / 3);
    expectDrawnAlike({&white, &coverage});

    // A glyph stamped twice where strokes cross keeps the larger coverage, and nothing beyond the line.
    Image line(4, 2, Image::Coverage{});
    stampCoverage(line, {10, 200, 30, 40, 50, 60}, 3, 0, 0);
    // Starts at column 2 of the last row, so only its 100 and 20 fall inside the line: 100 wins
    // over the 60 there and 20 over the 0. The 90 would be in column 4 and the second row below
    // the line, and both are dropped.
    stampCoverage(line, {100, 20, 90, 0, 0, 255}, 3, 2, 1);
    EXPECT_EQ(std::vector<uint8_t>(line.coverageRow(0), line.coverageRow(0) + 8),
              (std::vector<uint8_t>{10, 200, 30, 0, 40, 50, 100, 20}));
}

// Reads one point in the opaque red quarter and one in the half-clear white quarter at the bottom
// right. White at half over 0x40 gives 0x80 + 0x20 = 0xA0. At opacity 128 only a quarter of it
// remains, 0x40 + 0x30 = 0x70. Additive red stops at 0xFF and does not wrap round, while the other
// channels keep the backdrop's 0x40.
TEST_F(Drawing, PaintColoursAPicture) {
    const std::tuple<Paint, Rgb, Rgb> cases[] = {{{}, red, 0xA0A0A0},
                                                 {{.tint = 0x80FF00}, 0x800000, 0x60A020},
                                                 {{.opacity = 128}, 0xA02020, 0x707070},
                                                 {{.grey = true}, 0x4C4C4C, 0xA0A0A0},
                                                 {{.blend = Blend::Additive}, 0xFF4040, 0xC0C0C0}};
    for (const auto& [paint, onRed, onHalfClear] : cases) {
        freshCanvas().drawPicture("flag.png", flag, flag, {}, paint);
        EXPECT_TRUE(isNear(screen.colourAt({1, 8}), onRed));
        EXPECT_TRUE(isNear(screen.colourAt({9, 1}), onHalfClear));
    }
}

// Both ways of drawing must agree bit for bit under tint, opacity, additive blending and grey. The
// 4 by 4 picture is stretched by uneven factors, 20.75 and 19.25, so blending in colour from
// beyond its edges would show up as a difference.
TEST_F(Drawing, AFilledBoxIsPaintedAsAStretchedWhitePictureWouldBe) {
    write("assets/art/white.png", "");
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 0, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xFFFFFFFF);
    IMG_SavePNG(white, (folder + "/assets/art/white.png").c_str());
    SDL_FreeSurface(white);
    const Paint paints[] = {{},
                            {.tint = 0x80FF00, .opacity = 180},
                            {.tint = 0x2040C0, .opacity = 90, .blend = Blend::Additive},
                            {.tint = 0xC08040, .opacity = 200, .grey = true}};
    for (const Paint& paint : paints) {
        std::vector<std::vector<uint32_t>> drawn;
        for (const bool filled : {true, false}) {
            Canvas& canvas = freshCanvas();
            // Gives the box a ground of several colours, so that the blending is compared over
            // more than the flat backdrop.
            canvas.drawPicture("flag.png", flag, {0, 0, 100, 100}, {}, {});
            if (filled)
                canvas.fill({10, 10, 83, 77}, {}, paint);
            else
                canvas.drawPicture("white.png", {0, 0, 4, 4}, {10, 10, 83, 77}, {}, paint);
            // The pixels are copied because the next pass draws into the same screen.
            drawn.emplace_back(screen.pixels().begin(), screen.pixels().end());
        }
        EXPECT_TRUE(drawn[0] == drawn[1]) << fmt::format("{:06X} at {}", paint.tint, paint.opacity);
    }
}

// The source is a single column of green with red to its left and the half-clear quarter below it.
// Stretched a hundredfold, smoothing across the edge of the source would mix those in, hence the
// exact comparison with green.
TEST_F(Drawing, APartIsStretchedWithoutItsNeighboursAndClipped) {
    Canvas& canvas = freshCanvas();
    // Set after the backdrop is filled in, which has to reach the whole canvas. It keeps y from 0
    // to 149, so 149 is drawn and 150 is not.
    canvas.setClip({0, 0, 640, 150});
    canvas.drawPicture("flag.png", {5, 0, 1, 5}, {100, 100, 100, 100}, {}, {});
    EXPECT_EQ(screen.colourAt({100, 100}), green);
    EXPECT_EQ(screen.colourAt({199, 149}), green);
    EXPECT_EQ(screen.colourAt({199, 150}), backdrop);
}

TEST_F(Drawing, DegenerateTransformsAndSourcesAreHarmless) {
    Canvas& canvas = freshCanvas();
    // Goes through zero, vanishing, huge, infinite and undefined figures as scale, as slant and as
    // offset. The source also reaches past the picture on all sides. No colours are checked in
    // this loop: the calls must merely return without crashing or hanging.
    for (const double figure : {0.0, 1e-300, 1e300, -1e12, double{NAN}, double{INFINITY}}) {
        for (const Affine& transform : {Affine{figure, 0, 0, figure}, Affine{1, figure, 1, 1}, Affine{.tx = figure}}) {
            canvas.drawPicture("flag.png", {-5, -5, 40, 40}, flag, transform, {});
            canvas.drawText("字", 20, flag, transform, {});
        }
    }
    // A scale of zero squeezes the picture into the point (50, 50), which must leave no pixel
    // behind.
    freshCanvas().drawPicture("flag.png", flag, flag, {0, 0, 0, 0, 50, 50}, {});
    EXPECT_FALSE(isInked({0, 0, 100, 100}));
}

TEST_F(Drawing, BadPicturesAreMarkedAndLoggedOnce) {
    const std::string png = *readFile(folder + "/assets/art/flag.png");
    // A PNG begins with 8 bytes of signature and 25 of header chunk, so 40 bytes hold an intact
    // header and no picture data. This file therefore fails at a later step than the junk one,
    // which fails at the signature.
    write("assets/art/cut.png", png.substr(0, 40));
    write("assets/art/junk.png", "junk");
    // A perfectly good picture, one folder above the art, so it can be refused for its path alone.
    write("assets/outside.png", png);
    EXPECT_EQ(screen.media().pictureSize("flag.png"), (Size{10, 10}));
    EXPECT_EQ(screen.media().pictureSize("flag.jpg"), (Size{10, 10}));

    const std::vector<std::string> bad{"../outside.png", "absent.png", "cut.png", "junk.png"};
    for (const std::string& path : bad) {
        // Two frames draw the same bad picture, so that a second log entry would have had its
        // chance. Finding the path at the same position from the front and from the back means
        // that there is no second one.
        for (int frame = 0; frame < 2; ++frame)
            freshCanvas().drawPicture(path, flag, {0, 0, 50, 50}, {}, {});
        EXPECT_EQ(screen.colourAt({0, 0}), 0xFF00FFu) << path;
        EXPECT_EQ(log.find(path), log.rfind(path));
    }
    // The names are listed above in the order of their use, which is also alphabetical, and the
    // good pictures must not be among them.
    EXPECT_EQ(screen.missingPictures(), bad);
}

TEST_F(Drawing, PicturesAreDecodedInBothProcessesOfAFork) {
    // Naming a picture starts its decoding on other threads, which a forked child does not have.
    EXPECT_EQ(screen.media().pictureSize("flag.png"), (Size{10, 10}));
    // Empties the output buffers before they are copied, so that the child holds no unwritten text
    // of the parent that could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10); // a child that waits for a thread it does not have is stopped
        // One picture named before the fork, whose decoding the parent's threads may not have finished, and one after.
        freshCanvas().drawPicture("flag.png", flag, {0, 0, 50, 50}, {}, {});
        // Read before the next frame wipes the canvas.
        const bool before = isInked({0, 0, 50, 50});
        screen.media().pictureSize("flag.jpg");
        freshCanvas().drawPicture("flag.jpg", flag, {0, 0, 50, 50}, {}, {});
        // Leaves at once with the result as exit status. Returning instead would let the child run
        // the remaining tests and the fixture's clean-up alongside the parent.
        _exit(before && isInked({0, 0, 50, 50}) ? 0 : 1);
    }
    int status = 0;
    // A child stopped by the alarm ends by a signal and not by an exit, so the check below fails
    // for it too.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child drew no picture, or died";
    // The parent has not named this picture before, so drawing it shows that its own decoding
    // still works after the fork.
    freshCanvas().drawPicture("flag.jpg", flag, {0, 0, 50, 50}, {}, {});
    EXPECT_TRUE(isInked({0, 0, 50, 50}));
}

TEST_F(Drawing, EachDecodedPictureIsToldOfFromItsThread) {
    // The window draws a frame that waited for pictures as soon as this tells it that they are ready.
    Pictures pictures;
    // Atomic because the callback adds to it on the decoding threads while this one reads it.
    std::atomic<int> told = 0;
    pictures.onDecoded([&] { ++told; });
    pictures.prepare("flag.png");
    pictures.prepare("flag.jpg");
    pictures.prepare("nowhere.png");
    // Waits for at least ten seconds before giving up. The count must reach 3, so the picture that
    // does not exist is reported as well; a frame waiting for it would otherwise wait for good.
    for (int waited = 0; waited < 10000 && told < 3; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(told, 3);
    EXPECT_FALSE(pictures.isDecoding());
    EXPECT_EQ(pictures.image("flag.png").width(), 10);
    // The counter is declared after the pictures and so is destroyed before them. Taking the
    // callback away first keeps a late call from touching a counter that is gone.
    pictures.onDecoded({});
}

// In this mode the requests to prepare, prepare ahead and read sizes must leave no decoding
// pending, and asking for an image decodes it there and then.
TEST_F(Drawing, PicturesDecodedOnlyWhenDrawnStartNoThread) {
    // Declared outside the block so that it outlives the pictures and can be checked after they
    // have been destroyed.
    std::atomic<int> told = 0;
    {
        Pictures pictures;
        pictures.onDecoded([&] { ++told; });
        pictures.decodeOnlyWhenDrawn();
        EXPECT_EQ(pictures.size("flag.png"), (Size{10, 10}));
        pictures.prepare("flag.jpg");
        pictures.prepareAhead("flag.jpg");
        pictures.readSizesAhead({"flag.jpg"});
        EXPECT_FALSE(pictures.isDecoding());
        EXPECT_EQ(pictures.image("flag.png").width(), 10);
        EXPECT_EQ(pictures.image("flag.jpg").height(), 10);
        // The threads, had any been started, finish what was asked of them before they go.
    }
    EXPECT_EQ(told, 0);
}

TEST_F(Drawing, PicturesAskedForAheadAreReadOffTheFrameAndHoldNoFrameBack) {
    using namespace std::chrono_literals;
    // Big enough that its decoding would hardly be over by the time the test asks whether a frame
    // has to wait for it.
    SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 0, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(large, nullptr, 0xFF000000 | green);
    IMG_SavePNG(large, write("assets/art/large.png", "").c_str());
    SDL_FreeSurface(large);

    // A header read ahead is not read again when a node names the picture, as a file changed since then shows. One
    // that is missing is only reported once it is named.
    screen.media().preparePictureSizes({"flag.png", "absent.png"});
    // The header has to be read within this pause, before the file is replaced below. A read that
    // came later would find 2048 by 2048 and not 10 by 10.
    std::this_thread::sleep_for(100ms);
    screen.beginFrame();
    write("assets/art/flag.png", *readFile(folder + "/assets/art/large.png"));
    EXPECT_EQ(screen.media().pictureSize("flag.png"), (Size{10, 10}));
    EXPECT_TRUE(screen.missingPictures().empty());
    screen.media().pictureSize("absent.png");
    EXPECT_EQ(screen.missingPictures(), std::vector<std::string>{"absent.png"});

    // Decoding ahead holds no frame back until a node names the picture.
    const auto untilDecoded = [&] {
        // Gives up quietly after about five seconds and leaves the failure to the expectations
        // that follow.
        for (int waited = 0; screen.isDecoding() && waited < 5000; ++waited)
            std::this_thread::sleep_for(1ms);
    };
    // Lets decoding begun by the names above finish first, so that the next check is about the
    // large picture alone.
    untilDecoded();
    screen.media().preparePictureAhead("large.png");
    EXPECT_FALSE(screen.isDecoding());
    EXPECT_EQ(screen.media().pictureSize("large.png"), (Size{2048, 2048}));
    untilDecoded();
    freshCanvas().drawPicture("large.png", {0, 0, 2048, 2048}, {0, 0, 50, 50}, {}, {});
    EXPECT_TRUE(isNear(screen.colourAt({25, 25}), green));
}

// Checks both sides of cutting off margins: size and placing stay those of the 200 by 100 picture,
// while the memory used is close to that of the spot.
TEST_F(Drawing, APictureWithClearMarginsIsHeldWithoutThemAndKeepsItsSize) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 0, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect spot{120, 30, 20, 10};
    SDL_FillRect(picture, &spot, 0xFF000000 | red);
    IMG_SavePNG(picture, write("assets/art/spot.png", "").c_str());
    SDL_FreeSurface(picture);
    screen.media().preparePictureAhead("spot.png");
    for (int waited = 0; screen.isDecoding() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(screen.media().pictureSize("spot.png"), (Size{200, 100}));
    freshCanvas().drawPicture("spot.png", {0, 0, 200, 100}, {0, 0, 200, 100}, {}, {});
    // The spot takes picture rows 30 to 39 from the top, which are y 69 down to 60 on the canvas,
    // and columns 120 to 139. Wrongly restored margins would shift it out of these bounds.
    EXPECT_EQ(screen.colourAt({120, 69}), red);
    EXPECT_EQ(screen.colourAt({139, 61}), red);
    EXPECT_FALSE(isInked({0, 0, 120, 100}));
    EXPECT_FALSE(isInked({140, 0, 60, 100}));

    Pictures pictures;
    // 20 red columns and 4 clear ones are held. The spot alone takes 800 bytes and the limit below
    // is 8000, a tenth of the uncut picture.
    EXPECT_EQ(pictures.image("spot.png").width(), 24);
    EXPECT_LT(pictures.bytes(), 200 * 100 * sizeof(uint32_t) / 10);
}

// A picture stays if the last frame drew it or if the list given to keepOnly names it, and goes
// when neither holds. The size in bytes shows what is held, and the count of decodings shows
// whether anything had to be decoded again.
TEST_F(Drawing, PicturesThatNoNodeNamesAreLetGoUnlessTheLastFrameDrewThem) {
    Pictures pictures;
    const auto drawFrame = [&](std::initializer_list<const char*> paths) {
        pictures.startFrame();
        for (const char* path : paths)
            EXPECT_EQ(pictures.image(path).width(), 10);
    };
    drawFrame({"flag.png", "flag.jpg"});
    const size_t both = pictures.bytes();
    // Names nothing, yet both pictures stay because the frame just begun has drawn them.
    pictures.keepOnly({});
    EXPECT_EQ(pictures.bytes(), both);
    EXPECT_EQ(pictures.decodedCount(), 2U);

    drawFrame({"flag.png"});
    // The last frame drew the PNG and the list names the JPEG, so each is kept for a different
    // reason.
    pictures.keepOnly({"flag.jpg"});
    EXPECT_EQ(pictures.bytes(), both);
    drawFrame({"flag.png"});
    // Now the JPEG is neither drawn nor named and is let go. The count below stays at 2, as it
    // counts decodings and not pictures held.
    pictures.keepOnly({});
    EXPECT_LT(pictures.bytes(), both);
    EXPECT_EQ(pictures.decodedCount(), 2U);
    // One that is named again is decoded again.
    drawFrame({"flag.png", "flag.jpg"});
    EXPECT_EQ(pictures.bytes(), both);
    EXPECT_EQ(pictures.decodedCount(), 3U);
}

TEST_F(Drawing, TextFillsTheRoomThatWasMeasured) {
    EXPECT_EQ(screen.media().advance(U'旌', 30), 30);
    EXPECT_LT(screen.media().advance(U'i', 30), 15);
    // Two characters with an advance of 30 fill the width of 60 exactly, so there must be ink in
    // the first six columns, 100 to 105, and in the last six, 154 to 159.
    freshCanvas().drawText("五旌", 30, {100, 100, 60, 36}, {}, {});
    EXPECT_TRUE(isInked({100, 103, 6, 30}));
    EXPECT_TRUE(isInked({154, 103, 6, 30}));
    // The areas to the left and right leave columns 99 and 160 unchecked, where the soft edge of a
    // stroke may fall. Beyond them nothing may spill out of the box.
    for (const Rect beside : {Rect{80, 90, 19, 60}, {161, 90, 20, 60}, {80, 80, 100, 20}, {80, 136, 100, 20}})
        EXPECT_FALSE(isInked(beside));

    // Text that is not valid UTF-8: 0xFF occurs in no character, and the other two bytes begin a
    // three-byte one that breaks off. It must still draw something in the first place and not
    // fail.
    freshCanvas().drawText("\xff\xe4\xb8", 30, {100, 100, 90, 36}, {}, {});
    EXPECT_TRUE(isInked({100, 100, 30, 36}));
}

TEST_F(Drawing, ALocalPageWrapsScrollsAndRunsNoScript) {
    // The style sheet imports itself, so loading has to notice the circle and stop. The blue block
    // is 300 high, which leaves plenty to scroll through.
    write("assets/pages/help/style.css", "@import 'style.css'; div { height: 300px; background: #00f }");
    write("assets/pages/help/cards.html", "<link rel=stylesheet href=style.css><script>document.write('x')</script>"
                                          "<p>天下大势，分久必合，合久必分。</p><div></div>");
    const auto page = screen.media().openPage("help/cards.html", 200);
    EXPECT_EQ(page->plainText(), "天下大势，分久必合，合久必分。");
    // The same text in a narrower page breaks into more lines and so makes it higher.
    EXPECT_GT(page->height(), screen.media().openPage("help/cards.html", 600)->height());

    // Scrolled down by 150, the view of 100 shows nothing but the blue block: y 100 and 199 are
    // its last and first rows, and 200 is just above it.
    freshCanvas().drawPage(*page, 150, {100, 100, 200, 100}, {});
    EXPECT_EQ(screen.colourAt({200, 100}), blue);
    EXPECT_EQ(screen.colourAt({200, 199}), blue);
    EXPECT_EQ(screen.colourAt({200, 200}), backdrop);

    write("assets/outside.html", "secret");
    // A page outside the pages folder gives the text of the failure notice, so the contents of the
    // file do not get out.
    EXPECT_EQ(screen.media().openPage("../outside.html", 200)->plainText(), "页面加载失败，请稍后重试");
}

/// A mask darkens what lies behind it by its own opacity: a colour seen through black at that opacity.
Rgb behindMask(Rgb colour, int opacity) {
    // Scales each channel by 255 less the opacity and rounds down: 0xC08040 at 150 becomes
    // 0x4F341A, as 192 * 105 / 255 is 79. The callers compare with a tolerance, which takes up the
    // rounding.
    Rgb dimmed = 0;
    for (const int shift : {0, 8, 16})
        dimmed |= static_cast<Rgb>((colour >> shift & 0xFF) * (255 - opacity) / 255) << shift;
    return dimmed;
}

// Runs a scene with a wall over the whole canvas and checks every stage twice: in a frame drawn in
// full, and in a window buffer that receives nothing but the changes. A mask that is missing from
// the changes would leave the window bright while the full frame is right.
TEST_F(Drawing, AMaskDimsTheScreenBehindItsBoxAtItsOwnOpacityAndLeavesTheBoxClear) {
    constexpr Rgb wallColour = 0xC08040;
    constexpr Rgb panelColour = 0x20C060;
    for (const auto& [path, colour] : {std::pair{"wall.png", wallColour}, std::pair{"panel.png", panelColour}}) {
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 0, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(picture, nullptr, 0xFF000000 | colour);
        IMG_SavePNG(picture, write(std::string("assets/art/") + path, "").c_str());
        SDL_FreeSurface(picture);
    }
    scene::open(screen.media());
    int64_t now = tick;
    // Moves the clock on in steps of 20 ms, so that animations pass through their stages as they
    // would frame by frame. The spans used are multiples of 20; another one would overshoot to the
    // next step.
    const auto pass = [&](int64_t ms) {
        for (const int64_t end = now + ms; now < end;)
            scene::advanceTo(now += 20);
    };
    pass(20);
    const NodeId wall = CQZSpritePictureCreate("wall.png", Anchor::bottomLeft);
    // The picture is 8 by 8, so these scales make it 640 by 960, the whole canvas.
    CQZSpriteSetScale(wall, 80, 120);
    CQZAddSpriteToSprite(CQZLayerNode(Layer::UI), wall);

    // The window paints only what changed since the frame before, over what it showed.
    auto& media = dynamic_cast<AssetMedia&>(screen.media());
    std::vector<uint32_t> window(640 * 960, 0xFF000000);
    MemorySurface windowSurface(window.data(), 640, 960, 640);
    DrawList shown;
    // Draws the present scene both ways. The frame replaces the one shown only after its changes
    // have been painted, as they are worked out against what the window held until then.
    const auto drawBoth = [&] {
        screen.drawScene();
        DrawList frame;
        Painter painter(media, frame, {640, 960});
        scene::draw(painter);
        for (const PixelBox box : frame.changesSince(shown)) {
            if (!frame.covers(box))
                windowSurface.clear(box);
            frame.paint(windowSurface, box);
        }
        shown = std::move(frame);
    };
    // Both at a design point, whose y counts up from the bottom.
    const auto expectColour = [&](Point at, Rgb expected, const std::string& when) {
        EXPECT_TRUE(isNear(screen.colourAt(at), expected)) << when << ", whole frame";
        // Turns the point over for the buffer, whose rows count down: (20, 20) is column 20 of row
        // 939, at index 600980. The mask drops the alpha before the colours are compared.
        const Rgb inWindow = window[static_cast<size_t>(959 - at.y) * 640 + static_cast<size_t>(at.x)] & 0xFFFFFF;
        EXPECT_TRUE(isNear(inWindow, expected)) << when << ", changes only";
    };
    constexpr Point aside{20, 20};
    drawBoth();
    expectColour(aside, wallColour, "no box");

    // A message box, which pops in by a zoom.
    const NodeId message = CQZMsgBoxCreateWithString("前方道路已被封锁");
    // Every step of the zoom is drawn, so the window builds up the result from many small changes,
    // as a real one would.
    for (int frame = 0; frame < 10; ++frame) {
        pass(20);
        drawBoth();
    }
    expectColour(aside, behindMask(wallColour, 150), "a message box");
    CQZSpriteDelete(message);
    pass(20);
    drawBoth();
    expectColour(aside, wallColour, "the message box closed");

    // A box that fades in writes its opacity to its mask too, which ends at its own darkness and not at black.
    const NodeId box = CQZCreatePopBox();
    const NodeId panel = CQZSpritePictureCreate("panel.png");
    CQZSpriteSetScale(panel, 40);
    CQZSetSpritePosition(panel, {320, 480});
    CQZAddSpriteToSprite(box, panel);
    CQZCreateSceneMask(box, -1, 160);
    CQZAddSpriteToPopupLayer(box);
    // Starts the box fully clear, so that the fade of 0.4 seconds has the whole way to go.
    CQZSetSpriteOpacity(box, 0);
    CQZSpriteFade(box, {.action_type = 1, .duration = 0.4});
    pass(200);
    drawBoth();
    // After 200 of the 400 ms the wall's red must lie strictly between its own 192 and the final
    // 71. Comparing one masked channel is enough and does not depend on the exact curve of the
    // fade.
    const Rgb halfway = screen.colourAt(aside);
    EXPECT_LT(halfway & 0xFF0000, wallColour & 0xFF0000);
    EXPECT_GT(halfway & 0xFF0000, behindMask(wallColour, 160) & 0xFF0000);
    pass(400);
    drawBoth();
    expectColour(aside, behindMask(wallColour, 160), "a box faded in");
    expectColour({320, 480}, panelColour, "a box faded in, at its panel");
    // Writing full opacity to the box must not make its mask black: the darkness behind it stays
    // at 160.
    CQZSetSpriteOpacity(box, 255);
    drawBoth();
    expectColour(aside, behindMask(wallColour, 160), "a box made opaque again");
    // The scene was opened with the media of the fixture's screen, so it is closed while that
    // screen still exists.
    scene::close();
}

// The items weigh 10 each against a budget of 20. Three used in one frame stay although they weigh
// 30. Once a frame uses 1 alone, one of the other two has to go: 3 is still found afterwards and 2
// has to be made again, since 2 was the longer unused.
TEST(FrameCache, DropsTheOldestOverBudgetButNothingOfTheLastFrame) {
    struct Item {
        size_t byteSize() const { return 10; }
    };
    FrameCache<int, Item> cache(20);
    // Plays one frame that asks for the given keys and returns how many had to be made, which
    // tells from outside what the cache still held.
    const auto madeInFrame = [&](std::initializer_list<int> keys) {
        cache.startFrame();
        int made = 0;
        for (const int key : keys)
            cache.get(key, [&] { return ++made, Item{}; });
        return made;
    };
    EXPECT_EQ(madeInFrame({1, 2, 3}), 3);
    EXPECT_EQ(madeInFrame({1, 2, 3}), 0);
    EXPECT_EQ(madeInFrame({1}), 0);
    EXPECT_EQ(madeInFrame({1, 3}), 0);
    EXPECT_EQ(madeInFrame({2}), 1);
}

} // namespace
