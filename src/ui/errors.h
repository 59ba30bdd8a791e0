#pragma once

/// Unlocks touch and shows a server error: the pop-up that offers a way out where the code has one, else its text.
void QZErrorProcessor(int code);

/// The hero ladder's rule on its own; true when it handled the code.
bool QZHeroErrorCall(int code);

/// Whether a code says that the player lacks diamonds, which the recharge offer answers.
bool isDiamondShortage(int code);

/// Shows a code's text in a message box, or "未知错误" and the code when it has none.
void showErrorText(int code);

/// Registers the handler of the server's general error message.
void initErrorDisplay();
