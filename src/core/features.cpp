#include "core/features.h"

#include <algorithm>

#include "base/log.h"
#include "core/feature.h"
#include "core/not_built_yet.h"
#include "core/unlock_gate.h"

namespace {

using namespace QZgameFunctionType;

/// The features that own the ids that no built feature opens yet.
constexpr std::pair<int, std::string_view> owners[] = {
    {openActivityReward, "activities"},
    {openAchieve, "social"},
    {openFrineds, "social"},
    {openEmail, "social"},
    {openBeast, "dungeon"},
    {openBoss, "invasion"},
    {openPresent, "events"},
};

std::string_view ownerOf(int id) {
    const auto owner = std::ranges::find(owners, id, &std::pair<int, std::string_view>::first);
    return owner == std::end(owners) ? std::string_view() : owner->second;
}

} // namespace

void QZgameOpenOneFunction(int id, const FeatureArgs& args) {
    if (id == 0) {
        logWarning("传入参数错误 请检查");
        return;
    }
    if (!QZGetFunctionOpenState(id))
        return;
    if (const FeatureEntry* entry = featureEntryOf(id))
        entry->open(args);
    else if (const std::string_view owner = ownerOf(id); !owner.empty())
        notBuiltYet(owner);
}
