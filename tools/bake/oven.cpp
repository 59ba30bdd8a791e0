/*
 * Remakes the files of a manifest that are out of date and leaves the others alone. bakeChanged
 * hashes each entry together with the sources that its last making reported, compares that with
 * the ledger in the output folder, and passes the entries that differ to a pool of threads. The
 * threads share the new ledger and the set of faults under one lock. The recipe supplies the
 * making and the source hashes, so nothing here depends on the kind of asset.
 */
#include "bake/oven.h"

#include <atomic>
#include <fmt/core.h>
#include <fstream>
#include <mutex>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Holds only contents' hashes and relative paths, so a baked folder stays valid when it is copied.
constexpr const char* ledgerName = ".ledger";

/// Part of every hash: raising it bakes everything again.
constexpr int bakerVersion = 1;

struct Record {
    std::string hash;
    Dependencies dependencies;
};
using Ledger = std::map<std::string, Record>;

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    for (const auto& line : split(readFile(folder / ledgerName), '\n'))
        if (const auto cells = split(line, '\t'); cells.size() >= 2)
            ledger[cells[0]] = {cells[1], {cells.begin() + 2, cells.end()}};
    return ledger;
}

void writeLedger(const Ledger& ledger, const fs::path& folder) {
    std::string text;
    for (const auto& [path, record] : ledger) {
        text += path + '\t' + record.hash;
        for (const auto& name : record.dependencies)
            text += '\t' + name;
        text += '\n';
    }
    writeFile(folder / ledgerName, text);
}

// The sources come from a sorted set, so the order in which a recipe met them does not alter the
// hash. Layers keep their manifest order, so swapping two of them does.
std::string hashEntry(const Entry& entry, const Dependencies& dependencies, const Recipe& recipe) {
    std::string text = fmt::format("{} {}x{} {}/{}", bakerVersion, entry.width, entry.height, entry.index, entry.count);
    for (const auto& layer : entry.layers) {
        text += '\n' + layer.name;
        for (const auto& [key, value] : layer.arguments)
            text.append("\t").append(key).append("=").append(value);
    }
    for (const auto& name : dependencies)
        text += fmt::format(" {:x}", recipe.hashSource(name));
    return fmt::format("{:x}", hashText(text));
}

// Returns once all the work is done, because destroying the jthreads joins them. The counter is
// declared first so that it outlives them. An exception that left `work` would end the program, so
// the caller catches inside it.
void inParallel(const std::vector<const Entry*>& entries, const std::function<void(const Entry&)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread([&] {
            for (size_t index = next++; index < entries.size(); index = next++)
                work(*entries[index]);
        });
}

} // namespace

// Passing an earlier result as `hash` continues it: hashing "b" from the hash of "a" gives the
// hash of "ab". The unsigned char keeps bytes above 127 from being sign-extended on some
// platforms.
uint64_t hashText(std::string_view text, uint64_t hash) {
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

void writeFile(const fs::path& file, std::string_view contents) {
    // The flush brings a late failure, such as a full disk, into the tested state; the destructor
    // would swallow it.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush))
        throw Error(fmt::format("cannot write {}", file.string()));
}

bool bakeChanged(const Manifest& manifest, const Recipe& recipe, const fs::path& folder) {
    fs::create_directories(folder);
    Ledger previous = readLedger(folder);
    Ledger ledger;
    std::vector<const Entry*> changed;
    for (const auto& entry : manifest.entries) {
        // Extracting takes the record out of `previous`, so what remains there after the loop has
        // left the manifest and its files can go.
        auto known = previous.extract(entry.path);
        // The old dependencies suffice here: what an unchanged entry uses can change only if one
        // of them does.
        if (known && known.mapped().hash == hashEntry(entry, known.mapped().dependencies, recipe) &&
            fs::exists(folder / entry.path)) {
            ledger.insert(std::move(known));
        } else {
            // An entry that fails keeps this empty hash, which matches no real one, so the next
            // run tries it again.
            ledger[entry.path] = {};
            changed.push_back(&entry);
        }
    }
    for (const auto& [path, record] : previous)
        fs::remove(folder / path);
    // Saved before the work too, so that an interrupted run leaves no half-written file marked as fresh.
    writeLedger(ledger, folder);

    std::set<std::string> errors(manifest.errors.begin(), manifest.errors.end());
    std::mutex resultLock;
    inParallel(changed, [&](const Entry& entry) {
        try {
            fs::create_directories((folder / entry.path).parent_path());
            const Dependencies dependencies = recipe.make(entry, folder / entry.path);
            // Locked only after the making, so that the slow part runs in parallel.
            const std::scoped_lock lock(resultLock);
            ledger[entry.path] = {hashEntry(entry, dependencies, recipe), dependencies};
        } catch (const std::exception& error) {
            const std::scoped_lock lock(resultLock);
            errors.insert(fmt::format("{}: {}", entry.origin, error.what()));
        }
    });

    if (!changed.empty()) {
        writeLedger(ledger, folder);
        fmt::print("{}: baked {} of {}\n", folder.filename().string(), changed.size(), manifest.entries.size());
    }
    for (const auto& error : errors)
        fmt::print(stderr, "error: {}\n", error);
    return errors.empty();
}

} // namespace bake
