/*
 * Defines the account texts as compile-time constants, ready to be handed to message boxes and
 * input fields. Several are printf patterns, so a translation must keep the same placeholders in
 * the same order, and a caller must fill them in before showing them. The constants are inline, so
 * the sources that include them share one copy.
 */
#pragma once

#include "ui/local_text.h"

/// The texts of the account screens.
namespace TextRegister {
inline constexpr LocalText emptyField{"帐号密码不能为空", "注册登陆"};
inline constexpr LocalText accountCharacters{"帐号只能由字母数字或下划线组成", "注册登陆"};
// Takes two ints, the shorter length first: 5 and 20 give "帐号长度为5到20位".
inline constexpr LocalText accountLength{"帐号长度为%d到%d位", "注册登陆"};
inline constexpr LocalText passwordCharacters{"密码只能由数字字母组成", "注册登陆"};
inline constexpr LocalText passwordLength{"密码长度为%d到%d位", "注册登陆"};
inline constexpr LocalText passwordsDiffer{"两次输入密码不一致", "注册输入两次密码不一致时提示"};
inline constexpr LocalText nameLength{"昵称长度不合规格", "注册登陆"};
inline constexpr LocalText nameNotAllowed{"名称不合法", "注册登陆"};

inline constexpr LocalText registerFailed{"注册失败", "注册登陆"};
inline constexpr LocalText accountTaken{"该账号已被注册", "注册登陆"};
inline constexpr LocalText accountMalformed{"用户名不规范", "注册登陆"};
inline constexpr LocalText loginFailed{"登陆失败", "注册登陆"};
inline constexpr LocalText noSuchAccount{"帐号不存在", "注册登陆"};
inline constexpr LocalText wrongPassword{"密码错误", "注册登陆"};
inline constexpr LocalText passwordChanged{"密码修改成功", "修改密码文字"};
inline constexpr LocalText passwordChangeFailed{"重置密码失败", "注册登陆"};
inline constexpr LocalText bound{"绑定账号成功", "绑定账号提示文字"};
inline constexpr LocalText serverChoiceFailed{"选服异常", "注册登陆"};
// The %s takes the name under which the damaged file was kept. This text and the next two differ
// in what they tell the player is lost, so they are not interchangeable.
inline constexpr LocalText storageSetAside{
    "本机保存的登录资料已损坏，原文件已另存为：\n%s\n请重新登录，游客可点快速登录。", "注册登陆"};
inline constexpr LocalText protectedSetAside{
    "本机保存的密码资料已损坏，原文件已另存为：\n%s\n记住的账号和游客身份都还在；若登录时要你输入密码，重新输入即可。",
    "注册登陆"};
inline constexpr LocalText guestIdentityLost{
    "本机保存的登录资料已损坏，原文件已另存为：\n%s\n本机的游客身份已随之丢失：用快速登录建的角色仍在存档中，"
    "但快速登录再也进不去，只会新建一个游客。有账号的请用账号和密码登录。",
    "注册登陆"};
inline constexpr LocalText retry{"连接失败，点击确认重试再次联系村庄", "SDK登陆获取服务器列表失败重新获取提示"};

// The limits are typed out here, so they do not follow the numbers that a caller puts into
// accountLength or passwordLength.
inline constexpr LocalText accountHint{"5-20位字母数字或下划线", "注册默认提示文字"};
inline constexpr LocalText passwordHint{"6-12位字母数字", "注册默认提示文字"};
inline constexpr LocalText repeatHint{"确认密码", "注册默认提示文字"};
inline constexpr LocalText oldPasswordHint{"旧密码", "修改密码文字"};
inline constexpr LocalText changedAccountHint{"需要修改密码的账号", "修改密码文字"};

// Shown by no screen: the forms' placeholders and success boxes say these things otherwise.
inline constexpr LocalText accountRuleHint{"可以输入邮箱，4-20个字符，也可以使用默认分配的帐号", "注册登陆"};
inline constexpr LocalText passwordRuleHint{"限6-12个字母，数字，区分大小写", "注册登陆"};
inline constexpr LocalText registered{"注册成功", "注册登陆"};
inline constexpr LocalText loggedIn{"登陆成功", "注册登陆"};
inline constexpr LocalText passwordReset{"重置密码成功", "注册登陆"};
} // namespace TextRegister
