#pragma once

#include "host/scene/inspect.h"

#include <ostream>
#include <string>
#include <string_view>

class TestGame;

// A player's eyes and hands, for tests. A thing on screen is named by its label text, by the caption painted on its
// picture, or by its picture's path.

/// Names something on screen.
struct Target {
    std::string name;
    /// Which of several matches, from 1, in reading order. Whole texts match before parts of texts.
    int number = 1;
    /// Takes the match that lies nearest to this other thing, such as the button in one hero's row.
    std::string near;
};

/// Whether something in sight has the name, or a text that contains it.
bool isOnScreen(std::string_view name);

/// Whether something in sight that has the name is greyed out.
bool isGreyOnScreen(std::string_view name);

/// Whether the tappable thing that a target names, such as the button in one row, is greyed out.
bool isGreyOnScreen(const Target& target);

/// Where a tap would reach the target; nothing when it is absent, covered or switched off, or touch is locked.
std::optional<Point> tapPointOf(const Target& target);

/// The scroll view in sight that scrolls furthest: its size and how far it scrolls. Its offset is left at 0.
struct ListInSight {
    Size view;
    double range = 0;
    bool operator==(const ListInSight&) const = default;
};
ListInSight longestListInSight();
std::ostream& operator<<(std::ostream& out, const ListInSight& list);

/// What is in sight, a line each, with places and whether it can be tapped.
std::string describeScreen();

/// The words that a sighting shows, in a label or painted on its picture.
std::string wordsOf(const host::scene::Sighting& sighting);

void tapAt(TestGame& game, Point at);
/// A slow drag, which leaves a list where the finger stops.
void dragBetween(TestGame& game, Point from, Point to);

/// Saves the screen as build/shots/<name>.png and gives that path.
std::string saveShot(TestGame& game, std::string_view name);

/// Throws when a picture or a sound has been asked for that is missing.
void requireAllMedia(TestGame& game);
