#pragma once

/// Whether the new interface skin is in force.
inline constexpr bool g_isNewUI = true;
