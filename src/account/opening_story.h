#pragma once

// The story that a new character sees once, before the game starts: a book falls on a game of go, is opened, and
// lets the five banners loose.

/// Binds the story's animation callbacks.
void initOpeningStory();

/// Plays the story; its end is the game start.
void QZCreateBeginBack();
/// Stops a story that is playing, without starting the game.
void QZRemoveOpenAnim();
/// The story keeps the music that plays before it, so this starts none.
void QZOpenAnimMusicBegin();

/// An epilogue that introduces five heroes. It ends the story, and so starts the game. Nothing leads to it.
void QZOpenAnimAct5Create();
/// An older closing scene, which leads to character creation. Nothing leads to it.
void QZCreateBeginBack4();
