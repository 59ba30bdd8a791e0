#pragma once

#include "data/sheet.h"

// The display table's rows for the cards: names, texts and pictures.
// Picture paths begin with a slash and follow "res", unless a column says otherwise.

struct CardLook : SheetRow {
    static constexpr int fallbackId = 10001;

    std::string name, desc, source;
    std::string head;
    std::string char_; ///< full picture
    int recommend = 0; ///< 1: a famous card
    int isFlicker = 0; ///< 1: the picture glows and twinkles
    std::string activeSkill, passiveSkill;
    int normalAnim = 5, skillAnim = 5; ///< keys of meskar_animconf.skillAnim
    std::string shoutWord;             ///< picture under "res/pic/skill/"; "" none
    FIELDS(name, desc, source, head, char_, recommend, isFlicker, activeSkill, passiveSkill, normalAnim, skillAnim,
           shoutWord)
};

namespace meskar_resconf {
extern const Sheet<CardLook>& card;
} // namespace meskar_resconf
