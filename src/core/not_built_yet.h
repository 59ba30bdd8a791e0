#pragma once

#include <string_view>

enum class Announce { toPlayer, never };

/// Stands where a call into a feature that the game does not have yet belongs, and logs it. When the player asked
/// for the feature, it also floats "暂未开放" and unlocks touch. Pass Announce::never where a tap only leads here in
/// passing, as when a screen asks another feature for a badge.
void notBuiltYet(std::string_view feature, Announce announce = Announce::toPlayer);

/// While one lives, the game is at work of its own (start-up, a frame's steps, first queries, cache clearing), and
/// notBuiltYet only logs.
class UnpromptedWork {
public:
    UnpromptedWork();
    ~UnpromptedWork();
    UnpromptedWork(const UnpromptedWork&) = delete;
    UnpromptedWork& operator=(const UnpromptedWork&) = delete;
};
