/*
 * Holds the bun's state and takes the gift: `sEat` sends the request, and the reply's handler
 * clears the state, tells the open screen and shows the stamina gained.
 */
#include "activities/stamina_gift.h"

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "hub/hub.h"
#include "protocol/messages/character.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<BunModel> bunModel;

namespace {

constexpr int bunActivity = 49;
constexpr int staminaType = 5;

/// Runs only on success: a refusal has shown its text, and the bun stays.
void rEat(const StaminaGiftReply& reply) {
    // The state must be 0 before `bunEaten` is sent: the screen's redraw reads it and would else
    // draw the bun again.
    bunModel->bunState = 0;
    DailyListLogicFunc::setFlag(bunActivity, 0);
    bunModel->bunEaten.emit();
    QZMsgBoxCreateWithStringExtra(
        formatText(NSLocalizedString("领取成功，获得%d%s"), reply.vp, QZGetDropGoodsName(staminaType)));
}

} // namespace

void initStaminaGift() {
    onReply(rEat);
}

namespace QZEatBunLogicFunc {

int getState() {
    return bunModel->bunState;
}

void setState(std::string_view state) {
    bunModel->bunState = parseInt(state).value_or(0);
}

void sEat() {
    request(StaminaGiftRequest{});
}

} // namespace QZEatBunLogicFunc
