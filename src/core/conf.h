#pragma once

/// The new interface skin.
inline constexpr bool g_isNewUI = true;

/// Whether typed text is to be cleared of emoji.
inline constexpr bool g_isFilterEmojiForIos = true;
