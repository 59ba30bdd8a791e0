/*
 * Turns a manifest entry into one track of samples and encodes it as WAV. Each layer but "mix" is
 * a voice: its notes are parsed into beats, played one by one and added to the track. The mix
 * settings then govern the hall, the optional loop and the level of the whole. One random
 * generator with a fixed seed runs through all layers in order, so an entry sounds the same each
 * time, but changing one layer also changes the chances in those after it.
 */
#include "sound/score.h"

#include "bake/expression.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

// The keys of these two tables are also the full list of accepted parameters, as Settings refuses
// others.
const Arguments mixDefaults = {{"level", ".7"}, {"hall", ".12"}, {"loop", "0"}};
const Arguments voiceDefaults = {{"pitch", "294"}, {"glide", "1"}, {"length", "0"}, {"attack", "0"}, {"gain", "1"},
                                 {"at", "0"},      {"notes", "1"}, {"step", ".25"}, {"times", "1"},  {"scatter", "0"}};

/// A layer's arguments over their defaults.
class Settings {
public:
    Settings(const Layer& layer, const Arguments& defaults) : values(defaults) {
        for (const auto& [key, value] : layer.arguments) {
            if (!defaults.contains(key))
                throw Error(fmt::format("{} has no parameter {}", layer.name, key));
            values[key] = value;
        }
    }

    const std::string& text(const std::string& key) const { return values.at(key); }
    double operator[](const std::string& key) const { return Value(text(key)).number(); }

private:
    Arguments values;
};

struct Beat {
    double ratio = 0; ///< of the key note's pitch; 0 is a rest
    int steps = 1;
};

/// Numbered notation: 1 to 7 are the major scale, ' and , move a note by an octave, - holds it and 0 rests.
std::vector<Beat> parseNotes(const std::string& notes) {
    // Semitones above the key note, twelve to the octave: 5 is 7 semitones up, a ratio of
    // 2^(7/12), or about 1.498.
    constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    std::vector<Beat> beats;
    for (const char c : notes) {
        // The marks act on the beat before them, so one that comes first is an error. "1-5'0"
        // gives the key note for two steps, a ratio of about 2.997 for one, and a rest. A rest can
        // be held too, and octave marks leave its 0 as it is.
        if (c >= '1' && c <= '7')
            beats.push_back({std::exp2(semitones[c - '1'] / 12.0)});
        else if (c == '0')
            beats.push_back({});
        else if (c == '-' && !beats.empty())
            ++beats.back().steps;
        else if ((c == '\'' || c == ',') && !beats.empty())
            beats.back().ratio *= c == ',' ? 0.5 : 2;
        else if (c != ' ')
            throw Error(fmt::format("unexpected {} in the notes", c));
    }
    return beats;
}

void addAt(Samples& track, size_t start, const Samples& samples, double gain) {
    track.resize(std::max(track.size(), start + samples.size()));
    for (size_t index = 0; index < samples.size(); ++index)
        track[start + index] += samples[index] * gain;
}

void playLayer(const Layer& layer, Samples& track, std::minstd_rand& random) {
    const Settings settings(layer, voiceDefaults);
    const auto beats = parseNotes(settings.text("notes"));
    const auto chance = [&] { return double(random()) / double(std::minstd_rand::max()); };
    const double step = settings["step"], scatter = settings["scatter"];
    constexpr double legato = 1.12, unevenness = 0.18;
    double time = settings["at"];
    for (int round = 0; round < settings["times"]; ++round) {
        for (const auto& beat : beats) {
            if (beat.ratio > 0) {
                // A scatter of 0.1 detunes each note by up to a twentieth of an octave either way.
                const Note note{.pitch = settings["pitch"] * beat.ratio * std::exp2(scatter * (chance() - 0.5)),
                                .glide = settings["glide"],
                                .length = settings["length"] > 0 ? settings["length"] : beat.steps * step * legato,
                                .attack = settings["attack"]};
                // Scatter only delays a note, by up to that share of a step. `time` itself moves
                // on in exact steps, so the delays do not add up.
                const size_t start = sampleCount(time + scatter * step * chance());
                const double gain = settings["gain"] * (1 - unevenness * chance());
                addAt(track, start, playNote(layer.name, note, random), gain);
            }
            time += beat.steps * step;
        }
    }
}

/// Adds the echo of a hall: damped delay lines whose lengths share no factor.
void addHall(Samples& track, double amount) {
    constexpr size_t delays[] = {743, 887, 1021, 1163, 1307, 1451};
    constexpr double feedback = 0.78, damping = 0.35, tailSeconds = 1.6;
    // Room for the echo to die away after the last note.
    track.resize(track.size() + sampleCount(tailSeconds));
    // Each line is fed from this copy, so it does not take in the echoes that the others have
    // already added to the track.
    const Samples dry = track;
    for (const size_t delay : delays) {
        Samples line(delay);
        double damped = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            // The cell still holds what was written `delay` samples ago, so it must be read before
            // it is overwritten below.
            double& cell = line[index % delay];
            // Takes 65% of the delayed sample and 35% of the previous result, which dulls the echo
            // more with each round. The feedback below 1 makes it fade.
            damped = std::lerp(cell, damped, damping);
            track[index] += damped * amount / 2;
            cell = dry[index] + damped * feedback;
        }
    }
}

/// Lays what rings on past the end over the beginning, so that the loop has no seam.
Samples foldIntoLoop(const Samples& track, size_t length) {
    Samples loop(length);
    // In a loop of 100 samples, sample 130 is added to sample 30. The length must not be 0.
    for (size_t index = 0; index < track.size(); ++index)
        loop[index % length] += track[index];
    return loop;
}

void trimSilence(Samples& track) {
    constexpr double inaudible = 0.001;
    while (!track.empty() && std::abs(track.back()) < inaudible)
        track.pop_back();
}

} // namespace

Samples perform(const Entry& entry) {
    Samples track;
    std::minstd_rand random;
    Settings mix({}, mixDefaults);
    for (const auto& layer : entry.layers) {
        // A mix layer may stand anywhere, as it is applied after the loop. A later one replaces an
        // earlier one whole, starting from the defaults again.
        if (layer.name == "mix")
            mix = Settings(layer, mixDefaults);
        else
            playLayer(layer, track, random);
    }
    // The order matters: the hall comes before the folding so that its tail wraps round too, and
    // the level is set last because both change the peak.
    addHall(track, mix["hall"]);
    const size_t loop = sampleCount(mix["loop"]);
    if (loop > 0)
        track = foldIntoLoop(track, loop);
    // A level above 1 would overflow the 16-bit samples in encodeWav.
    normalise(track, std::min(mix["level"], 1.0));
    // A loop keeps its silent end, since its exact length sets the rhythm.
    if (loop == 0)
        trimSilence(track);
    return track;
}

std::string encodeWav(const Samples& samples) {
    constexpr size_t sampleBytes = 2, headerRest = 36, formatBytes = 16, plainPcm = 1, channels = 1;
    std::string bytes;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    const auto put = [&](size_t value, size_t size) {
        for (size_t byte = 0; byte < size; ++byte)
            bytes += char(value >> 8 * byte & 0xff);
    };
    bytes += "RIFF";
    // Counts the bytes after this field: 36 of header, then the samples.
    put(headerRest + samples.size() * sampleBytes, 4);
    bytes += "WAVEfmt ";
    put(formatBytes, 4);
    put(plainPcm, 2);
    put(channels, 2);
    put(sampleRate, 4);
    put(sampleRate * sampleBytes, 4);
    put(sampleBytes, 2);
    put(sampleBytes * 8, 2);
    bytes += "data";
    put(samples.size() * sampleBytes, 4);
    // A negative sample wraps round in the cast, and its low two bytes are its two's complement:
    // -1 is written as ff ff.
    for (const double sample : samples)
        put(size_t(std::lround(sample * INT16_MAX)), sampleBytes);
    return bytes;
}

} // namespace bake
