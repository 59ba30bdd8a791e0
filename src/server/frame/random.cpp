/*
 * One 64-bit state advances with every roll; next() scrambles it, and the others reduce the result
 * to a range or a fraction.
 */
#include "server/frame/random.h"

namespace server {

// SplitMix64.
uint64_t Random::next() {
    uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // Widened before subtracting, since high - low can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(next() % span));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

} // namespace server
