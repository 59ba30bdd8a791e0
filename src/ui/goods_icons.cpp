/*
 * Builds the icons of goods as stacks of child pictures and sets them in rows.
 * `_uiCreateGoodsIcon` chooses the path: goods with an id go to `QZCreateCardHead`, the rest to
 * `QZCreateDropTypeIcon`. Both lay the empty slot behind the picture and the border over it, and
 * the z values decide what covers what. The id's quality picks the colour of border and badge.
 * `_uiCreateRewardLine` repeats this for each entry on one node, which it sizes at the end.
 */
#include "ui/goods_icons.h"

#include "base/format.h"
#include "base/log.h"
#include "data/conf_getters.h"
#include "host/bridge/nodes.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"
#include "ui/twinkle.h"

namespace {

constexpr const char* emptySlot = "newRes/np/boxBg_existEle.png";
constexpr const char* woodenBorder = "newRes/np/boxWood.png";
// Indexed by quality minus 1, so the order has to follow the Quality values.
constexpr const char* qualityWords[] = {"white", "green", "blue", "purple", "orange", "red"};
constexpr int _headBlinkElecId = 20094;

/// Small enough that a fragment still shows around the icon of what it makes.
constexpr double maskScale = 0.54;
constexpr double stripHeight = 30;
constexpr double stripTextInset = 8;
constexpr double stripTextY = 18;
// Above the picture at 0 and below the borders, which lie at 4 and 5.
constexpr int stripZ = 3;
constexpr int stripTextStyle = 11;
constexpr int levelStyle = 1;
constexpr int nameStyle = 1;
constexpr double nameGap = 2;
constexpr double nameOverhang = 10;

const char* qualityWord(int id) {
    const int quality = QZGetCardDataQuality(id);
    // The range check keeps the index inside the table: quality 5 reads entry 4, "orange", and a
    // value outside the range reads "white".
    return qualityWords[quality >= Quality::white && quality <= Quality::red ? quality - 1 : 0];
}

NodeId addCentred(NodeId icon, std::string_view picture, int z) {
    return _uiCreatePicture(icon, picture, {.at = centreOf(icon), .z = z});
}

/// The strip lies under the border, with its text on it.
void addStrip(NodeId icon, std::string_view text) {
    const double width = CQZSpriteWidth(icon);
    const NodeId strip = _uiCreateScale9SpriteP(icon, "newRes/np/trans_black5.png", {width, stripHeight},
                                                {.anchor = Anchor::bottomLeft, .z = stripZ});
    // Anchored at its right end, the text grows leftwards from 8 short of the strip's right edge.
    _uiCreateQZLabelTTF(strip, text, stripTextStyle,
                        {.at = {width - stripTextInset, stripTextY}, .anchor = Anchor::right});
}

/// On the border, at its bottom-right corner; the twinkle stars pass over it.
void addBadge(NodeId border, int id, std::string_view text) {
    const NodeId badge = _uiCreatePicture(border, QZGetHeadLevelImage(id),
                                          {.at = {CQZSpriteWidth(border), 0}, .anchor = Anchor::bottomRight});
    _uiCreateCentredLabel(badge, text, levelStyle);
}

// The order of the tests matters: diamonds stay purple even with a special picture or `plain`, and
// `plain` counts only once there is a picture.
const char* typeBorder(int type, const TypeIconOptions& options) {
    if (type == rewardsType::diamond)
        return public_pic::purple_box;
    if (options.picture.empty())
        return public_pic::blue_box;
    return options.plain ? woodenBorder : public_pic::orange_box;
}

void addPrizeTwinkle(NodeId icon) {
    // At -2 the glow lies behind the slot at -1, while the movie at 10 plays over the border at 4.
    const NodeId glow = _uiCreatePicture(icon, "res/uiEffect/uiEffect_blinkHeadFrame.png",
                                         {.at = centreOf(icon), .z = -2, .scale = 0.9});
    QZSpriteAnimation(glow, "cardBlinkFrame");
    _uiPlayMovie(icon, _headBlinkElecId, {.at = centreOf(icon), .z = 10, .blend = Blend::normal});
    addHeadStars(icon);
}

NodeHandler detailOpener(int id) {
    // The hook is looked up at the tap, not when the icon is drawn; only the id is stored.
    return [id] { toolkitHooks->showGoodsDetail(id, bareTemplate); };
}

} // namespace

NodeId QZCreateCardHead(NodeId parent, std::optional<int> id, const HeadOptions& options) {
    const NodeId icon = _uiCreatePictureOrButton(parent, id ? QZGetResConfIconPath(*id) : emptySlot, options.onTap,
                                                 placementOf(options));
    // Goods with a mask entry are fragments: the picture of the first id in the mask goes on top
    // at 0.54 of its size, still under the border.
    if (id)
        if (const auto& mask = QZGetItemMaskTable(*id); !mask.empty())
            CQZSpriteSetScale(addCentred(icon, QZGetResConfIconPath(mask[0]), 3), maskScale);
    addCentred(icon, emptySlot, -2);
    // The border is kept because a badge hangs on it, not on the icon.
    const NodeId border = addCentred(icon, id ? QZGetHeadBoxImage(*id) : woodenBorder, 5);

    // Text wins over a level, so with both set the level is not shown. Without an id the badge
    // takes the quality of id 0.
    if (!options.text.empty() && options.showType == HeadText::Strip)
        addStrip(icon, options.text);
    else if (!options.text.empty())
        addBadge(border, id.value_or(0), options.text);
    else if (options.level)
        addBadge(border, id.value_or(0), std::to_string(*options.level));

    // At -1 the movie plays between the slot at -2 and the picture, so it shows around the picture
    // and not over it.
    if (id && QZGetCardDataQuality(*id) >= Quality::yellow) {
        _uiPlayMovie(icon, _headBlinkElecId, {.at = centreOf(icon), .z = -1});
        addHeadStars(icon);
    }
    return icon;
}

NodeId QZCreateDropTypeIcon(NodeId parent, int type, const TypeIconOptions& options) {
    const bool special = !options.picture.empty();
    const NodeId icon =
        _uiCreatePictureOrButton(parent, special ? std::string(options.picture) : QZGetDropGoodsImage(type),
                                 options.onTap, placementOf(options));
    if (!options.text.empty())
        addStrip(icon, options.text);
    // Only a special picture twinkles, and `plain` turns that off.
    if (special && !options.plain)
        addPrizeTwinkle(icon);
    addCentred(icon, emptySlot, -1);
    addCentred(icon, typeBorder(type, options), 4);
    return icon;
}

NodeId _uiCreateGoodsIcon(NodeId parent, const Goods& goods, const GoodsIconOptions& options) {
    // `shortCount` wins when both forms are asked for. A count of 12000 reads "x12000" with
    // `markedCount` alone and "12000" with neither.
    const std::string count = !options.showCount    ? ""
                              : options.shortCount  ? "x" + NumToString(goods.count)
                              : options.markedCount ? "x" + std::to_string(goods.count)
                                                    : std::to_string(goods.count);
    // Goods without an id have no template to show, so their icon gets no handler.
    const NodeHandler onTap = goods.id && options.showDetail ? detailOpener(*goods.id) : NodeHandler();
    // Built without a parent; `_uiPlace` puts the finished icon in its place at the end.
    const NodeId icon = goods.id ? QZCreateCardHead({}, goods.id, {.text = count, .onTap = onTap})
                                 : QZCreateDropTypeIcon({}, goods.type, {.text = count});
    // The name hangs from 2 below the icon's bottom edge and may reach 5 past either side before
    // it is set smaller. As a child of the icon it scales with it.
    if (options.showName)
        _uiCreateQZLabelTTF(icon, goodsName(goods), LabelStyle(nameStyle).inColour(goodsColour(goods)),
                            {.at = {centreOf(icon).x, -nameGap},
                             .anchor = Anchor::top,
                             .maxWidth = goodsIconSize.width + nameOverhang});
    if (goods.id && options.tagWithId)
        CQZSpriteSetTag(icon, *goods.id);
    CQZSpriteSetScale(icon, options.scale);
    return _uiPlace(parent, icon, placementOf(options));
}

NodeId _uiCreateRewardLine(NodeId parent, const std::vector<Goods>& goods, const RewardLineOptions& options) {
    // Steps are measured in scaled icons, since each icon is scaled before it is placed.
    const Size icon{goodsIconSize.width * options.scale, goodsIconSize.height * options.scale};
    const NodeId line = CQZSpriteNew();
    double left = 0;
    for (const Goods& each : goods) {
        _uiCreateGoodsIcon(line, each,
                           {.at = icon.centre() + Point{left, 0},
                            .scale = options.scale,
                            .shortCount = options.shortCounts,
                            .showName = options.showName,
                            .showDetail = options.showDetail,
                            .tagWithId = options.tagWithId});
        left += icon.width + options.gap;
    }
    // The loop leaves one gap too many. Three icons 80 wide after scaling, with a gap of 12, start
    // at 0, 92 and 184 and leave `left` at 276, so the row is 264 wide. An empty list gets width 0
    // instead of a negative one.
    QZSetParentAndSize(parent, line, {goods.empty() ? 0 : left - options.gap, icon.height}, placementOf(options));
    return line;
}

std::string QZGetHeadBoxImage(int id) {
    // Id 0 passes without a warning; any other id that lacks a quality row is logged, and its icon
    // is still drawn.
    if (id && !hasQualityRow(id))
        logWarning("No quality for {}: its icon has the white border", id);
    return formatText("newRes/np/qualityBox_%s.png", qualityWord(id));
}

std::string QZGetHeadLevelImage(int id) {
    return formatText("newRes/np/lvIcon_%s.png", qualityWord(id));
}
