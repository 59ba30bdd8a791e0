#include "ui/reward_boxes.h"

#include <algorithm>

#include "core/localisation.h"
#include "core/sound_effects.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/nodes.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

namespace {

/// The x of the lines' middle in the goods box, and how far below its top they start.
constexpr double linesX = 200;
constexpr double rewardLinesDrop = 40;
constexpr double previewLinesDrop = 80;
constexpr double titleDrop = 15;
/// The goods box's button stands in its lowest points. The box grows no taller than the screen, and its lines
/// scroll where they would reach the button.
constexpr double buttonClear = 110;
constexpr double scrollWidth = 360;
constexpr double headingGap = 5;
constexpr int lineStyle = 3;
constexpr int titleStyle = 11;
constexpr int bodyFont = 2;

struct Lines {
    NodeId node;
    std::string body; ///< Blanks and line breaks, a line for each line of goods.
    double height = 0;
};

NodeId createGoodsLabel(const Goods& goods) {
    return _uiCreateQZLabelTTF({}, goodsText(goods), LabelStyle(lineStyle).inColour(goodsColour(goods)));
}

/// One goods stands beside the heading, from the node's top left; several hang centred under it from the node's
/// origin. An empty heading keeps its place.
Lines createLines(const std::vector<Goods>& goods, std::string_view heading) {
    Lines lines{.node = CQZSpriteNew()};
    if (goods.empty())
        return lines;
    const NodeId title = _uiCreateQZLabelTTF({}, heading, lineStyle);
    if (goods.size() == 1) {
        const NodeId line = createGoodsLabel(goods.front());
        const double lineX = CQZSpriteWidth(title) + headingGap;
        _uiPlace(lines.node, title, {.anchor = Anchor::topLeft});
        _uiPlace(lines.node, line, {.at = {lineX, 0}, .anchor = Anchor::topLeft});
        CQZSpriteSetContentSize(lines.node, {lineX + CQZSpriteWidth(line), 0});
        lines.body = " \n";
        lines.height = std::max(CQZSpriteHeight(title), CQZSpriteHeight(line));
        return lines;
    }
    _uiPlace(lines.node, title, {.anchor = Anchor::top});
    lines.height = CQZSpriteHeight(title);
    for (const Goods& each : goods) {
        const NodeId line = createGoodsLabel(each);
        _uiPlace(lines.node, line, {.at = {0, -lines.height}, .anchor = Anchor::top});
        lines.height += CQZSpriteHeight(line);
        lines.body += " \n ";
    }
    return lines;
}

/// Lays the lines on the box with their top the given distance below the box's top, in a scroll view when they are
/// too many to stand over its button.
void layLines(NodeId box, const Lines& lines, double drop) {
    const Point at{linesX, CQZSpriteHeight(box) - drop};
    const double room = at.y - buttonClear;
    if (lines.height <= room) {
        _uiPlace(box, lines.node, {.at = at, .anchor = Anchor::centre});
        return;
    }
    const NodeId view = _uiCreateUiSlide(box, {scrollWidth, room}, {.at = at, .anchor = Anchor::top});
    _uiSlideAddChild(view, _uiPlace({}, lines.node, {.at = {scrollWidth / 2, room}, .anchor = Anchor::centre}));
    _uiSlideSetRect(view, {.bottom = lines.height - room});
    QZSetUiSliderBlock(view);
}

NodeId openGoodsBox(const Lines& lines, Callback onClosed) {
    const ConfTextStyle body = QZGetGreenFont(bodyFont);
    return CQZCreateGetItemMsgBox(lines.body, onOk(std::move(onClosed)),
                                  {.fontSize = static_cast<double>(body.size), .colour = body.color});
}

} // namespace

void QZCreateGetItemMsgBox(const std::vector<Goods>& goods, Callback onClosed) {
    const Lines lines = createLines(goods, NSLocalizedString("获得", "弹出框"));
    layLines(openGoodsBox(lines, std::move(onClosed)), lines, rewardLinesDrop);
    QZAudioSoundPlaying(SoundId::gotItems);
}

void QZCreateGetItemMsgBox(const std::vector<int>& dropIds, Callback onClosed) {
    QZCreateGetItemMsgBox(QZGetDropItemsInfo(dropIds), std::move(onClosed));
}

void QZCreateGetItemMsgBox(int dropId, Callback onClosed) {
    QZCreateGetItemMsgBox(QZGetDropItemsInfo(dropId), std::move(onClosed));
}

NodeId QZCreateLookItemMsgBox(const std::vector<Goods>& goods, std::string_view title, Callback onClosed) {
    const Lines lines = createLines(goods, "");
    const NodeId box = openGoodsBox(lines, std::move(onClosed));
    const NodeId plate =
        _uiCreatePicture(box, "newRes/np/titleBox1.png",
                         {.at = {CQZSpriteWidth(box) / 2, CQZSpriteHeight(box) - titleDrop}, .anchor = Anchor::top});
    _uiCreateCentredLabel(plate, title, QZGetWhiteFont(titleStyle));
    layLines(box, lines, previewLinesDrop);
    return lines.node;
}

NodeId QZCreateLookItemMsgBox(int dropId, std::string_view title, Callback onClosed) {
    return QZCreateLookItemMsgBox(QZGetDropItemsInfo(dropId), title, std::move(onClosed));
}
