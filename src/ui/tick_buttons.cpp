/*
 * Makes a pair of buttons that share one place, of which one is visible at a time. Each tap first
 * swaps them and then runs the caller's action.
 */
#include "ui/tick_buttons.h"

#include <utility>

#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/shared_pictures.h"

void TickButtons::offerTick(bool offered) const {
    CQZSpriteVisible(tick, offered);
    CQZSpriteVisible(untick, !offered);
}

TickButtons _uiCreateTickButtons(NodeId box, std::string_view tickWord, Callback onTick, Callback onUntick,
                                 const ButtonOptions& place) {
    // Both start with empty handlers, since each real handler needs the ids of both buttons. They
    // keep their own copy of the pair, so the caller may drop the returned one.
    const TickButtons buttons{.tick = _creatUi_Button(
                                  box, button_pic::tab_bg, tickWord, [] {}, place),
                              .untick = _creatUi_Button(
                                  box, button_pic::return_bg, "newRes/nb/label/quxiaogouxuan.png", [] {}, place)};
    CQZSpriteSetTapHandler(buttons.tick, [buttons, onTick = std::move(onTick)] {
        buttons.offerTick(false);
        onTick();
    });
    CQZSpriteSetTapHandler(buttons.untick, [buttons, onUntick = std::move(onUntick)] {
        buttons.offerTick(true);
        onUntick();
    });
    buttons.offerTick(true);
    return buttons;
}
