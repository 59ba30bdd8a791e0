#pragma once

#include <string_view>

#include "host/bridge/types.h"

// The places of the pictures and labels that the shop's screens share, by layout row.

/// The shop's picture rows.
enum class ShopSpriteRow { rowTitle = 7 };
/// The shop's label rows.
enum class ShopLabelRow { rowDescription = 2, cardName = 3 };

/// Draws the picture of a layout row, or the given picture, at the row's place and anchor. Nothing without a parent
/// or a row.
NodeId QZShopDrawSprite(ShopSpriteRow index, NodeId parent, int z = 0, std::string_view image = {});

/// Draws a label at the place and anchor of a layout row, in the row's `colorIndex`-th style (from 1; the first when
/// the row lists fewer). Nothing without a parent or a row.
NodeId QZShopDrawLabel(ShopLabelRow index, std::string_view text, NodeId parent, int z = 0, int colorIndex = 1);
