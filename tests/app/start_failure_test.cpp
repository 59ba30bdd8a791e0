#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/start_failure.h"
#include "base/assets.h"
#include "data/sheet.h"
#include "server/stand_in.h"

namespace {

TEST(StartFailure, NamesTheFileAndWhatToDo) {
    const std::string table = startFailureText(TableError("card.json: sheet card, row 7, column star: not a number"));
    for (const std::string& piece :
         {std::string("card.json: sheet card, row 7"), assetsFolder() + "/tables", std::string("重新安装")})
        EXPECT_NE(table.find(piece), std::string::npos) << piece;

    const std::string folder = testing::TempDir() + "five-banners-damaged-saves";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/saves.sqlite") << std::string(4096, 'x');
    std::string saves;
    try {
        server::StandIn standIn({.dataFolder = folder});
    } catch (const std::exception& error) {
        saves = startFailureText(error);
    }
    for (const std::string& piece : {folder + "/saves.sqlite", std::string("备份")})
        EXPECT_NE(saves.find(piece), std::string::npos) << piece << " in " << saves;
    std::filesystem::remove_all(folder);
}

} // namespace
