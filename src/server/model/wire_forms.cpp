/*
 * Turns belongings into the forms that are sent: cards and stacks become integers joined by
 * underscores, and equipment becomes a message struct.
 */
#include "server/model/wire_forms.h"

#include "base/text.h"
#include "server/model/figures.h"

namespace server {

std::string cardRecord(const Player& player, const Card& card) {
    // Hp and attack are computed for this player at the moment of the call, so a record shows the
    // figures of that time.
    const CardFigures figures = cardFigures(player, card);
    return joinInts({card.templateId, card.id, card.level, card.exp, card.skillLevel, card.locked, card.skillExp,
                     figures.hp, figures.attack},
                    "_");
}

std::vector<std::string> itemRecords(const std::map<int, int>& counts) {
    std::vector<std::string> records;
    for (const auto& [templateId, count] : counts)
        records.push_back(joinInts({templateId, count}, "_"));
    return records;
}

std::vector<std::string> fragmentRecords(const std::map<int, int>& counts) {
    std::vector<std::string> records;
    // The template id stands twice here: 3 fragments of template 7 give 7_7_3, where an item stack
    // gives 7_3.
    for (const auto& [templateId, count] : counts)
        records.push_back(joinInts({templateId, templateId, count}, "_"));
    return records;
}

ProtEquip equipRecord(const Equip& equip) {
    return {.TMId = equip.templateId,
            .dynamicId = equip.id,
            .roleCardDynamicId = equip.wearer,
            .wearPos = equip.wearPos,
            .lv = equip.level,
            .exp = equip.exp};
}

} // namespace server
