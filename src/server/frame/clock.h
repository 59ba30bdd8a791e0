#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace server {

inline constexpr int secondsPerDay = 86'400;

/// The server's time and zone.
class Clock {
public:
    /// An empty source is the system clock, an absent offset the system's zone.
    Clock(std::function<int64_t()> source, std::optional<int> utcOffset);

    int64_t now() const { return source_() + shift_; }
    void advance(int64_t seconds) { shift_ += seconds; }

    /// The number of the local day that holds the time; it rises by one at each midnight.
    int dayOf(int64_t time) const;
    /// The time at which that day begins.
    int64_t startOfDay(int day) const { return int64_t{day} * secondsPerDay - utcOffset_; }

private:
    std::function<int64_t()> source_;
    int utcOffset_;
    int64_t shift_ = 0;
};

} // namespace server
