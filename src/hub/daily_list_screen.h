#pragma once

namespace DailyListFunc {

/// Opens the list screen on the last reply.
void enter();

} // namespace DailyListFunc
