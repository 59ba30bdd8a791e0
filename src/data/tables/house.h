#pragma once

#include "data/sheet.h"

/// A building of the city.
struct BuildingRow : SheetRow {
    std::string house;  ///< its name
    int coordinate = 0; ///< x of its centre on the near layer
    std::string image;
    std::string name_image;
    int type_id = 0; ///< the feature that it opens
    int play = -1;   ///< 1 plays the unlock effect
    FIELDS(house, coordinate, image, name_image, type_id, play)
};

/// The widths of the city's three parallax layers.
struct CityLengthRow : SheetRow {
    int near = 0;
    int centre = 0;
    int Far = 0;
    FIELDS(near, centre, Far)
};

struct HouseTable {
    Sheet<BuildingRow> Sheet1;
    Sheet<CityLengthRow> Length;
    FIELDS(Sheet1, Length)
    void check() const;
};

extern const HouseTable& meskar_house;

/// The building that opens a feature, or null.
const BuildingRow* buildingOfFeature(int featureId);
