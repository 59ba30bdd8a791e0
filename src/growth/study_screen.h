#pragma once

#include <string>
#include <vector>

/// Opens the study screen on the known tutor and books. Nothing while it is shown.
void QZCreateRijiaUI();

/// A tutor's picture, that of the first where the tutor has none; and the tutor's name, or "".
std::string QZGetStudiesIcon(int index);
std::string QZGetStudiesName(int index);

/// Tells what a collection of these books has brought; one box at a time.
void QZCreateStudyResultMsg(const std::vector<int>& rewards);
