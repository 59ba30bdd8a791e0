/*
 * Defines the city's building table and finds the building that belongs to a feature.
 */
#include "data/tables/house.h"

#include "data/loader/define.h"
#include "data/row_search.h"
#include "data/tables/functionopen.h"

DEFINE_TABLE(HouseTable, meskar_house);

void HouseTable::check() const {
    checkHasRow(Length, 1);
    checkColumn(Sheet1, "type_id", &BuildingRow::type_id, meskar_functionopen.func);
}

const BuildingRow* buildingOfFeature(int featureId) {
    // Buildings are keyed by their own id, so this searches by `type_id`.
    return firstRowWhere(meskar_house.Sheet1, [&](const BuildingRow& row) { return row.type_id == featureId; });
}
