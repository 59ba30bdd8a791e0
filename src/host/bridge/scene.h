#pragma once

// Every call of the bridge that draws or takes touches.
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/views.h"
