#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/bridge/types.h"

/// An amount of something that the player can win: goods of a template, or a currency.
struct Goods {
    int type = 0;          ///< A rewardsType.
    std::optional<int> id; ///< The template (`matID`); currencies have none.
    int64_t count = 0;
    std::string name; ///< "" has the toolkit look it up.
};

/// Every candidate of every group of a drop; none for an unknown drop.
std::vector<Goods> QZGetDropDataDB(int dropId);

/// The first candidate of a drop's first group, with its name.
std::optional<Goods> QZGetDropItemInfo(int dropId);

/// The first candidate of each group, with its name; none for an unknown drop.
std::vector<Goods> QZGetDropItemsInfo(int dropId);

/// The same for several drops, one after another.
std::vector<Goods> QZGetDropItemsInfo(const std::vector<int>& dropIds);

/// The goods' own name, else that of their template or of their reward type.
std::string goodsName(const Goods& goods);

/// The colour of that name.
Rgb goodsColour(const Goods& goods);

/// The name and the count: "银币*500".
std::string goodsText(const Goods& goods);
