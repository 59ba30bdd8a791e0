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
    /// The player never leaves: the exit dialog is answered with its cancel button, so that one game runs throughout.
    bool noRestart = false;
    /// Prints each action.
    bool trace = false;
};

/// What a run has covered.
struct MonkeyReport {
    std::set<int> screenTypes;
    /// The ids of the messages that the client sent.
    std::set<int> requests;
    size_t kindsOfMove = 0;
    int battles = 0;
    int faults = 0;
    int starts = 0;
};

/// Taps, drags and types at random. Throws when a picture or a sound is missing, an error is logged, input stays
/// locked, nodes pile up, or nothing leads back to the hub.
MonkeyReport runMonkey(const MonkeyOptions& options);
