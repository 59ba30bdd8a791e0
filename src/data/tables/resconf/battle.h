#pragma once

#include "data/sheet.h"

// The display table's rows for a battle's stage, its background and its boss: names, texts and pictures.

/// Keyed by difficulty id.
struct DifficultyLook : SheetRow {
    static constexpr int fallbackId = 400011;

    int scene = 1;
    FIELDS(scene)
};

/// A battle background; its pictures lie under "res/scene/".
struct SceneLook : SheetRow {
    static constexpr int fallbackId = 1;

    std::string top;
    std::vector<std::string> loop; ///< repeated below the top
    FIELDS(top, loop)
};

struct MonsterGroupLook : SheetRow {
    static constexpr int fallbackId = 30001;

    int boss = -1; ///< monster id; -1 none
    FIELDS(boss)
};

namespace meskar_resconf {
extern const Sheet<DifficultyLook>& levels;
extern const Sheet<SceneLook>& scene;
extern const Sheet<MonsterGroupLook>& monstergroup;
} // namespace meskar_resconf
