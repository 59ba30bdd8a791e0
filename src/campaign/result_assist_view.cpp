/*
 * Redraws a won result's panel in place: the old children go, then come the helper's card, the
 * points gained, the player's total and the buttons that lead away. Both ways out end in
 * exit_the_reward_ui: the confirm button calls it directly, and the add button hands it to the
 * friend request.
 */
#include "battle/battle.h"
#include "campaign/result_screen.h"
#include "core/player.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double middleX = resultPanelSize.width / 2;
constexpr Point titleAt{middleX, 546};
constexpr Point cardAt{middleX, 384};
constexpr Point levelAt{middleX + 14, 238};
constexpr Point gainedAt{middleX + 56, 184};
constexpr Point totalAt{middleX + 56, 140};
constexpr double figureGap = 10;
constexpr Point addAt{middleX - 100, 58};
constexpr Point confirmBesideAddAt{middleX + 100, 58};
constexpr Point confirmAloneAt{middleX, 58};

/// A word picture that ends at the point, and a number after it.
void drawFigure(NodeId panel, std::string_view word, int figure, LabelStyle style, Point at) {
    // The word ends at the point and the number starts 10 units to its right, so the gap stays the
    // same however wide either of them is.
    _uiCreatePicture(panel, word, {.at = at, .anchor = Anchor::right});
    _uiCreateQZLabelTTF(panel, std::to_string(figure), style, {.at = at + Point{figureGap, 0}, .anchor = Anchor::left});
}

} // namespace

void showAssistFriendView(NodeId panel, const PveResult& result) {
    CQZRemoveAllChild(panel);
    QZResultFrameEndVictory(panel);
    const NodeId title = _uiCreatePicture(panel, "newRes/np/titleBox.png", {.at = titleAt});
    _uiCreatePicture(title, "newRes/ui/instance/title_friends_reward.png", {.at = centreOf(title)});
    CQZAddSpriteToSprite(panel, QZCharCardCreate(result.card_sid, {.at = cardAt}));
    drawFigure(panel, arena_pic::cmp_lv, result.card_lv, 3, levelAt);
    drawFigure(panel, "newRes/ui/instance/tips_get_fp.png", result.friend_spot, 13, gainedAt);
    drawFigure(panel, "newRes/ui/instance/tips_total_fp.png", QZGetCharPointFriendPoint(), 13, totalAt);

    // The friend list has the last word on whether the helper is a friend already.
    const bool isFriend = toolkitHooks->QZIsMyFriend(result.friend_id);
    // The add button copies the friend's id, so a later tap does not need `result` to be still
    // alive.
    if (!isFriend) {
        // Closing the answer's box leaves the result screen, if it is still open, for the stage list.
        const NodeId add = _creatUi_Button(
            panel, button_pic::red_bg, button_pic::add,
            [id = result.friend_id] { toolkitHooks->add_friend_cs(id, instance_func::exit_the_reward_ui); },
            {.at = addAt});
        // With a full friend list the button is still drawn, but gray.
        if (toolkitHooks->QZIsFriendsFull())
            QZSetButtonGray(add, true);
    }
    // Without an add button beside it the confirm button stands in the middle, otherwise 100 units
    // to the right.
    _creatUi_Button(panel, button_pic::bg, button_pic::skip, instance_func::exit_the_reward_ui,
                    {.at = isFriend ? confirmAloneAt : confirmBesideAddAt});
}
