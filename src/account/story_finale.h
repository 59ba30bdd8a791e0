#pragma once

/// The story's fourth part, whose course its sequences set: the book's keeper sends the player after the banners.
void QZOpenAnimAct4Create();
/// Ends the story and starts the game.
void QZOpenAnimAct4Remove();

void bindFinaleCallbacks();
void bindEpilogueCallbacks();
