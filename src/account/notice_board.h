#pragma once

/// The scroll that shows the store channel's announcements.
namespace QZLoginNoticeFunc {

/// Opens the board, unless it is open.
void open();

} // namespace QZLoginNoticeFunc
