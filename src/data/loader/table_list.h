// Every table, as TABLE(name). All are loaded before any is checked, so the order decides nothing.
// This file is included once per use of the list, hence no include guard.

// Goods and their looks
TABLE(meskar_dropdb)

// Campaign and tutorial

// Channels and settings

// City, animations and text styles

// Shops, tasks and activities

// Guild, arena, invasion and holy beasts
