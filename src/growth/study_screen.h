#pragma once

#include <vector>

/// Opens the study screen on the known tutor and books. Nothing while it is shown.
void QZCreateRijiaUI();
/// Lights the current tutor and adds the books that are not drawn yet. Nothing while the screen is closed.
void QZInitRijiaUI();
/// Takes the books' icons off the shelf.
void QZClearStudyRewards();

/// Tells what a collection of these books has brought; one box at a time.
void QZCreateStudyResultMsg(const std::vector<int>& rewards);
