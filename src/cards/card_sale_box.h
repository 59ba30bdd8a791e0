#pragma once

#include <variant>

#include "cards/card_sale.h"
#include "ui/picker.h"

// What the sales of cards, of fragments and of equipment show alike.

/// The line of the confirm bar of a sale of cards or of fragments: the count, then "总计出售:", the money icon and the
/// silver. Empty while nothing is ticked.
std::vector<SummaryPiece> saleBarLine(const SaleTotals& totals);

/// How high a sale box stands without its lines, and where its parts stand from its bottom.
struct SaleBoxLayout {
    double heightWithoutLines = 220;
    double linesY = 130; ///< the bottom of the lines
    double summaryY = 90;
    double buttonsY = 25;
    int summaryStyle = 3;
    bool showsStars = true; ///< whether each line leads with the star of its template
    /// Where each label of a line stands on its line of 30 points, by its anchor.
    double lineTextY = 15;
    Point lineAnchor = Anchor::left;
};

/// The box of a sale of cards, whose labels stand on the foot of their line.
inline constexpr SaleBoxLayout cardSaleBox{.lineTextY = 0, .lineAnchor = Anchor::bottomLeft};
/// The box of a sale of equipment, whose lines name each piece without its star.
inline constexpr SaleBoxLayout equipSaleBox{.showsStars = false};
/// The box of a sale of fragments, 10 lower.
inline constexpr SaleBoxLayout fragmentSaleBox{
    .heightWithoutLines = 210, .linesY = 122, .summaryY = 86, .buttonsY = 20, .summaryStyle = 13};

/// Lists what is about to be sold between a title and a summary, and asks to confirm it. Returns the box, which only
/// cancelling closes: by `onCancel` when given, else by itself.
/// A title is a picture, or a text in a style.
using SaleBoxTitle = std::variant<std::string_view, TextPiece>;

NodeId createSaleBox(const SaleTotals& totals, const SaleBoxTitle& title, const TextPiece& summary, Callback onConfirm,
                     const SaleBoxLayout& layout = cardSaleBox, Callback onCancel = {});

/// That box in the words of a sale of cards.
NodeId QZCreatePublicSellBox(const SaleTotals& totals, Callback onConfirm, const SaleBoxLayout& layout = cardSaleBox,
                             Callback onCancel = {});

/// Closes a sale box, if it is open.
void closeSaleBox(NodeId box);
