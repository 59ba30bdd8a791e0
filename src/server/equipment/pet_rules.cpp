#include "protocol/messages/pet.h"
#include "server/features.h"

namespace server {
namespace {

PetCountsReply tellCounts(Context&, const PetCountsRequest&) {
    return {};
}

} // namespace

void addPetRules(Rules& rules) {
    rules.on(tellCounts);
}

} // namespace server
