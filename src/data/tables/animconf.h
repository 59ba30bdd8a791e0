#pragma once

#include "data/sheet.h"

/// The movie that battles and upgrades play for an id without a row.
constexpr int fallbackAnimId = 10011;
/// The `atype` of a holy beast skill, and the highest there is.
constexpr int beastSkillAnimType = 18;

/// Pixels from a frame's bottom left.
struct AnimAnchor {
    int x = 0;
    int y = 0;
    FIELDS(x, y)
};

/// A frame movie.
struct BaseAnimRow : SheetRow {
    int frameCount = 0;
    int frameKey = 0;   ///< the frame at which the effect takes hold
    int frameSpeed = 0; ///< milliseconds per frame
    AnimAnchor anchorPoint;
    std::string path;  ///< frame name, with %04d for the number
    std::string plist; ///< under res/
    double scale = 1;
    int blend = 1;
    int turn = 0;
    int rotation = 0;
    double pellucidity = 1;
    FIELDS(frameCount, frameKey, frameSpeed, anchorPoint, path, plist, scale, blend, turn, rotation, pellucidity)

    double frameSeconds() const { return frameSpeed / 1000.0; }
    int durationMs() const { return frameCount * frameSpeed; }
    int keyMs() const { return frameKey * frameSpeed; }
};

/// A skill's choreography. Movie and sound ids are 0 for none.
struct SkillAnimRow : SheetRow {
    int atype = 1; ///< the kind of motion
    int hand = 0;
    int castAnim = 0;
    int castSound = 0;
    int flyAnim = 0;
    int flyAction = 0; ///< 1 spins the projectile
    int flySound = 0;
    int hitAnim = 0;
    int hitSound = 0;
    int extraAnim = 0; ///< an area movie, or for a beast skill a `holyAnim` row
    FIELDS(atype, hand, castAnim, castSound, flyAnim, flyAction, flySound, hitAnim, hitSound, extraAnim)
};

/// The banner of a beast skill.
struct HolyAnimRow : SheetRow {
    int beastId = 0;
    double scale = 1;
    int turnover = 0; ///< 1 mirrors the beast
    std::string name; ///< its name picture, under res
    FIELDS(beastId, scale, turnover, name)
};

struct SoundRow : SheetRow {
    std::string path;
    FIELDS(path)
};

struct AnimSettingsRow : SheetRow {
    std::vector<double> batSpeed; ///< time multipliers by battle speed level
    FIELDS(batSpeed)
};

struct AnimTable {
    Sheet<HolyAnimRow> holyAnim;
    Sheet<BaseAnimRow> baseAnim;
    Sheet<SkillAnimRow> skillAnim;
    Sheet<SoundRow> sound;
    Sheet<AnimSettingsRow> conf;
    FIELDS(holyAnim, baseAnim, skillAnim, sound, conf)
    void check() const;
};

extern const AnimTable& meskar_animconf;

/// What every duration of a battle is multiplied by at a speed level, from 1.
double battleSpeedMultiple(int speedLevel);
