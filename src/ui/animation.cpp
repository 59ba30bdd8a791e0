/*
 * Plays sequences of animation steps on nodes: a name is looked up in the table, and each enabled
 * step goes to the bridge function for its action. The table and the callback bindings live in two
 * game states. A call step holds only its callback's name, unless it carries a handler itself, and
 * the name is resolved at play time, so a binding must exist before the play but not before the
 * table is filled.
 */
#include "ui/animation.h"

#include <memory>
#include <set>

#include "base/game_state.h"
#include "base/log.h"
#include "host/bridge/nodes.h"
#include "ui/sequences/table.h"

namespace {

constexpr std::string_view defaultCallback = "LQZAnimationDefaultCallBack";

struct Animations {
    Animations() : table(std::make_shared<SequenceTable>()) {
        addToolkitSequences(*table);
        addAccountSequences(*table);
        addHubSequences(*table);
        addBattleSequences(*table);
        addCampaignSequences(*table);
        addGrowthSequences(*table);
        addEquipmentSequences(*table);
        addShopSequences(*table);
        addActivitySequences(*table);
        addDungeonSequences(*table);
    }

    /// The table to change: its own copy first, while another copy of the state shares it.
    SequenceTable& toChange() {
        // A count of 1 means that no snapshot holds this table, so it is changed in place. With
        // one snapshot the count is 2: the table is copied, and the snapshot keeps the old
        // sequences.
        if (table.use_count() > 1)
            table = std::make_shared<SequenceTable>(*table);
        return *table;
    }

    /// Shared by the copies of the state, so that a snapshot of the states copies no sequence, and only a change
    /// after it copies the table.
    std::shared_ptr<SequenceTable> table;
};

GameState<Animations> animations;
GameState<std::map<std::string, NodeHandler, std::less<>>> callbacks;

using BridgeAction = void (*)(NodeId, const ActionStep&);

BridgeAction bridgeAction(StepAction name) {
    switch (name) {
    case StepAction::Zoom:
        return CQZSpriteZoom;
    case StepAction::Scale:
        return CQZSpriteScale;
    case StepAction::Fade:
        return CQZSpriteFade;
    case StepAction::Rotate:
        return CQZSpriteRotate;
    case StepAction::MoveBy:
        return CQZAnimSpriteMoveBy;
    case StepAction::MoveTo:
        return CQZAnimSpriteMoveTo;
    case StepAction::Shake:
        return CQZSpriteShake;
    case StepAction::Hide:
        return CQZSpriteHide;
    case StepAction::CallFunction:
        break;
    }
    // Call steps leave the switch to get here, so the function returns a bridge action on every
    // path.
    return CQZSpriteCallFunction;
}

// The step's own handler wins, then the one bound to its name. A step of another kind without a
// handler gets an empty one, and a call step with an unbound name gets one that logs the error
// when it runs.
NodeHandler callbackOf(const AnimationAction& action) {
    if (action.callback || action.name != StepAction::CallFunction)
        return action.callback;
    if (const auto bound = callbacks->find(action.callbackName); bound != callbacks->end())
        return bound->second;
    // The name is copied into the handler, which may run after the action it came from is gone.
    return [name = action.callbackName] { logError("Nothing is bound to the animation callback {}", name); };
}

// Shows the root one design width to the right of its place: with a width of 960, x = 0 would
// become 960.
void LQZSceneStartMove(NodeId root) {
    CQZSpriteVisible(root, true);
    CQZSetSpritePosition(root, CQZGetSpritePosition(root) + Point{designSize.width, 0});
}

} // namespace

void QZSpriteAnimation(NodeId node, std::string_view name) {
    if (const auto entry = animations->table->find(name); entry != animations->table->end())
        QZSpriteAnimation(node, entry->second);
}

void QZSpriteAnimation(NodeId node, const Sequence& sequence) {
    int number = 0;
    for (const AnimationStep& step : sequence.steps) {
        // Counted before the check for disabled steps, so a tag is the step's place in the
        // sequence: with the second of three switched off, the tags are 1 and 3.
        ++number;
        if (!step.enable)
            continue;
        bridgeAction(step.action.name)(node, {.start_time = step.start_time,
                                              .times = step.times,
                                              .action_type = step.action.action_type,
                                              .duration = step.action.duration,
                                              .offset = step.action.offset,
                                              .offset2 = step.action.offset2,
                                              .ease = step.ease,
                                              .anchor_point = step.anchor_point,
                                              .callback = callbackOf(step.action),
                                              .preActionTag = step.preActionTag,
                                              .tag = number});
    }
}

Sequence& conf_animation(std::string_view name) {
    // The reference points into the current table. After a later snapshot, a change goes to a
    // fresh copy, so fetch the entry anew instead of keeping the reference.
    return animations->toChange()[std::string(name)];
}

void bindAnimationCallback(std::string_view name, NodeHandler callback) {
    (*callbacks)[std::string(name)] = std::move(callback);
}

std::vector<std::string> unboundAnimationCallbacks() {
    // The set drops repeated names and gives the alphabetical order. Disabled steps are looked at
    // too.
    std::set<std::string> unbound;
    for (const auto& [name, sequence] : *animations->table)
        for (const AnimationStep& step : sequence.steps)
            if (!callbacks->contains(step.action.callbackName))
                unbound.insert(step.action.callbackName);
    return {unbound.begin(), unbound.end()};
}

void QZSceneCreateMoveAnimation(NodeId root) {
    // Hidden first, so that the root does not show at its final place before the slide;
    // `LQZSceneStartMove` makes it visible again.
    CQZSpriteVisible(root, false);
    QZSpriteAnimation(root, "sceneShowMove");
}

void bindSlideInCallbacks() {
    bindAnimationCallback(defaultCallback, [] { logDebug("An animation step called the default callback"); });
    bindAnimationCallback("LQZSceneStartMove", LQZSceneStartMove);
}
