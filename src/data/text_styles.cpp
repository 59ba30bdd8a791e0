/*
 * Looks up font, size and colour by style index in the table of the skin in force. Each getter
 * goes through QZGetColorConfData, which remembers the style it found last and returns it when an
 * index has no row. The colour-named getters first turn a position within a family into such an
 * index.
 */
#include "data/text_styles.h"

#include "base/game_state.h"
#include "data/skin.h"
#include "data/tables/txtmodule.h"

namespace {

// Shared by all the getters, so the result for a missing index depends on the lookups made before
// it.
GameState<ConfTextStyle> currentStyle;

// Yellow starts at 6, so its second style is index 7. Nothing bounds i: white with i = 6 also
// reads index 6, the first yellow.
ConfTextStyle familyStyle(int first, int i) {
    return QZGetColorConfData(first + i - 1);
}

} // namespace

ConfTextStyle QZGetColorConfData(int index) {
    const TextStyleTable& table = g_isNewUI ? meskar_txtmodule2 : meskar_txtmodule;
    if (const TextStyleRow* row = table.conf.find(index))
        *currentStyle = {row->font, row->size, static_cast<uint32_t>(std::stoul(row->color, nullptr, 16))};
    return *currentStyle;
}

std::string QZGetColorConfDataFont(int index) {
    return QZGetColorConfData(index).font;
}

int QZGetColorConfDataSize(int index) {
    return QZGetColorConfData(index).size;
}

uint32_t QZGetColorConfDataColor(int index) {
    return QZGetColorConfData(index).color;
}

ConfTextStyle QZGetWhiteFont(int i) {
    return familyStyle(StyleFamily::white, i);
}

ConfTextStyle QZGetYellowFont(int i) {
    return familyStyle(StyleFamily::yellow, i);
}

ConfTextStyle QZGetGreenFont(int i) {
    return familyStyle(StyleFamily::green, i);
}

ConfTextStyle QZGetBlueFont(int i) {
    return familyStyle(StyleFamily::blue, i);
}

ConfTextStyle QZGetPurpleFont(int i) {
    return familyStyle(StyleFamily::purple, i);
}

ConfTextStyle QZGetRedFont(int i) {
    return familyStyle(StyleFamily::red, i);
}

ConfTextStyle QZGetBlackFont(int i) {
    return familyStyle(StyleFamily::black, i);
}

ConfTextStyle QZGetLightBrownFont(int i) {
    return familyStyle(StyleFamily::lightBrown, i);
}

ConfTextStyle QZGetDarkBrownFont(int i) {
    return familyStyle(StyleFamily::darkBrown, i);
}

ConfTextStyle QZGetGrayFont(int i) {
    return familyStyle(StyleFamily::gray, i);
}
