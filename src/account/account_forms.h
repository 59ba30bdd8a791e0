#pragma once

// The two forms that take the login screen's place while they are open.

/// Opens the registration form.
void QZCreateRegister();
/// Closes it and shows the login screen again.
void QZRegisterBackbtn();
/// The registration form's words are its pictures and placeholders, so this sets none.
void QZRegisterText();

/// Opens the password-change form.
void QZCreateReset();
/// Closes it and shows the login screen again.
void QZResetBackbtn();
