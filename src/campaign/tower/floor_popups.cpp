/*
 * Builds two popups about the next tower floor: one shows its monster waves, feature and clear
 * condition, the other the goods for clearing it first. Each gathers its content before creating
 * the panel, because the panel's height depends on the number of waves or rows of goods. Waves,
 * silver and goods are placed downwards from the top edge, while the text sections and buttons
 * stand at fixed heights above the bottom, so both groups keep their place as the panel grows.
 */
#include <array>

#include "base/format.h"
#include "campaign/tower/tower_floors.h"
#include "campaign/tower/tower_model.h"
#include "campaign/tower/tower_screens.h"
#include "data/goods.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int maskOpacity = 200;
constexpr double titleDrop = 12;
constexpr double buttonY = 56;

constexpr Size detailsSize{564, 430};
constexpr double wavePitch = 100;
constexpr double firstWaveDrop = 108;
constexpr Point waveLabelAt{24, 46};
constexpr Point firstHeadAt{84, 46};
constexpr double headPitch = 80;
constexpr double headScale = 0.7;
constexpr double sectionTitleRise = 58;
// Section heights count from the panel's bottom: added waves lengthen the panel above them and
// leave them where they are.
constexpr double featureY = 280;
constexpr double conditionY = 146;
constexpr std::array zhenxinRes = {"newRes/uiWord/diyizhen.png", "newRes/uiWord/dierzhen.png",
                                   "newRes/uiWord/disanzhen.png"};
constexpr const char* laterWaveLabel = "newRes/uiWord/houxuzhen.png";

constexpr double chestBoxHeight = 250;
constexpr double silverDrop = 84;
constexpr double firstGoodsDrop = 170;
constexpr size_t goodsPerRow = 3;
constexpr Size goodsPitch{130, 135};

NodeId createPanel(Size size, std::string_view title) {
    const NodeId panel = _uiCreatePopup(size, {.layer = Layer::MsgBox, .maskOpacity = maskOpacity});
    const NodeId plaque =
        _uiCreatePicture(panel, "newRes/np/titleBox1.png", {.at = {size.width / 2, size.height - titleDrop}});
    _uiCreatePicture(plaque, title, {.at = centreOf(plaque)});
    return panel;
}

void drawWave(NodeId panel, size_t index, const std::vector<int>& monsters) {
    // Wave 0 lies 108 below the panel's top and wave 2 lies 108 + 2 * 100 = 308 below it.
    const Point at = pointOf(panel, Anchor::top) - Point{0, firstWaveDrop + wavePitch * static_cast<double>(index)};
    const NodeId row = _uiCreatePicture(panel, "newRes/ui/pve/dijizheng.png", {.at = at});
    // The first three waves have a label picture each; from the fourth on (index 3 and up) they
    // share laterWaveLabel. Without the size check the array would be read past its end.
    _uiCreatePicture(row, index < zhenxinRes.size() ? zhenxinRes[index] : laterWaveLabel, {.at = waveLabelAt});
    Point headAt = firstHeadAt;
    for (const int monster : monsters) {
        // Heads are children of the row picture, so they move with it. The pitch is not scaled
        // along with the head: they stand at x 84, 164, 244 and so on.
        CQZSpriteSetScale(QZCreateCardHead(row, QZGetMonsterHead(monster), {.at = headAt}), headScale);
        headAt.x += headPitch;
    }
}

void drawSection(NodeId panel, double y, std::string_view title, std::string_view text) {
    const double x = centreOf(panel).x;
    _uiCreatePicture(panel, title, {.at = {x, y + sectionTitleRise}});
    _uiCreateQZLabelTTF(panel, text, 3, {.at = {x, y}});
}

} // namespace

void QZPveLookStageInfo() {
    const int floor = QZGetNextFloor();
    const std::vector<std::vector<int>> waves = QZGetPveMonsterZhenxing(floor);
    // Every wave adds one pitch, so three waves make the panel 430 + 3 * 100 = 730 high.
    const NodeId panel =
        createPanel({detailsSize.width, detailsSize.height + wavePitch * static_cast<double>(waves.size())},
                    "newRes/uiWord/zhengxinxinxi.png");
    for (size_t index = 0; index < waves.size(); ++index)
        drawWave(panel, index, waves[index]);
    drawSection(panel, featureY, "newRes/uiWord/benguantese.png", QZGetPveStageDes(floor));
    drawSection(panel, conditionY, "newRes/uiWord/tongguantiaojian.png", QZGetPveStageDefConditionDes(floor));
    _uiCreateCloseButton(panel, {.at = {centreOf(panel).x, buttonY}});
}

void QZClickPveBox() {
    int64_t silver = 0;
    std::vector<std::vector<Goods>> rows;
    // Money is summed into one amount and takes no place among the icons. The other goods fill
    // rows of three in their given order: seven of them make rows of 3, 3 and 1. A row is only
    // started for goods to put in it, so none is empty.
    for (const Goods& goods : QZGetDropItemsInfo(QZGetPveStageFirstRewards(QZGetNextFloor()).value_or(0))) {
        if (goods.type == rewardsType::money)
            silver += goods.count;
        else if (rows.empty() || rows.back().size() == goodsPerRow)
            rows.push_back({goods});
        else
            rows.back().push_back(goods);
    }
    // Three rows of goods give a height of 250 + 3 * 135 = 655; with money alone it stays at 250.
    const NodeId panel =
        createPanel({popBoxWidth, chestBoxHeight + goodsPitch.height * static_cast<double>(rows.size())},
                    "newRes/uiWord/shoucitongguanjiangli.png");
    const Point top = pointOf(panel, Anchor::top);
    _uiCreateQZLabelTTF(panel, formatText("%s %d", pveText("银两"), silver), 3, {.at = top - Point{0, silverDrop}});
    Point rowAt = top - Point{0, firstGoodsDrop};
    for (const std::vector<Goods>& row : rows) {
        // The gap is what the icon leaves of the pitch, so that icon and gap together make 130.
        _uiCreateRewardLine(panel, row, {.at = rowAt, .gap = goodsPitch.width - goodsIconSize.width, .showName = true});
        rowAt.y -= goodsPitch.height;
    }
    _creatUi_Button(panel, button_pic::bg, button_pic::ok, [panel] { CQZSpriteDelete(panel); },
                    {.at = {top.x, buttonY}});
}
