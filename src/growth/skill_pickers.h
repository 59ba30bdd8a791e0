#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "growth/skill_books.h"
#include "host/bridge/types.h"

// The two lists of the skill upgrade. Each stays until its callback opens another screen.

/// A list's screen: its root, and its frame's box.
struct PickerScreen {
    NodeId root;
    NodeId box;
};

/// Lists the owned cards. A tap on one whose skill can be raised hands its dynamic id to `click_event`. None while the
/// list is the screen already.
std::optional<PickerScreen> QZCreateCheckCardUI(std::function<void(int dynamicId)> click_event, Callback onBack);

/// Lists every owned book, with `chosen` ticked. Confirming hands over the ticked ones, and going back `chosen`. None
/// while the list is the screen already.
std::optional<PickerScreen> QZCreateCheckTabUI(const std::function<void(BookList)>& click_event_tab,
                                               const BookList& chosen);

/// How many books the open book list has ticked, and the skill experience that they give; 0 while it is closed.
size_t QZGetSelectedCount();
int64_t QZGetCanGetSkillExp();

/// Tells that a skill is at the highest level.
void showSkillCapBox();
