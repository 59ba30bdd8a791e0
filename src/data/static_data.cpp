#include "data/static_data.h"

#include "base/assets.h"
#include "data/loader/define.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <span>
#include <thread>

#define TABLE(name) extern const TableEntry name##_entry;
#include "data/loader/table_list.h"
#undef TABLE

namespace {

/// Set on the threads that load the tables, which read the sheets that they fill.
thread_local bool isLoadingTables = false;

/// Whether a thread has begun to load the tables.
std::atomic<bool> loadBegun = false;

/// Woken as each table is filled, and when the load fails.
std::mutex progressMutex;
std::condition_variable progress;
/// What stopped the load, given again to every later caller.
std::exception_ptr failure;

void announce(const std::function<void()>& change) {
    {
        const std::lock_guard lock(progressMutex);
        change();
    }
    progress.notify_all();
}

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

size_t textSize(const std::vector<TableFile>& files) {
    size_t size = 0;
    for (const TableFile& file : files)
        size += file.text.size();
    return size;
}

/// Loads the tables on a few threads; each table fills only its own sheets. One thread begins with the largest, and
/// the others with the smallest, so that the small tables that the first screens read are ready early while the
/// largest is still being read. The error that stops it is that of the first table in the list that has one, as when
/// they load one by one.
void loadInParallel(std::span<const std::pair<const TableEntry*, const std::vector<TableFile>*>> work) {
    constexpr unsigned mostLoaders = 4;
    std::vector<size_t> order(work.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::less(), [&](size_t index) { return textSize(*work[index].second); });
    std::vector<std::exception_ptr> errors(work.size());
    std::mutex takingMutex;
    size_t smallest = 0;
    size_t afterLargest = order.size();
    const auto take = [&](bool largest) -> std::optional<size_t> {
        const std::lock_guard lock(takingMutex);
        if (smallest == afterLargest)
            return std::nullopt;
        return order[largest ? --afterLargest : smallest++];
    };
    const auto load = [&](bool largest) {
        isLoadingTables = true;
        while (const std::optional<size_t> taken = take(largest)) {
            // Named apart, since a lambda below takes the table.
            const TableEntry* const table = work[*taken].first;
            const std::vector<TableFile>& files = *work[*taken].second;
            try {
                table->load(table->name, files);
                announce([&] { table->loaded->store(true, std::memory_order_release); });
            } catch (...) {
                errors[*taken] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> loaders;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, mostLoaders);
    for (unsigned loader = 1; loader < count; ++loader)
        loaders.emplace_back(load, false);
    load(true);
    for (std::thread& loader : loaders)
        loader.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void loadAndCheck() {
    isLoadingTables = true;
    auto files = readTableFiles(assetsFolder() + "/tables");
    std::vector<std::pair<const TableEntry*, const std::vector<TableFile>*>> work;
    for (const TableEntry* table : allTables) {
        const auto found = files.find(table->name);
        if (found == files.end())
            throw TableError(std::string(table->name) + ".json is missing");
        work.emplace_back(table, &found->second);
    }
    loadInParallel(work);
    for (const auto& [name, named] : files)
        if (std::ranges::find(allTables, name, &TableEntry::name) == std::end(allTables))
            throw TableError(named.front().name + ": belongs to no table");
    for (const TableEntry* table : allTables)
        table->check();
}

} // namespace

void loadTables() {
    static std::mutex mutex;
    static bool isLoaded = false;
    const std::lock_guard lock(mutex);
    loadBegun = true;
    if (!isLoaded && !failure) {
        try {
            loadAndCheck();
            isLoaded = true;
        } catch (...) {
            announce([] { failure = std::current_exception(); });
        }
        isLoadingTables = false;
    }
    if (failure)
        std::rethrow_exception(failure);
}

void table_gate::wait(const std::atomic<bool>& loaded) {
    if (isLoadingTables)
        return;
    if (!loadBegun) {
        loadTables();
        return;
    }
    std::unique_lock lock(progressMutex);
    progress.wait(lock, [&] { return loaded.load(std::memory_order_acquire) || failure; });
    if (failure)
        std::rethrow_exception(failure);
}
