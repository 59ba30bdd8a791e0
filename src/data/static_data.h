#pragma once

/// Loads every table from the assets folder and checks the references between them. Only the first call of a
/// process does the work, from whichever thread; afterwards the tables are constant and any thread may read them. A
/// read of a sheet on any thread waits for the load to finish, or loads them itself when none has begun.
/// Throws TableError, with file, sheet, row and column, when a table is wrong.
void loadTables();
