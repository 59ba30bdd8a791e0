#pragma once

#include "bake/manifest.h"
#include "sound/voices.h"

namespace bake {

/// Plays and mixes the layers of a manifest entry. The language is in docs/art.md.
Samples perform(const Entry& entry);

/// The samples as a 16-bit mono WAV file.
std::string encodeWav(const Samples& samples);

} // namespace bake
