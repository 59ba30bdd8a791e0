/*
 * Draws a raid group's stages on a tall picture that can be dragged, and keeps the fixed bands,
 * buttons and counters on the root above it. points_func::create() builds the frame and sends the
 * requests; redraw() then fills in the stages from raidState->points_data. Drawing writes node
 * handles back into the stages: points() sets each card in boss and pointsInfo() each report
 * button in bf. The tap handlers and blood() find their stage through those handles, so points()
 * must run before blood(). When the root goes, QZPointsDestructor() wipes the nodes and the stage
 * data together.
 */
#include <algorithm>
#include <utility>

#include "base/format.h"
#include "battle/battle.h"
#include "core/metrics.h"
#include "core/scenes.h"
#include "data/tables/guild.h"
#include "data/tables/resconf/raid.h"
#include "guild/guild_screens.h"
#include "guild/raid.h"
#include "guild/raid_badge.h"
#include "guild/raid_res.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "social/social.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/scroll_views.h"

// The stage map of one raid group: a tall picture to drag, on which every stage stands as its boss's card, with the
// group's countdown and death toll above and the cheer, loot and first-kill buttons below.

namespace {

constexpr double bossScale = 0.8;
// Used both as tag and as z. A card takes an even number and its mark the next odd one: 50 and 51,
// then 52 and 53. Ten drawn stages end at 69, just under the fire at 70, the war box at 71 and the
// plates from 81.
constexpr int firstBossTag = 50;
constexpr Size bandSize{640, 120};
constexpr Point topBandAt{320, 900};
constexpr Point bottomBandAt{320, 60};
constexpr Point titleAt{320, 920};
constexpr Point timeIconAt{120, 865};
constexpr Point deathIconAt{450, 865};
constexpr Point countdownAt{245, 865};
constexpr Point deathAt{545, 865};
constexpr int countdownStyle = 13;
constexpr int deathStyle = 48;
constexpr int bandZ = 100;
constexpr int topInfoZ = 201;
constexpr double plateShift = 115.8;
constexpr int plateZ = 80;
constexpr Point plateNumberAt{17, 140};
constexpr Point plateDigitAt{19, 140};
constexpr Point plateReportAt{17, 35};
// A stage beyond this place shows the digit 1: place 5 reads 5, place 6 reads 1.
constexpr int lastDigit = 5;
constexpr double warBoxRise = 129.4;
constexpr double fireRise = 199.4;
constexpr int warBoxZ = 71;
constexpr int fireZ = 70;
constexpr int fireMovie = 20461;
constexpr double fireScale = 2;
constexpr Point warIconAt{40, 22};
constexpr Point warTimeAt{100, 22};
constexpr int fullLife = 100;
/// The life bars are drawn at twice their size within the boss cards.
constexpr double bloodScale = 0.5;
constexpr double buffRowLeft = 50;
constexpr double buffPitch = 100;
constexpr double buffRowY = 170;
constexpr int buffZ = 150;
constexpr double buffScale = 2;

// One row of the button table. An empty word chooses the button with a picture alone, and top
// decides whether the button is aligned to the screen's top or bottom.
struct MapButton {
    std::string_view picture;
    std::string_view word;
    Point at;
    int z;
    void (*onTap)();
    bool top;
};

// The handlers are declared here because the table below needs their addresses before their bodies
// appear.
void clickCheer();

void clickTrophy();

void clickFb();
void clickChat();
void clickBack();

// The order matters: button() stores the nodes in this order, and trophyButton is an index into
// it.
constexpr MapButton buttons[] = {
    {pointsRes::button, pointsRes::cheerWord, {120, 60}, 300, clickCheer, false},
    {pointsRes::button, pointsRes::lootWord, {320, 60}, 301, clickTrophy, false},
    {pointsRes::button, pointsRes::firstKillWord, {520, 60}, 301, clickFb, false},
    {pointsRes::chat, "", {580, 160}, 302, clickChat, false},
    {pointsRes::back, "", {580, 780}, 303, clickBack, true},
};
constexpr size_t trophyButton = 1;

struct MapNodes {
    NodeId bg;
    NodeId slide; ///< the picture, which holds every stage node
    // The slider's moving node, which setBg() shifts to scroll. It comes from Background::slide,
    // whereas the field named slide above holds Background::picture.
    NodeId content;
    Size picture{-1, -1};
    std::vector<NodeId> buttons;
    NodeId count; ///< the loot button's badge
    NodeId chatButton;
    NodeId chatCount; ///< the chat button's unread mark
    NodeId progress;
    NodeId dead;
    std::vector<NodeId> points;
    std::vector<CharBlood> blood;
    std::vector<NodeId> buff;
    NodeId countdown;
    NodeId fire;
};

GameState<MapNodes> points_id;

// True while both the root and the picture exist. Calls that can come after the map has closed
// test it before they use the nodes.
bool shown() {
    return CQZSpriteExists(points_id->bg) && CQZSpriteExists(points_id->slide);
}

void removeAll(std::vector<NodeId>& nodes) {
    for (const NodeId node : nodes)
        _uiRemoveFromParent(node);
    nodes.clear();
}

void clickCheer() {
    if (shown())
        cheer_func::open(points_id->bg);
}

// The badge goes as soon as the loot is opened, whether or not anything is then claimed.
void clickTrophy() {
    points_func::cleanCountIcon();
    QZYWRewardCreate(points_id->bg);
}

void clickFb() {
    fb_func::create(points_id->bg);
}

void clickChat() {
    QZChatEnter(2);
}

void clickBack() {
    QZRenderDeleteSpriteOnId(points_id->bg);
    yw_func::create();
}

// Finds the stage whose boss handle is the tapped card. Handles are written anew by each points(),
// so the match holds for the cards drawn last. The chosen stage is kept in points_Select.
void clickPoints(NodeId card) {
    RaidState& raid = *raidState;
    for (const RaidStage& stage : raid.points_data.instanceStatus) {
        if (stage.boss != card)
            continue;
        QZYWLevelShowBox(stage.instanceId, stage.status);
        raid.points_Select = {.instanceId = stage.instanceId, .status = stage.status};
        return;
    }
}

// The same search by the bf handle. A locked stage has no report and gives a message; any other
// status opens the report.
void clickBattleField(NodeId button) {
    for (const RaidStage& stage : raidState->points_data.instanceStatus) {
        if (stage.bf != button)
            continue;
        if (stage.status == RaidStageStatus::locked)
            QZMsgBoxCreateWithStringExtra(pointsText::noReport.localised(), {.style = LabelStyle(24, 0xFFFFFF)});
        else
            bf_func::create(points_id->bg, stage.instanceId);
        return;
    }
}

// Fixed decoration on the root, which does not move when the picture is dragged. The z values
// build up from the bands at 100 and 101 to the title at 102 and the icons at 105 and 106; the
// live numbers of topInfo() lie above them at 201. Without a look row the title is left out.
void mask(NodeId root, const RaidGroupLook* look) {
    const NodeId top = _uiCreateScale9SpriteP(root, pointsRes::band, bandSize, {.at = topBandAt, .z = bandZ});
    const NodeId bottom = _uiCreateScale9SpriteP(root, pointsRes::band, bandSize, {.at = bottomBandAt, .z = bandZ + 1});
    CQZSpriteTouchable(top, true);
    CQZSpriteTouchable(bottom, true);
    QZSpriteAlignmentTop(top);
    QZSpriteAlignmentBottom(bottom);
    if (look)
        _uiCreatePicture(root, "res" + look->textTitle, {.at = titleAt, .z = bandZ + 2});
    QZSpriteAlignmentTop(_uiCreatePicture(root, pointsRes::time, {.at = timeIconAt, .z = bandZ + 5}));
    QZSpriteAlignmentTop(_uiCreatePicture(root, pointsRes::deathToll, {.at = deathIconAt, .z = bandZ + 6}));
}

void button(NodeId root) {
    MapNodes& nodes = *points_id;
    removeAll(nodes.buttons);
    for (const MapButton& place : buttons) {
        const ButtonOptions at{.at = place.at, .z = place.z};
        const NodeId made = place.word.empty() ? _creatUi_Button(root, place.picture, place.onTap, at)
                                               : _creatUi_Button(root, place.picture, place.word, place.onTap, at);
        place.top ? QZSpriteAlignmentTop(made) : QZSpriteAlignmentBottom(made);
        nodes.buttons.push_back(made);
        // The chat button is recognised by its handler and not by its index, so moving its row in
        // the table does not break the unread mark.
        if (place.onTap == clickChat)
            nodes.chatButton = made;
    }
    if (guildChatUnread())
        nodes.chatCount = QZCountWithoutNumber(nodes.chatButton);
}

/// The visible height, letterbox included.
double screenHeight() {
    return CQZGetOpenGLSize().height + 2 * QZGetOriginLayerPointY();
}

// Gives null if the map names no current stage, if the named stage is not in the list, or if it
// has no look. Callers can therefore use the position of the result without a further check.
const RaidStage* currentStage() {
    const RaidMap& map = raidState->points_data;
    if (!map.nowPoints)
        return nullptr;
    const RaidStage* stage = raidState->points_data.stage(*map.nowPoints);
    return stage && stage->hasLook ? stage : nullptr;
}

// Scrolls the current stage to the middle of the screen without passing the picture's ends. With a
// picture 2000 high and a screen of 960, a stage at y 1000 moves the content to 480 - 1000 = -520.
// One at 1700 lies above 1520 and stops at 960 - 2000 = -1040. One at 300 lies below 480, so the
// content is left where it is.
void setBg() {
    const RaidStage* stage = currentStage();
    if (!stage)
        return;
    const double height = screenHeight();
    const double pictureHeight = points_id->picture.height;
    const double y = stage->pos.y;
    if (y > pictureHeight - height / 2)
        CQZSetSpritePosition(points_id->content, {0, height - pictureHeight});
    else if (y >= height / 2)
        CQZSetSpritePosition(points_id->content, {0, height / 2 - y});
}

void topInfo() {
    MapNodes& nodes = *points_id;
    const RaidMap& map = raidState->points_data;
    _uiRemoveFromParent(nodes.progress);
    _uiRemoveFromParent(nodes.dead);
    // The finish time is a moment on the server's clock, so the server's time is subtracted: 5000
    // - 1400 leaves 3600 to count down.
    nodes.progress = _uiCreateTimerLabelTTF(nodes.bg, map.finishTime - CQZUtilGetServerTime(), countdownStyle,
                                            {.at = countdownAt, .z = topInfoZ, .format = TimerFormat::Clock});
    nodes.dead = _uiCreateQZLabelTTF(nodes.bg, std::to_string(map.dead), deathStyle, {.at = deathAt, .z = topInfoZ});
    QZSpriteAlignmentTop(nodes.progress);
    QZSpriteAlignmentTop(nodes.dead);
}

// Everything but passed yields the locked mark, so points() calls it for those two statuses alone.
std::string_view markOf(int status) {
    return status == RaidStageStatus::passed ? pointsRes::passed : pointsRes::locked;
}

// Removes the cards and marks of the last drawing and makes new ones. Stages without a look are
// passed over, since they have no card to show. The loop takes each stage by reference because the
// new card is stored in it.
void points() {
    MapNodes& nodes = *points_id;
    removeAll(nodes.points);
    int tag = firstBossTag;
    for (RaidStage& stage : raidState->points_data.instanceStatus) {
        if (!stage.hasLook)
            continue;
        stage.boss = QZCharCardCreate(stage.icon, {.at = stage.pos, .scale = bossScale, .onTap = clickPoints});
        CQZAddSpriteToSprite(nodes.slide, stage.boss, tag, tag);
        if (!stage.boss)
            continue;
        // Cards and marks share one list, so that the next removeAll() takes both away.
        nodes.points.push_back(stage.boss);
        if (stage.status == RaidStageStatus::passed || stage.status == RaidStageStatus::locked)
            nodes.points.push_back(
                _uiCreatePicture(nodes.slide, markOf(stage.status), {.at = stage.pos, .z = tag + 1}));
        if (stage.status > 0)
            CQZSetSpriteGray(stage.boss, true, true);
        // Steps past the card and its mark. A card that could not be made skips this line, so its
        // number goes to the next one.
        tag += 2;
    }
}

void pointsInfo() {
    MapNodes& nodes = *points_id;
    int place = 0;
    for (RaidStage& stage : raidState->points_data.instanceStatus) {
        // Counted before the look is checked, so a plate shows the stage's true place in the list.
        // If the second of three stages has no look, the plates read 1 and 3.
        ++place;
        if (!stage.hasLook)
            continue;
        const NodeId plate =
            _uiCreatePicture(nodes.slide, pointsRes::plate,
                             {.at = {stage.pos.x + plateShift, stage.pos.y}, .z = plateZ + place, .scale = bossScale});
        _uiCreatePicture(plate, pointsRes::plateNumber, {.at = plateNumberAt});
        _uiCreatePicture(plate, formatText(pointsRes::digit, place > lastDigit ? 1 : place), {.at = plateDigitAt});
        stage.bf = _creatUi_Button(plate, pointsRes::report, clickBattleField, {.at = plateReportAt});
    }
}

// Marks the stage where a war is on with a timer box and a fire. Both old nodes are removed before
// the status is tested, so they vanish on the redraw after the war ends.
void countdown() {
    MapNodes& nodes = *points_id;
    _uiRemoveFromParent(nodes.countdown);
    _uiRemoveFromParent(nodes.fire);
    const RaidMap& map = raidState->points_data;
    const RaidStage* stage = currentStage();
    if (!stage || map.nowPointsStatus != RaidStageStatus::atWar)
        return;
    const Point at = stage->pos;
    nodes.countdown = _uiCreatePicture(nodes.slide, pointsRes::warBox, {.at = {at.x, at.y + warBoxRise}, .z = warBoxZ});
    _uiCreatePicture(nodes.countdown, pointsRes::warIcon, {.at = warIconAt});
    // leftTime is also a moment on the server's clock. At zero or below, the box appears with its
    // icon but no timer.
    if (map.leftTime > 0)
        _uiCreateTimerLabelTTF(nodes.countdown, map.leftTime - CQZUtilGetServerTime(), countdownStyle,
                               {.at = warTimeAt, .format = TimerFormat::Short});
    nodes.fire = _uiPlayMovie(nodes.slide, fireMovie, {.at = {at.x, at.y + fireRise}, .z = fireZ, .scale = fireScale});
}

/// A boss's life: full before its war, empty once passed, and while its war is on the life that the war left.
std::optional<std::pair<int, int>> lifeOf(int status) {
    const RaidMap& map = raidState->points_data;
    switch (status) {
    case RaidStageStatus::current:
    case RaidStageStatus::locked:
        return std::pair(fullLife, fullLife);
    case RaidStageStatus::passed:
        return std::pair(0, fullLife);
    case RaidStageStatus::atWar:
        // A war without a starting life shows an empty bar.
        return std::pair(map.leftHP, map.initHP.value_or(0));
    // Any other status has no life to show, and blood() then draws no bar.
    default:
        return std::nullopt;
    }
}

// Has to follow points(), because each bar is tied to its stage's card by objectId. Stages without
// an existing card get no bar.
void blood() {
    MapNodes& nodes = *points_id;
    // Drops just the records; the cards that the old bars belonged to have already been replaced
    // by points() during redraw().
    nodes.blood.clear();
    for (const RaidStage& stage : raidState->points_data.instanceStatus) {
        const std::optional<std::pair<int, int>> life = lifeOf(stage.status);
        if (!CQZSpriteExists(stage.boss) || !life)
            continue;
        CharBlood bar{.objectId = stage.boss, .hp = life->first, .maxhp = life->second, .scale = bloodScale};
        QZBatCreateCharBlood(bar);
        nodes.blood.push_back(bar);
    }
}

/// The map has gone: its stages, selection, cheers and loot badge are forgotten, but not the group that it showed.
void QZPointsDestructor() {
    points_id.clear();
    RaidState& raid = *raidState;
    raid.points_data = {};
    raid.points_Select = {};
    cheer_func::clear();
    forgetAuctionBadge();
}

} // namespace

namespace points_func {

// Can be called repeatedly with the same value: a second true finds the mark present and adds
// none. On false the stored handle is emptied as the mark is deleted, so a later true draws a new
// one.
void markChat(bool unread) {
    if (!shown())
        return;
    MapNodes& nodes = *points_id;
    if (unread && !CQZSpriteExists(nodes.chatCount))
        nodes.chatCount = QZCountWithoutNumber(nodes.chatButton);
    else if (!unread)
        QZRenderDeleteSpriteOnId(std::exchange(nodes.chatCount, NodeId{}));
}

// Builds everything that needs no reply, then asks the server for the rest. The buttons are made
// before the requests go out, because countIcon() needs the loot button to hang its badge on.
void create(int groupId) {
    CQZResetSceneLayer();
    CQZResetUILayer();
    RaidState& raid = *raidState;
    raid.points_data.instanceGroupId = groupId;
    // Kept a second time outside points_data, which is wiped when the map closes; this copy
    // survives.
    raid.points_instanceGroupId = groupId;
    const RaidGroupLook* look = meskar_resconf::secretGroup.find(groupId);
    const duplicate_func::Background background = duplicate_func::create(look ? "res" + look->sceneMap : "");
    MapNodes& nodes = *points_id;
    nodes.bg = background.root;
    nodes.slide = background.picture;
    nodes.content = background.slide;
    nodes.picture = background.size;
    CQZsetNodeDestructor(nodes.bg, QZPointsDestructor);
    init();
    cheer_func::init();
    mask(nodes.bg, look);
    button(nodes.bg);
    UI_C2S(groupId);
    QZYWCountIcon_C2S(2);
    buff();
}

// Draws the active cheers in a row along the bottom, replacing the earlier row.
void buff() {
    if (!shown())
        return;
    MapNodes& nodes = *points_id;
    removeAll(nodes.buff);
    // Counts active buffs alone, so inactive ones leave no gaps: the first three icons stand at x
    // 50, 150 and 250 wherever they are in the list.
    int k = 0;
    for (const CheerBuff& active : cheer_func::buffs()) {
        if (active.status != 1)
            continue;
        const NodeId icon = _uiCreatePicture(
            nodes.bg, active.pic, {.at = {buffRowLeft + buffPitch * k, buffRowY}, .z = buffZ + k, .scale = buffScale});
        QZSpriteAlignmentBottom(icon);
        nodes.buff.push_back(icon);
        ++k;
    }
}

// The order counts: points() has to give the stages their new cards before blood() attaches bars
// to them. The scroll position is also set again here, so each redraw brings a current stage above
// the first half screen back into view.
void redraw() {
    if (!shown())
        return;
    setBg();
    topInfo();
    points();
    pointsInfo();
    countdown();
    blood();
}

// Replaces the badge instead of adding a second one. The size test protects the index when the
// buttons have not been made yet.
void countIcon() {
    MapNodes& nodes = *points_id;
    if (!shown() || nodes.buttons.size() <= trophyButton)
        return;
    _uiRemoveFromParent(nodes.count);
    nodes.count = QZCountWithoutNumber(nodes.buttons[trophyButton]);
}

void cleanCountIcon() {
    _uiRemoveFromParent(std::exchange(points_id->count, NodeId{}));
}

NodeId root() {
    return shown() ? points_id->bg : NodeId{};
}

void clickReset() {
    reset_C2S();
}

void clickStartwar() {
    startWar_C2S();
}

} // namespace points_func

namespace duplicate_func {

// Builds the backdrop that can be dragged vertically: a root on the UI layer, a slider the size of
// the visible screen, and the picture within it. The layers are reset first, so whatever belongs
// to the map must be created after this call.
Background create(std::string_view picture) {
    QZResetAllLayer();
    const NodeId root = _uiCreateNode({}, {.anchor = Anchor::bottomLeft});
    CQZAddSpriteToUILayer(root);
    QZCreateSceneNodeWithType(QZSceneType::ywDuplicate, {.bReset = false});
    const Size visible{CQZGetOpenGLSize().width, screenHeight()};
    const NodeId view = _uiCreateUiSlide(root, visible, {.scrollX = false, .scrollY = true});
    // Anchored at its bottom left, so stage positions on it count from that corner, which setBg()
    // relies on.
    const NodeId image = _uiCreatePicture({}, picture, {.anchor = Anchor::bottomLeft, .tag = 1});
    _uiSlideAddChild_p(view, image);
    CQZUISliderSetLimitStatus(view, true);
    QZSpriteAlignmentBottom(view);
    const Size size = CQZGetSpriteConSize(image);
    // The drag range is the part of the picture that does not fit: 1600 high on a screen of 960
    // gives 640. For a shorter picture no range is set.
    if (size.height >= visible.height)
        _uiSlideSetRect(view, {.top = size.height - visible.height});
    QZAddBorder();
    return {.root = root, .picture = image, .slide = CQZUISliderGetSliderSprite(view), .size = size};
}

} // namespace duplicate_func
