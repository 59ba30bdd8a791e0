#pragma once

#include "host/bridge/types.h"

// The standard scroll panel inside the framed box.
inline constexpr double c_ScorllW = 600;
inline constexpr double c_ScorllH = 628;
inline constexpr double c_ScorllPointX = 17;
inline constexpr double c_ScorllPointY = 8;

/// The y at which screen roots are placed.
inline constexpr double c_ScenePointY = 0;

// The top bar inside the box: its top edge, and the heights of its two kinds.
inline constexpr double c_ScorllTopY = 638;
inline constexpr double c_ScorllTopH_1 = 112;
inline constexpr double c_ScorllTopH_2 = 166;

// The three heights of list cells.
inline constexpr double c_ScorllCellH_1 = 120;
inline constexpr double c_ScorllCellH_2 = 145;
inline constexpr double c_ScorllCellH_3 = 184;

// The tab row: the first tab's left edge, the back button's right edge, and their top.
inline constexpr double gconstWinTabLeftX = 13;
inline constexpr double gconstWinTabRightX = 611;
inline constexpr double gconstWinTabTopY = 690;

inline constexpr Point screenCentre = designSize.centre();

/// Sizes that the list view and the common pop-ups share.
namespace public_size {

struct Box {
    double width, height, top, bottom, left;
};
struct Cell {
    double width, height, blank;
};
struct Header {
    double width;
};
struct Tab {
    double left, ret_left, bottom;
};
struct Head {
    double left;
};

inline constexpr Size win = designSize;
inline constexpr Box box{624, 644, 19, c_ScorllPointY, c_ScorllPointX};
inline constexpr Size slider{595, c_ScorllH};
inline constexpr Cell cell{522, c_ScorllCellH_1, 10};
inline constexpr Cell push_cell{571, 126, 10};
inline constexpr Header header{box.width - 2 * box.left};
inline constexpr Tab tab{gconstWinTabLeftX, gconstWinTabRightX, gconstWinTabTopY};
inline constexpr Head head{3};

} // namespace public_size

/// The size of a goods icon's picture: a hero's head, an item, a piece of equipment or a reward type. Its border
/// covers the outer 6 points.
inline constexpr Size goodsIconSize{94, 94};

/// The size of a card's frame.
inline constexpr Size cardFrameSize{194, 238};

/// The size of a hero's full picture, which lies centred on the card. The ribbon covers its lowest 40 points.
inline constexpr Size cardPortraitSize{178, 222};

/// The size of an item's card-sized picture, which lies a little above the card's centre.
inline constexpr Size itemPictureSize{150, 150};

/// The width of every pop-up frame.
inline constexpr double popBoxWidth = 470;

/// The resources exist for two editions, and every value that differs between them is written as a pair: this edition
/// takes the second.
template <class T>
constexpr T QZReplaceRes(const T& /*first*/, const T& second) {
    return second;
}
/// This edition's word; a test against the other edition's word is false.
constexpr const char* QZGetVersionName() {
    return "talmir";
}
