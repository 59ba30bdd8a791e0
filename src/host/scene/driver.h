#pragma once

#include "host/scene/canvas.h"

#include <unordered_set>

/// How a window, or a test in its place, drives the one scene. Game code never includes this.
namespace host::scene {

/// Starts an empty scene that measures with `media`, which must outlive it. An earlier scene is dropped first.
void open(Media& media);
/// Starts decoding the start picture with `media` before any scene opens, so that the first frame need not wait for it.
void prepareStartScreen(Media& media);
/// Drops every node without running its destructors: the game that set them is being thrown away too.
void close();

/// Moves actions, movies, countdowns and scrolling on to the millisecond tick.
void advanceTo(int64_t tick);
/// Whether anything but a slow drift has changed since the last draw.
bool needsDraw();
/// Whether something has moved on that is too slow to need the full frame rate, such as a cloud or a glow.
bool hasDrifted();
/// Whether something is in motion, so that the next frame should come at the full rate. Endless steps do not count:
/// they are worth that only while they change the picture.
bool isAnimating();
void draw(Canvas& canvas);
/// The pictures that nodes on the canvas or near it name, drawn or not: what is worth keeping decoded.
std::unordered_set<std::string> picturesInReach();

/// One finger or the mouse, in design points.
void touchBegan(Point at);
void touchMoved(Point at);
void touchEnded(Point at);
void touchCancelled();
/// The wheel; positive notches go toward the top of a list.
void wheelTurned(Point at, double notches);

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

/// Where the edit box that has the keyboard lies; nothing when none has it.
std::optional<Rect> editingArea();
/// Typed, pasted or committed text.
void textEntered(std::string_view text);
/// The input method's unfinished text.
void textComposed(std::string_view text);
void editKeyPressed(EditKey key);

/// The back key. True when the scene used it up (it left an edit box); otherwise it is the game's.
bool backPressed();

} // namespace host::scene
