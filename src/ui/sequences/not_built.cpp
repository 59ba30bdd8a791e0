#include "core/feature.h"
#include "core/not_built_yet.h"
#include "ui/animation.h"
#include "ui/sequences/table.h"

namespace {

/// The callbacks of the sequences whose features the game does not have yet, by their feature. A feature that is
/// built binds its own, and any that it misses is reported at start-up.
struct StandIns {
    std::string_view feature;
    std::initializer_list<std::string_view> names;
};

const StandIns standIns[] = {
    {"events",
     {"treasureboxmovecallFun", "treasureboxhuaguangcallFun", "treasureboxstarcallFun", "treasureboxstarcallFun1",
      "treasureboxstarcallFun2"}},
};

} // namespace

void bindNotBuiltCallbacks() {
    for (const auto& [feature, names] : standIns) {
        if (isFeatureBuilt(feature))
            continue;
        for (const std::string_view name : names)
            bindAnimationCallback(name, [feature] { notBuiltYet(feature, Announce::never); });
    }
}
