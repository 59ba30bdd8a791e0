#pragma once

#include <optional>
#include <string_view>

#include "host/bridge/types.h"

// The double-reward events that the server runs, asked once a login, and the badge that the screens whose gains are
// doubled draw.

/// The kinds of gain that can be doubled.
enum class DoubleActivityFlag { Exploit = 1, Soul = 2, Magatama = 3, Vigor = 4, Exp = 5 };

/// Registers the reply.
void initDoubleRewards();

/// Asks which gains are doubled. Touch stays free.
void QZDoubleActivitySendProt();

/// The flag of a kind, 0 when the server has not named it.
int QZDoubleActivityGetFlag(int kind);
inline int QZDoubleActivityGetFlag(DoubleActivityFlag kind) {
    return QZDoubleActivityGetFlag(static_cast<int>(kind));
}

/// Replaces the flags by those of a reply's text: records "kind|flag" joined by "_".
void QZDoubleActivityReadFlags(std::string_view text);

/// Adds the badge of a kind that is doubled to a parent, and returns it; nothing when it is not doubled or the kind
/// has no badge.
std::optional<NodeId> QZDoubleActivityDrawFlag(int kind, NodeId parent, Point at, Point anchor = Anchor::centre,
                                               int z = 0, std::optional<int> tag = {});
inline std::optional<NodeId> QZDoubleActivityDrawFlag(DoubleActivityFlag kind, NodeId parent, Point at,
                                                      Point anchor = Anchor::centre, int z = 0,
                                                      std::optional<int> tag = {}) {
    return QZDoubleActivityDrawFlag(static_cast<int>(kind), parent, at, anchor, z, tag);
}
