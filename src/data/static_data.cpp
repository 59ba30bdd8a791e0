#include "data/static_data.h"

#include "base/assets.h"
#include "data/loader/define.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

#define TABLE(name) extern const TableEntry name##_entry;
#include "data/loader/table_list.h"
#undef TABLE

namespace {

const TableEntry* const allTables[] = {
#define TABLE(name) &name##_entry,
#include "data/loader/table_list.h"
#undef TABLE
};

/// The files of each table: "<table>.json" and any number of "<table>.<topic>.json".
std::map<std::string, std::vector<TableFile>, std::less<>> readTableFiles(const std::string& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    if (paths.empty())
        throw TableError("no tables in " + folder);
    std::sort(paths.begin(), paths.end());

    std::map<std::string, std::vector<TableFile>, std::less<>> files;
    for (const auto& path : paths) {
        const std::string name = path.filename();
        auto text = readFile(path);
        if (!text)
            throw TableError(name + ": cannot be read");
        files[name.substr(0, name.find('.'))].push_back({name, std::move(*text)});
    }
    return files;
}

void loadAndCheck() {
    auto files = readTableFiles(assetsFolder() + "/tables");
    for (const TableEntry* table : allTables) {
        const auto found = files.find(table->name);
        if (found == files.end())
            throw TableError(std::string(table->name) + ".json is missing");
        table->load(table->name, found->second);
        files.erase(found);
    }
    if (!files.empty())
        throw TableError(files.begin()->second.front().name + ": belongs to no table");
    for (const TableEntry* table : allTables)
        table->check();
}

} // namespace

void loadTables() {
    static std::mutex mutex;
    static bool isLoaded = false;
    const std::lock_guard lock(mutex);
    if (!isLoaded)
        loadAndCheck();
    isLoaded = true;
}
