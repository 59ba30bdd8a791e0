/*
 * Draws a fight's prompts, skill banners and result word, and hands their movement to configured
 * or hand-built sequences. The fight's course calls the create functions one by one; the pre-war
 * prompt, the reinforcements prompt and the result background leave their ids in one shared state,
 * which QZBatAnimIdsInit empties. The end of the result animation comes back through a callback,
 * which compares the node with the stored id and then leaves the battle. Hand-built timings are
 * counted in frames of the movies beside them, so that both keep step at any play speed.
 */
#include "battle/banners.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "battle/battle_flow.h"
#include "battle/battle_movie.h"
#include "battle/battle_state.h"
#include "battle/characters.h"
#include "battle/hud.h"
#include "core/metrics.h"
#include "core/sound_effects.h"
#include "data/conf_getters.h"
#include "data/tables/animconf.h"
#include "data/tables/resconf/holy_beast.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

using namespace Anim;

namespace {

constexpr int skillNameStreak = 20462;
constexpr int skillNameSparks = 20463;
constexpr int beastBand = 20568;
constexpr int beastStreak = 20569;
constexpr int skillNameFrames = 9;
constexpr int behindCard = -1;
constexpr const char* roadPrompt = "res/uiEffect/uiEffect_batRoad.png";
constexpr const char* bossPrompt = "res/uiEffect/uiEffect_bossKill.png";
constexpr const char* encounterPrompt = "res/uiEffect/uiEffect_encounter.png";
constexpr const char* reinforcementsPrompt = "res/uiEffect/uiEffect_rfmFight.png";
constexpr const char* skillNameGround = "res/pic/skill/skill_color.png";
constexpr const char* skillGlow = "res/uiEffect/uiEffect_skillLight.png";

// The height is 58% of the screen with its margins, moved back into design coordinates. With a
// design height of 1000 and an origin offset of 100, this gives 0.58 * 1200 - 100 = 596.
constexpr double bannerY = 0.58 * (designSize.height + 2 * QZGetOriginLayerPointY()) - QZGetOriginLayerPointY();
constexpr double beastX = -120;
constexpr double beastNameX = -320;
constexpr Point promptAt{320, 480};
constexpr double promptStartScale = 4;
constexpr double roadPromptLift = 320;
constexpr double roadPromptSeconds = 1.1;
constexpr Point resultAt{320, 0.66 * designSize.height};
constexpr int resultMaskOpacity = 175;

GameState<BatAnimationIds> animationIds;

constexpr Point acrossBanner(double share) {
    return {share * designSize.width, bannerY};
}

NodeId showPrompt(std::string_view picture) {
    const NodeId prompt = _uiCreatePicture(
        globalBat->effectLayer, picture, {.at = promptAt, .z = batConst_centerPromptZOrder, .scale = promptStartScale});
    QZSpriteAnimation(prompt, "batPrewarPrompt1");
    return prompt;
}

// Figure and name hang on one holder, so a single slide carries both. Their x is negative: they
// start to the left of the holder's origin and come in as it moves right.
void drawBeast(NodeId holder, const HolyAnimRow& row, double y) {
    const NodeId figure = battleSlots->QZDrawPetEffect(row.beastId, holder, {beastX, y});
    CQZSpriteSetScale(figure, row.scale);
    CQZSpriteFlipX(figure, row.turnover == 1);
    _uiCreatePicture(holder, QZGetResConfPrePath() + row.name, {.at = {beastNameX, y}, .anchor = Anchor::right});
}

// The comparison ties the exit to the result banner stored last. For another node the battle stays
// as it is and a warning is logged.
void LQZBatAnimPlayOver(NodeId node) {
    if (node == animationIds->batResultBgId)
        QZBatExit();
    else
        logWarning("LQZBatAnimPlayOver: not the result banner");
}

} // namespace

const BatAnimationIds& batArray_animationIds() {
    return *animationIds;
}

void QZBatAnimIdsInit() {
    animationIds.clear();
}

void bindBannerCallbacks() {
    bindAnimationCallback("LQZBatAnimPlayOver", LQZBatAnimPlayOver);
}

void QZBatAnimRoadPromptCreate() {
    // The prompt keeps the screen's middle in x, but takes its height from slot 1 of the own side,
    // so it moves along if the formation does.
    const Point at{promptAt.x, QZBatFormationGetPos({BattleCode::ownSide, 1}).y + roadPromptLift};
    // The sequence is a local value, so the new start of its last step does not change the
    // configured animation. At a speed multiple of 0.5 that step begins after 0.55 seconds.
    Sequence sway = conf_animation("batRoadPrompt1");
    sway.steps.back().start_time = roadPromptSeconds * batVar_playSpeedMultiple();
    QZSpriteAnimation(
        _uiCreatePicture(globalBat->effectLayer, roadPrompt, {.at = at, .z = batConst_centerPromptZOrder}), sway);
}

void QZBatAnimPreWarPromptCreate() {
    // batVar_fightToBoss has to be settled before this call; gotoNextGroup sets it while it takes
    // the group from the list.
    animationIds->preWarPromptId = showPrompt(globalBat->batVar_fightToBoss ? bossPrompt : encounterPrompt);
}

void QZBatAnimReinforcementsCreate() {
    animationIds->reinforcementsId = showPrompt(reinforcementsPrompt);
}

double QZBatAnimGetSkillNameDuration() {
    // This covers nine frames, while QZBatAnimSkillNameCreate removes the ground at the
    // thirteenth. What is timed by this duration can therefore start while the name is still on
    // screen.
    return skillNameFrames * battleFrameTime(skillNameStreak);
}

void QZBatAnimSkillNameCreate(const std::string& src) {
    // The streaks' art runs in two lanes along the banner's edges, so that they leave its words readable.
    for (const double angle : {-90, 90})
        playBattleMovie(skillNameStreak, {.at = acrossBanner(0.62), .z = batConst_skillNameAnimZOrder, .angle = angle});
    const NodeId ground =
        _uiCreatePicture(globalBat->effectLayer, skillNameGround,
                         {.at = acrossBanner(0.52), .z = batConst_skillNameZOrder, .scale = 3, .visible = false});
    // The name and the sparks are children of the ground, so they appear, zoom and vanish with it
    // and need no sequence of their own.
    _uiCreatePicture(ground, src, {.at = pointOf(ground, {0.46, 0.6})});
    playBattleMovie(skillNameSparks, {.at = centreOf(ground), .z = 2, .parent = ground});
    // The ground waits hidden for two frames, then shrinks from 3 to 0.78, swells to 1.28 and
    // settles at 1, one frame for each zoom. With frames of 0.05 seconds it appears at 0.1, rests
    // from 0.25 and is removed at 0.65.
    const double t = battleFrameTime(skillNameStreak);
    QZSpriteAnimation(ground, {show().at(2 * t), zoomTo(0.78, t).after(1), zoomTo(1.28, t).after(2),
                               zoomTo(1, t).after(3), removeNode().at(13 * t)});
}

double QZBatAnimGetBeastSkillDuration() {
    return battleMovieTime(beastBand);
}

std::vector<std::string> QZBatBeastSkillPictures(int beastAnimId) {
    std::vector<std::string> pictures;
    for (const int movie : {beastStreak, beastBand})
        std::ranges::copy(battleMoviePictures(movie), std::back_inserter(pictures));
    // An unknown animation id adds nothing beyond the movie frames, just as
    // QZBatAnimBeastSkillCreate then draws no beast. A known one whose beast has no look of its
    // own takes the fallback look.
    if (const HolyAnimRow* row = meskar_animconf.holyAnim.find(beastAnimId)) {
        const HolyBeastLook& look = meskar_resconf::holyBeast.findOr(row->beastId, HolyBeastLook::fallbackId);
        pictures.insert(pictures.end(), {QZGetResConfPrePath() + look.bigIcon, QZGetResConfPrePath() + row->name});
    }
    return pictures;
}

void QZBatAnimBeastSkillCreate(int beastAnimId) {
    playBattleMovie(beastStreak, {.at = acrossBanner(0.52), .z = batConst_skillNameAnimZOrder, .angle = -90});
    const NodeId band = playBattleMovie(beastBand, {.at = acrossBanner(0.5), .z = batConst_beastBgZOrder});
    // The holder is a child of the band, so the closing zoom of the band folds the beast and its
    // name away too.
    const NodeId holder = _uiCreateNode(band);
    if (const HolyAnimRow* row = meskar_animconf.holyAnim.find(beastAnimId))
        drawBeast(holder, *row, CQZSpriteHeight(band) / 2);
    const double t = battleFrameTime(beastBand);
    // The slow drift lasts as long as the whole movie but starts later, so the beast is still
    // moving when the band closes. With 20 frames of 0.05 seconds the band shrinks from 0.95 to 1,
    // while the drift would run from 0.2 to 1.2.
    const double whole = QZBatAnimGetBeastSkillDuration();
    QZSpriteAnimation(holder, {moveTo({0.88 * designSize.width, 0}, 0.1).at(2 * t), moveByX(80, whole).after(1)});
    QZSpriteAnimation(band, Sequence{zoomTo(0, t).at(whole - t)});
}

NodeId QZBatAnimCharPreSkillCreate(NodeId cardNode) {
    // The inverse scale cancels that of an ordinary card: on a card drawn at 0.5 the glow gets 2
    // and shows at its natural size. On a card of another scale it grows or shrinks in proportion.
    const NodeId glow = _uiCreatePicture(
        cardNode, skillGlow, {.at = centreOf(cardNode), .z = behindCard, .scale = 1 / batConst_charCardScale});
    QZSpriteAnimation(glow, "batCharSkillPrompt");
    return glow;
}

void QZBatAnimWinBlinkCreate(double startTime) {
    const NodeId flash = _uiPlace(CQZLayerNode(Layer::Popup), CQZCreateColorBox(designSize, RGBColorWhite), {promptAt});
    // Hidden at first, or the white box would cover the screen during the wait before the first
    // step.
    CQZSpriteVisible(flash, false);
    Sequence blinking = conf_animation("batWinBlink");
    blinking.step(1).start_time = startTime;
    QZSpriteAnimation(flash, blinking);
}

void QZBatAnimResultCreate(bool victory) {
    const std::string picture = victory ? "res/uiEffect/uiEffect_batWin" : "res/uiEffect/uiEffect_batLose";
    const NodeId word = _uiCreatePicture(globalBat->root, picture + ".png", {.at = resultAt});
    const NodeId background = _uiCreatePicture(word, picture + "Bg.png", {.at = centreOf(word), .z = -1});
    // The id must be stored by the time the animation ends, because LQZBatAnimPlayOver leaves the
    // battle for this node alone.
    animationIds->batResultBgId = background;
    QZSpriteAnimation(background, "batResult");
    // The mask lies at -2, below the background at -1, so it dims the field but neither the word
    // nor its background.
    CQZCreateSceneMask(word, -2, resultMaskOpacity);
    QZAudioSoundPlaying(victory ? SoundId::victory : SoundId::defeat);
}

std::vector<std::string> QZBatBannerPictures() {
    std::vector<std::string> pictures{roadPrompt,           bossPrompt,      encounterPrompt,
                                      reinforcementsPrompt, skillNameGround, skillGlow};
    // The beast movies are left out here, since QZBatBeastSkillPictures lists them together with
    // the pictures of the particular beast.
    for (const int movie : {skillNameStreak, skillNameSparks})
        std::ranges::copy(battleMoviePictures(movie), std::back_inserter(pictures));
    return pictures;
}
