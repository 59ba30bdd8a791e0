/*
 * Plays the animation of an upgrade: the materials fly along curves, the old face bursts, and the
 * grown face takes its place. QZPlayCardUpgradeAnim builds the faces and the flying heads in one
 * layer and sets timers on it; QZTestBezier moves the heads until the last has arrived. The change
 * of face is reached by a name that initUpgradeAnimation must have bound before. It puts up the
 * tap catcher, whose tap deletes the layer and then runs the caller's callback. These steps share
 * one Playing record, so one animation runs at a time.
 */
#include "growth/upgrade_animation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "base/numbers.h"
#include "core/scheduler.h"
#include "core/sound_effects.h"
#include "core/tap_catcher.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/loading.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/equipment/equip_records.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/card_pictures.h"
#include "ui/goods_icons.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

/// The control points of a cubic curve, with y counted down from the top of the canvas.
using FlightPath = std::array<Point, 4>;

// One curve for a material, in the order of the list; with six curves, at most six materials fly
// and the rest are not drawn.
constexpr FlightPath bezier_point[] = {
    {{{-390, 438}, {-548, 196}, {340, -4}, {418, 376}}},   {{{-130, 512}, {-262, -24}, {786, -24}, {450, 486}}},
    {{{-88, 710}, {-376, 124}, {166, 48}, {326, 410}}},    {{{556, 1324}, {84, 1328}, {-172, 472}, {260, 412}}},
    {{{940, 1048}, {-16, 1016}, {-160, 440}, {272, 504}}}, {{{1020, -116}, {828, 1220}, {-152, 568}, {268, 400}}},
};

// Times in milliseconds from the start.
constexpr double msPerSecond = 1000;
constexpr double stepMs = op_frame * msPerSecond;
constexpr double bezier_totalTime = 750;
constexpr double shrinkDelay = 300;
constexpr double explodeAt = 13 * stepMs;
constexpr double frameToFrontAt = 14 * stepMs;
constexpr double raysAt = 17 * stepMs;

constexpr int frameMovie = 20092;
constexpr int swirlMovie = 20261;
constexpr int burstMovie = 20251;
constexpr int risingStarsMovie = 20472;
constexpr int baseRingMovie = 20471;

constexpr double swirlScale = 2;
constexpr double changeMovieScale = 2;
constexpr double risingStarsY = 536;
constexpr double baseRingY = 100;
constexpr double petPictureScale = 1.5;
constexpr double raysScale = 2.8;
constexpr double haloScale = 1.43;
constexpr Point promptAt{320, 44};
constexpr int dimOpacity = 153;

// Depths in the layer, and on a face.
constexpr int backgroundZ = -2;
constexpr int behindZ = -1;
constexpr int newFaceZ = 1;
constexpr int catcherZ = 2;
constexpr int swirlZ = 3;
constexpr int frontZ = 5;
constexpr int burstZ = 6;

// What the running animation needs between its timers. It is overwritten as a whole at the next
// start, so nothing of an earlier run, such as its heads, is left.
struct Playing {
    NodeId layer;
    NodeId oldFace;
    NodeId newFace;
    NodeId frameLight;
    // In the order of the curves: heads[i] follows bezier_point[i].
    std::vector<NodeId> heads;
    ScheduleId flight{};
    double flightTime = 0;
    int64_t startTick = 0;
    int64_t lastTick = 0;
    UpgradeRecord record;
    UpgradeResultDrawer callBack;
    Callback clickCallBack;
};

GameState<Playing> playing;

double bezier_startTime(size_t path) {
    return static_cast<double>(path) * stepMs;
}

void moveHead(NodeId head, Point to, double seconds) {
    Sequence move = conf_animation("bezier_move");
    // The target changes on each call, so step 1 is written into a local copy of the configured
    // sequence.
    move.step(1) = Anim::moveTo(to, seconds);
    QZSpriteAnimation(head, move);
}

/// Moves each head, in the time that the last frame took, to where its curve is now. A head that has arrived ends
/// again on every step, until the last one has arrived too.
void QZTestBezier(int64_t tick) {
    const auto elapsed = static_cast<double>(tick - playing->startTick);
    // The exchange stores this tick for the next step and returns the former one: ticks 1000 and
    // 1016 give 0.016 s.
    const double seconds = static_cast<double>(tick - std::exchange(playing->lastTick, tick)) / msPerSecond;
    const bool over = elapsed >= playing->flightTime;
    for (size_t path = 0; path < playing->heads.size(); ++path) {
        const FlightPath& curve = bezier_point[path];
        const double flown = elapsed - bezier_startTime(path);
        if (!over && flown <= 0)
            continue;
        // Exactly 1 on arrival, so the test below may compare with ==. A head 375 ms into its
        // flight is at t = 0.5. Once the flight is over, t is 1 for every head, whatever its own
        // time says.
        const double t = over || flown >= bezier_totalTime ? 1 : flown / bezier_totalTime;
        moveHead(playing->heads[path], QZGetBerzier(curve[0], curve[1], curve[2], curve[3], t), seconds);
        if (t == 1)
            QZSpriteAnimation(playing->heads[path], "bezier_move_end");
    }
    if (over)
        QZDeleteAnimationSchedule();
}

NodeId createHead(const UpgradeMaterial& material, Point at) {
    switch (material.type) {
    case UpgradeMaterial::Type::rewardType:
        return QZCreateDropTypeIcon(playing->layer, material.id, {.at = at});
    case UpgradeMaterial::Type::petRegion:
        return _uiCreatePicture(playing->layer, QZGetDropGoodsImagePet(material.id),
                                {.at = at, .scale = petPictureScale});
    case UpgradeMaterial::Type::goods:
        break;
    }
    return QZCreateCardHead(playing->layer, material.id, {.at = at});
}

void launchMaterials(const std::vector<UpgradeMaterial>& materials) {
    for (size_t path = 0; path < std::min(materials.size(), std::size(bezier_point)); ++path) {
        const NodeId head = createHead(materials[path], bezier_point[path][0]);
        Sequence spin = conf_animation("bezier_rotate");
        // Step 0 stays as configured; the later ones are timed to end with the flight. Head 0
        // starts them at 0.3 s for 0.45 s, which ends at its 750 ms.
        for (size_t step = 1; step < spin.steps.size(); ++step) {
            spin.steps[step].start_time = (bezier_startTime(path) + shrinkDelay) / msPerSecond;
            spin.steps[step].action.duration = (bezier_totalTime - shrinkDelay) / msPerSecond;
        }
        QZSpriteAnimation(head, spin);
        playing->heads.push_back(head);
    }
    // The last head's start plus one flight: 750 + 5 * stepMs for six heads. With no materials the
    // max keeps the unsigned subtraction from wrapping, and the flight takes 750 ms.
    playing->flightTime = bezier_totalTime + bezier_startTime(std::max<size_t>(playing->heads.size(), 1) - 1);
    playing->startTick = playing->lastTick = CQZUtilGetSysTick();
    playing->flight = QZScheduleRegister(playing->layer, 0, scheduleEndless, QZTestBezier);
}

/// One quarter, mirrored into all four corners of the canvas's centre.
void drawBackground() {
    // A quarter anchored by its bottom right corner lies up and left of the centre and is drawn as
    // it is; the others are flipped to match, so the four meet at the centre.
    for (const Point corner : {Anchor::bottomRight, Anchor::bottomLeft, Anchor::topRight, Anchor::topLeft}) {
        _uiCreatePicture(
            playing->layer, "newRes/ui/upgrade/background_quarter.png",
            {.at = screenCentre, .anchor = corner, .z = backgroundZ, .flipX = corner.x == 0, .flipY = corner.y == 1});
    }
}

// The template of the new face. For character cards and equipment it is read from the stored
// records by dynamic id, so the upgrade must be stored before the animation starts, or both faces
// look the same. For itemUpgradeRen the next template is looked up from the old one. Where nothing
// is found, the old template serves.
int grownTemplate(const UpgradeRecord& record) {
    if (record.upgrade_type == card_upgrade_type::itemUpgradeRen)
        return QZGetCardNextTMId(record.srcTMId).value_or(record.srcTMId);
    if (record.upgrade_type != card_upgrade_type::equipShenjie)
        return QZGetRoleCardTMId(record.dynamicId).value_or(record.srcTMId);
    const ProtEquip* equip = QZEquipCacheGetEquip(record.dynamicId);
    return equip ? equip->TMId : record.srcTMId;
}

// Takes the layer and the kind of upgrade from playing, so that record must be filled in first.
NodeId createFace(int TMId, int z) {
    const card_upgrade_type kind = playing->record.upgrade_type;
    if (kind == card_upgrade_type::itemUpgradeRen || kind == card_upgrade_type::equipShenjie)
        return QZItemCardCreate(playing->layer, TMId, {.at = screenCentre, .z = z});
    const NodeId card = QZCharCardCreate(TMId, {.at = screenCentre});
    CQZAddSpriteToSprite(playing->layer, card, z);
    return card;
}

NodeId playOnOldFace(int movie, PlayOptions options, std::string_view sequence) {
    options.at = centreOf(playing->oldFace);
    const NodeId node = _uiPlayMovie(playing->oldFace, movie, options);
    QZSpriteAnimation(node, sequence);
    return node;
}

// The light starts at depth -1 on the old face; raised to 5, it lies over the swirl at 3 and under
// the burst at 6.
void QZEquipFrameBack() {
    CQZSpriteReSetZorder(playing->frameLight, frontZ);
}

/// The burst covers the old face, whatever the size of its frames.
void QZEquipExplode() {
    const NodeId burst = playOnOldFace(burstMovie, {.z = burstZ, .blend = Blend::light}, "equip_explode");
    const Size face = CQZSpriteGetSize(playing->oldFace);
    const Size frame = CQZSpriteGetSize(burst);
    // Width and height are scaled apart: a face 300 wide and a frame 200 wide give 1.5 across.
    CQZSpriteSetScale(burst, ratio(face.width, frame.width), ratio(face.height, frame.height));
}

void QZEquipPlayGuanghuan() {
    const NodeId rays = _uiCreatePicture(playing->layer, "newRes/ui/upgrade/rays.png",
                                         {.at = screenCentre, .z = behindZ, .scale = raysScale});
    QZSpriteAnimation(rays, "equip_guanghuan");
    for (const Point joint : {Anchor::right, Anchor::left}) {
        const NodeId half = _uiCreatePicture(
            playing->layer, "newRes/ui/upgrade/halo_half.png",
            {.at = screenCentre, .anchor = joint, .z = behindZ, .scale = haloScale, .flipX = joint == Anchor::left});
        QZSpriteAnimation(half, "equip_guanghuan2");
    }
}

void QZClickCardUpFunc() {
    // Taken out before it runs: the callback may start another upgrade, which overwrites playing
    // while this one is still executing.
    const Callback clickCallBack = std::move(playing->clickCallBack);
    QZRenderDeleteSpriteOnId(playing->layer);
    if (clickCallBack)
        clickCallBack();
}

void offerToClose() {
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToSprite(playing->layer, catcher, catcherZ);
    QZStandbySetSelector(catcher, QZClickCardUpFunc);
    QZStandbySetActionNode(
        catcher, _uiCreatePicture(playing->layer, "newRes/uiWord/dianjijixu.png", {.at = promptAt, .z = catcherZ}), 0);
}

void playOnNewFace(int movie, double y) {
    _uiPlayMovie(playing->newFace, movie,
                 {.at = {centreOf(playing->newFace).x, y},
                  .z = burstZ,
                  .scale = changeMovieScale,
                  .once = true,
                  .blend = Blend::light});
}

// Both faces exist from the start, so the change is a switch of visibility. The tap catcher is put
// up here and not earlier, so that a tap on it cannot end the animation before the new face is
// shown.
void QZChangeCardImage() {
    CQZSpriteVisible(playing->newFace, true);
    CQZSpriteVisible(playing->oldFace, false);
    playOnNewFace(risingStarsMovie, risingStarsY);
    playOnNewFace(baseRingMovie, baseRingY);
    CQZCreateSceneMask(playing->layer, behindZ, dimOpacity);
    offerToClose();
    if (playing->callBack)
        playing->callBack(playing->record, playing->layer);
}

/// Decodes the frames of the face change ahead, so that the change does not wait for its files.
void QZPreLoadCardLvRes() {
    std::vector<std::string> frames = moviePictures(risingStarsMovie);
    std::ranges::move(moviePictures(baseRingMovie), std::back_inserter(frames));
    CQZPreparePicturesAhead(frames);
}

/// The layer takes its mask with it, however it goes.
void QZCardUpAnimationDestructor(NodeId mask) {
    QZRenderDeleteSpriteOnId(mask);
}

/// The mask is apart from the layer, so that it stays still while the layer shakes.
NodeId createLayer() {
    const NodeId mask = _uiCreateNode(CQZLayerNode(Layer::Popup));
    CQZCreateSceneMask(mask, 0, 255);
    const NodeId layer = _uiCreateNode({});
    QZSetParentAndSize(CQZLayerNode(Layer::Popup), layer, designSize, {.anchor = Anchor::bottomLeft});
    // The mask's id is captured by value, as the local variable is gone when the layer is deleted.
    CQZsetNodeDestructor(layer, [mask] { QZCardUpAnimationDestructor(mask); });
    QZGuideRegTargetWithObjId(layer, GuideTargetId::cardUpgradeAnimation);
    return layer;
}

} // namespace

void QZPlayCardUpgradeAnim(const UpgradeRecord& record, const std::vector<UpgradeMaterial>& materials,
                           UpgradeResultDrawer callBack, Callback clickCallBack) {
    // The former layer goes first, while playing still holds its id; its destructor takes the
    // former mask along.
    QZRenderDeleteSpriteOnId(playing->layer);
    QZPreLoadCardLvRes();
    *playing = {.layer = createLayer(),
                .record = record,
                .callBack = std::move(callBack),
                .clickCallBack = std::move(clickCallBack)};
    drawBackground();
    playing->oldFace = createFace(record.srcTMId, 0);
    playing->newFace = createFace(grownTemplate(record), newFaceZ);
    // Hidden until QZChangeCardImage, since at z 1 it would cover the old face.
    CQZSpriteVisible(playing->newFace, false);
    launchMaterials(materials);

    QZSpriteAnimation(playing->layer, "equip_strong_card");
    playing->frameLight = playOnOldFace(frameMovie, {.z = behindZ, .blend = Blend::normal}, "equip_frame");
    playOnOldFace(swirlMovie, {.z = swirlZ, .scale = swirlScale, .opacity = 0, .blend = Blend::light}, "equip_xunwo");
    QZScheduleRegister(playing->layer, frameToFrontAt, 1, QZEquipFrameBack);
    QZScheduleRegister(playing->layer, explodeAt, 1, QZEquipExplode);
    QZScheduleRegister(playing->layer, raysAt, 1, QZEquipPlayGuanghuan);
    QZAudioSoundPlaying(SoundId::reward);
}

void QZClickEquipShenjieAnimation() {}

// The point of a cubic Bézier curve at t, from 0 to 1, rounded down to whole units. For the first
// curve at t = 0.5, x is (-390 - 3 * 548 + 3 * 340 + 418) / 8 = -74.5, which gives -75. y is
// turned over first, as the curves count it from the top and the result from the bottom.
Point QZGetBerzier(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    const auto along = [&](double a, double b, double c, double d) {
        return std::floor(u * u * u * a + 3 * t * (u * u) * b + 3 * (t * t) * u * c + t * t * t * d);
    };
    const auto down = [](Point p) { return designSize.height - p.y; };
    return {along(p0.x, p1.x, p2.x, p3.x), along(down(p0), down(p1), down(p2), down(p3))};
}

void QZDeleteAnimationSchedule() {
    QZScheduleDelete(std::exchange(playing->flight, {}));
}

// Sequences reach these functions by name, so the strings must stay as the sequences spell them.
// QZBezierEnd hides a head and does not delete it, so its id in heads can still be used while
// later heads fly.
void initUpgradeAnimation() {
    bindAnimationCallback("QZChangeCardImage", QZChangeCardImage);
    bindAnimationCallback("QZBezierEnd", [](NodeId head) { CQZSpriteVisible(head, false); });
}
