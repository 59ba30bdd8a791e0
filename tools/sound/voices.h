#pragma once

#include <random>
#include <string>
#include <vector>

namespace bake {

constexpr int sampleRate = 22050;

using Samples = std::vector<double>;

struct Note {
    double pitch = 0;  ///< in hertz; for noise, the middle of its band
    double glide = 1;  ///< the pitch at the end, as a multiple of that at the start
    double length = 0; ///< in seconds
    double attack = 0; ///< the part of the length over which it swells
};

/// Plays one note on a named instrument, with a peak of 1 and no click at either end.
Samples playNote(const std::string& voice, const Note& note, std::minstd_rand& random);

/// Scales the samples so that the loudest has this size.
void normalise(Samples& samples, double peak);

/// The number of samples in a time.
size_t sampleCount(double seconds);

} // namespace bake
