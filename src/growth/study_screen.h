#pragma once

#include <vector>

/// Opens the study screen on the known tutor and books. Nothing while it is shown.
void QZCreateRijiaUI();

/// Tells what a collection of these books has brought; one box at a time.
void QZCreateStudyResultMsg(const std::vector<int>& rewards);
