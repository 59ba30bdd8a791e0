/*
 * Tells the client which features and menu buttons are open, and remembers the features whose
 * opening effect has played. Openness is asked from the player on each request; only the shown ids
 * are saved.
 */
#include "data/tables/functionopen.h"
#include "protocol/messages/function_open.h"
#include "server/features.h"

namespace server {
namespace {

struct UnlockSave {
    static constexpr std::string_view sectionName = "unlocks";

    /// The features whose building has played its opening effect.
    std::set<int> shown;
    FIELDS(shown)
};

OpenFeaturesReply listOpenFeatures(Context& context, const OpenFeaturesRequest&) {
    const UnlockSave& unlocks = context.player.read<UnlockSave>();
    OpenFeaturesReply reply;
    for (const FunctionOpenRow& feature : meskar_functionopen.func) {
        if (context.player.isOpen(feature.id))
            reply.openList.push_back({.id = feature.id, .state = unlocks.shown.contains(feature.id)});
    }
    return reply;
}

FeatureShownReply markShown(Context& context, const FeatureShownRequest& request) {
    // An unknown or still closed id is not stored, yet the reply echoes it all the same.
    if (meskar_functionopen.func.contains(request.id) && context.player.isOpen(request.id))
        context.player.section<UnlockSave>().shown.insert(request.id);
    return {.id = request.id};
}

MenuSwitchesReply listMenuSwitches(Context&, const MenuSwitchesRequest&) {
    MenuSwitchesReply reply;
    // All buttons of the table are reported with state 1, whatever the player's level.
    for (const MenuButtonRow& button : meskar_functionopen.mainPos)
        reply.openList.push_back({.id = button.id, .state = 1});
    return reply;
}

void markOpenFeaturesShown(Context& context, StartingSave) {
    // What a starting save has open from the outset counts as shown, so that its effects are not
    // still due at the first login.
    for (const FunctionOpenRow& feature : meskar_functionopen.func) {
        if (context.player.isOpen(feature.id))
            context.player.section<UnlockSave>().shown.insert(feature.id);
    }
}

} // namespace

void addUnlockRules(Rules& rules) {
    rules.on(listOpenFeatures);
    rules.on(markShown);
    rules.on(listMenuSwitches);
    rules.onStartingSave(markOpenFeaturesShown);
}

} // namespace server
