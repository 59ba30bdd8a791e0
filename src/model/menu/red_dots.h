#pragma once

#include <optional>

#include "host/bridge/types.h"

// The badges that tell the player where something waits. Rows are keyed by feature id; an id without a row is ignored.

/// What a badge announces.
namespace RedDot {
enum Flag : int { none = 0, isNew = 1, reward = 2 };

/// The two rows that are no feature: the boss screen's invade button, and the arrow of the menu's fold-out box.
inline constexpr int bossScreen = 300;
inline constexpr int foldOutBox = 301;
} // namespace RedDot

/// Two counters whose meaning belongs to the feature.
struct NoticeValues {
    int value = 0;
    int value1 = 0;

    bool operator==(const NoticeValues&) const = default;
};

/// Registers the handler of the server's badge counts, and creates the table.
void initRedDots();

/// Turns every badge off and forgets the holders.
void QZNoticeTipsLogicInit();

/// Sets a feature's badge to a RedDot::Flag; a locked feature's stays off. A counter that is not given is kept, or
/// zeroed with a flag of 0.
void QZResetNoticeState(int openId, int flag, std::optional<int> value = {}, std::optional<int> value1 = {});

/// The feature's RedDot::Flag.
int QZGetNoticeFlag(int openId);

/// The feature's counters.
NoticeValues QZGetNoticeValue(int openId);

/// Makes a node show the feature's badge, in place of the node that did.
void QZRegNoticeHander(int openId, NodeId holder);

/// Lights the village button when the player is away from the main menu and any badge is on.
void QZNoticeIsHouseShow();

/// Lights the arrow of the closed fold-out box when a badge inside it is on.
void QZNoticeIsBarShow();

/// Asks the server for its badge counts.
void QZSendGetIconFlagLogin();
