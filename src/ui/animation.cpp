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
    Animations() {
        auto table = std::make_shared<SequenceTable>();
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
        built = std::move(table);
    }

    const Sequence* find(std::string_view name) const {
        if (const auto entry = changed.find(name); entry != changed.end())
            return &entry->second;
        const auto entry = built->find(name);
        return entry == built->end() ? nullptr : &entry->second;
    }

    /// The sequences as the code builds them, which a copy of the state shares: it copies only those changed.
    std::shared_ptr<const SequenceTable> built;
    /// Those written since, or added, in place of the built ones of their names.
    SequenceTable changed;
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
    return CQZSpriteCallFunction;
}

NodeHandler callbackOf(const AnimationAction& action) {
    if (action.callback || action.name != StepAction::CallFunction)
        return action.callback;
    if (const auto bound = callbacks->find(action.callbackName); bound != callbacks->end())
        return bound->second;
    return [name = action.callbackName] { logError("Nothing is bound to the animation callback {}", name); };
}

void LQZSceneStartMove(NodeId root) {
    CQZSpriteVisible(root, true);
    CQZSetSpritePosition(root, CQZGetSpritePosition(root) + Point{designSize.width, 0});
}

} // namespace

void QZSpriteAnimation(NodeId node, std::string_view name) {
    if (const Sequence* sequence = animations->find(name))
        QZSpriteAnimation(node, *sequence);
}

void QZSpriteAnimation(NodeId node, const Sequence& sequence) {
    int number = 0;
    for (const AnimationStep& step : sequence.steps) {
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
    Animations& all = *animations;
    if (const auto entry = all.changed.find(name); entry != all.changed.end())
        return entry->second;
    const Sequence* built = all.find(name);
    return all.changed.emplace(std::string(name), built ? *built : Sequence{}).first->second;
}

void bindAnimationCallback(std::string_view name, NodeHandler callback) {
    (*callbacks)[std::string(name)] = std::move(callback);
}

std::vector<std::string> unboundAnimationCallbacks() {
    std::set<std::string> unbound;
    const auto look = [&](const Sequence& sequence) {
        for (const AnimationStep& step : sequence.steps)
            if (!callbacks->contains(step.action.callbackName))
                unbound.insert(step.action.callbackName);
    };
    for (const auto& [name, sequence] : animations->changed)
        look(sequence);
    for (const auto& [name, sequence] : *animations->built)
        if (!animations->changed.contains(name))
            look(sequence);
    return {unbound.begin(), unbound.end()};
}

void QZSceneCreateMoveAnimation(NodeId root) {
    CQZSpriteVisible(root, false);
    QZSpriteAnimation(root, "sceneShowMove");
}

void bindSlideInCallbacks() {
    bindAnimationCallback(defaultCallback, [] { logDebug("An animation step called the default callback"); });
    bindAnimationCallback("LQZSceneStartMove", LQZSceneStartMove);
}
