#pragma once

#include "data/skin.h"

/// Whether typed text is to be cleared of emoji.
inline constexpr bool g_isFilterEmojiForIos = true;
