#include "protocol/messages/equipment.h"
#include "server/features.h"
#include "server/frame/batches.h"
#include "server/model/wire_forms.h"

namespace server {
namespace {

std::vector<EquipListReply> listEquipment(Context& context, const EquipListRequest&) {
    std::vector<ProtEquip> records;
    for (const auto& [equipId, equip] : context.player.equips())
        records.push_back(equipRecord(equip));
    return inBatches(EquipListReply{}, &EquipListReply::equipInWearList, records);
}

StrongStoneReply countStones(Context& context, const StrongStoneRequest&) {
    return {.strongStone = context.player.amount(Currency::strongStone)};
}

} // namespace

void addEquipmentRules(Rules& rules) {
    rules.on(listEquipment);
    rules.on(countStones);
}

} // namespace server
