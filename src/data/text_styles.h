#pragma once

// The numbered text styles of the skin in force. Game thread only.

#include <cstdint>
#include <string>

struct ConfTextStyle {
    std::string font = "黑体";
    int size = 22;
    uint32_t color = 0xFFFFFF; ///< 0xRRGGBB

    bool operator==(const ConfTextStyle&) const = default;
};

/// The first style of each colour family.
namespace StyleFamily {
constexpr int white = 1;
constexpr int yellow = 6;
constexpr int green = 11;
constexpr int blue = 16;
constexpr int purple = 21;
constexpr int red = 26;
constexpr int black = 29;
constexpr int lightBrown = 33;
constexpr int darkBrown = 37;
constexpr int gray = 56;
} // namespace StyleFamily

/// The style of an index. An index without a row gives the style found last.
ConfTextStyle QZGetColorConfData(int index);

/// One part of a style.
std::string QZGetColorConfDataFont(int index);
int QZGetColorConfDataSize(int index);
uint32_t QZGetColorConfDataColor(int index);

/// The i-th style of a colour family, from 1.
ConfTextStyle QZGetWhiteFont(int i);
ConfTextStyle QZGetYellowFont(int i);
ConfTextStyle QZGetGreenFont(int i);
ConfTextStyle QZGetBlueFont(int i);
ConfTextStyle QZGetPurpleFont(int i);
ConfTextStyle QZGetRedFont(int i);
ConfTextStyle QZGetBlackFont(int i);
ConfTextStyle QZGetLightBrownFont(int i);
ConfTextStyle QZGetDarkBrownFont(int i);
ConfTextStyle QZGetGrayFont(int i);
