/*
 * Keeps the counts of pet souls and traces by region and tells the client of each change. The
 * readers leave the model alone; the two changers go through add, which refuses to go below zero.
 */
#include "server/equipment/pet_souls.h"

#include "protocol/messages/pet.h"

namespace server {
namespace {

// A region without an entry counts as 0, and looking it up does not create one.
int countOf(const std::map<int, int>& counts, int region) {
    const auto found = counts.find(region);
    return found == counts.end() ? 0 : found->second;
}

void add(int& count, int change) {
    // Tested before the change: 8 with a change of -10 is refused and stays 8.
    require(count + change >= 0, errcode::ZENRO_ITEM_NOT_ENOUGH);
    count += change;
}

} // namespace

int petSouls(const Player& player, int region) {
    return countOf(player.read<PetFinds>().souls, region);
}

int petTraces(const Player& player, int region) {
    return countOf(player.read<PetFinds>().traces, region);
}

// The push carries the difference, not the new total, and follows the change, so a refused one is
// not announced.
void changePetSouls(Context& context, int region, int change) {
    add(context.player.section<PetFinds>().souls[region], change);
    context.push(PetSoulChangePush{.regionId = region, .changeSoul = change, .changeTrace = 0});
}

void changePetTraces(Context& context, int region, int change) {
    add(context.player.section<PetFinds>().traces[region], change);
    context.push(PetSoulChangePush{.regionId = region, .changeSoul = 0, .changeTrace = change});
}

} // namespace server
