#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/drops.h"
#include "ui/placement.h"

// Every icon is goodsIconSize large.

/// Where an icon shows its text.
enum class HeadText { Badge = 1, Strip = 2 };

struct HeadOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    std::optional<int> level; ///< Shown on a badge in the quality's colour.
    std::string text;         ///< Shown in place of a level, where `showType` says.
    HeadText showType = HeadText::Strip;
    NodeHandler onTap; ///< Makes the icon a button.
};

/// The square icon of any goods id in its quality's border; the empty slot without an id.
NodeId QZCreateCardHead(NodeId parent, std::optional<int> id, const HeadOptions& options = {});

struct TypeIconOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    std::string text; ///< Shown on a dark strip.
    NodeHandler onTap;
    std::string_view picture; ///< A special prize's picture, in place of the type's.
    bool plain = false;       ///< Gives a special prize the wooden border and no twinkle.
};

/// The icon of a reward type that is not goods: silver, diamonds, honour.
NodeId QZCreateDropTypeIcon(NodeId parent, int type, const TypeIconOptions& options = {});

struct GoodsIconOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
    bool showCount = true;
    bool shortCount = false;  ///< "x" and the count, in ten-thousands above 10000: x2万.
    bool markedCount = false; ///< "x" and the count as it stands: x12000.
    bool showName = false;    ///< Under the icon, in the goods' colour.
    bool showDetail = true;   ///< A tap on goods of a template opens their detail pop-up.
    bool tagWithId = false;   ///< The head of goods of a template carries their template id as its tag.
};

/// Whichever of the two icons the goods need, with their count.
NodeId _uiCreateGoodsIcon(NodeId parent, const Goods& goods, const GoodsIconOptions& options = {});

struct RewardLineOptions {
    Point at;
    Point anchor = Anchor::centre;
    int z = 0;
    std::optional<int> tag;
    double scale = 1;
    double gap = 12;
    bool shortCounts = false; ///< As `GoodsIconOptions::shortCount`.
    bool showName = false;
    bool showDetail = true;
    bool tagWithId = false; ///< As `GoodsIconOptions::tagWithId`.
};

/// Goods icons side by side. The node has the size of the row, so the anchor applies to all of it.
NodeId _uiCreateRewardLine(NodeId parent, const std::vector<Goods>& goods, const RewardLineOptions& options = {});

/// The icon border of the id's quality.
std::string QZGetHeadBoxImage(int id);

/// The level badge of the id's quality.
std::string QZGetHeadLevelImage(int id);
