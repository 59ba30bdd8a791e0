#pragma once

#include "host/bridge/types.h"

/// An invisible container, as large as the canvas, for a drop-down list. A tap outside its children removes it.
NodeId CQZCreateLoginDropDownBox();
