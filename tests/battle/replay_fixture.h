#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/formation.h"
#include "battle/record.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/tables/animconf.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/skill.h"
#include "support/screen.h"
#include "support/test_game.h"

using Script = std::vector<BattleRecord::Entry>;

inline constexpr int fullLife = 1000;
inline constexpr int slash = 7001;

/// A card with a shout, another one for each place.
inline int heroAt(BatPlace place) {
    std::vector<int> heroes;
    std::string lastName;
    for (const CardLook& card : meskar_resconf::card) {
        if (!card.shoutWord.empty() && std::exchange(lastName, card.name) != card.name)
            heroes.push_back(card.id);
    }
    return heroes[static_cast<size_t>(place.side * BattleCode::slotCount + place.form) % heroes.size()];
}

/// A skill whose choreography has that type.
inline int skillOfType(int atype) {
    for (const SkillLook& skill : meskar_resconf::skill) {
        if (skill.skillAnim && meskar_animconf.skillAnim.at(*skill.skillAnim).atype == atype)
            return skill.id;
    }
    ADD_FAILURE() << "no skill has choreography " << atype;
    return slash;
}

inline BattleFighterReply fighter(BatPlace place) {
    return {.mId = heroAt(place), .side = place.side, .formation = place.form, .maxhp = fullLife, .hp = fullLife};
}

/// Twelve fighters.
inline Script fullField() {
    Script script;
    for (const int side : {BattleCode::ownSide, BattleCode::enemySide}) {
        for (int slot = 1; slot <= BattleCode::slotCount; ++slot)
            script.push_back(fighter({side, slot}));
    }
    return script;
}

/// The main step of an action of round 1.
inline BattleActionReply blow(int actionId, BatPlace from, BatPlace to, int skillId = slash, int damage = 10) {
    return {.round = 1,
            .bMain = 1,
            .atkerSide = from.side,
            .atkerForm = from.form,
            .deferSide = to.side,
            .deferForm = to.form,
            .actionId = actionId,
            .skillId = skillId,
            .damage = damage};
}

/// One action of a choreography, from a side's first slot on the other's front row.
inline void addChoreography(Script& script, int actionId, int atype, int side) {
    for (const int slot : {2, 1, 3}) {
        BattleActionReply step = blow(actionId, {side, 1}, {3 - side, slot}, skillOfType(atype), 12);
        step.bMain = slot == 2;
        script.push_back(step);
    }
}

/// Plays scripted records in place of the stand-in's, which is stalled.
class ReplayTest : public testing::Test {
protected:
    /// A mode that fights one group and whose exit is not under test.
    static constexpr BattleModule plainModule = BattleModule::festivalBoss;

    ReplayTest() { game.server().stall(); }

    void send(const Script& script) {
        for (const BattleRecord::Entry& entry : script)
            std::visit([&](const auto& message) { game.push(message); }, entry);
    }

    void answer(const Script& script, bool won = true) {
        send(script);
        game.push(BattleOverReply{.victory = won, .result = 0});
    }

    void begin(const Script& script, bool won = true) {
        QZBatEnter(plainModule, 1);
        game.settle();
        answer(script, won);
    }

    /// Steps until `done` holds. The stalled server must not be taken for a lost one meanwhile.
    bool until(const std::function<bool()>& done, int seconds = 30) {
        for (; seconds > 0; --seconds) {
            game.push(BattleSpeedReply{.result = 1});
            if (game.runUntil(done, 1000))
                return true;
        }
        return false;
    }

    bool untilPlaying() {
        return until([] { return globalBat->globalBatStartPlayAction; });
    }
    /// For a record without actions, whose playing is over within its first frame.
    bool untilBarsShow() {
        return until([] { return isOnScreen("newRes/np/bat_bloodGreen.png"); });
    }
    bool untilWaveEnds(int seconds = 30) {
        return until([] { return !globalBat->globalBatStartPlayAction; }, seconds);
    }
    bool untilExit() {
        return until([] { return !globalBat->underway; });
    }

    TestGame game{server::StartingSave::Veteran};
};
