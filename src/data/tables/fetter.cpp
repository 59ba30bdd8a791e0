/*
 * Defines the fetter tables and checks the cards and skills that their rows name.
 */
#include "data/tables/fetter.h"

#include "data/loader/define.h"
#include "data/tables/card.h"
#include "data/tables/resconf/named_text.h"
#include "data/tables/skill.h"

DEFINE_TABLE(FetterTable, meskar_fetter);

void FetterTable::check() const {
    checkHasRow(fetterNew, 1);
    checkColumn(fetterNew, "pair", &FetterRow::pair, meskar_card.card);
    checkKeys(fetter, meskar_resconf::fetter);
    checkColumn(fetter, "skill", &OldFetterRow::skill, meskar_skill.skill);
    // The card id sits in a struct inside the list, so no single member pointer reaches it.
    for (const OldFetterRow& row : fetter)
        for (const OldFetterMember& member : row.pair)
            checkId(fetter, row.id, "pair", member.card, meskar_card.card);
}
