#pragma once

// The mid-autumn event's mooncake crafting (its second tab) and the damage ranking pop-up.

namespace QZZhongqiuExchangeFunc {
/// Opens the crafting screen, drawn when the materials' reply arrives.
void enter();
} // namespace QZZhongqiuExchangeFunc

namespace QZZhongqiuRankFunc {
/// The damage ranking pop-up, from the latest ranking reply.
void enter();
/// Draws the pop-up: its first ten rows, under the column headings, and empty backgrounds for missing ones.
void drawEle();
/// Closes the pop-up.
void close();
} // namespace QZZhongqiuRankFunc
