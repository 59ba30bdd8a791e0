/*
 * Brings a character's save to the state that a test asks for. Levels upwards and currencies go
 * through the server's grant and charge, while a drop in level, the VIP cards and the guild are
 * written straight into the profile.
 */
#include "support/save_edits.h"

#include "data/tables/cells.h"
#include "data/tables/playerlv.h"
#include "server/events/mid_autumn.h"
#include "server/events/treasure_box.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"

// Reads the last row, so the table must keep its highest level at the end.
int highestPlayerLevel() {
    return meskar_playerlv.playerlv.back().id;
}

void setPlayerLevel(server::Context& context, int level) {
    server::Profile& profile = context.player.profile();
    if (level < profile.level) {
        profile.level = level;
        profile.exp = 0;
    }
    // Each pass grants just the experience still missing at the current level. Only the grant
    // moves profile.level here, so the loop ends only because each grant lifts it.
    while (profile.level < level)
        server::grant(context, server::playerExp(meskar_playerlv.playerlv.at(profile.level).exp - profile.exp));
}

namespace {

void setCurrency(server::Context& context, int type, int amount) {
    // With 30 held and 100 wanted, 70 is granted; the other way round, 70 is charged; equal
    // amounts do neither.
    const int change = amount - context.player.amount(type);
    if (change > 0)
        server::grant(context, server::currency(type, change));
    else if (change < 0)
        server::charge(context, server::currency(type, -change));
}

} // namespace

void setDiamonds(server::Context& context, int amount) {
    setCurrency(context, rewardsType::diamond, amount);
}

void setFriendPoints(server::Context& context, int amount) {
    setCurrency(context, rewardsType::friendShip, amount);
}

void setVipBits(server::Context& context, int bits) {
    server::Profile& profile = context.player.profile();
    const auto set = [&](server::VipCard& card, int bit, server::VipCard bought) {
        card = (bits & bit) != 0 ? bought : server::VipCard{};
    };
    // Week and month cards count from the start of today, the hour card from this very moment.
    const int today = context.startOfDay(context.today);
    set(profile.weekCard, VipCardBit::week, server::VipCard::boughtOn(today, server::weekCardSeconds));
    set(profile.monthCard, VipCardBit::month, server::VipCard::boughtOn(today, server::monthCardSeconds));
    set(profile.hourCard, VipCardBit::hour, {.boughtAt = context.now, .seconds = server::hourCardSeconds});
}

void setGuild(server::Context& context, int guildId) {
    context.player.profile().guildId = guildId;
}

void setGuildPost(server::Context& context, int post) {
    server::setOwnPost(context, post);
}

void setJackpotDue(server::Context& context, int due) {
    if (due == 1)
        server::forceJackpot(context);
}

void setFestivalTries(server::Context& context, int tries) {
    server::setFestivalTries(context, tries);
}
