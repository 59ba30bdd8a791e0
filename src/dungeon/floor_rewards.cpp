/*
 * Shows a pop-up with the rewards of a dungeon floor, lets the player pick one extra goods or buff
 * when the push offers a choice, then starts the next step of the reward chain. create unpacks the
 * stored push into BeastRewardNO, which holds what is shown, while BeastRewardOBJ holds the nodes
 * and the choice of the open box. Confirming closes the box at once when there is nothing to
 * choose; otherwise the choice is sent and the box stays until sendGetRewardBack runs as the
 * reply. Closing drops the stored pushes of that kind, so the next step works from a kind and
 * context read before the close.
 */
#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "dungeon/battle_result.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"

// The extra rewards of clearing a floor and of passing it, each with an optional choice of one goods or buff.

namespace {

// Size with a choice row. Without one, create takes choicesHeight off, 670 - 180 = 490, and lowers
// all but the confirm button by the same 180. Positions count from the bottom left, with y growing
// upwards.
constexpr Size boxSize{540, 670};
constexpr Point titleAt{270, 622};
constexpr Point descriptionAt{270, 538};
constexpr double rowPitch = 140;
constexpr double fixedRowY = 424;
constexpr double upperLineY = 490;
// Shares its height with chooseTextAt: the separator is drawn only without choices, the text only
// with them.
constexpr double lowerLineY = 320;
constexpr double choicesHeight = 180;
constexpr Point chooseTextAt{270, 320};
constexpr Point chooseHintAt{270, 288};
/// High enough that the choices' names stand clear of the confirm button.
constexpr double choiceRowY = 184;
constexpr Point confirmAt{270, 52};
constexpr Point tickAt{96, 96};
constexpr int textStyle = 2;
constexpr int hintStyle = 12;
constexpr double buffNameGap = 2;
constexpr int buffNameZ = 6;

// isBuff decides which fields count: a buff uses buffId alone, a goods entry uses goods and
// dropId.
struct Choice {
    bool isBuff = false;
    Goods goods;
    int dropId = 0;
    int buffId = 0;
};

struct Shown {
    int type = 0; ///< the push's area
    std::vector<Goods> list;
    std::vector<Choice> chooseList;
};

/// What the open pop-up shows of the stored pushes (beastPushes).
struct Rewards {
    Shown clearReward, passReward;
};

struct OpenPopup {
    NodeId root;
    NodeId confirm;
    int kind = 0;
    int context = 0;
    // Empty until a choice is tapped; 0 cannot stand for "none", since it is the first choice.
    std::optional<size_t> chosen;
    // Kept in the order of Shown::chooseList, so that chosen indexes both.
    std::vector<NodeId> choices;
    std::vector<NodeId> glows;
    NodeId tick;
    /// The kind and context of the pop-up whose choice is being sent.
    int sentKind = 0;
    int sentContext = 0;
};

GameState<Rewards> BeastRewardNO;
GameState<OpenPopup> BeastRewardOBJ;

// Returns a reference, so that onClosed can empty the stored slot itself and not a copy.
std::optional<AreaExtraRewardPush>& storedPush(int kind, int area) {
    return BeastRewardFunc::stored(kind, area);
}

// Goods choices come first, then buffs. With drop ids "7,8", one goods for each, and buff id "3",
// chooseList holds drop 7, drop 8 and buff 3. Pieces that are no number are skipped.
Shown shownOf(const AreaExtraRewardPush& push) {
    Shown shown{.type = push.secretAreaType};
    shown.list = QZBeastinitReward(push.reward, FloorRewardForm{});
    for (const std::string_view piece : splitText(push.dropId, ','))
        if (const std::optional<int> dropId = parseInt(piece))
            for (const Goods& goods : QZGetDropDataDB(*dropId))
                shown.chooseList.push_back({.goods = goods, .dropId = *dropId});
    for (const std::string_view piece : splitText(push.buffId, ','))
        if (const std::optional<int> buffId = parseInt(piece))
            shown.chooseList.push_back({.isBuff = true, .buffId = *buffId});
    return shown;
}

// Centres a row on x = 270, half the box width. Three entries start at 270 - 140 = 130 and stand
// at 130, 270 and 410; two stand at 200 and 340. The count becomes a double before 1 is taken off,
// so a count of 0 does not wrap round.
double rowStart(size_t count) {
    return 270 - rowPitch * (static_cast<double>(count) - 1) / 2;
}

void drawFixed(NodeId box, const std::vector<Goods>& list, double lift) {
    for (size_t index = 0; index < list.size(); ++index)
        _uiCreateGoodsIcon(box, list[index],
                           {.at = {rowStart(list.size()) + rowPitch * static_cast<double>(index), fixedRowY - lift},
                            .markedCount = true,
                            .showName = true});
}

NodeId drawChoiceFace(NodeId button, const Choice& choice) {
    const Point middle = centreOf(button);
    if (!choice.isBuff)
        return _uiCreateGoodsIcon(button, choice.goods,
                                  {.at = middle, .markedCount = true, .showName = true, .showDetail = false});
    const std::string value = "+" + beastPercent(QZGetBeastRewardFixedBuffValue(choice.buffId));
    const NodeId icon = QZCreateDropTypeIcon(
        button, 0, {.at = middle, .text = value, .picture = "newRes/ui/beast/b_hp.png", .plain = true});
    // Under the choice's frame, as a goods name stands: the buff's picture is smaller than its border.
    _uiCreateQZLabelTTF(button, QZGetBeastBuffName(choice.buffId), textStyle,
                        {.at = {CQZSpriteWidth(button) / 2, -buffNameGap}, .anchor = Anchor::top, .z = buffNameZ});
    return icon;
}

// Runs on each tap of a choice, so the player may change the pick until confirming. It also
// unlocks the confirm button, which create leaves disabled when there are choices.
void choose(size_t index) {
    OpenPopup& popup = *BeastRewardOBJ;
    if (index >= popup.choices.size())
        return;
    popup.chosen = index;
    // The second argument works as "disabled": false here goes with removing the gray, true in
    // create with setting it.
    CQZButtonEnable(popup.confirm, false);
    QZSetButtonGray(popup.confirm, false);
    for (const NodeId glow : popup.glows)
        QZRenderDeleteSpriteOnId(glow);
    popup.glows.clear();
    // Every button is set again, not just the new one, so the choice picked before turns gray and
    // the new one gets its colour back.
    for (size_t other = 0; other < popup.choices.size(); ++other)
        CQZSetSpriteGray(popup.choices[other], other != index);
    // The tick is a child of the chosen button, so a new pick needs a new tick rather than a move.
    QZRenderDeleteSpriteOnId(popup.tick);
    popup.tick = _uiCreatePicture(popup.choices[index], "newRes/ui/beast/tick.png", {.at = tickAt, .z = 10});
}

// Needs BeastRewardOBJ already filled for this box, because it appends to its choices and glows;
// entries left from an earlier box would shift the indexes.
void drawChoices(NodeId box, const std::vector<Choice>& choices) {
    _uiCreateQZLabelTTF(box, QZBeastString(51), textStyle, {.at = chooseTextAt});
    _uiCreateQZLabelTTF(box, QZBeastString(52), hintStyle, {.at = chooseHintAt});
    OpenPopup& popup = *BeastRewardOBJ;
    for (size_t index = 0; index < choices.size(); ++index) {
        // The index is captured by value, as the loop variable is gone when the button is tapped.
        // Tags start at 1, indexes at 0.
        const NodeId button =
            _creatUi_Button(box, "newRes/ui/beast/choice_frame.png", [index] { choose(index); },
                            {.at = {rowStart(choices.size()) + rowPitch * static_cast<double>(index), choiceRowY},
                             .tag = int(index) + 1});
        drawChoiceFace(button, choices[index]);
        popup.choices.push_back(button);
        const NodeId glow = QZTeamButtonEffect(button, 5);
        CQZSetSpritePosition(glow, centreOf(button));
        popup.glows.push_back(glow);
    }
}

/// What follows a confirmed pop-up of that kind and context.
void goOn(int kind, int context) {
    if (kind == BeastRewardFunc::clearKind)
        beastChainAfterClear();
    else
        beastChainAfterPass(context);
}

void close() {
    QZRenderDeleteSpriteOnId(BeastRewardOBJ->root);
}

// Without choices there is nothing to tell the server, so the box closes and the chain goes on
// directly. With choices the chain waits for the reply.
void BeastRewardFuncTouchButton() {
    OpenPopup& popup = *BeastRewardOBJ;
    const Shown& shown =
        popup.kind == BeastRewardFunc::clearKind ? BeastRewardNO->clearReward : BeastRewardNO->passReward;
    if (shown.chooseList.empty()) {
        // Copied before close, since popup refers to the shared state that onClosed clears.
        const int kind = popup.kind;
        const int context = popup.context;
        close();
        goOn(kind, context);
        return;
    }
    if (!popup.chosen || *popup.chosen >= shown.chooseList.size())
        return;
    const Choice& choice = shown.chooseList[*popup.chosen];
    // Kept apart from kind and context so that they outlive the box: onClosed carries them over
    // its clear, and sendGetRewardBack reads them.
    popup.sentKind = popup.kind;
    popup.sentContext = popup.context;
    // Exactly one of the two ids is filled: drop 7 sends "7" and "", buff 3 sends "" and "3".
    QZBeastNetFunc::sChooseReward(choice.isBuff ? "" : std::to_string(choice.dropId),
                                  choice.isBuff ? std::to_string(choice.buffId) : "",
                                  BeastRewardFunc::sendGetRewardBack);
}

// Runs as the box's closing callback. It forgets the pushes of this kind for both areas, the shown
// lists and the node ids, so a later create cannot show the same reward again.
void onClosed(int kind) {
    for (const int area : {DungeonArea::daily, DungeonArea::deep})
        storedPush(kind, area).reset();
    if (kind == BeastRewardFunc::clearKind)
        BeastRewardNO->clearReward = {};
    else
        BeastRewardNO->passReward = {};
    // Saved across the clear because the reply to a sent choice may still need them.
    const int sentKind = BeastRewardOBJ->sentKind;
    const int sentContext = BeastRewardOBJ->sentContext;
    BeastRewardOBJ.clear();
    BeastRewardOBJ->sentKind = sentKind;
    BeastRewardOBJ->sentContext = sentContext;
}

} // namespace

namespace BeastRewardFunc {

// Returns the box, or an empty id when no push is stored for the selected area or the push belongs
// to another area. An already open box is returned as it is, whatever kind is asked for.
NodeId create(int kind, int context) {
    // One reward at a time: the order goes on when the one that is open closes.
    if (CQZSpriteExists(BeastRewardOBJ->root))
        return BeastRewardOBJ->root;
    // Done before the push is looked up, so that listed gives 0 for both kinds when there is none.
    forgetLists();
    const std::optional<AreaExtraRewardPush>& push = storedPush(kind, BeastEntryNO->selectArea);
    if (!push)
        return {};
    Shown& shown = kind == clearKind ? BeastRewardNO->clearReward : BeastRewardNO->passReward;
    shown = shownOf(*push);
    if (shown.type != BeastEntryNO->selectArea)
        return {};
    // Without choices the box is shorter, by the room that they would take.
    const bool hasChoices = !shown.chooseList.empty();
    const double lift = hasChoices ? 0 : choicesHeight;
    const NodeId box = QZBeastPopBox({boxSize.width, boxSize.height - lift}, [kind](NodeId) { onClosed(kind); });
    *BeastRewardOBJ = {.root = box, .kind = kind, .context = context};
    _uiCreatePicture(box, "newRes/ui/beast/reward_title.png", {.at = titleAt - Point{0, lift}});
    _uiCreateQZLabelTTFWithRect(box, QZBeastString(kind == clearKind ? 45 : 47), textStyle, {440, 0},
                                {.at = descriptionAt - Point{0, lift}, .hAlign = TextAlign::Centre});
    drawFixed(box, shown.list, lift);
    BeastRewardOBJ->confirm =
        _creatUi_Button(box, button_pic::bg, button_pic::ok, BeastRewardFuncTouchButton, {.at = confirmAt});
    if (!hasChoices) {
        _uiCreatePicture(box, "newRes/ui/beast/separator.png", {.at = {270, upperLineY - lift}});
        _uiCreatePicture(box, "newRes/ui/beast/separator.png", {.at = {270, lowerLineY - lift}});
        return box;
    }
    drawChoices(box, shown.chooseList);
    // Locked until choose runs, so that a choice cannot be skipped by confirming early.
    CQZButtonEnable(BeastRewardOBJ->confirm, true);
    QZSetButtonGray(BeastRewardOBJ->confirm, true);
    return box;
}

void forgetLists() {
    BeastRewardNO->clearReward = {};
    BeastRewardNO->passReward = {};
}

size_t listed(int kind) {
    const Shown& shown = kind == clearKind ? BeastRewardNO->clearReward : BeastRewardNO->passReward;
    return shown.list.size() + shown.chooseList.size();
}

// Reads the sent values first and closes before going on, since create would return the old box
// while it still exists.
void sendGetRewardBack() {
    const int kind = BeastRewardOBJ->sentKind;
    const int context = BeastRewardOBJ->sentContext;
    close();
    goOn(kind, context);
}

} // namespace BeastRewardFunc
