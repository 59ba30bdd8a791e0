/*
 * Lists a player's fragment stacks, composes fragments into a card or a piece of equipment, and
 * sells whole stacks for silver. Composing and selling stop at the first check that fails and undo
 * nothing themselves, so a request refused halfway relies on World::transact() to roll the player
 * back.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "data/card_formulas.h"
#include "data/errcode.h"
#include "data/tables/compose.h"
#include "protocol/messages/chip.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/economy.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

// The client adds each reply's stacks to its store, so a long list can go as several.
std::vector<ChipsReply> listFragments(Context& context, const ChipsRequest&) {
    const ChipsReply blank{.anyChips = context.player.amount(Currency::universalFragment), .result = 0};
    return inBatches(blank, &ChipsReply::itemList, fragmentRecords(context.player.read<Belongings>().fragments));
}

/// Composing takes no silver, since the screen names no price.
ChipComposeReply compose(Context& context, const ChipComposeRequest& request) {
    Player& player = context.player;
    const ComposeRow& row = required(meskar_compose.compose.find(request.keyId), errcode::Chip_ChipIsNotExist);
    require(row.material.id == request.itemId, errcode::Chip_RecvProtDataError);
    // At least one fragment of the material must be held, even where universal ones could make up
    // the whole number.
    require(player.fragmentCount(row.material.id) > 0, errcode::Chip_CharHaveNoChip);
    if (row.type == ComposeType::card)
        require(!player.isCardBagFull(), errcode::Chip_CharBagIsFull);
    else
        require(!player.isEquipBagFull(), errcode::Chip_CharEquipBagIsFull);

    // With flag 1 the universal fragments held decide how many of them are spent; otherwise the
    // count of the material does, and they fill what it lacks. If row.number is 20 and universal
    // comes to 5, 15 of the material are charged.
    const bool universalFirst = request.flag == 1;
    const int universal = universalFirst ? row.allowance(player.amount(Currency::universalFragment))
                                         : row.universalNeeded(player.fragmentCount(row.material.id));
    charge(context, currency(Currency::universalFragment, universal), errcode::Chip_ChipIsNotEnough);
    charge(context, goodsOf(row.material.id, row.number - universal));
    grant(context, goodsOf(row.target.id));
    context.raise({GameEvent::Kind::FragmentsComposed, row.target.id});
    return {.result = 0};
}

ChipSellReply sellStacks(Context& context, const ChipSellRequest& request) {
    const std::optional<std::vector<int>> stackIds = splitInts(request.itemList, '_');
    require(stackIds && !stackIds->empty(), errcode::Chip_RecvProtDataError);
    for (const int id : *stackIds) {
        // An id listed twice fails on its second turn, as the whole stack went on the first, and
        // that refuses the entire sale.
        const int count = context.player.fragmentCount(id);
        require(count > 0, errcode::Chip_CharHaveNoChip);
        charge(context, goodsOf(id, count));
        // 100,000 fragments at a price of 30,000 make 3,000,000,000, more than an int holds, so
        // the product is 64-bit until clamped.
        grant(context, silver(clampToInt(int64_t{QZGetCardDataPrice(id)} * count)));
    }
    return {.result = 0};
}

} // namespace

void addFragmentRules(Rules& rules) {
    rules.on(listFragments);
    rules.on(compose);
    rules.on(sellStacks);
}

} // namespace server
