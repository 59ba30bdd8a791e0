#pragma once

#include <optional>
#include <utility>
#include <vector>

// The server sends a long list as several replies, each with the number of batches in the whole list.

/// Gathers the entries of a list that comes in batches.
template <class Entry>
class BatchedList {
public:
    /// Takes a batch; gives all entries when it was the last, and starts afresh.
    std::optional<std::vector<Entry>> add(const std::vector<Entry>& batch, int batchCount) {
        entries_.insert(entries_.end(), batch.begin(), batch.end());
        if (++received_ < batchCount)
            return std::nullopt;
        received_ = 0;
        return std::exchange(entries_, {});
    }

private:
    std::vector<Entry> entries_;
    int received_ = 0;
};
