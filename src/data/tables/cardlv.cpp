/*
 * Binds the card level, star and template sheets and checks the ids between them and into other
 * tables. Templates are keyed by their own id, so finding one by base card and star takes a scan.
 */
#include "data/tables/cardlv.h"

#include "data/loader/define.h"
#include "data/tables/card.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/card.h"
#include "data/tables/skill.h"

DEFINE_TABLE(CardLevelTable, meskar_cardlv);

const CardExtendRow* CardLevelTable::findTemplate(int baseCard, int star) const {
    // If two rows had the same card and star, the first in sheet order would be returned.
    for (const CardExtendRow& row : cardextend)
        if (row.card == baseCard && row.star == star)
            return &row;
    return nullptr;
}

void CardLevelTable::check() const {
    checkColumn(cardstar, "lvLimit", &CardStarRow::lvLimit, cardlv);
    checkColumn(cardstar, "anyJade", &CardStarRow::anyJade, DropDB);
    checkHasRow(cardextend, CardExtendRow::monsterFallbackId);
    checkKeys(cardextend, meskar_resconf::card);
    checkColumn(cardextend, "card", &CardExtendRow::card, meskar_card.card);
    checkColumn(cardextend, "star", &CardExtendRow::star, cardstar);
    checkColumn(cardextend, "skill", &CardExtendRow::skill, meskar_skill.skill);
    for (const CardExtendRow& row : cardextend)
        checkGoods(cardextend, row.id, "material", row.material);
}
