/*
 * Defines the studies table and checks its tutors against the resconf keys and the drop table.
 */
#include "data/tables/studies.h"

#include "data/loader/define.h"
#include "data/tables/dropdb.h"
#include "data/tables/resconf/tutor.h"

DEFINE_TABLE(StudiesTable, meskar_studies);

void StudiesTable::check() const {
    checkKeys(studies, meskar_resconf::studies);
    checkColumn(studies, "dropID", &TutorRow::dropID, DropDB);
}
