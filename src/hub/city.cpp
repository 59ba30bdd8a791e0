#include "hub/city.h"

#include <map>
#include <utility>

#include "base/format.h"
#include "base/game_state.h"
#include "base/log.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "core/sound_effects.h"
#include "core/unlock_gate.h"
#include "data/tables/functionopen.h"
#include "data/tables/house.h"
#include "host/bridge/actions.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "hub/main_menu.h"
#include "model/menu/red_dots.h"
#include "model/tutorial/guide.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr int groundTilePitch = 640;
/// The middle tiles overlap by a point, so that no seam shows between them.
constexpr int middleTilePitch = 639;
constexpr double middleY = 270;
/// Buildings stand on this line. Their pictures are all as high, so their feet meet the street.
constexpr double buildingFootY = 120;
/// A rising building is drawn from its foot, this far below the line of the middle of the standing ones: their pictures
/// are 300 high, so that it comes to their own foot.
constexpr Point openingMiddle{320, 270};
constexpr double namePlateY = 427;
/// Where a board's foot meets the street, as a building's does above the blank at the foot of its picture.
constexpr double boardY = 155;
constexpr Point boardLevelAt{110, 120};
constexpr Point boardNameAt{110, 90};
constexpr double boardLevelSize = 22;
constexpr double boardNameSize = 26;
constexpr Rgb boardLevelColour = 0xA82014;
constexpr Rgb boardNameColour = 0x5A3214;

struct Cloud {
    const char* picture;
    Point start;
};

constexpr Cloud clouds[] = {{"newRes/ui/cityBg/bg_cloud_blue_01.png", {250, 640}},
                            {"newRes/ui/cityBg/bg_cloud_blue_02.png", {-40, 585}}};
constexpr double cloudLayerLength = 760;
/// Half a cloud's width: how far beyond its layer it goes before it comes round.
constexpr double cloudMargin = 160;
constexpr double cloudPointsPerSecond = 10;

constexpr Size overlaySize{1000, 1500};
constexpr double hiddenBuildingScale = 0.8;
constexpr double unlockEffectRise = 68;
constexpr int unlockMovie = 20131;

struct House {
    bool open = false;
    NodeId objectId;
    NodeId noti; ///< The level board that stands in for a hidden building.
    NodeId nameBox;
};

struct City {
    NodeId scene;
    NodeId house; ///< The near layer.
    std::map<int, House> houses;
    /// False while the city is only the backdrop of another screen, whose edges would show pieces of its names.
    bool inUse = false;
};

GameState<City> city;

NodeId addLayer(double length, bool isMain = false) {
    const NodeId layer = CQZSpriteNew();
    CQZCityBgAddItem(city->scene, layer, length, isMain);
    return layer;
}

void layTiles(NodeId layer, std::string_view picture, int length, int pitch, double y) {
    for (int x = 0; x <= length; x += pitch)
        _uiCreatePicture(layer, picture, {.at = {static_cast<double>(x), y}, .anchor = Anchor::bottomLeft});
}

/// Lets a cloud finish its crossing from where it stands, and then cross again and again.
void drift(NodeId cloud) {
    const Point from = CQZGetSpritePosition(cloud);
    const Point end{cloudLayerLength + cloudMargin, from.y};
    const auto comeRound = [cloud, end] {
        CQZSetSpritePosition(cloud, {-cloudMargin, end.y});
        CQZSpriteMoveToRepeat(cloud, end, (end.x + cloudMargin) / cloudPointsPerSecond);
    };
    QZSpriteAnimation(cloud,
                      {Anim::moveTo(end, (end.x - from.x) / cloudPointsPerSecond), Anim::call(comeRound).after(1)});
}

/// The city's records go with its view.
void QZCityDestructor() {
    city.clear();
}

void QZBGClickHanle(int openId) {
    if (city->houses[openId].open)
        QZgameOpenOneFunction(openId);
}

void drawName(const BuildingRow& row, House& house) {
    CQZSpriteDelete(house.nameBox);
    const Point at{static_cast<double>(row.coordinate), namePlateY};
    house.nameBox = _uiCreatePicture(city->house, "newRes/building/name_box.png", {.at = at});
    _uiCreatePicture(house.nameBox, row.name_image, {.at = centreOf(house.nameBox)});
    CQZSpriteVisible(house.nameBox, city->inUse);
}

NodeId createLevelBoard(const BuildingRow& row) {
    const NodeId board =
        _uiCreatePicture(city->house, "newRes/building/openNoti.png",
                         {.at = {static_cast<double>(row.coordinate), boardY}, .anchor = Anchor::bottom});
    const std::string level =
        formatText(NSLocalizedString("%d级开放", "主城建筑未开放提示"), QZGetFunctionOpenLevel(row.type_id));
    _uiCreateQZLabelTTF(board, level, {boardLevelSize, boardLevelColour}, {.at = boardLevelAt});
    _uiCreateQZLabelTTF(board, row.house, {boardNameSize, boardNameColour}, {.at = boardNameAt});
    CQZSpriteVisible(board, city->inUse);
    return board;
}

bool isUpcoming(int openId) {
    const FunctionOpenRow* feature = meskar_functionopen.func.find(openId);
    return feature && feature->Upcoming == 1;
}

void createBuilding(const BuildingRow& row) {
    const int openId = row.type_id;
    House& house = city->houses[openId];
    house.open = QZGetFunctionBuildingState(openId);
    house.objectId =
        _creatUi_Button(city->house, row.image, [openId] { QZBGClickHanle(openId); },
                        {.at = {static_cast<double>(row.coordinate), buildingFootY}, .anchor = Anchor::bottom});
    QZGuideRegTargetWithObjId(house.objectId, {GuidePrefix::building, openId});

    if (house.open) {
        drawName(row, house);
    } else if (isUpcoming(openId)) {
        CQZSetSpriteGray(house.objectId, true);
        CQZButtonSetBYGPrompt(house.objectId, QZGetFunctionOpenTips(openId));
        drawName(row, house);
    } else {
        CQZSpriteVisible(house.objectId, false);
        house.noti = createLevelBoard(row);
    }
    QZRegNoticeHander(openId, house.objectId);
}

void finishOpening(const BuildingRow& row) {
    if (CQZSpriteExists(city->scene)) {
        House& house = city->houses[row.type_id];
        house.open = true;
        CQZSpriteVisible(house.objectId, true);
        CQZSetSpriteGray(house.objectId, false);
        drawName(row, house);
    }
    QZBuildingEffectShowOver(row.type_id);
}

void QZOpenHousecallback(NodeId overlay) {
    QZGuideTargetEventHandler(GuideTargetId::buildingOpenEffect);
    CQZSpriteDelete(overlay);
}

void QZOpenHouseAnimation(const BuildingRow& row, Point foot) {
    const NodeId overlay = CQZSpriteNew();
    QZSetParentAndSize(CQZLayerNode(Layer::Popup), overlay, overlaySize, {.anchor = Anchor::bottomLeft});
    QZSpriteAlignmentBottom(overlay);
    CQZEnbaleTouchsChildren(overlay, false);
    // The hub takes no tap meanwhile: a screen that a tap opened would be taken away again by the next building's
    // opening, which each starts on the main menu, and the rising building is not yet open to a tap.
    CQZSpriteSwallowTouches(overlay);
    // As the destructor, this frees the pop-up queue even when a layer reset cuts the opening short.
    CQZsetNodeDestructor(overlay, [&row] { finishOpening(row); });
    QZSpriteAnimation(overlay, "openHouseCall");

    const NodeId building = _uiCreatePicture(
        overlay, row.image, {.at = foot, .anchor = Anchor::bottom, .scale = hiddenBuildingScale, .visible = false});
    QZSpriteAnimation(building, "talmirbuildopen");

    const NodeId effect =
        _uiPlayMovie(overlay, unlockMovie, {.at = foot + Point{0, unlockEffectRise}, .ownScale = true, .once = true});
    QZGuideRegTargetWithObjId(effect, GuideTargetId::buildingOpenEffect);
}

} // namespace

void initCity() {
    bindAnimationCallback("QZOpenHousecallback", QZOpenHousecallback);
}

void QZCreateCityBg() {
    CQZSpriteDelete(city->scene);
    city.clear();
    city->scene = CQZCityBackgroundCreate();
    CQZsetNodeDestructor(city->scene, QZCityDestructor);
    QZSpriteAlignmentBottom(city->scene);
    CQZAddSpriteToSceneLayer(city->scene);
    const CityLengthRow& lengths = *meskar_house.Length.begin();

    city->house = addLayer(lengths.near, true);
    layTiles(city->house, "newRes/ui/cityBg/bg_2.png", lengths.near, groundTilePitch, 0);
    for (const BuildingRow& row : meskar_house.Sheet1)
        createBuilding(row);
    for (const Cloud& cloud : clouds)
        drift(_uiCreatePicture(addLayer(cloudLayerLength), cloud.picture, {.at = cloud.start}));
    layTiles(addLayer(lengths.centre), "newRes/ui/cityBg/bg_mid.png", lengths.centre, middleTilePitch, middleY);
    _uiCreatePicture(addLayer(lengths.Far), "newRes/ui/cityBg/bg_1.png",
                     {.at = {0, designSize.height}, .anchor = Anchor::topLeft});
    setCityInUse(false);
}

void setCityInUse(bool inUse) {
    city->inUse = inUse;
    for (const auto& [openId, house] : city->houses) {
        CQZSpriteVisible(house.nameBox, inUse);
        CQZSpriteVisible(house.noti, inUse);
    }
    CQZSpriteTouchable(city->scene, inUse);
    CQZEnbaleTouchsChildren(city->scene, inUse);
}

void QZOpenSetPosition(double x) {
    if (!CQZSpriteExists(city->house)) {
        logInfo("The city is not built, so it cannot scroll to {}", x);
        return;
    }
    CQZSetCityViewPosition(city->scene, CQZGetOpenGLSize().width / 2 - x);
}

void QZBGSetPosition(int openId) {
    const BuildingRow* row = buildingOfFeature(openId);
    if (!row) {
        logInfo("No building of the city opens feature {}", openId);
        return;
    }
    QZOpenSetPosition(row->coordinate);
}

void QZExitCityBg() {
    CQZSpriteDelete(city->scene);
}

NodeId cityBg_func::createSkyBg(NodeId parent) {
    return _uiCreateScale9SpriteP(parent, "res/public/bg_blue.png", designSize, {.anchor = Anchor::bottomLeft});
}

void QZOpenHouseHandle(int openId) {
    QZCreateMenuScene();
    const BuildingRow* row = buildingOfFeature(openId);
    if (!row) {
        QZBuildingEffectShowOver(openId);
        return;
    }
    QZOpenSetPosition(row->coordinate);
    const double height = CQZSpriteHeight(city->houses[openId].objectId);
    QZOpenHouseAnimation(*row, openingMiddle - Point{0, height / 2});
    QZAudioSoundPlaying(SoundId::reveal);
    CQZSpriteDelete(city->houses[openId].noti);
}
