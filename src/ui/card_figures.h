#pragma once

#include "base/numbers.h"
#include "data/card_formulas.h"

/// The bare life and attack of a card, as the upgrade screens show them.
struct CardFigures {
    int life = 0;
    int attack = 0;
};

inline CardFigures cardFigures(int TMId, int level) {
    return {floorToInt(QZGetCardDataHp(TMId, level)), floorToInt(QZGetCardDataAt(TMId, level))};
}

/// The headings of a card's figures.
namespace figure_pic {
inline constexpr const char* level = "newRes/ui/p_lv.png";
inline constexpr const char* star = "newRes/uiWord/xingji.png";
inline constexpr const char* life = "newRes/uiWord/shengming.png";
inline constexpr const char* attack = "newRes/uiWord/gongji.png";
inline constexpr const char* capacity = "newRes/uiWord/tongyuli.png";
} // namespace figure_pic
