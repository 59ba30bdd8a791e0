/*
 * Turns the game's animation calls into timed actions on a node. A call wraps its values in an
 * ActionStart, which schedule() adds to the node's action list. When the step falls due, the list
 * runs that start once; it reads the node's state at that moment and returns a Motion, which is
 * then called with the number of finished runs and the eased part of the current one. Movies are
 * pictures built from cached frame lists, and travel by the same move action.
 */
#include "host/bridge/actions.h"

#include "base/format.h"
#include "base/numbers.h"
#include "host/scene/picture.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

using namespace host;

namespace {

enum ZoomKind { ZoomEachAxis = 3 };
enum FadeKind { FadeOut = 0, FadeIn = 1, FadeTo = 3, FadeOutAndBack = 4 };
enum MoveKind { MoveUp = 1, MoveBoth = 2 };
enum ShakeKind { ShakeHop = 2 };
enum CallKind { CallRemove = 0 };

constexpr int playOnce = 1;
constexpr int additiveBlend = 2;

/// A movie's path, frame list and frame count, as a key that a lookup can give without copying the texts.
using MovieKeyView = std::tuple<std::string_view, std::string_view, int>;

struct ByMovieKeyView {
    using is_transparent = void;
    bool operator()(const MovieKeyView& one, const MovieKeyView& other) const { return one < other; }
};

/// The frame paths of each movie, formatted once and shared by the nodes that play it: a battle starts the same effect
/// over every card on one frame.
const FrameList& knownFramePaths(const MovieOptions& options) {
    static std::map<std::tuple<std::string, std::string, int>, FrameList, ByMovieKeyView> known;
    auto found = known.find(MovieKeyView(options.path, options.plist, options.frameCount));
    if (found == known.end())
        found = known
                    .emplace(std::tuple(options.path, options.plist, options.frameCount),
                             std::make_shared<const std::vector<std::string>>(CQZMovieFramePaths(options)))
                    .first;
    // Entries are never erased and a map does not move them, so the reference stays valid after
    // later insertions.
    return found->second;
}

// Does nothing for a node that is gone or no longer alive. isCall marks a step that
// CQZSpriteClearCallbacks may cancel.
void schedule(NodeId id, const ActionStep& step, ActionStart start, bool isCall = false) {
    if (Node* node = stage().find(id); node && node->alive) {
        node->actions.add(stage().now(), step, std::move(start), isCall);
        stage().wake(*node);
    }
}

Point between(Point from, Point to, double part) {
    return from * (1 - part) + to * part;
}

/// 0 at both ends of a run, 1 in its middle.
double thereAndBack(double part) {
    // The end is set to an exact 0, since the sine of the rounded pi is not quite 0 and would
    // leave a trace on the node. It also covers an ease that passes 1.
    return part >= 1 ? 0 : std::sin(part * std::numbers::pi);
}

/// A motion that adds to a field, run after run, so that several can move one node together.
template <class T>
Motion adding(T& field, T amount) {
    // Adds just what is new since the last call and so leaves other motions' changes in place.
    // With an amount of 90 and two runs, the last call has runs 1 and part 1, which brings the
    // total to 180.
    return [&field, amount, done = 0.0](double runs, double part) mutable {
        field = field + amount * (runs + part - done);
        done = runs + part;
    };
}

// Sets the field outright from the value it had when the step began, so it overrides other motions
// of that field. A repeated step jumps back to that value at the start of each run.
Motion approaching(Point& field, Point to) {
    return [&field, from = field, to](double, double part) { field = between(from, to, part); };
}

} // namespace

void CQZSpriteZoom(NodeId node, const ActionStep& step) {
    const Point to{step.offset, step.action_type == ZoomEachAxis ? step.offset2 : step.offset};
    schedule(node, step, [to](Node& target) { return approaching(target.scale, to); });
}

// The offsets are factors on the scale at the step's start, reached in mid-run: from a scale of 2,
// an offset of 1.5 swells it to 3 and back to 2.
void CQZSpriteScale(NodeId node, const ActionStep& step) {
    schedule(node, step, [across = step.offset, up = step.offset2](Node& target) -> Motion {
        return [&target, from = target.scale, across, up](double, double part) {
            target.scale = between(from, {from.x * across, from.y * up}, thereAndBack(part));
        };
    });
}

void CQZSpriteFade(NodeId node, const ActionStep& step) {
    schedule(node, step, [kind = step.action_type, offset = step.offset](Node& target) -> Motion {
        const double from = kind == FadeIn ? 0 : target.paint.opacity;
        // FadeIn ends at 255 and FadeOut at 0. FadeOutAndBack takes the offset as its turning
        // point: from 255 with an offset of 100, it is at 100 in mid-run and at 255 again at the
        // end.
        const double to = kind == FadeIn ? 255 : kind == FadeTo || kind == FadeOutAndBack ? offset : 0;
        return [&target, kind, from, to](double, double part) {
            const double value = std::lerp(from, to, kind == FadeOutAndBack ? thereAndBack(part) : part);
            // An overshooting ease passes 1: at a part of 1.0875 a fade-in gives 277, which would
            // wrap round in a uint8_t without the clamp.
            target.setOpacity(static_cast<uint8_t>(std::clamp(floorToInt(value + 0.5), 0, 255)));
        };
    });
}

void CQZSpriteRotate(NodeId node, const ActionStep& step) {
    schedule(node, step, [degrees = step.offset](Node& target) { return adding(target.rotation, degrees); });
}

void CQZAnimSpriteMoveBy(NodeId node, const ActionStep& step) {
    // A kind other than MoveUp and MoveBoth moves sideways only.
    const Point by = step.action_type == MoveUp     ? Point{0, step.offset}
                     : step.action_type == MoveBoth ? Point{step.offset, step.offset2}
                                                    : Point{step.offset, 0};
    schedule(node, step, [by](Node& target) { return adding(target.position, by); });
}

void CQZAnimSpriteMoveTo(NodeId node, const ActionStep& step) {
    const Point to{step.offset, step.offset2};
    schedule(node, step, [to](Node& target) { return approaching(target.position, to); });
}

void CQZSpriteShake(NodeId node, const ActionStep& step) {
    schedule(node, step, [hops = step.action_type == ShakeHop, amplitude = step.offset](Node& target) -> Motion {
        // A hop goes to one side of the resting place and back, a sway to both sides in turn. The
        // offset is kept apart from the position, so a move can run at the same time, and it is 0
        // again after the last run.
        return [&target, hops, amplitude](double, double part) {
            const double sway = part >= 1 ? 0 : std::sin(part * 2 * std::numbers::pi);
            target.shake = (hops ? Point{0, thereAndBack(part)} : Point{sway, 0}) * amplitude;
        };
    });
}

void CQZSpriteHide(NodeId node, const ActionStep& step) {
    schedule(node, step, [](Node& target) {
        target.visible = true;
        return Motion{};
    });
}

void CQZSpriteCallFunction(NodeId node, const ActionStep& step) {
    // A removal takes the node's deletion in place of the step's callback. It is not marked as a
    // call, so clearing the callbacks does not keep the node from being removed.
    const bool removes = step.action_type == CallRemove;
    const auto start = [call = removes ? NodeHandler(CQZSpriteDelete) : step.callback](Node& target) {
        invoke(call, target.id);
        // An empty motion ends the step right after its start, so the callback runs once whatever
        // the step's times say.
        return Motion{};
    };
    schedule(node, step, start, !removes);
}

void CQZSpriteTween(NodeId node, const ActionStep& step, std::function<void(double)> apply) {
    schedule(node, step,
             [apply = std::move(apply)](Node&) -> Motion { return [apply](double, double part) { apply(part); }; });
}

void CQZSpriteCallAfter(NodeId node, double seconds, NodeHandler callback) {
    // The action type must differ from CallRemove, or the node would be deleted and the callback
    // dropped.
    CQZSpriteCallFunction(node, {.start_time = seconds, .action_type = 2, .callback = std::move(callback)});
}

// Zero times means without end: the node glides to the point, jumps back to where it began and
// glides again. With a duration of 0 it moves there once.
void CQZSpriteMoveToRepeat(NodeId node, Point to, double seconds) {
    CQZAnimSpriteMoveTo(node, {.times = 0, .duration = seconds, .offset = to.x, .offset2 = to.y});
}

void CQZSpriteStopAction(NodeId node) {
    if (Node* found = stage().edit(node)) {
        // Position, scale, rotation and opacity stay as the stopped steps left them. Shake and
        // squeeze are put back, as no step is left to end them.
        found->actions.stopAll();
        found->shake = {};
        found->squeeze = 1;
    }
}

void CQZSpriteClearCallbacks(NodeId node) {
    if (Node* found = stage().find(node))
        found->actions.dropCalls();
}

std::vector<std::string> CQZMovieFramePaths(const MovieOptions& options) {
    // The frames lie in the plist's folder, under "res/": "fx/a.plist" and "/fx/a.plist" both give
    // "res/fx/". Without a slash, rfind gives npos, which plus 1 is 0, so the folder is "res/"
    // itself.
    std::string folder = options.plist.substr(0, options.plist.rfind('/') + 1);
    if (!folder.starts_with("res/"))
        folder.insert(0, folder.starts_with('/') ? "res" : "res/");
    std::vector<std::string> frames;
    // A negative count must not reach the cast, where it would become a huge size; it gives an
    // empty list.
    frames.reserve(static_cast<size_t>(std::max(options.frameCount, 0)));
    for (int number = 1; number <= options.frameCount; ++number)
        frames.push_back(folder + formatText(options.path, number));
    return frames;
}

NodeId CQZBattleSkillCreateAndLoadMoive(const MovieOptions& options) {
    auto& movie = stage().make<Picture>();
    movie.loadFrames(knownFramePaths(options));
    movie.anchor = {ratio(options.anchor.x, movie.size.width), ratio(options.anchor.y, movie.size.height)};
    movie.position = options.at;
    movie.paint.blend = options.blend == additiveBlend ? Blend::Additive : Blend::Normal;
    movie.play(options.secondsPerFrame, options.mode == playOnce);
    if (options.travelSeconds > 0)
        CQZAnimSpriteMoveTo(
            movie.id,
            {.duration = options.travelSeconds, .offset = options.destination.x, .offset2 = options.destination.y});
    CQZAddSpriteToSprite(options.parent, movie.id, options.z);
    return movie.id;
}
