#pragma once

// The player's figures at one moment, which every battle result compares before and after.

/// A pair of them drives the experience bar and the level-up pop-up.
struct PlayerSnapshot {
    int lv = 0;
    double exp_percent = 0; ///< how full the level is, from 0 to 1
    int max_stamina = 0;    ///< the stamina held, not its cap
    int max_bag = 0;
    int max_control = 0;
    int max_friend = 0;
};

/// The player's figures now.
PlayerSnapshot snapshotPlayer();
