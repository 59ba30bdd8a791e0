#include "data/static_data.h"

#include <gtest/gtest.h>

TEST(Content, EveryTableLoadsAndEveryReferenceHolds) {
    loadTables();
}
