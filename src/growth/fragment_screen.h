#pragma once

/// Registers the handlers of the replies to composing and selling.
void initFragmentScreen();

/// Opens the fragment screen on its card fragments. Nothing while it is shown.
void QZCreateFragment();

/// Switches between spending universal fragments last and first, and relabels the rows that are shown.
void QZClickFragBox();
