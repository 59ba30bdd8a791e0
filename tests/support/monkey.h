#pragma once

#include "server/starting_save.h"

#include <cstdint>
#include <set>

struct MonkeyOptions {
    server::StartingSave save = server::StartingSave::Veteran;
    uint64_t seed = 1;
    int taps = 1000;
    /// The server also refuses, stalls and drops.
    bool faults = false;
    /// Prints each action.
    bool trace = false;
};

/// Taps, drags and types at random, and gives the screen types that it reached. Throws when a picture or a sound is
/// missing, or when input stays locked with no way out.
std::set<int> runMonkey(const MonkeyOptions& options);
