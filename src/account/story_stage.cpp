#include "account/story_stage.h"

#include <utility>

#include "base/game_state.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "core/scheduler.h"
#include "host/bridge/clock.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/sequence.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double propScale = 0.5;
constexpr int pictureTag = 100;

constexpr Size partRootSize{1000, 1500};

constexpr Size captionSize{600, 120};
/// A caption that a box lacks is made this tall.
constexpr Size replacedCaptionSize{600, 200};
constexpr Point captionAt{20, 20};
constexpr int captionStyle = 4;
constexpr int captionTag = 1;

struct TimedPart {
    ScheduleId openAnimScheIndex;
    double elapsedMs = 0;
    int64_t lastTick = 0;
};

GameState<TimedPart> timedPart;

/// The captions are the story's: each is looked up as such.
std::string localisedCaption(std::string_view text) {
    return NSLocalizedString(text, "开场动画");
}

NodeId createCaption(NodeId box, std::string_view text, Size size) {
    return _uiCreateQZLabelTTFWithRect(box, text, captionStyle, size,
                                       {.at = captionAt, .anchor = Anchor::bottomLeft, .z = 0, .tag = captionTag});
}

/// The box's caption; one is made when the box has lost it.
NodeId captionOf(NodeId box, Size size) {
    const NodeId label = CQZGetSpriteByTag(box, captionTag);
    return label || !CQZSpriteExists(box) ? label : createCaption(box, "", size);
}

void QZShowOpenDialog(NodeId label, double delay) {
    CQZSetSpriteOpacity(label, 0);
    playDelayed(label, "fontFadeOut", delay);
}

void QZFadeInOpenDialog(NodeId label, double delay) {
    playDelayed(label, "fontFadeIn", delay);
}

} // namespace

std::string storyPicture(std::string_view name) {
    return "res/uiEffect/openAnim/" + std::string(name);
}

NodeId createStoryProp(NodeId parent, std::string_view name, const PictureOptions& options, std::string_view sequence) {
    const NodeId prop = _uiCreatePicture(parent, "", options);
    const NodeId picture = _uiCreatePicture(
        prop, storyPicture(name),
        {.anchor = Anchor::bottomLeft, .tag = pictureTag, .scale = propScale, .opacity = options.opacity});
    CQZSpriteSetContentSize(prop, {CQZSpriteWidth(picture) * propScale, CQZSpriteHeight(picture) * propScale});
    QZSpriteAnimation(prop, sequence);
    return prop;
}

NodeId createSilhouette(NodeId parent, std::string_view name, const PictureOptions& options) {
    const NodeId prop = createStoryProp(parent, name, options);
    CQZSpriteSetColor(CQZGetSpriteByTag(prop, pictureTag), RGBColorBlack);
    return prop;
}

void playDelayed(NodeId node, std::string_view sequence, double delay) {
    Sequence delayed = conf_animation(sequence);
    delayed.step(1).start_time = delay;
    QZSpriteAnimation(node, delayed);
}

NodeId startTimedPart(TimedPartUpdate update, double lengthMs) {
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::Popup), {.anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(root, partRootSize);
    timedPart->elapsedMs = 0;
    timedPart->lastTick = CQZUtilGetSysTick();
    timedPart->openAnimScheIndex =
        QZScheduleRegister(0, scheduleEndless, [update, lengthMs](int64_t tick) { update(tick, lengthMs); });
    return root;
}

double advanceTimedPart(int64_t tick) {
    timedPart->elapsedMs += static_cast<double>(tick - timedPart->lastTick);
    timedPart->lastTick = tick;
    return timedPart->elapsedMs;
}

void endTimedPart() {
    timedPart->elapsedMs = 0;
    QZScheduleDelete(std::exchange(timedPart->openAnimScheIndex, {}));
}

void cueAfter(NodeId root, double milliseconds, Callback next) {
    QZScheduleRegister(root, milliseconds, 1, std::move(next));
}

NodeId QZCreateOpenDialog(std::string_view text, double delay) {
    const NodeId box = _uiCreateScale9SpriteP(CQZLayerNode(Layer::Popup), public_pic::trans_black2,
                                              {designSize.width, captionBoxHeight}, {.anchor = Anchor::bottomLeft});
    QZSpriteAlignmentBottom(box);
    QZShowOpenDialog(createCaption(box, localisedCaption(text), captionSize), delay);
    return box;
}

void QZChangeOpenDialog(NodeId box, std::string_view text) {
    const NodeId label = captionOf(box, replacedCaptionSize);
    _uiSetQZLabelTTFString(label, localisedCaption(text));
    QZShowOpenDialog(label, 0);
}

void QZHideOpenDialog(NodeId box, double delay) {
    QZFadeInOpenDialog(captionOf(box, captionSize), delay);
}

void openStoryStage() {
    CQZStopRequestRunning();
    CQZSetQZEdidBoxState(false);
    QZAddBorder();
}

void closeStoryStage() {
    endTimedPart();
    CQZResetPopLayer();
    CQZSetQZEdidBoxState(true);
    CQZResetLayer(Layer::Bar);
}
