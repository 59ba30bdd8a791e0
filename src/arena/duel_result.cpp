#include "arena/duel_result.h"

#include <algorithm>

#include "arena/compare_rows.h"
#include "base/format.h"
#include "battle/battle.h"
#include "core/player.h"
#include "core/scenes.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/toolkit.h"

int globalBatModuleResult = 1;

namespace {

constexpr double sideOffset = 120;
constexpr double nameLineY = 400;
constexpr double versusY = 350;
constexpr double rewardY = 230;
constexpr double rewardGap = 20;
constexpr double buttonsY = 100;
constexpr int nameStyle = 3;
constexpr int rewardStyle = 3;

constexpr double pageWidth = 640;
constexpr Size pageViewSize{640, 960};
constexpr int pageCount = 3;
constexpr double ownSideX = 40;
constexpr double enemySideX = 350;
constexpr double headerTop = 930;
constexpr double headerNameGap = 70;
constexpr double headerLineDrop = 35;
constexpr double headerFigureGap = 80;
constexpr double dividerDrop = 25;
constexpr double rowsGap = 10;
constexpr double rowPitch = 150;
constexpr int shownMembers = 5;
constexpr double dividerX = 320;
constexpr Point compareCloseAt{320, 7};
constexpr double arrowMargin = 24;
constexpr int headerNameStyle = 4;
constexpr int headerFigureStyle = 3;

struct ResultNodes {
    NodeId scene;
    ResultSides sides;
};

GameState<ResultNodes> DuelResultOBJ;

struct CompareNodes {
    NodeId scene;
    NodeId scrollId;
    std::vector<ProtArenaCard> cards;
};

GameState<CompareNodes> DuelFormationOBJ;

std::optional<int> ownLeaderTemplate() {
    const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(1);
    return leader ? QZGetRoleCardTMId(*leader) : std::nullopt;
}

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
    const auto reset = [] {
        if (!QZGameSceneIsBattle())
            return;
        CQZResetSceneLayer();
        CQZResetEffectLayer();
        CQZResetUILayer();
        CQZResetMenuLayer();
    };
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

void drawHeader(NodeId page, double x, std::string_view sidePicture, const std::string& name, int level,
                int64_t power) {
    const LabelStyle nameLook = QZGetWhiteFont(headerNameStyle);
    const LabelStyle figureLook = QZGetWhiteFont(headerFigureStyle);
    _uiCreatePicture(page, sidePicture, {.at = {x, headerTop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(page, name, nameLook, {.at = {x + headerNameGap, headerTop}, .anchor = Anchor::left});
    const double levelY = headerTop - headerLineDrop;
    _uiCreatePicture(page, arena_pic::cmp_lv, {.at = {x, levelY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(page, std::to_string(level), figureLook,
                        {.at = {x + headerFigureGap, levelY}, .anchor = Anchor::left});
    const double powerY = levelY - headerLineDrop;
    _uiCreatePicture(page, arena_pic::cmp_power, {.at = {x, powerY}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(page, std::to_string(power), figureLook,
                        {.at = {x + headerFigureGap, powerY}, .anchor = Anchor::left});
}

double rowTop(int row) {
    const double first = headerTop - 2 * headerLineDrop - dividerDrop - rowsGap;
    return row == 1 ? first : first - rowPitch * (row - 1) - rowsGap;
}

void drawOwnTeam(NodeId page, int order) {
    const std::vector<ProtTeamMember> members = QZGetTeamCardData(order);
    for (int row = 1; row <= std::min<int>(shownMembers, static_cast<int>(members.size())); ++row) {
        const int dynamicId = members[row - 1].cardDynamicId;
        const int templateId = QZGetRoleCardTMId(dynamicId).value_or(0);
        arena_func::create_compare_team_player(
            page, ownSideX, rowTop(row),
            arena_func::get_my_card_info(dynamicId, templateId, QZGetRoleCardLevel(dynamicId).value_or(1)));
    }
}

void drawEnemyTeam(NodeId page, int order) {
    int row = 0;
    for (const ProtArenaCard& card : DuelFormationOBJ->cards) {
        if (card.order != order || row == shownMembers)
            continue;
        ++row;
        CardLine line = arena_func::get_card_info(card.staticId, std::max(1, card.level));
        line.hp = std::max(0, card.hp);
        line.power = std::max(0, card.fighting);
        arena_func::create_compare_team_player(page, enemySideX, rowTop(row), line);
    }
}

void createPage(int order) {
    const NodeId page = _uiCreateNode({});
    CQZAddChildToScrollPage(DuelFormationOBJ->scrollId, page, order);
    const ResultSides& sides = DuelResultOBJ->sides;
    drawHeader(page, ownSideX, arena_pic::cmp_ourselves, QZGetCharName(), QZGetGlobalCharLv(), sides.ownPower);
    if (sides.opponent)
        drawHeader(page, enemySideX, arena_pic::cmp_enemy, sides.opponent->name, sides.opponent->level,
                   sides.opponent->fighting);
    const double dividerY = headerTop - 2 * headerLineDrop - dividerDrop;
    _uiCreatePicture(page, arena_pic::hr, {.at = {dividerX, dividerY}});
    _uiCreatePicture(page, arena_pic::hr, {.at = {dividerX, rowTop(1) - rowPitch}});
    drawOwnTeam(page, order);
    drawEnemyTeam(page, order);
    _creatUi_Button(page, button_pic::red_bg, button_pic::close,
                    [] { QZRenderDeleteSpriteOnId(DuelFormationOBJ->scene); },
                    {.at = compareCloseAt, .anchor = Anchor::bottom});
    const double middle = pageViewSize.height / 2;
    // The shared arrow points right: the one that leads back is the mirrored one.
    if (order > 1)
        CQZSpriteFlipX(_uiCreatePicture(page, public_pic::green_arrow, {.at = {arrowMargin, middle}}), true);
    if (order < pageCount)
        _uiCreatePicture(page, public_pic::green_arrow, {.at = {pageWidth - arrowMargin, middle}});
}

} // namespace

namespace DuelResultFunc {

void enter1(bool won, BattleModule module, std::optional<ResultSides> sides) {
    globalBatModuleResult = static_cast<int>(module);
    if (module == BattleModule::arena)
        sides = arenaSides();
    else if (module != BattleModule::heroLadder)
        return;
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
    DuelFormationOBJ.clear();
    DuelFormationOBJ->cards = reply.challenge_list;
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::UI), {.z = 10});
    DuelFormationOBJ->scene = root;
    CQZCreateSceneMask(root, -1, 255);
    const NodeId view = CQZCreateScrollPageView(root, pageCount, pageWidth, pageViewSize, {0, 0});
    CQZSetPageIndex(view, false);
    DuelFormationOBJ->scrollId = view;
    for (int order = 1; order <= pageCount; ++order)
        createPage(order);
}

} // namespace DuelFormationFunc
