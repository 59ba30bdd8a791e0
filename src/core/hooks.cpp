/*
 * Holds the one set of slots through which the core calls upward.
 */
#include "core/hooks.h"

GameState<CoreHooks> coreHooks;
