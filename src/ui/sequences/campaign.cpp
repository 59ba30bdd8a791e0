/*
 * Adds the sequences for campaign rewards, the level-up rows, story text and battle prompts, with
 * the row times counted in multiples of `op_frame`.
 */
#include "ui/sequences/table.h"

using namespace Anim;

void addCampaignSequences(SequenceTable& table) {
    constexpr double f = op_frame;
    table["instance_rewards"] = {moveTo({320, 480}, 0.35).eased(Ease::Overshoot),
                                 callNamed("QZShowLvUpAnimation").after(1)};
    // The fade waits 0.35 s, exactly as long as "instance_rewards" takes to bring in its panel.
    table["instance_rewards_guangquan"] = {fadeIn(0.3).at(0.35)};

    table["instance_rewards_lvup_left"] = {fadeIn(2 * f)};
    // Only the width swells, to 1.3 and back, and it settles at 3 frames.
    table["instance_rewards_lvup_jiantou"] = {stretchTo(1.3, 1, f).at(f), stretchTo(1, 1, f).at(2 * f)};
    // Every row calls back, so the pause lets the last of five rows arrive before the first call.
    table["instance_rewards_lvup_right"] = {zoomTo(1.4, 1.5 * f).at(1.5 * f), zoomTo(1, f).at(3 * f),
                                            callNamed("QZShowLvUpAnimationEnd").after(2).at(4 * f)};

    table["story_word"] = {show(), fadeIn(0.25)};

    table["pve_dianjizhandou"] = {pulse(1.1, 1.1, 1).endless()};
    table["pve_saodang_fontMove"] = {callNamed("QZPveSaodangFontMove")};
    table["pve_saodang_fontMove2"] = {callNamed("QZPveSaodangFontMove2")};
}
