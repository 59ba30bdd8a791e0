/*
 * Connects the guild code to the rest of the program through one Feature record. wire() fills the
 * hooks that other features call, load() runs the guild's init functions, and the tables map
 * function types, a first query and named side doors to guild calls.
 */
#include "core/feature.h"
#include "core/features.h"
#include "guild/guild_model.h"
#include "guild/guild_screens.h"
#include "guild/guild_shops.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/shop_screens.h"
#include "social/social.h"
#include "ui/guild_entry.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    ToolkitHooks& toolkit = *toolkitHooks;
    // The hook's bool is dropped: the call uses the defaults, page 1 with the list screen as
    // continuation. sGetGuildData below takes a bool itself and needs no wrapper.
    toolkit.sGetGuildList = [](bool) { QZGuildNetFunc::sGetGuildList(); };
    toolkit.sGetGuildData = QZGuildNetFunc::sGetGuildData;
    toolkit.guildApplications = GuildMemberFunc::flag;
    socialSlots->QZChatMessageNoti = QZChatMessageNoti;
    socialSlots->openGuildMatePicker = GuildEmailFunc::enter;
}

void load() {
    initGuildNet();
    initGuildShops();
    initRaidBadge();
    initGuildRaid();
    initGuildAuction();
}

// The shop, exchange and prayer rows pass their screen builder to the request instead of calling
// it here.
constexpr FeatureEntry entries[] = {
    {openGuild, [](Args args) { QZGuildPublicFunc::enterGuild(args.isMove); }},
    {openOrganShop, [](Args) { QZRequestOrganShop(QZCreateOrganShopUI); }},
    {openOrganExchange, [](Args) { QZRequestOrganExchange(QZCreateOrganExchangeUI); }},
    {openOrganPray, [](Args) { QZRequestPray(QZCreateOrganWorshipUI); }},
    {openYW, [](Args) { yw_func::create(); }},
};

constexpr FirstQueryRow firstQueries[] = {{FirstQuery::guildRaidBadge, [] { QZYWCountIcon_C2S(1, true); }}};

constexpr SideDoor sideDoors[] = {
    {"QZRequestOrganExchange", [](int) { QZRequestOrganExchange(QZCreateOrganExchangeUI); }},
    {"GuildEmailFunc::enter", [](int) { GuildEmailFunc::enter(); }},
    {"GuildCreateSceneFunc::create", [](int) { GuildCreateSceneFunc::create(); }},
    {"GuildCreateSceneFunc::drawEle1", [](int) { GuildCreateSceneFunc::drawEle1(); }},
    {"GuildApplyListFunc::drawEle", [](int) { GuildApplyListFunc::drawEle(); }},
    {"GuildManageFunc::create", [](int) { GuildManageFunc::create(); }},
};

} // namespace

// A const object at namespace scope is local to its source file by default; extern makes this one
// visible to others.
extern const Feature guildFeature{
    .name = "guild",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .sideDoors = sideDoors,
};
