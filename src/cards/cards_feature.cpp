/*
 * Ties the cards to the rest of the game through one `Feature` record. The record names the
 * functions that fill the toolkit's hooks and set up the messages, and the tables that map
 * entries, first queries, cache clearing and side doors to the cards' own functions.
 */
#include "cards/card_bag.h"
#include "cards/card_messages.h"
#include "cards/cards.h"
#include "cards/formation_entry.h"
#include "cards/goods_detail.h"
#include "cards/team_messages.h"
#include "cards/team_screens.h"
#include "cards/team_selection.h"
#include "core/feature.h"
#include "model/cards/item_store.h"
#include "ui/hooks.h"

GameState<CardSlots> cardSlots;

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    ToolkitHooks& hooks = *toolkitHooks;
    hooks.showGoodsDetail = [](int templateId, int dynamicId) { QZCreateAttrUI(templateId, dynamicId); };
    // The bag has to be built first, as the sale is opened from within it.
    hooks.openCardSale = [] {
        QZCreateCardUI();
        QZClickCardSell();
    };
    hooks.QZGetCardBagCardsCount = QZGetCardBagCardsCount;
}

void load() {
    initCardMessages();
    initTeamMessages();
}

// Most screens need a lambda to drop the arguments or pick out `order`; the formation takes the
// whole `FeatureArgs`, so its function stands here directly.
constexpr FeatureEntry entries[] = {
    {openHelper, [](Args) { team_helper_func::enter(); }},
    {openTeam, [](Args args) { meskar_team_ui::enter(args.order); }},
    {openLeader, [](Args args) { meskar_team_leader_uiFunc::enterScene(args.order); }},
    {openFormation, meskar_formationFunc::enter},
    {openCard, [](Args) { QZCreateCardUI(); }},
};

// Equipment attaches only to cards that are already there, so the cards go first.
constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::cards, cardMessage::sGetAllCard},
    {FirstQuery::teams, card_team_dataFunc::sendGetData},
    {FirstQuery::items, cardMessage::sGetAllItemCard},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::teamScreens, QZMoskarTeamInit},
};

constexpr SideDoor sideDoors[] = {
    {"card_team_dataFunc::sGetOtherTeam", card_team_dataFunc::sGetOtherTeam},
};

} // namespace

// A `const` at namespace scope is private to its source file by default; `extern` lets other files
// refer to this record.
extern const Feature cardsFeature{
    .name = "cards",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
