#pragma once

#include <map>

#include "server/frame/context.h"

namespace server {

/// What exploring has earned, by region. Change it through the functions below, which tell the client.
struct PetFinds {
    static constexpr std::string_view sectionName = "petFinds";

    std::map<int, int> souls;
    std::map<int, int> traces;
    FIELDS(souls, traces)
};

/// A player's souls and traces of a region.
int petSouls(const Player& player, int region);
int petTraces(const Player& player, int region);

/// Adds souls or traces of a region, or takes them; refuses to take more than the player has.
void changePetSouls(Context& context, int region, int change);
void changePetTraces(Context& context, int region, int change);

} // namespace server
