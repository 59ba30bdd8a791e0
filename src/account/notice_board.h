#pragma once

/// The scroll that shows the store channel's announcements.
namespace QZLoginNoticeFunc {

/// Opens the board, unless it is open.
void open();
/// Closes the board.
void onPressed();
/// Forgets the board as it goes, so that it can open again.
void destroy();

} // namespace QZLoginNoticeFunc
