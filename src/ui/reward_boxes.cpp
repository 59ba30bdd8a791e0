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

constexpr double contentWidth = 400;
/// A longer list scrolls, so that the box's button stays on the screen.
constexpr double tallestList = 560;
constexpr double headingGap = 5;
constexpr double titleGap = 6;
constexpr double lineGap = 0;
constexpr int lineStyle = 3;

NodeId createGoodsLabel(const Goods& goods) {
    return _uiCreateQZLabelTTF({}, goodsText(goods), LabelStyle(lineStyle).inColour(goodsColour(goods)));
}

/// The nodes centred one under the other, in a container as high as they are.
NodeId stack(const std::vector<NodeId>& nodes, double gap) {
    const NodeId column = CQZSpriteNew();
    double height = nodes.empty() ? 0 : -gap;
    for (const NodeId node : nodes)
        height += CQZSpriteHeight(node) + gap;
    CQZSpriteSetContentSize(column, {contentWidth, height});
    for (const NodeId node : nodes) {
        _uiPlace(column, node, {.at = {contentWidth / 2, height}, .anchor = Anchor::top});
        height -= CQZSpriteHeight(node) + gap;
    }
    return column;
}

NodeId sideBySide(NodeId left, NodeId right) {
    const NodeId line = CQZSpriteNew();
    const double rightX = CQZSpriteWidth(left) + headingGap;
    _uiPlace(line, left, {.anchor = Anchor::bottomLeft});
    _uiPlace(line, right, {.at = {rightX, 0}, .anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(line, {rightX + CQZSpriteWidth(right), CQZSpriteHeight(right)});
    return line;
}

NodeId scrollingIfLong(NodeId column) {
    const double overflow = CQZSpriteHeight(column) - tallestList;
    if (overflow <= 0)
        return column;
    const NodeId view = _uiCreateUiSlide({}, {contentWidth, tallestList});
    _uiSlideAddChild(view, _uiPlace({}, column, {.at = {0, tallestList}, .anchor = Anchor::topLeft}));
    _uiSlideSetRect(view, {.bottom = overflow});
    QZSetUiSliderBlock(view);
    return view;
}

/// One goods stands beside the heading, several under it. An empty heading keeps its place.
NodeId createLines(const std::vector<Goods>& goods, std::string_view heading) {
    std::vector<NodeId> lines;
    if (!goods.empty())
        lines.push_back(_uiCreateQZLabelTTF({}, heading, lineStyle));
    for (const Goods& each : goods)
        lines.push_back(createGoodsLabel(each));
    if (goods.size() == 1)
        return sideBySide(lines[0], lines[1]);
    return scrollingIfLong(stack(lines, lineGap));
}

} // namespace

void QZCreateGetItemMsgBox(const std::vector<Goods>& goods, Callback onClosed) {
    CQZCreateGetItemMsgBox(createLines(goods, NSLocalizedString("获得", "弹出框")), onOk(std::move(onClosed)));
    QZAudioSoundPlaying(SoundId::gotItems);
}

void QZCreateGetItemMsgBox(const std::vector<int>& dropIds, Callback onClosed) {
    QZCreateGetItemMsgBox(QZGetDropItemsInfo(dropIds), std::move(onClosed));
}

void QZCreateGetItemMsgBox(int dropId, Callback onClosed) {
    QZCreateGetItemMsgBox(QZGetDropItemsInfo(dropId), std::move(onClosed));
}

NodeId QZCreateLookItemMsgBox(const std::vector<Goods>& goods, std::string_view title, Callback onClosed) {
    const NodeId plate = _uiCreatePicture({}, "newRes/np/titleBox1.png");
    _uiCreateCentredLabel(plate, title, QZGetWhiteFont(11));
    const NodeId lines = createLines(goods, "");
    CQZCreateGetItemMsgBox(stack({plate, lines}, titleGap), onOk(std::move(onClosed)));
    return lines;
}

NodeId QZCreateLookItemMsgBox(int dropId, std::string_view title, Callback onClosed) {
    return QZCreateLookItemMsgBox(QZGetDropItemsInfo(dropId), title, std::move(onClosed));
}
