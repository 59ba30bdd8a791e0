/*
 * Defines the shared record through which the toolkit reaches the features.
 */
#include "ui/hooks.h"

GameState<ToolkitHooks> toolkitHooks;
