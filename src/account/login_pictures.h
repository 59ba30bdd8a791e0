#pragma once

#include "ui/shared_pictures.h"

#include <array>

/// The pictures that several account screens share.
namespace PicLogin {
inline constexpr const char* accountCaption = "newRes/ui/login/text_account.png";
inline constexpr const char* passwordCaption = "newRes/ui/login/text_psw.png";
inline constexpr const char* repeatCaption = "newRes/ui/login/text_confirmPsw.png";
inline constexpr const char* wideButton = "newRes/nb/button_pGreen_0.png";
inline constexpr const char* startWord = "newRes/ui/login/btn_start.png";
inline constexpr const char* backWord = "newRes/nb/word/fanhui.png";
inline constexpr const char* cornerLogIn = "newRes/ui/login/btn_login.png";
inline constexpr const char* fieldFrame = "newRes/ui/login/box_general.png";
inline constexpr const char* narrowField = "newRes/ui/login/editbox_account.png";
inline constexpr const char* wideField = "newRes/ui/login/editbox_general.png";
inline constexpr const char* chooseAccount = "newRes/ui/login/btn_chooseId_0.png";
inline constexpr const char* logInWord = "newRes/ui/login/btn_login_0.png";
inline constexpr const char* registerWord = "newRes/ui/login/btn_create.png";
inline constexpr const char* quickButton = "newRes/nb/button_pred_2.png";
inline constexpr const char* quickWord = "newRes/ui/login/btn_ql.png";
inline constexpr const char* resetButton = "newRes/ui/login/btn_reset.png";
/// The columns at both sides of the canvas, on screens wider than it.
inline constexpr const char* sideBorder = "newRes/np/right_border.png";
/// What the first login frame of a new device names, shown or hidden, the largest first. The frame waits until they
/// are decoded, so the game starts decoding them before its window opens.
inline constexpr std::array firstFrame{wideButton,  startWord,   cornerLogIn,  accountCaption, passwordCaption,
                                       fieldFrame,  narrowField, wideField,    chooseAccount,  button_pic::bg,
                                       logInWord,   backWord,    registerWord, quickButton,    quickWord,
                                       resetButton, sideBorder};
} // namespace PicLogin
