/*
 * Turns the exception that stopped the game into the Chinese text of an error box. The exception's
 * type picks a template and its details fill the placeholders. A settings error takes a second
 * step, which explains the kind of fault and joins it to the file and line.
 */
#include "app/start_failure.h"

#include "base/assets.h"
#include "base/format.h"
#include "data/sheet.h"
#include "host/platform/settings.h"
#include "server/stand_in.h"

namespace {

// The first placeholder takes the error's message, the second the tables folder; the call must
// keep that order.
constexpr const char* damagedTable = "游戏的数据表有误，无法启动：\n%s\n\n数据表在 %s 中，请重新安装游戏。";
constexpr const char* unreadableSaves =
    "存档无法读写，无法启动：\n%"
    "s\n\n请确认这个文件可以读写、磁盘尚有空间。若它已损坏，请从备份恢复，或将它移走，游戏会新建存档。";
constexpr const char* otherFailure = "游戏无法启动：\n%s";

constexpr const char* badSettings = "游戏的设置文件有误，无法启动：\n%s\n\n%s";
constexpr const char* atLine = "%s\n第 %d 行";
constexpr const char* unreadableSettings =
    "这个文件无法读取。\n请确认它还在、你可以读取它；不再需要它时，把它移走，游戏会用默认设置。";
constexpr const char* looseSettings =
    "这个文件可能存有密钥，却无法设为只有你能读取。\n请把它的所有者改为你自己，再执行 "
    "chmod 600；或改用另一个设置文件。";
// Inserted as an argument and never used as a template itself, as are the other settings texts
// without placeholders.
constexpr const char* notToml = "这一行不合设置的写法：每行应写成 名称 = 值，如 renderer = \"software\"。\n"
                                "请改正或删去这一行；把这个文件移走，游戏会用默认设置。";
constexpr const char* unknownSetting = "没有名为“%s”的设置，可用的有：%s。\n请改正或删去这一行。";
constexpr const char* badValue = "“%s”的值应是%s。\n请改正或删去这一行。";
constexpr const char* missingKey =
    "设了账号服务器 account-server，却没有它的签名密钥 signature-key。\n请加上一行 signature-key = \"…\"，"
    "写入那台服务器的密钥；或删去 account-server 一行，游戏会用内置的服务器。";

/// What is wrong in the settings file, and what to do.
std::string whatIsWrong(const host::SettingsFileError& error) {
    using enum host::SettingsFileError::Kind;
    switch (error.kind) {
    case Unreadable:
        return unreadableSettings;
    case Loose:
        return looseSettings;
    case NotToml:
        return notToml;
    case UnknownKey: {
        std::string names;
        // The separator goes before each name but the first: names a, b and c give "a、b、c".
        for (const std::string_view name : host::settingNames())
            names.append(names.empty() ? "" : "、").append(name);
        return formatText(unknownSetting, error.setting, names);
    }
    case BadValue:
        return formatText(badValue, error.setting, host::expectedValue(error.setting));
    case MissingKey:
        return missingKey;
    }
    // Reached only by a kind outside the cases above; the error's own message then serves as the
    // explanation.
    return error.what();
}

} // namespace

// A pointer dynamic_cast yields null for another type, so each test falls through to the next and
// the general text comes last.
std::string startFailureText(const std::exception& error) {
    if (dynamic_cast<const TableError*>(&error))
        return formatText(damagedTable, error.what(), assetsFolder() + "/tables");
    if (const auto* settings = dynamic_cast<const host::SettingsFileError*>(&error)) {
        const std::string where =
            settings->line > 0 ? formatText(atLine, settings->file, settings->line) : settings->file;
        return formatText(badSettings, where, whatIsWrong(*settings));
    }
    if (dynamic_cast<const server::SavesError*>(&error))
        return formatText(unreadableSaves, error.what());
    return formatText(otherFailure, error.what());
}
