#include "arena/arena_model.h"
#include "arena/duel_result.h"
#include "battle/battle.h"
#include "core/feature.h"
#include "core/features.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

/// The formation's start: nothing without a chosen opponent.
void startArenaBattle(bool skip) {
    const auto& opponent = DuelPublicNO->battleCharInfo;
    if (!opponent)
        return;
    if (skip)
        DuelNetFunc::sGetBattleResult(opponent->charId);
    else
        QZBatEnter(BattleModule::arena, opponent->charId);
}

void load() {
    initDuelNet();
    addBattleMode({.module = BattleModule::arena,
                   .formationKind = FormationKind::arena,
                   .start = startArenaBattle,
                   .back = [](bool) { DuelNetFunc::sEnter(); },
                   .result = [](bool won) { DuelResultFunc::enter1(won, BattleModule::arena); }});
}

constexpr FeatureEntry entries[] = {
    {openArena, [](Args) { DuelNetFunc::sEnter(); }},
};

} // namespace

extern const Feature arenaFeature{
    .name = "arena",
    .load = load,
    .entries = entries,
};
