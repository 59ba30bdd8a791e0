#include "protocol/messages/chip.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

// The client adds each reply's stacks to its store, so a long list can go as several.
std::vector<ChipsReply> listFragments(Context& context, const ChipsRequest&) {
    const ChipsReply blank{.anyChips = context.player.amount(Currency::universalFragment), .result = 0};
    return inBatches(blank, &ChipsReply::itemList, fragmentRecords(context.player.read<Belongings>().fragments));
}

} // namespace

void addFragmentRules(Rules& rules) {
    rules.on(listFragments, Refusals::AsErrorPush);
}

} // namespace server
