/*
 * Builds a drop-down's container: a design-sized tap catcher that deletes itself when tapped.
 */
#include "host/bridge/drop_down.h"

#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"

NodeId CQZCreateLoginDropDownBox() {
    const NodeId container = CQZStandbyCreate();
    CQZStandbySetSelector(container, CQZSpriteDelete);
    return container;
}
