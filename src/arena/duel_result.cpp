/*
 * Draws the panel that ends an arena or hero ladder battle and, from its button, the comparison of
 * both sides' teams. enter1 settles who stands on each side, keeps that in DuelResultOBJ and draws
 * the panel; the two buttons read the state again when they are tapped. The compare button sends a
 * request, and DuelFormationFunc::enter turns the compare reply into pages, taking the powers and
 * the opponent's header from the same state, so enter1 must have run before it. The close button
 * hands control to the feature's own reopen function.
 */
#include "arena/duel_result.h"

#include "arena/compare_rows.h"
#include "base/format.h"
#include "battle/battle.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

// 1 until the first enter1 call, which stores the module's number even when no panel follows.
int globalBatModuleResult = 1;

namespace {

// Distance of both the sides and the buttons from the panel's middle: on a panel 600 wide they
// stand at 180 and 420.
constexpr double sideOffset = 120;
constexpr double nameLineY = 400;
constexpr double versusY = 350;
constexpr double rewardY = 230;
constexpr double rewardGap = 20;
constexpr double buttonsY = 100;
constexpr int nameStyle = 3;
constexpr int rewardStyle = 3;

struct ResultNodes {
    NodeId scene;
    ResultSides sides;
};

GameState<ResultNodes> DuelResultOBJ;

// None when team 1 has no leader; drawSide then passes the empty head on.
std::optional<int> ownLeaderTemplate() {
    const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(1);
    return leader ? QZGetRoleCardTMId(*leader) : std::nullopt;
}

// Name and head share one y: the name's foot stands on 400 and the head hangs down from it.
void drawSide(NodeId panel, const std::string& name, std::optional<int> head, double x) {
    _uiCreateQZLabelTTF(panel, name, nameStyle, {.at = {x, nameLineY}, .anchor = Anchor::bottom});
    QZCreateCardHead(panel, head, {.at = {x, nameLineY}, .anchor = Anchor::top});
}

void drawReward(NodeId panel, double centre) {
    _uiCreatePicture(panel, public_pic::magatama, {.at = {centre, rewardY}});
    _uiCreatePicture(panel, arena_pic::gain, {.at = {centre - rewardGap, rewardY}, .anchor = Anchor::right});
    _uiCreateQZLabelTTF(panel, formatText(NSLocalizedString("%d个", "对决"), DuelPublicNO->battleReward), rewardStyle,
                        {.at = {centre + rewardGap, rewardY}, .anchor = Anchor::left});
}

void closePanel() {
    // The feature runs this later, so the scene is checked at that moment: the layers are emptied
    // only if the battle is still the scene.
    const auto reset = [] {
        if (!QZGameSceneIsBattle())
            return;
        CQZResetSceneLayer();
        CQZResetEffectLayer();
        CQZResetUILayer();
        CQZResetMenuLayer();
    };
    // Calling an empty std::function would throw, so sides without a reopen make the button do
    // nothing.
    if (DuelResultOBJ->sides.reopen)
        DuelResultOBJ->sides.reopen(reset);
}

void compare() {
    if (const auto& opponent = DuelResultOBJ->sides.opponent)
        DuelNetFunc::sCom(opponent->charId);
}

ResultSides arenaSides() {
    return {.opponent = DuelPublicNO->battleCharInfo, .ownPower = DuelPublicNO->power, .reopen = [](Callback reset) {
                DuelNetFunc::sEnter(std::move(reset));
            }};
}

} // namespace

namespace DuelResultFunc {

void enter1(bool won, BattleModule module, std::optional<ResultSides> sides) {
    globalBatModuleResult = static_cast<int>(module);
    if (module == BattleModule::arena)
        sides = arenaSides();
    else if (module != BattleModule::heroLadder)
        return;
    // A ladder call without sides stops here, leaving the previous panel's state as it was.
    if (!sides)
        return;
    DuelResultOBJ.clear();
    DuelResultOBJ->sides = std::move(*sides);
    const ResultFrame frame = won ? QZCreateResultSuccessUI() : QZCreateResultFailUI();
    DuelResultOBJ->scene = frame.box;
    const NodeId panel = frame.panel;
    const double centre = CQZSpriteWidth(panel) / 2;
    const auto& opponent = DuelResultOBJ->sides.opponent;
    drawSide(panel, QZGetCharName(), ownLeaderTemplate(), centre - sideOffset);
    if (opponent)
        drawSide(panel, opponent->name, opponent->cardStaticId, centre + sideOffset);
    _uiCreatePicture(panel, arena_pic::vs, {.at = {centre, versusY}});
    if (module == BattleModule::arena)
        drawReward(panel, centre);
    _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/zhengrongduibi.png", compare,
                    {.at = {centre - sideOffset, buttonsY}, .anchor = Anchor::bottom});
    _creatUi_Button(panel, button_pic::red_bg, button_pic::close, closePanel,
                    {.at = {centre + sideOffset, buttonsY}, .anchor = Anchor::bottom});
}

} // namespace DuelResultFunc

namespace DuelFormationFunc {

void enter(const ArenaCompareReply& reply) {
    const ResultSides& sides = DuelResultOBJ->sides;
    ComparePages pages{.own = {.name = QZGetCharName(), .level = QZGetGlobalCharLv(), .power = sides.ownPower}};
    if (const auto& opponent = sides.opponent)
        pages.enemy = CompareSide{.name = opponent->name, .level = opponent->level, .power = opponent->fighting};
    // Each card gets its line from the reply, so the row shows the server's life and power, not
    // the template's figures at that level.
    for (const ProtArenaCard& card : reply.challenge_list)
        pages.cards.push_back(
            {.order = card.order, .staticId = card.staticId, .level = card.level, .line = get_card_info(card)});
    drawComparePages(pages);
}

CardLine get_card_info(const ProtArenaCard& card) {
    return {.id = card.staticId,
            .name = QZGetResConfArticleName(card.staticId),
            .star = QZGetCardDataStar(card.staticId),
            .hp = card.hp,
            .power = card.fighting};
}

} // namespace DuelFormationFunc
