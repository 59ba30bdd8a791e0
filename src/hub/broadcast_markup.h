#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The mark that enclosed a piece of a broadcast: {goods id}, <yellow>, @green#, =cyan] or &red;
enum class NoticeMark { plain = 0, goods = 1, yellow = 2, green = 3, cyan = 4, red = 5 };

struct NoticePiece {
    std::string str;
    NoticeMark type = NoticeMark::plain;

    bool operator==(const NoticePiece&) const = default;
};

using Notice = std::vector<NoticePiece>;

/// The pieces of a broadcast's text, in order; nothing when a mark is never closed. Marks do not nest.
std::optional<Notice> _noticeUtilStringSplit(std::string_view text);
