#include "app/start_failure.h"

#include "base/assets.h"
#include "base/format.h"
#include "data/sheet.h"
#include "server/stand_in.h"

namespace {

constexpr const char* damagedTable = "游戏的数据表有误，无法启动：\n%s\n\n数据表在 %s 中，请重新安装游戏。";
constexpr const char* unreadableSaves =
    "存档无法读写，无法启动：\n%"
    "s\n\n请确认这个文件可以读写、磁盘尚有空间。若它已损坏，请从备份恢复，或将它移走，游戏会新建存档。";
constexpr const char* otherFailure = "游戏无法启动：\n%s";

} // namespace

std::string startFailureText(const std::exception& error) {
    if (dynamic_cast<const TableError*>(&error))
        return formatText(damagedTable, error.what(), assetsFolder() + "/tables");
    if (dynamic_cast<const server::SavesError*>(&error))
        return formatText(unreadableSaves, error.what());
    return formatText(otherFailure, error.what());
}
