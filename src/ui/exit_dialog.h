#pragma once

/// Registers the dialog's message handler and gives it the back key.
void initExitDialog();

/// The back key: opens the box that asks whether to quit, or closes it when it is open.
void QZOpenAndroidExitgame();
