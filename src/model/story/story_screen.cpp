/*
 * Builds a dialogue's screen in two parts. createStoryScreen makes what lasts for the whole story:
 * the mask, the band and the touch area. showStoryLine replaces what belongs to one line, and has
 * to be given the node that createStoryScreen returned.
 */
#include "model/story/story_screen.h"

#include <algorithm>

#include "core/scheduler.h"
#include "data/conf_getters.h"
#include "data/tables/resconf/card.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

namespace {

constexpr int rootZ = 99999;
constexpr int lineTag = 1;
constexpr int maskOpacity = 150;

constexpr Point bandAt{320, 180};
/// A portrait stands on the band, at its speaker's edge of the screen.
constexpr double portraitFootY = 345;
constexpr Point nameAt{366, 372};
constexpr Point textAt{320, 324};
constexpr Size textSize{610, 0};

// Places are written for the left speaker and mirrored for the right: with a design width of 640,
// an x of 366 becomes 274.
Point onSide(Point at, SpeakerSide side) {
    return side == SpeakerSide::left ? at : Point{designSize.width - at.x, at.y};
}

void drawSpeaker(NodeId parent, int speaker, SpeakerSide side) {
    const bool onLeft = side == SpeakerSide::left;
    _uiCreatePicture(parent, QZGetResConfPrePath() + QZGetResConfCharCard(speaker).char_,
                     {.at = {onLeft ? 0 : designSize.width, portraitFootY},
                      .anchor = onLeft ? Anchor::bottomLeft : Anchor::bottomRight});
    const NodeId plate = _uiCreatePicture(parent, public_pic::title_box, {.at = onSide(nameAt, side)});
    _uiCreateCentredLabel(plate, QZGetResConfArticleName(speaker), 14);
}

/// A dialogue lies above the message boxes, and would cover one that opens meanwhile, such as the exit question.
void giveWayToNewBoxes(NodeId root) {
    // `older` is the lowest number of boxes seen so far, and the dialogue shows only while the
    // count equals it. Begun over 2 boxes, it hides when a third opens and returns when that
    // closes. If an older box closes too, 1 becomes the new mark, and the next box to open hides
    // the dialogue again.
    QZScheduleRegister(root, 0, scheduleEndless, [root, older = CQZGetMsgBoxLayerChildCount()]() mutable {
        const int boxes = CQZGetMsgBoxLayerChildCount();
        older = std::min(older, boxes);
        CQZSpriteVisible(root, boxes == older);
    });
}

} // namespace

NodeId createStoryScreen(Callback onTouch) {
    const NodeId root = CQZCreatePopBox();
    CQZAddSpriteToMsgTextLayer(root, rootZ);
    CQZCreateSceneMask(root, -1, maskOpacity);
    giveWayToNewBoxes(root);
    _uiCreatePicture(root, "newRes/ui/instance/story_band.png", {.at = bandAt, .anchor = Anchor::bottom});

    const NodeId touchArea = CQZStandbyCreate();
    CQZAddSpriteToSprite(root, touchArea, 1);
    CQZSpriteSetTouchBinginHander(touchArea, std::move(onTouch));
    return root;
}

void showStoryLine(NodeId screen, const DialogueLine& line, SpeakerSide side) {
    // Portrait, name plate and text all hang from the node with this tag, so removing it clears
    // the previous line at once. Anything added for a single line belongs under `holder`, or it
    // would stay for the next.
    CQZRemoveChildByTag(screen, lineTag);
    const NodeId holder = _uiCreateNode(screen, {.tag = lineTag});
    drawSpeaker(holder, line.speaker, side);
    const NodeId text =
        _uiCreateQZLabelTTFWithRect(holder, line.text, 4, textSize, {.at = textAt, .anchor = Anchor::top});
    // Hidden before the animation starts. Nothing here shows the text again, so that is left to
    // story_word.
    CQZSpriteVisible(text, false);
    QZSpriteAnimation(text, "story_word");
}
