#pragma once

#include <string>

/// A drop in one line, "银币*20000、5星赵云*1": the first candidate of each group, like goods merged; empty for an
/// unknown drop.
std::string QZPresentRewardDes(int dropId);
