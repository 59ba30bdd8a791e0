#pragma once

#include "host/bridge/types.h"

#include <optional>
#include <string>
#include <vector>

enum class Ease { Linear, In, Out, InOut, Overshoot };

/// One timed step on a node. A node's steps run side by side and die with it. Times are in seconds.
struct ActionStep {
    double start_time = 0; ///< counted from now, or from the end of the step that it follows
    int times = 1;         ///< 0 repeats without end
    int action_type = 0;   ///< the kind; each action says what its kinds mean
    double duration = 0;
    double offset = 0;
    double offset2 = 0;
    Ease ease = Ease::Linear;
    std::optional<Point> anchor_point; ///< given to the node when the step starts
    NodeHandler callback;
    int preActionTag = -1; ///< the number of the step that this one follows
    int tag = 0;           ///< this step's number; a number not above the last one given begins a new sequence
};

/// Scales to `offset`; kind 3 to (`offset`, `offset2`).
void CQZSpriteZoom(NodeId node, const ActionStep& step);
/// Pulses to (`offset`, `offset2`) times the present scale, and back.
void CQZSpriteScale(NodeId node, const ActionStep& step);
/// Kind 0 fades out, 1 fades in from nothing, 3 fades to the opacity `offset`, 4 fades to it and back.
void CQZSpriteFade(NodeId node, const ActionStep& step);
/// Turns by `offset` degrees, clockwise.
void CQZSpriteRotate(NodeId node, const ActionStep& step);
/// Kinds 0 and 10 move by `offset` across, 1 by `offset` upwards, 2 by (`offset`, `offset2`).
void CQZAnimSpriteMoveBy(NodeId node, const ActionStep& step);
/// Moves to (`offset`, `offset2`).
void CQZAnimSpriteMoveTo(NodeId node, const ActionStep& step);
/// Kind 1 sways sideways by `offset`, kind 2 hops upwards. The node's position is left as it is.
void CQZSpriteShake(NodeId node, const ActionStep& step);
/// Shows a hidden node when the step starts.
void CQZSpriteHide(NodeId node, const ActionStep& step);
/// Kind 2 calls `callback`, kind 0 removes the node.
void CQZSpriteCallFunction(NodeId node, const ActionStep& step);
/// A step of the caller's own: `apply` gets the eased progress of the present run, 0..1, and 1 at the end.
void CQZSpriteTween(NodeId node, const ActionStep& step, std::function<void(double)> apply);

/// Calls back after a delay, unless the node is removed or its actions are stopped first.
void CQZSpriteCallAfter(NodeId node, double seconds, NodeHandler callback);
/// Drifts from the present position to a point, again and again.
void CQZSpriteMoveToRepeat(NodeId node, Point to, double seconds);
/// Stops every step of the node where it stands, calls included.
void CQZSpriteStopAction(NodeId node);
/// Drops only the node's pending calls.
void CQZSpriteClearCallbacks(NodeId node);

/// A frame movie. Frame n, from 1, is the picture that `path` names with n, in the folder of `plist` below res/.
struct MovieOptions {
    std::string path;
    std::string plist;
    int frameCount = 0;
    double secondsPerFrame = 0.04;
    Point anchor; ///< pixels from a frame's bottom left
    int mode = 0; ///< 1 plays once and then removes the node, running its destructor; any other loops
    Point at;
    double travelSeconds = 0; ///< above 0: the movie moves to `destination` in this time
    Point destination;
    NodeId parent;
    int z = 0;
    int blend = 1; ///< 2 adds light
};

NodeId CQZBattleSkillCreateAndLoadMoive(const MovieOptions& options);
/// The pictures of a movie's frames, in their order.
std::vector<std::string> CQZMovieFramePaths(const MovieOptions& options);
