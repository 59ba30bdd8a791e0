#pragma once

#include <string>

namespace host {

/// Shows a box that says why the game cannot go on, for a player who started it from a desktop menu and sees no
/// terminal, and waits until it is closed. Does nothing where no display answers.
void showErrorBox(const std::string& title, const std::string& text);

/// Draws the box that showErrorBox shows as a PNG file, with no display, making the file's folder if need be. False
/// when that fails.
bool saveErrorBoxPicture(const std::string& text, const std::string& file);

} // namespace host
