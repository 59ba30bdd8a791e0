#pragma once

#include "host/bridge/types.h"

#include <string>
#include <vector>

/// Puts two twinkling stars on the corners of a goods icon.
void addHeadStars(NodeId icon);

/// Makes a card-sized picture twinkle: an electric border and two stars.
void addCardTwinkle(NodeId card);
/// The pictures of that twinkle.
std::vector<std::string> cardTwinklePictures();

/// Binds the names with which a star's sequence starts it again.
void bindTwinkleCallbacks();
