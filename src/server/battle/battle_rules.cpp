/*
 * Runs a start request through its mode: prepare names the fighters, the simulator fights,
 * conclude hears the outcome, and the record goes to the client ahead of the reply. The encounter
 * and seed of the latest battle are saved, so a request repeated after a reconnect is fought again
 * from them without calling the mode. Login sets the flag that allows this, and settleBattle wipes
 * the saved battle.
 */
#include <limits>

#include "data/tables/vip.h"
#include "server/battle/battle.h"
#include "server/features.h"
#include "server/frame/world.h"

namespace server {
namespace {

/// How long after a battle a reconnected client may still ask for its record.
constexpr int resendSeconds = 600;

/// What it takes to fight the latest battle over again.
struct LatestBattle {
    static constexpr std::string_view sectionName = "latestBattle";

    // Zero means that no battle is kept, the state settleBattle returns to.
    int moduleId = 0;
    int targetId = 0;
    int foughtAt = 0;
    int seed = 0;
    Encounter encounter;
    /// Whether the link has been made anew since, so that the record may have been lost.
    bool reconnected = false;
    FIELDS(moduleId, targetId, foughtAt, seed, encounter, reconnected)
};

bool isResend(const Context& context, const BattleStartRequest& request) {
    const LatestBattle& latest = context.player.read<LatestBattle>();
    // Module, target and time must all fit: a battle fought at 1000 can be asked for again up to
    // and including 1600.
    return latest.reconnected && latest.moduleId == request.moduleId && latest.targetId == request.targetId &&
           context.now - latest.foughtAt <= resendSeconds;
}

Battle refight(Context& context) {
    LatestBattle& latest = context.player.section<LatestBattle>();
    // Clearing the flag allows one resend for each login; the same request sent again is a new
    // battle. foughtAt stays, so the time limit still runs from the first fight.
    latest.reconnected = false;
    return simulateBattle(latest.encounter, static_cast<uint64_t>(latest.seed));
}

Battle fight(Context& context, const BattleStartRequest& request) {
    const auto& modes = context.world.rules.battleModes;
    const auto found = modes.find(request.moduleId);
    require(found != modes.end(), errcode::BattleStart_Error);
    const BattleMode& mode = *found->second;

    // Initialisers run in order, so the seed is drawn before prepare is called. Everything is
    // gathered in a local because the mode may call settleBattle, which empties the saved section.
    LatestBattle latest{.moduleId = request.moduleId,
                        .targetId = request.targetId,
                        .foughtAt = context.now,
                        .seed = context.random.between(1, std::numeric_limits<int>::max() - 1),
                        .encounter = mode.prepare(context, request.targetId)};
    Battle battle = simulateBattle(latest.encounter, static_cast<uint64_t>(latest.seed));
    mode.conclude(context, request.targetId, battle.outcome);
    // Stored only after conclude, so that a settleBattle called in there cannot erase this battle.
    context.player.section<LatestBattle>() = std::move(latest);
    return battle;
}

BattleOverReply startBattle(Context& context, const BattleStartRequest& request) {
    const Battle battle = isResend(context, request) ? refight(context) : fight(context, request);
    for (const RecordEntry& entry : battle.record)
        std::visit([&](const auto& message) { context.push(message); }, entry);
    return {.victory = battle.outcome.won, .result = 0};
}

BattleSpeedReply setSpeed(Context& context, const BattleSpeedRequest& request) {
    const Player& player = context.player;
    const auto isOpen = [&](int gate) { return isVipGateOpen(gate, player.level(), player.vipBits(context.now)); };
    // The triple gate is asked first, so it alone is enough for speed 3, whatever the double gate
    // says.
    const int highest = isOpen(VipGate::tripleSpeed) ? 3 : isOpen(VipGate::doubleSpeed) ? 2 : 1;
    require(request.battleSpeed >= 1 && request.battleSpeed <= highest, errcode::BattleSetSpeed_Error);
    context.player.profile().battleSpeed = request.battleSpeed;
    return {.result = 0};
}

void noteReconnect(Context& context) {
    // Reads first, so that a login with no battle kept leaves the section unmarked.
    if (context.player.read<LatestBattle>().moduleId != 0)
        context.player.section<LatestBattle>().reconnected = true;
}

} // namespace

void addBattleMode(Rules& rules, BattleModule module, BattleMode mode) {
    // Registering a module a second time replaces its earlier mode.
    rules.battleModes[static_cast<int>(module)] = std::make_shared<const BattleMode>(std::move(mode));
}

void settleBattle(Context& context) {
    context.player.section<LatestBattle>() = {};
}

BattleOutcome fightUnseen(Context& context, const Encounter& encounter) {
    // Draws a fresh seed and drops the record. The latest battle is not touched, so callers settle
    // it themselves.
    return simulateBattle(encounter, context.random.next()).outcome;
}

void addBattleRules(Rules& rules) {
    rules.on(startBattle);
    rules.on(setSpeed);
    rules.onLogin(noteReconnect);
}

} // namespace server
