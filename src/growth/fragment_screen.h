#pragma once

/// Registers the handlers of the replies to composing and selling.
void initFragmentScreen();

/// Opens the fragment screen on its card fragments. Nothing while it is shown.
void QZCreateFragment();
