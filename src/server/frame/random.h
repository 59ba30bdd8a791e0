#pragma once

#include <cstdint>
#include <utility>

namespace server {

/// The server's dice: the same seed gives the same rolls with every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint64_t next();
    /// A whole number from low to high, both included.
    int between(int low, int high);
    /// A real from 0 up to, but not including, 1.
    double fraction();
    /// True with that probability, from 0 to 1.
    bool chance(double probability) { return fraction() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[between(0, i)]);
    }

private:
    uint64_t state_;
};

} // namespace server
