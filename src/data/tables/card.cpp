/*
 * Binds the base card sheet and checks its `fetter` keys against `fetterNew`.
 */
#include "data/tables/card.h"

#include "data/loader/define.h"
#include "data/tables/fetter.h"

DEFINE_TABLE(CardTable, meskar_card);

void CardTable::check() const {
    checkColumn(card, "fetter", &CardRow::fetter, meskar_fetter.fetterNew);
}
