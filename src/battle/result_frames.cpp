/*
 * Puts up the pop-up that a battle's result is drawn in: a masked box with a panel that starts
 * above the screen, is moved by an animation and comes with a sound. The win and lose frames share
 * that entrance and differ in what they add: a title picture on the panel, or two movies in the
 * box. The movies hang on the box and not on the panel, so taking them away means going from the
 * panel up to its parent and finding them by tag.
 */
#include "battle/result_frames.h"

#include "core/metrics.h"
#include "core/sound_effects.h"
#include "host/bridge/boxes.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int maskOpacity = 175;
constexpr int haloMovie = 20361;
constexpr int sparkleMovie = 20371;
constexpr double haloScale = 2.71;
/// The tags of the win frame's halo and banner in the box, which a later view of the panel takes away.
constexpr int haloTag = haloMovie;
constexpr int bannerTag = sparkleMovie;
// With a panel 600 high this is 300 above the centre of the design area, and the halo sits 50
// lower, at 250.
constexpr Point topEdge = designSize.centre() + Point{0, resultPanelSize.height / 2};
constexpr Point haloAt = topEdge - Point{0, 50};
constexpr Point aboveScreen{designSize.width / 2, designSize.height + resultPanelSize.height / 2};
constexpr const char* panelPicture = "newRes/np/bg_3.png";
constexpr const char* lossTitle = "newRes/ui/instance/instance_fail_title.png";

ResultFrame slideFrameIn(int sound) {
    const NodeId box = CQZCreatePopBox();
    CQZAddSpriteToUILayer(box);
    CQZCreateSceneMask(box, -1, maskOpacity);
    const NodeId panel = _uiCreatePicture(box, panelPicture, {.at = aboveScreen});
    QZSpriteAlignmentTop(panel);
    QZSpriteAnimation(panel, "result_ui_move");
    QZAudioSoundPlaying(sound);
    return {box, panel};
}

} // namespace

std::vector<std::string> QZResultFramePictures() {
    std::vector<std::string> pictures{panelPicture, lossTitle};
    for (const int movie : {haloMovie, sparkleMovie})
        std::ranges::move(moviePictures(movie), std::back_inserter(pictures));
    return pictures;
}

ResultFrame QZCreateResultFailUI() {
    const ResultFrame frame = slideFrameIn(SoundId::defeat);
    _uiCreatePicture(frame.panel, lossTitle, {.at = pointOf(frame.panel, Anchor::top)});
    return frame;
}

ResultFrame QZCreateResultSuccessUI() {
    const ResultFrame frame = slideFrameIn(SoundId::victory);
    // The halo starts at opacity 0, so it stays unseen until an animation raises it.
    const NodeId halo =
        _uiPlayMovie(frame.box, haloMovie,
                     {.at = haloAt, .z = -1, .tag = haloTag, .scale = haloScale, .opacity = 0, .blend = Blend::light});
    QZSpriteAnimation(halo, "equip_guanghuan");
    QZSpriteAnimation(halo, "instance_rewards_guangquan");
    _uiPlayMovie(frame.box, sparkleMovie, {.at = topEdge, .z = 2, .tag = bannerTag, .blend = Blend::normal});
    return frame;
}

void QZResultFrameEndVictory(NodeId panel) {
    // The panel must still be a child of its box, as the tags are looked up on the parent.
    const NodeId box = CQZSpriteGetParent(panel);
    CQZRemoveChildByTag(box, haloTag);
    CQZRemoveChildByTag(box, bannerTag);
}
