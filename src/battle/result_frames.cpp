#include "battle/result_frames.h"

#include "core/metrics.h"
#include "core/sound_effects.h"
#include "ui/toolkit.h"

namespace {

constexpr int maskOpacity = 175;
constexpr int haloMovie = 20361;
constexpr int sparkleMovie = 20371;
constexpr double haloScale = 2.71;
constexpr Point topEdge = designSize.centre() + Point{0, resultPanelSize.height / 2};
constexpr Point haloAt = topEdge - Point{0, 50};
constexpr Point aboveScreen{designSize.width / 2, designSize.height + resultPanelSize.height / 2};

ResultFrame slideFrameIn(int sound) {
    const NodeId box = CQZCreatePopBox();
    CQZAddSpriteToUILayer(box);
    CQZCreateSceneMask(box, -1, maskOpacity);
    const NodeId panel = _uiCreatePicture(box, "newRes/np/bg_3.png", {.at = aboveScreen});
    QZSpriteAlignmentTop(panel);
    QZSpriteAnimation(panel, "result_ui_move");
    QZAudioSoundPlaying(sound);
    return {box, panel};
}

} // namespace

ResultFrame QZCreateResultFailUI() {
    const ResultFrame frame = slideFrameIn(SoundId::defeat);
    _uiCreatePicture(frame.panel, "newRes/ui/instance/instance_fail_title.png",
                     {.at = pointOf(frame.panel, Anchor::top)});
    return frame;
}

ResultFrame QZCreateResultSuccessUI() {
    const ResultFrame frame = slideFrameIn(SoundId::victory);
    const NodeId halo = _uiPlayMovie(frame.box, haloMovie,
                                     {.at = haloAt, .z = -1, .scale = haloScale, .opacity = 0, .blend = Blend::light});
    QZSpriteAnimation(halo, "equip_guanghuan");
    QZSpriteAnimation(halo, "instance_rewards_guangquan");
    _uiPlayMovie(frame.box, sparkleMovie, {.at = topEdge, .z = 2, .blend = Blend::normal});
    return frame;
}
