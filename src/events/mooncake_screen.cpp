/*
 * Builds the mooncake crafting tab, its recipe pop-up and the damage ranking pop-up out of the
 * lists held in QZZhongqiuData. Opening the tab draws the frame alone and asks for the materials;
 * the materialsChanged signal then draws the materials and the recipe cards, and replaces them at
 * every later change. A tapped card opens the recipe pop-up, which decides at that moment whether
 * the materials suffice and leaves the verdict in QZZhongqiuData for its craft button. The crafted
 * signal closes that pop-up. The node ids sit in one shared state that is cleared with the scene
 * root.
 */
#include "events/mooncake_screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/game_state.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/tables/mid_autumn.h"
#include "events/mid_autumn_screen.h"
#include "events/mooncake.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/popups.h"

namespace {

namespace mooncake_pic {
constexpr std::string_view materialsWord = "newRes/ui/midautumn/word_materials.png";
constexpr std::string_view card = "newRes/ui/midautumn/mooncake_card.png";
constexpr std::string_view badge = "newRes/ui/midautumn/badge_%d.png";
constexpr std::string_view rankTitle = "newRes/ui/midautumn/rank_title.png";
constexpr std::string_view rankRow = "newRes/ui/midautumn/rank_row.png";
constexpr std::string_view columnRank = "newRes/ui/midautumn/column_rank.png";
constexpr std::string_view columnName = "newRes/ui/midautumn/column_name.png";
constexpr std::string_view columnShare = "newRes/ui/midautumn/column_share.png";
constexpr std::string_view rewardWord = "newRes/ui/midautumn/word_reward.png";
constexpr std::string_view buttonBg = "newRes/ui/midautumn/button.png";
constexpr std::string_view craftWord = "newRes/ui/midautumn/word_craft.png";
constexpr std::string_view cancelWord = "newRes/ui/midautumn/word_cancel.png";
constexpr std::string_view panel = "newRes/ui/midautumn/panel.png";
/// The recipe pop-up's board, dark where the material lines lie: the red of a material short reads on it.
constexpr std::string_view recipeBox = "newRes/ui/midautumn/recipe_box.png";
} // namespace mooncake_pic

constexpr double middleX = public_size::box.width / 2;
constexpr Point materialsAt{middleX, 540};
constexpr Size materialsSize{612, 150};
constexpr double materialPitch = 105;
// The card picture is drawn at its own size, so this must agree with it: the badge, the name and
// the need lines are placed by these numbers.
constexpr Size cardSize{255, 150};
// The column centres lie 280 apart, which leaves 25 between two cards 255 wide.
constexpr double cardColumnX[] = {middleX - 140, middleX + 140};
constexpr double cardsTop = 378;
constexpr double cardPitch = 153;
// The reward line stands inside the card's frame; the reward follows its caption closely, so that the longest fits.
constexpr double rewardLeft = 18;
constexpr double rewardGap = 4;
constexpr double rewardY = 28;
constexpr double needTop = 96;
// Need lines run down from needTop: three of them stand at 96, 75 and 54, and a fourth at 33 would
// run into the reward line at 28.
constexpr double needPitch = 21;
constexpr double recipeNeedY = 210;
constexpr double recipeNeedPitch = 90;
constexpr Size rankSize{580, 680};
constexpr int rankRows = 10;
constexpr double rankRowPitch = 45;
constexpr Size recipeSize{450, 300};
constexpr int enoughStyle = 11;
constexpr int shortStyle = 46;
constexpr int rowStyle = 2;
constexpr int rewardCaptionStyle = 1;

// The nodes of the open screen. The materials and recipes nodes are replaced at each redraw, while
// scene and box stay for the life of the screen; tanScene is the recipe pop-up.
struct ExchangeScreen {
    NodeId scene;
    NodeId box;
    NodeId materials;
    NodeId recipes;
    NodeId tanScene;
};

GameState<ExchangeScreen> QZZhongqiuExchangeOBJ;
/// The ranking pop-up.
GameState<NodeId> QZZhongqiuRankOBJ;

ExchangeScreen& ui() {
    return *QZZhongqiuExchangeOBJ;
}

// Owning exactly the needed count is enough: 5 owned of 5 takes enoughStyle, 4 of 5 takes
// shortStyle.
int needStyle(const YuebingMaterial& need) {
    return ownedMaterial(need.id) >= need.count ? enoughStyle : shortStyle;
}

std::string needText(const YuebingMaterial& need) {
    return need.name + ":" + std::to_string(need.count);
}

// Null for an id that the list does not hold. The pointer leads into the list itself, so it is
// good only while that entry stays there.
const Yuebing* yuebing(int mooncakeId) {
    const auto found = QZZhongqiuData->yuebingList.find(mooncakeId);
    return found == QZZhongqiuData->yuebingList.end() ? nullptr : &found->second;
}

// The recipe pop-up.

/// The pop-up's exchange button, tagged with the recipe id.
void exchange(NodeId button) {
    // The verdict comes from reward(), which took it when the pop-up opened; the materials are not
    // counted again here. The pop-up stays open after the request, until the crafted signal or the
    // cancel button closes it.
    if (QZZhongqiuData->isCanExchange) {
        QZZhongqiuData->ZQExchangeStatus = false;
        QZZhongqiuNetFunc::sExchange(CQZSpriteGetTag(button));
    } else {
        QZMsgBoxCreateWithString(QZZhongqiuData->lackOfMaterial + "材料不足");
    }
}

/// The recipe pop-up's cancel.
void rewardBack() {
    QZRenderDeleteSpriteOnId(ui().tanScene);
}

// Fills the shared verdict first and then draws the pop-up for one recipe. Both buttons work
// through shared state: the craft button reads the verdict and its own tag, and cancel reads the
// pop-up's id.
void reward(const Yuebing& cake) {
    ZhongqiuData& data = *QZZhongqiuData;
    data.isCanExchange = true;
    data.lackOfMaterial = lackingMaterials(cake.id);
    // An empty text from lackingMaterials means that nothing is short; any other text is kept, to
    // stand at the front of the craft button's message.
    data.isCanExchange = data.lackOfMaterial.empty();
    const NodeId popup = ui().tanScene = _uiCreatePopup(
        recipeSize, {.layer = Layer::UI, .maskOpacity = dimmingMaskOpacity, .picture = mooncake_pic::recipeBox});
    const double centre = recipeSize.width / 2;
    _uiCreateQZLabelTTF(popup, cake.name, 14, {.at = {centre, 260}});
    const double needs = static_cast<double>(cake.cailiao.size());
    // Centres the row of needs: with three needs and a centre of 225, the first stands at 225 - 90
    // * 2 / 2 = 135, and the others at 225 and 315.
    double x = centre - recipeNeedPitch * (needs - 1) / 2;
    for (const YuebingMaterial& need : cake.cailiao) {
        // Borrows only the colour of the enough or short style, so that the needs show the same
        // colours here as on the cards.
        _uiCreateQZLabelTTF(popup, needText(need), LabelStyle(20, LabelStyle(needStyle(need)).colour),
                            {.at = {x, recipeNeedY}});
        x += recipeNeedPitch;
    }
    _uiCreatePicture(popup, mooncake_pic::rewardWord, {.at = {centre - 120, 150}});
    _uiCreateQZLabelTTF(popup, cake.des, 3, {.at = {centre - 70, 150}, .anchor = Anchor::left});
    _creatUi_Button(popup, mooncake_pic::buttonBg, mooncake_pic::craftWord, [](NodeId button) { exchange(button); },
                    {.at = {centre - 100, 60}, .tag = cake.id});
    _creatUi_Button(popup, mooncake_pic::buttonBg, mooncake_pic::cancelWord, [] { rewardBack(); },
                    {.at = {centre + 100, 60}});
}

/// A recipe card's button, tagged with the recipe id.
void zhongqiu_reward_callback(NodeId button) {
    if (const Yuebing* cake = yuebing(CQZSpriteGetTag(button)))
        reward(*cake);
}

// The crafting screen.

void drawMaterials() {
    // The old panel goes with its labels before the new one takes over its id; otherwise each
    // redraw would leave another panel underneath.
    QZRenderDeleteSpriteOnId(ui().materials);
    ui().materials = _uiCreateScale9SpriteP(ui().box, mooncake_pic::panel, materialsSize, {.at = materialsAt});
    _uiCreatePicture(ui().materials, mooncake_pic::materialsWord, {.at = {materialsSize.width / 2, 115}});
    // The count becomes a double before 1 is taken off, since an unsigned zero would wrap round to
    // a huge number. Five materials start at 306 - 105 * 4 / 2 = 96 and end at 516.
    double x =
        materialsSize.width / 2 - materialPitch * (static_cast<double>(QZZhongqiuData->cailiaoList.size()) - 1) / 2;
    for (const auto& [id, material] : QZZhongqiuData->cailiaoList) {
        _uiCreateQZLabelTTF(ui().materials, material.name + ":" + std::to_string(material.count), 2, {.at = {x, 55}});
        x += materialPitch;
    }
}

NodeId drawRecipe(const Yuebing& cake) {
    // The order counts from 1 and fills the grid row by row: order 1 is the left card of the top
    // row, and order 4 gives column 1 and row 1, at y 378 - 153 = 225. An order below 1 has no
    // place in cardColumnX.
    const int column = (cake.order - 1) % 2;
    const int row = (cake.order - 1) / 2;
    const NodeId card =
        _uiCreatePicture(ui().recipes, mooncake_pic::card, {.at = {cardColumnX[column], cardsTop - cardPitch * row}});
    _uiCreatePicture(card, formatText(mooncake_pic::badge, cake.quality),
                     {.at = {0, cardSize.height}, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTF(card, cake.name, LabelStyle(13).inColour(QZGetQualityColor(cake.quality)),
                        {.at = {cardSize.width / 2, 125}});
    double y = needTop;
    for (const YuebingMaterial& need : cake.cailiao) {
        _uiCreateQZLabelTTF(card, needText(need), needStyle(need), {.at = {cardSize.width / 2, y}});
        y -= needPitch;
    }
    const NodeId caption =
        _uiCreateQZLabelTTF(card, "奖励:", rewardCaptionStyle, {.at = {rewardLeft, rewardY}, .anchor = Anchor::left});
    // The reward starts where the caption ends, measured from the drawn label, so a caption of
    // another length needs no new number here.
    _uiCreateQZLabelTTF(card, cake.des, LabelStyle(1).inColour(QZGetQualityColor(cake.wordQuality)),
                        {.at = {rewardLeft + CQZSpriteWidth(caption) + rewardGap, rewardY}, .anchor = Anchor::left});
    // The card's button lies unseen over the whole card.
    const NodeId button =
        _creatUi_Button(card, mooncake_pic::card, [](NodeId tapped) { zhongqiu_reward_callback(tapped); },
                        {.at = centreOf(card), .tag = cake.id});
    // The button uses the card's own picture, which gives it the card's size; at full opacity it
    // would hide the texts drawn before it.
    CQZSetSpriteOpacity(button, 0);
    return card;
}

void drawEle() {
    // The cards are drawn again along with the materials because the colours of their needs depend
    // on the owned counts.
    drawMaterials();
    QZRenderDeleteSpriteOnId(ui().recipes);
    // A bare node anchored at the bottom left holds the cards, so that they keep the box's
    // coordinates and go with one delete.
    ui().recipes = _uiCreateNode(ui().box, {.anchor = Anchor::bottomLeft});
    for (const auto& [id, cake] : QZZhongqiuData->yuebingList)
        drawRecipe(cake);
}

/// The event's tabbed frame with the crafting tab current.
void drawBox() {
    ui().box = drawFestivalFrame(ui().scene, 2);
}

/// The materials and recipes again; the materials' reply then shows the success message when it is due.
void QZZhongqiuExchangeUpdata() {
    drawEle();
}

} // namespace

namespace QZZhongqiuExchangeFunc {

void enter() {
    updateYuebingList();
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::ZhongqiuExchange);
    // Without a root the shared state stays untouched, and no request is sent.
    if (!root)
        return;
    ui() = {.scene = root};
    // Clears the ids along with the root, so that none of them outlives its node.
    CQZsetNodeDestructor(root, [] { QZZhongqiuExchangeOBJ.clear(); });
    drawBox();
    // Both subscriptions hang on the box, so drawBox has to come first.
    QZZhongqiuData->materialsChanged.subscribe(ui().box, QZZhongqiuExchangeUpdata);
    QZZhongqiuData->crafted.subscribe(ui().box, rewardBack);
    // Sent last, so that the reply finds its subscriber in place.
    QZZhongqiuNetFunc::sEnterExchange();
}

} // namespace QZZhongqiuExchangeFunc

namespace QZZhongqiuRankFunc {

void drawEle() {
    const NodeId popup = _uiCreatePopup(rankSize, {.layer = Layer::UI, .maskOpacity = dimmingMaskOpacity});
    *QZZhongqiuRankOBJ = popup;
    const double centre = rankSize.width / 2;
    _uiCreatePicture(popup, mooncake_pic::rankTitle, {.at = {centre, rankSize.height - 50}});
    // The headings stand at 680 - 115 = 565, the first row at 515 and the tenth at 515 - 45 * 9 =
    // 110, which leaves room for the close button at 45.
    const double headingsY = rankSize.height - 115;
    _uiCreatePicture(popup, mooncake_pic::columnRank, {.at = {100, headingsY}});
    _uiCreatePicture(popup, mooncake_pic::columnName, {.at = {centre, headingsY}});
    _uiCreatePicture(popup, mooncake_pic::columnShare, {.at = {rankSize.width - 100, headingsY}});
    const std::vector<FightPowerRow>& rows = QZZhongqiuData->fightPowerList;
    for (int number = 0; number < rankRows; ++number) {
        const double y = headingsY - 50 - rankRowPitch * number;
        const NodeId line = _uiCreatePicture(popup, mooncake_pic::rankRow, {.at = {centre, y}});
        // A list shorter than ten still gets all its row backgrounds; only the texts are left out.
        if (static_cast<size_t>(number) >= rows.size())
            continue;
        const FightPowerRow& row = rows[static_cast<size_t>(number)];
        const double lineY = CQZSpriteHeight(line) / 2;
        _uiCreateQZLabelTTF(line, std::to_string(row.rank), rowStyle, {.at = {80, lineY}});
        // The id goes under the name heading and is printed as it comes.
        _uiCreateQZLabelTTF(line, row.id, rowStyle, {.at = {CQZSpriteWidth(line) / 2, lineY}});
        _uiCreateQZLabelTTF(line, damageShareText(row.hurtPer), rowStyle, {.at = {CQZSpriteWidth(line) - 80, lineY}});
    }
    // Under the tenth row, inside the panel.
    _uiCreateCloseButton(popup, {.at = {centre, 45}});
}

void enter() {
    drawEle();
}

void close() {
    // Works on the id that drawEle kept, so it closes the pop-up drawn last.
    QZRenderDeleteSpriteOnId(*QZZhongqiuRankOBJ);
}

} // namespace QZZhongqiuRankFunc
