/*
 * Synthesises single notes from a table of voices. For each sample, playNote asks pitchAt for the
 * momentary pitch, sums the voice's decaying sine overtones and a band of filtered noise, and
 * shapes the result with a fade at either end. Each note is brought to a peak of 1, so the
 * strengths in the table count only relative to each other and the loudness is left to the caller.
 */
#include "sound/voices.h"

#include "bake/manifest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
// Kept below half the sample rate, beyond which a sine would fold back as a false lower tone.
constexpr double highestPitch = sampleRate * 0.45;
// Even a struck note fades in for 2 milliseconds, as a sudden start would click.
constexpr double shortestAttack = 0.002;
// The last fifth of a note fades to silence in a straight line.
constexpr double releasePart = 0.2;

/// An overtone: its multiple of the pitch, its strength, and how many times it falls by e over the note.
struct Partial {
    double ratio = 1;
    double strength = 1;
    double decay = 0;
};

/// An instrument: overtones, and a band of noise for breath, skin or the strike.
struct Voice {
    std::vector<Partial> partials;
    // Here the ratio places the middle of the noise band, as a multiple of the pitch.
    Partial noise{1, 0, 0};
    double noiseWidth = 1;
    double vibrato = 0;
    double strikeBend = 0; ///< how far above its pitch the note starts, as a struck skin does
    double attack = 0;     ///< in seconds
};

const std::map<std::string, Voice> voices = {
    {"pluck",
     {.partials = {{1, 1, 4},
                   {2.001, .6, 6},
                   {3.003, .45, 8},
                   {4.008, .25, 11},
                   {5.015, .2, 15},
                   {6.03, .1, 20},
                   {7.05, .07, 26},
                   {9.1, .04, 36}},
      .noise = {6, .12, 120},
      .vibrato = .003,
      .strikeBend = .006}},
    {"flute",
     {.partials = {{1, 1, .4}, {2, .28, .6}, {3, .14, .8}, {4, .04, 1}},
      .noise = {2, .09, 1},
      .noiseWidth = .3,
      .vibrato = .007,
      .strikeBend = -.025,
      .attack = .06}},
    {"horn",
     {.partials = {{1, 1, .5}, {1.004, .5, .5}, {2, .8, .6}, {3, .6, .8}, {4, .4, 1}, {5, .25, 1.4}, {6, .14, 2}},
      .vibrato = .004,
      .strikeBend = -.04,
      .attack = .05}},
    {"bell", {.partials = {{1, 1, 4}, {1.003, .4, 4}, {2, .3, 6}, {2.76, .3, 8}, {5.4, .12, 14}}}},
    {"gong",
     {.partials = {{1, 1, 3},
                   {1.02, .5, 3},
                   {1.52, .7, 3.5},
                   {2.05, .6, 4},
                   {2.47, .5, 4.5},
                   {3.18, .45, 5},
                   {4.11, .3, 6},
                   {5.43, .25, 7},
                   {6.79, .18, 8},
                   {8.9, .1, 10}},
      .noise = {14, .2, 9},
      .strikeBend = .02}},
    {"metal",
     {.partials = {{1, 1, 6}, {1.41, .8, 7}, {1.93, .7, 8}, {2.58, .6, 10}, {3.37, .4, 13}, {4.21, .3, 16}},
      .noise = {3, 1.2, 35}}},
    {"drum",
     {.partials = {{1, 1, 6}, {1.59, .5, 9}, {2.14, .35, 12}, {2.92, .2, 16}}, .noise = {8, .5, 35}, .strikeBend = .7}},
    {"block", {.partials = {{1, 1, 7}, {2.57, .35, 12}, {4.2, .1, 18}}, .noise = {3, .3, 30}, .strikeBend = .04}},
    {"tone", {.partials = {{1, 1, 2.5}, {2, .15, 4}}}},
    {"noise", {.noise = {1, 1, 4}, .noiseWidth = 1.3}},
    {"wind", {.noise = {1, 1, 1.5}, .noiseWidth = .35}},
};

/// A state-variable band-pass filter that stays stable while its pitch moves.
class BandPass {
public:
    double next(double input, double pitch, double width) {
        // The cap also keeps the tangent from running off to infinity as the pitch nears half the
        // sample rate.
        const double g = std::tan(std::numbers::pi * std::min(pitch, highestPitch) / sampleRate);
        const double output = (band + g * (input - low)) / (1 + g * (g + width));
        band = 2 * output - band;
        low += 2 * g * output;
        // A wider band or a higher pitch would let a different amount of noise through; this
        // factor roughly evens out the loudness.
        return output * std::sqrt(width / g);
    }

private:
    double band = 0;
    double low = 0;
};

double pitchAt(const Voice& voice, const Note& note, double time) {
    // The vibrato swells over the first half second and swings 5.2 times a second.
    const double vibrato = voice.vibrato * std::min(1.0, time * 2) * std::sin(fullTurn * 5.2 * time);
    // The bend falls by e every 25 milliseconds: a drum, at 0.7, starts 1.7 times as high as its
    // pitch and settles almost at once.
    const double bend = voice.strikeBend * std::exp(-time * 40);
    // The pitch reaches `glide` times its start at the end of the note. With a glide of 2 it is
    // about 1.41 times as high halfway.
    return note.pitch * std::pow(note.glide, time / note.length) * (1 + vibrato + bend);
}

} // namespace

Samples playNote(const std::string& name, const Note& note, std::minstd_rand& random) {
    const auto found = voices.find(name);
    if (found == voices.end())
        throw Error("unknown voice " + name);
    const Voice& voice = found->second;
    // The longest of the three wins. The voice's attack is in seconds, but the note's is a share
    // of its length.
    const double attack = std::max({shortestAttack, voice.attack, note.attack * note.length});

    // A length of 0 gives no samples, so the divisions by it in the loop are never reached.
    Samples samples(sampleCount(note.length));
    BandPass filter;
    double phase = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = double(index) / sampleRate;
        const double pitch = pitchAt(voice, note, time);
        // Decay begins once the attack is over and is measured in note lengths, so a long note
        // rings longer. A decay of 4 leaves about 2% after one full length.
        const double age = std::max(0.0, time - attack) / note.length;
        const auto level = [age](const Partial& partial) { return partial.strength * std::exp(-partial.decay * age); };
        // The phase is summed step by step, because multiplying the time by a moving pitch would
        // make the wave jump.
        phase += fullTurn * pitch / sampleRate;

        // Drawn even for voices without noise, so the generator moves on by one step per sample
        // whatever the voice.
        const double white = 2.0 * double(random()) / double(std::minstd_rand::max()) - 1;
        double sample = level(voice.noise) * filter.next(white, pitch * voice.noise.ratio, voice.noiseWidth);
        // Tested for each sample, since a glide or bend can carry an overtone across the limit
        // during the note.
        for (const auto& partial : voice.partials)
            if (pitch * partial.ratio < highestPitch)
                sample += level(partial) * std::sin(phase * partial.ratio);
        samples[index] = sample * std::min(1.0, time / attack) * std::min(1.0, (1 - time / note.length) / releasePart);
    }
    normalise(samples, 1);
    return samples;
}

void normalise(Samples& samples, double peak) {
    double loudest = 0;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, which avoids dividing by 0.
    if (loudest > 0)
        for (double& sample : samples)
            sample *= peak / loudest;
}

size_t sampleCount(double seconds) {
    constexpr double longest = 600;
    // Put as a negation so that a NaN, which fails both comparisons, is refused as well.
    if (!(seconds >= 0 && seconds <= longest))
        throw Error("a time is out of range");
    return size_t(std::lround(seconds * sampleRate));
}

} // namespace bake
