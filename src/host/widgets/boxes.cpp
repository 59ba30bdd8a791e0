#include "base/game_state.h"
#include "host/bridge/scene.h"
#include "host/bridge/system.h"
#include "host/scene/geometry.h"
#include "host/scene/inspect.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace host;

namespace {

constexpr double boxWidth = 500;
constexpr double boxPadding = 40;
constexpr double leastContentHeight = 90;
constexpr double mostTextHeight = 620;
constexpr double buttonRowHeight = 116;
constexpr double buttonY = 62;
constexpr double buttonSpread = 110;
constexpr int boxMaskOpacity = 150;
constexpr Rgb inkColour = 0x4A2A12;
constexpr double checkRowHeight = 56;
constexpr double goodsBoxWidth = 400;
constexpr double goodsBoxTop = 80;
/// A line of a goods box's body, in its font's sizes.
constexpr double goodsLinePitch = 1.4;

/// The pop box of each kind that was opened last.
GameState<std::map<std::string, NodeId, std::less<>>> openPopBoxes;

constexpr double noticeWidth = 540;
constexpr double noticeFontSize = 26;
constexpr double noticeX = 320;
/// The heights at which a notice may start, in order of preference, and how far it then rises.
constexpr double noticeHeights[] = {560, 620, 500, 680, 440, 740, 380, 800, 320, 260, 200};
/// A picture up to this size is a figure of its own, such as a head, an icon or a caption, which a notice should not
/// hide; a larger one is a panel or a background.
constexpr double figureSide = 200;
constexpr double noticeRise = 30;
constexpr double noticeSeconds = 1.6;
constexpr double noticeFadeSeconds = 0.4;

/// A quick reply should not make the indicator flash.
constexpr double busyDelaySeconds = 0.15;

class Mask : public Node {
public:
    uint8_t darkness = 0;

    void draw(const Brush& brush) override { brush.canvas.fill(wholeCanvas, {}, brush.paint); }
    Rect drawnBounds(const Affine&) const override { return wholeCanvas; }

protected:
    /// A pop-up that fades in brings its mask to the mask's own darkness, not to black.
    void takeOpacity(uint8_t opacity, bool inherited) override {
        if (!inherited)
            darkness = opacity;
        paint.opacity = inherited ? static_cast<uint8_t>(darkness * opacity / 255) : opacity;
    }
};

bool readsOnParchment(Rgb colour) {
    const Rgb brightness = ((colour >> 16 & 0xFF) * 30 + (colour >> 8 & 0xFF) * 59 + (colour & 0xFF) * 11) / 100;
    return brightness < 120;
}

/// A label that is as wide as its text up to a width, and wraps from there in lines of even length.
NodeId fittingLabel(std::string_view text, double fontSize, Rgb colour, Size room) {
    NodeId label = CQZQZLabelTFFCreate(text, fontSize, colour);
    if (CQZSpriteWidth(label) <= room.width && CQZSpriteHeight(label) <= room.height)
        return label;
    CQZSpriteDelete(label);
    label = CQZCreateQZLabelTTFWithRect(text, fontSize, {room.width, 0}, TextAlign::Start, TextAlign::Start, colour);
    CQZLabelSetEvenLines(label);
    if (CQZSpriteHeight(label) <= room.height)
        return label;
    CQZSpriteDelete(label);
    return CQZCreateQZLabelTTFWithRect(text, fontSize, room, TextAlign::Start, TextAlign::Start, colour);
}

NodeId boxText(std::string_view text, const BoxLook& look) {
    const Rgb colour = look.colour && readsOnParchment(*look.colour) ? *look.colour : inkColour;
    return fittingLabel(text, look.fontSize, colour, {boxWidth - 2 * boxPadding, mostTextHeight});
}

/// The host's own button, or its bare face under the caller's word picture.
void addBoxButton(NodeId box, const std::string& word, double x, BoxResult result, const BoxHandler& handler) {
    const std::string face = result == BoxResult::Ok ? "host/button_ok" : "host/button_cancel";
    const std::string picture = face + (word.empty() ? ".png" : "_bare.png");
    const NodeId button = CQZButtonNew(picture, 1, [box, result, handler] {
        if (handler)
            handler(box, result);
        CQZSpriteDelete(box);
    });
    if (!word.empty()) {
        const NodeId caption = CQZSpritePictureCreate(word);
        CQZSetSpritePosition(caption, CQZGetSpriteConSize(button).centre());
        CQZAddSpriteToSprite(button, caption);
    }
    CQZSetSpritePosition(button, {x, buttonY});
    CQZAddSpriteToSprite(box, button, 1);
}

/// The panel of a box, and the room around its content.
struct BoxFrame {
    std::string_view panel = "host/box.png";
    double width = boxWidth;
    double top = boxPadding;
    double leastContent = leastContentHeight;
};

NodeId openBox(NodeId content, BoxKind kind, const BoxHandler& handler, const BoxLook& look,
               const BoxFrame& frame = {}) {
    const double contentHeight = std::max(CQZSpriteHeight(content), frame.leastContent);
    const Size size{std::max(frame.width, CQZSpriteWidth(content) + boxPadding),
                    buttonRowHeight + contentHeight + frame.top};
    const NodeId box = CQZCreateNineSlice(designSize.centre(), Anchor::centre, size, std::string(frame.panel));
    CQZAddSpriteToMsgBoxLayer(box);
    CQZCreateSceneMask(box, -1, boxMaskOpacity);

    CQZSetSpriteAnchorPoint(content, Anchor::centre);
    CQZSetSpritePosition(content, {size.width / 2, buttonRowHeight + contentHeight / 2});
    CQZAddSpriteToSprite(box, content);

    const double spread = kind == BoxKind::OkCancel ? buttonSpread : 0;
    addBoxButton(box, look.okPicture, size.width / 2 - spread, BoxResult::Ok, handler);
    if (kind == BoxKind::OkCancel)
        addBoxButton(box, look.cancelPicture, size.width / 2 + spread, BoxResult::Cancel, handler);

    CQZSpriteSetScale(box, 0.9);
    CQZSpriteZoom(box, {.duration = 0.12, .offset = 1, .ease = Ease::Overshoot});
    return box;
}

NodeId checkMark(std::function<void(bool)> onCheck) {
    const auto ticked = std::make_shared<bool>(false);
    const NodeId mark = CQZButtonNew("host/check_off.png", 1, [ticked, onCheck = std::move(onCheck)](NodeId button) {
        *ticked = !*ticked;
        CQZSetNewButtonIndex(button, *ticked ? 2 : 1);
        if (onCheck)
            onCheck(*ticked);
    });
    CQZSetNewButtonAnPic(mark, "host/check_on.png");
    const Point captionAt{CQZSpriteWidth(mark) + 8, CQZSpriteHeight(mark) / 2};
    CQZAddSpriteToSprite(mark, CQZQZLabelTFFCreate("不再提示", 22, inkColour, captionAt, Anchor::left));
    return mark;
}

} // namespace

NodeId CQZCreateSceneMask(NodeId parent, int z, int opacity) {
    auto& mask = stage().make<Mask>();
    mask.swallow = Swallow::Everywhere;
    mask.paint.tint = 0;
    CQZSetSpriteOpacity(mask.id, opacity);
    CQZAddSpriteToSprite(parent, mask.id, z);
    return mask.id;
}

NodeId CQZCreatePopBox(std::string_view kind) {
    Node& box = stage().make();
    box.anchor = Anchor::bottomLeft;
    box.swallow = Swallow::Everywhere;
    if (!kind.empty())
        CQZSpriteDelete(std::exchange((*openPopBoxes)[std::string(kind)], box.id));
    return box.id;
}

BoxHandler onOk(Callback action) {
    return [action = std::move(action)](NodeId, BoxResult result) {
        if (result == BoxResult::Ok && action)
            action();
    };
}

NodeId CQZMsgBoxCreateWithString(std::string_view text, BoxKind kind, BoxHandler handler) {
    return CQZMsgBoxCreateWithStringExtra(text, kind, std::move(handler), {});
}

Rgb CQZMsgBoxTextColour(Rgb colour) {
    return readsOnParchment(colour) ? colour : inkColour;
}

// NOLINTBEGIN(performance-unnecessary-value-param)
NodeId CQZMsgBoxCreateWithStringExtra(std::string_view text, BoxKind kind, BoxHandler handler, const BoxLook& look) {
    return openBox(boxText(text, look), kind, handler, look);
}

NodeId CQZCreateCheckMsgBox(std::string_view text, BoxKind kind, BoxHandler handler,
                            std::function<void(bool)> onCheck) {
    const NodeId content = CQZSpriteNew();
    const NodeId label = boxText(text, {});
    const Size size{boxWidth - 2 * boxPadding, CQZSpriteHeight(label) + checkRowHeight};
    CQZSpriteSetContentSize(content, size);
    CQZSetSpritePosition(label, size.centre() + Point{0, checkRowHeight / 2});
    CQZAddSpriteToSprite(content, label);
    const NodeId mark = checkMark(std::move(onCheck));
    CQZSetSpritePosition(mark, {size.width / 2 - 50, checkRowHeight / 2 - 8});
    CQZAddSpriteToSprite(content, mark);
    return openBox(content, kind, handler, {});
}

NodeId CQZCreateGetItemMsgBox(std::string_view body, BoxHandler handler, const BoxLook& look) {
    // Goods are named in their quality's bright colours, which read on a dark box only. The body's lines are as tall
    // as the lines of goods laid over them, and the room above them carries a title.
    const auto lines = std::ranges::count(body, '\n') + (body.empty() || body.back() == '\n' ? 0 : 1);
    const NodeId room = CQZSpriteNew();
    CQZSpriteSetContentSize(room,
                            {0, std::min(static_cast<double>(lines) * look.fontSize * goodsLinePitch, mostTextHeight)});
    return openBox(room, BoxKind::Ok, handler, look,
                   {.panel = "host/goods_box.png", .width = goodsBoxWidth, .top = goodsBoxTop, .leastContent = 0});
}
// NOLINTEND(performance-unnecessary-value-param)

NodeId CQZCreateReconnectNotiBox(std::string_view text) {
    return CQZMsgBoxCreateWithString(text, BoxKind::Ok, onOk(CQZReConnectHandle));
}

void CQZRemoveMsgDelayBytag(int tag) {
    CQZRemoveChildByTag(CQZLayerNode(Layer::MsgBox), tag);
}

NodeId CQZDelayLoad(const std::string& path) {
    const NodeId picture = CQZSpritePictureCreate(path);
    CQZSpriteRotate(picture, {.times = 0, .duration = 1, .offset = 360});
    return picture;
}

namespace {

bool overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool isFigure(const scene::Sighting& sight) {
    return !sight.text.empty() || (sight.box.width <= figureSide && sight.box.height <= figureSide);
}

/// Where a notice of that size starts: the first of its heights at which its way covers the fewest texts and figures.
Point noticePlace(Size size) {
    const std::vector<scene::Sighting> seen = scene::sightings();
    const auto textsUnder = [&](double y) {
        const Rect way{noticeX - size.width / 2, y - size.height / 2, size.width, size.height + noticeRise};
        return std::ranges::count_if(
            seen, [&](const scene::Sighting& sight) { return isFigure(sight) && overlaps(sight.box, way); });
    };
    double best = noticeHeights[0];
    auto fewest = textsUnder(best);
    for (const double y : noticeHeights) {
        if (fewest == 0)
            break;
        if (const auto covered = textsUnder(y); covered < fewest) {
            best = y;
            fewest = covered;
        }
    }
    return {noticeX, best};
}

} // namespace

void CQZMsgTextCreateWithString(std::string_view text, NoticeKind kind) {
    if (text.empty())
        return;
    CQZSpriteDelete(std::exchange(stage().floatingText, NodeId{}));
    const Rgb colour = kind == NoticeKind::Error ? 0xFF9A86 : 0xFFF0C0;
    const NodeId label = fittingLabel(text, noticeFontSize, colour, {noticeWidth, mostTextHeight});
    const Size size{CQZSpriteWidth(label) + 64, CQZSpriteHeight(label) + 28};
    // Clear of what is on screen where it can be, so that it hides none of it.
    const NodeId strip = CQZCreateNineSlice(noticePlace(size), Anchor::centre, size, "host/toast.png");
    CQZSetSpritePosition(label, size.centre());
    CQZAddSpriteToSprite(strip, label);
    CQZAddSpriteToMsgTextLayer(strip, 1);
    stage().floatingText = strip;

    CQZAnimSpriteMoveBy(strip, {.action_type = 1, .duration = 0.25, .offset = noticeRise, .ease = Ease::Out});
    CQZSpriteFade(strip, {.start_time = noticeSeconds, .duration = noticeFadeSeconds});
    CQZSpriteCallAfter(strip, noticeSeconds + noticeFadeSeconds, CQZSpriteDelete);
}

void CQZStartRequestRunning() {
    if (CQZIsRequestRunning())
        return;
    const NodeId spinner = CQZDelayLoad("host/spinner.png");
    CQZSetSpritePosition(spinner, designSize.centre());
    CQZSpriteVisible(spinner, false);
    CQZSpriteHide(spinner, {.start_time = busyDelaySeconds});
    // Above the layers, so that no layer reset ends it.
    CQZAddSpriteToSprite(stage().root().id, spinner, 1);
    stage().busyIndicator = spinner;
}

void CQZStopRequestRunning() {
    CQZSpriteDelete(stage().busyIndicator);
}

bool CQZIsRequestRunning() {
    return CQZSpriteExists(stage().busyIndicator);
}
