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
inline constexpr const char* formPanel = public_pic::yellow_box_bg;
/// What the first login frame shows that takes longest to decode, the form's panel above all: the game starts
/// decoding these before its window opens.
inline constexpr std::array firstFrame{formPanel, wideButton, startWord};
} // namespace PicLogin
