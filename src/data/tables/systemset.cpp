/*
 * Defines the settings table and checks its slot entries and the default customer service row.
 */
#include "data/tables/systemset.h"

#include "data/loader/define.h"

DEFINE_TABLE(SystemSetTable, meskar_systemset);

void SystemSetTable::check() const {
    checkColumn(systemset, "slots", &SettingsSlotsRow::slots, name);
    checkHasRow(customer, CustomerServiceRow::defaultId);
}
