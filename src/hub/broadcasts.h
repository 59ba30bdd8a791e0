#pragma once

// The server's broadcasts: a marquee near the bottom of the screen, and big notices with fireworks near its top.
// Each kind shows one at a time, in the order of arrival.

/// Registers the handler of broadcasts and binds their animation callbacks.
void initBroadcasts();

/// Starts the marquee when a notice waits, unless it is running or a battle is shown.
void QZNoticeShowScene();

/// Takes the running marquee away. The notices that wait go on waiting.
void QZDelNoticeShow();

/// Forgets all notices of both kinds.
void QZNoticeShowInit();

/// Forgets the big notices, the one on screen with them.
void QZSumperNoticeShowInit();
