#pragma once

/// The texts of the account screens.
namespace TextRegister {
inline constexpr const char* emptyField = "帐号密码不能为空";
inline constexpr const char* accountCharacters = "帐号只能由字母数字或下划线组成";
inline constexpr const char* accountLength = "帐号长度为%d到%d位";
inline constexpr const char* passwordCharacters = "密码只能由数字字母组成";
inline constexpr const char* passwordLength = "密码长度为%d到%d位";
inline constexpr const char* passwordsDiffer = "两次输入密码不一致";
inline constexpr const char* nameLength = "昵称长度不合规格";
inline constexpr const char* nameNotAllowed = "名称不合法";

inline constexpr const char* registerFailed = "注册失败";
inline constexpr const char* accountTaken = "该账号已被注册";
inline constexpr const char* accountMalformed = "用户名不规范";
inline constexpr const char* loginFailed = "登陆失败";
inline constexpr const char* noSuchAccount = "帐号不存在";
inline constexpr const char* wrongPassword = "密码错误";
inline constexpr const char* passwordChanged = "密码修改成功";
inline constexpr const char* passwordChangeFailed = "重置密码失败";
inline constexpr const char* bound = "绑定账号成功";
inline constexpr const char* serverChoiceFailed = "选服异常";
inline constexpr const char* storageSetAside =
    "本机保存的登录资料已损坏，原文件已另存为：\n%s\n请重新登录，游客可点快速登录。";
inline constexpr const char* retry = "连接失败，点击确认重试再次联系村庄";

inline constexpr const char* accountHint = "5-20位字母数字或下划线";
inline constexpr const char* passwordHint = "6-12位字母数字";
inline constexpr const char* repeatHint = "确认密码";
inline constexpr const char* oldPasswordHint = "旧密码";
inline constexpr const char* changedAccountHint = "需要修改密码的账号";

// Shown by no screen: the forms' placeholders and success boxes say these things otherwise.
inline constexpr const char* accountRuleHint = "可以输入邮箱，4-20个字符，也可以使用默认分配的帐号";
inline constexpr const char* passwordRuleHint = "限6-12个字母，数字，区分大小写";
inline constexpr const char* registered = "注册成功";
inline constexpr const char* loggedIn = "登陆成功";
inline constexpr const char* passwordReset = "重置密码成功";
} // namespace TextRegister
