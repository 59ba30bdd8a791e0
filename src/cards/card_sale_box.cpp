/*
 * Builds the box that asks for confirmation of a sale, and words the bar line that shows the same
 * totals beforehand. `createSaleBox` sizes the popup by the number of templates, then places a
 * title, a list, a summary and two buttons at the heights that its `SaleBoxLayout` gives.
 * `QZCreatePublicSellBox` supplies the title and summary for cards and leaves the rest to it. No
 * state is kept here, so the caller holds on to the returned node and hands it to `closeSaleBox`
 * later.
 */
#include "cards/card_sale_box.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double lineHeight = 30;
// Caps the list at 7 * 30 = 210 points, so the box stops growing there; from the eighth line on
// the list scrolls.
constexpr size_t mostLinesInSight = 7;
/// The lines' area stands at the box's left edge.
constexpr double linesWidth = 400;
constexpr double starsX = 100;
constexpr double nameX = 200;
constexpr double unitsX = 350;
constexpr double titleDrop = 50;
constexpr double buttonsInset = 30;
constexpr int maskOpacity = 136;
constexpr int textStyle = 3;

constexpr std::string_view context = "卡牌出售";

// With stars, the name starts at 200 and has 150 points before the count at 350. Without them it
// moves up to the star's place at 100 and has 250.
NodeId createLine(int id, int64_t units, const SaleBoxLayout& layout) {
    const bool showsStars = layout.showsStars;
    const NodeId line = CQZSpriteNew();
    CQZSpriteSetContentSize(line, {linesWidth, lineHeight});
    const auto write = [&](std::string_view text, double x, double maxWidth = 0) {
        _uiCreateQZLabelTTF(line, text, LabelStyle(textStyle).inColour(QZGetNameColorOnQuality(id)),
                            {.at = {x, layout.lineTextY}, .anchor = layout.lineAnchor, .maxWidth = maxWidth});
    };
    if (showsStars)
        write(std::to_string(QZGetCardDataStar(id)) + NSLocalizedString("星", context), starsX);
    // A fragment's name of seven characters is wider in our face than the room before its count.
    write(QZGetResConfArticleName(id), showsStars ? nameX : starsX, unitsX - (showsStars ? nameX : starsX));
    write(formatText("*%d", units), unitsX);
    return line;
}

void drawLines(NodeId box, const SaleTotals& totals, double height, const SaleBoxLayout& layout) {
    const double bottom = layout.linesY;
    std::vector<NodeId> lines;
    for (const auto& [id, units] : totals.unitsByTemplate)
        lines.push_back(createLine(id, units, layout));
    const Point linesAt{0, bottom};
    const NodeId view =
        _uiCreateUiSlide(box, {linesWidth, height}, {.at = linesAt, .scrollY = lines.size() > mostLinesInSight});
    // The lines scroll without a scroll bar.
    double top = height;
    for (const NodeId line : lines) {
        // Each line hangs from its top edge, counted down from the list's height: three lines hang
        // at 90, 60 and 30, and the last one ends at 0.
        _uiSlideAddChild(view, _uiPlace({}, line, {.at = {0, top}, .anchor = Anchor::topLeft}));
        top -= lineHeight;
    }
    // What is left of `top` is how far the lines reach below the view. Ten lines start at 210 and
    // leave it at -90, so the bottom is 90; with seven lines or fewer it is 0.
    _uiSlideSetRect(view, {.bottom = -top});
}

std::string summaryOf(const SaleTotals& totals) {
    return formatText("%s%d%s%d%s", NSLocalizedString("共出售", context), totals.units,
                      NSLocalizedString("张卡牌，可获得", context), totals.silver, NSLocalizedString("银两", context));
}

} // namespace

std::vector<SummaryPiece> saleBarLine(const SaleTotals& totals) {
    if (totals.units == 0)
        return {};
    // The order matters: the sale tab's `barLayout` places three pieces in turn, and only its
    // third place has room for an icon.
    return {{NSLocalizedString("已选数量:", context) + std::to_string(totals.units)},
            {NSLocalizedString("总计出售:", context)},
            {std::to_string(totals.silver), public_pic::money}};
}

NodeId createSaleBox(const SaleTotals& totals, const SaleBoxTitle& title, const TextPiece& summary, Callback onConfirm,
                     const SaleBoxLayout& layout, Callback onCancel) {
    // Three templates in the default layout give 90 for the lines and 310 for the box; ten give
    // 210 and 430.
    const double linesHeight =
        lineHeight * static_cast<double>(std::min(totals.unitsByTemplate.size(), mostLinesInSight));
    const double height = layout.heightWithoutLines + linesHeight;
    const NodeId box = _uiCreatePopup({popBoxWidth, height}, {.layer = Layer::MsgBox, .maskOpacity = maskOpacity});
    const NodeId titleBox =
        _uiCreatePicture(box, "newRes/np/titleBox1.png", {.at = {popBoxWidth / 2, height - titleDrop}, .z = 2});
    if (const auto* picture = std::get_if<std::string_view>(&title))
        _uiCreatePicture(titleBox, *picture, {.at = centreOf(titleBox)});
    else
        _uiCreateCentredLabel(titleBox, std::get<TextPiece>(title).text, std::get<TextPiece>(title).style);
    drawLines(box, totals, linesHeight, layout);
    _uiCreateQZLabelTTF(box, summary.text, summary.style,
                        {.at = {popBoxWidth / 2, layout.summaryY}, .anchor = Anchor::bottom});

    // The default can be made only now, because it needs the node of the finished popup. It holds
    // a copy of the id, since it runs long after this call has returned.
    if (!onCancel)
        onCancel = [box] { closeSaleBox(box); };
    // Confirming runs only the caller's callback, so that callback has to close the box itself, as
    // the card sale's `QZSellCard` does through `QZSellCancel`.
    _creatUi_Button(box, button_pic::bg, button_pic::ok, std::move(onConfirm),
                    {.at = {buttonsInset, layout.buttonsY}, .anchor = Anchor::bottomLeft});
    _creatUi_Button(box, button_pic::red_bg, "newRes/nb/word/quxiao.png", std::move(onCancel),
                    {.at = {popBoxWidth - buttonsInset, layout.buttonsY}, .anchor = Anchor::bottomRight});
    return box;
}

NodeId QZCreatePublicSellBox(const SaleTotals& totals, Callback onConfirm, const SaleBoxLayout& layout,
                             Callback onCancel) {
    // The path becomes the `std::string_view` side of the title, which `createSaleBox` draws as a
    // picture rather than as text.
    return createSaleBox(totals, "newRes/uiWord/kapaichushou.png", {summaryOf(totals), layout.summaryStyle},
                         std::move(onConfirm), layout, std::move(onCancel));
}

void closeSaleBox(NodeId box) {
    QZRenderDeleteSpriteOnId(box);
}
