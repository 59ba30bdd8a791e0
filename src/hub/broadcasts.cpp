/*
 * Queues the broadcasts that the server pushes and shows them one by one, those of one channel as
 * big notices and the others in a marquee. A push is split into pieces, queued, and then the show
 * function of its kind is called, which returns early if it cannot start. Callbacks bound by name
 * delete what has been shown and start the next. Whether a kind is running is told by its node
 * alone: while the band or the big notice exists, new arrivals wait.
 */
#include "hub/broadcasts.h"

#include <deque>

#include "base/game_state.h"
#include "base/log.h"
#include "base/numbers.h"
#include "core/metrics.h"
#include "core/network.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/broadcast_markup.h"
#include "protocol/messages/chat.h"
#include "ui/animation.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr int bigNoticeChannel = 8;
constexpr int plainStyle = 3;

constexpr Point bandAt{320, 143};
constexpr double marqueeSpeed = 64;

constexpr Point backdropAt{320, 740};
constexpr int backdropOpacity = 178;
constexpr double bigFontSize = 40;
constexpr double bigTextLift = 10;
constexpr double bigTextLead = 240;
constexpr double bigTextSpeed = 40;

constexpr int smallFireworks = 20391;
constexpr int largeFireworks = 20401;
constexpr int glitter = 20411;
/// Over every screen, its bars and its pop-ups, like the big notice.
constexpr Layer bandLayer = Layer::MsgText;
constexpr int effectsZ = 5;
constexpr Point largeBurstAt{320, 840};
constexpr Point firstBurstAt{520, 650};
constexpr Point secondBurstAt{110, 820};
constexpr Point thirdBurstAt{170, 660};

// The queues hold waiting notices only: one leaves its queue as its text is drawn, so clearing a
// queue does not touch the one on screen.
struct Broadcasts {
    std::deque<Notice> noticeTabMsgShow;
    std::deque<Notice> superNoticeTabMsgShow;
    /// Lives for as long as the marquee runs.
    NodeId band;
    NodeId bigNotice;
};

GameState<Broadcasts> broadcasts;

int styleOf(NoticeMark mark) {
    switch (mark) {
    case NoticeMark::yellow:
        return 7;
    case NoticeMark::green:
        return 12;
    case NoticeMark::cyan:
        return 17;
    case NoticeMark::red:
        return 27;
    default:
        return plainStyle;
    }
}

// The text of a goods piece is an id, shown as the goods' name in the colour of its quality. Text
// that is no number counts as id 0.
TextPiece styled(const NoticePiece& piece, double fontSize) {
    if (piece.type != NoticeMark::goods)
        return {piece.str, {fontSize, QZGetColorConfDataColor(styleOf(piece.type))}};
    const int id = parseInt(piece.str).value_or(0);
    return {QZGetResConfArticleName(id), {fontSize, QZGetNameColorOnQuality(id)}};
}

/// One label a piece, left to right on the node's bottom line. Unlike a line of QZDrawLabelColors, which is as tall as
/// its tallest label, a notice is as tall as its last one.
NodeId drawNoticeText(NodeId parent, const std::vector<TextPiece>& pieces, Point at) {
    const NodeId line = CQZSpriteNew();
    Size size;
    for (const TextPiece& piece : pieces) {
        // Each label begins at the width so far: labels 100 and 60 wide stand at 0 and 100, and
        // the line is 160 wide.
        const NodeId label =
            _uiCreateQZLabelTTF(line, piece.text, piece.style.inColour(piece.colour.value_or(piece.style.colour)),
                                {.at = {size.width, 0}, .anchor = Anchor::bottomLeft});
        size = {size.width + CQZSpriteWidth(label), CQZSpriteHeight(label)};
    }
    QZSetParentAndSize(parent, line, size, {.at = at, .anchor = Anchor::left});
    return line;
}

/// Takes the front notice off a queue and sets it just beyond the right edge of its backdrop.
NodeId drawNextNotice(std::deque<Notice>& queue, NodeId backdrop, double fontSize, double lift = 0) {
    // The queue must not be empty, which the callers check first. The pieces are read before the
    // pop, which destroys the notice.
    std::vector<TextPiece> pieces;
    for (const NoticePiece& piece : queue.front())
        pieces.push_back(styled(piece, fontSize));
    queue.pop_front();
    return drawNoticeText(backdrop, pieces, {designSize.width, centreOf(backdrop).y + lift});
}

// The duration follows from the distance, so long and short texts move equally fast: 960 at a
// speed of 64 takes 15.
void setLeftwardMove(AnimationStep& move, double distance, double speed) {
    move.action.offset = -distance;
    move.action.duration = distance / speed;
}

void runMarquee() {
    const NodeId text =
        drawNextNotice(broadcasts->noticeTabMsgShow, broadcasts->band, QZGetColorConfDataSize(plainStyle));
    // Fits the configured steps to this text. It travels its own width plus the screen's, so that
    // it starts beyond the right edge and ends beyond the left one. Step 2 is put off to the end
    // of that move, whose length differs from text to text.
    Sequence run = conf_animation("noticeShowMove");
    setLeftwardMove(run.step(1), CQZSpriteWidth(text) + designSize.width, marqueeSpeed);
    run.step(2).start_time = run.step(1).start_time + run.step(1).action.duration;
    QZSpriteAnimation(text, run);
}

// The band stays for the next text and goes only when none waits. A later notice then finds no
// band and builds a new one.
void LQZNoticStartMoveNext(NodeId text) {
    CQZSpriteDelete(text);
    if (broadcasts->noticeTabMsgShow.empty())
        QZDelNoticeShow();
    else
        runMarquee();
}

void burst(NodeId root, int movie, Point at) {
    _uiPlayMovie(root, movie, {.at = at, .z = effectsZ, .ownScale = true, .once = true});
}

bool hasScreen() {
    return QZGameGetNowSceneType() != QZSceneType::none;
}

// Returning early loses nothing: the notice stays queued for the next call, which a new big notice
// or the end of the running one makes. Unlike the marquee, this does not ask about a battle.
void QZSumperNoticeShowScene() {
    if (!hasScreen() || CQZSpriteExists(broadcasts->bigNotice) || broadcasts->superNoticeTabMsgShow.empty())
        return;
    const NodeId root = broadcasts->bigNotice = _uiCreateNode(CQZLayerNode(Layer::MsgText));
    QZSpriteAnimation(root, "superNotice");
    const NodeId backdrop =
        _uiCreatePicture(root, "newRes/ui/notice/big_band.png", {.at = backdropAt, .opacity = backdropOpacity});

    const NodeId text = drawNextNotice(broadcasts->superNoticeTabMsgShow, backdrop, bigFontSize, bigTextLift);
    Sequence run = conf_animation("superNoticeMove");
    // Here the move is step 2, and the way is the text's width plus a fixed lead: a text 400 wide
    // goes 640 at a speed of 40, which takes 16. No other step is shifted.
    setLeftwardMove(run.step(2), CQZSpriteWidth(text) + bigTextLead, bigTextSpeed);
    QZSpriteAnimation(text, run);

    // Played without the once flag, unlike the bursts. The second and third small bursts come from
    // the callbacks bound in initBroadcasts.
    _uiPlayMovie(root, glitter, {.at = backdropAt, .z = effectsZ, .ownScale = true});
    burst(root, largeFireworks, largeBurstAt);
    burst(root, smallFireworks, firstBurstAt);
}

void LQZShowSuperNoticeOver(NodeId root) {
    // The old notice has to go first, as the show function does nothing while it exists.
    CQZSpriteDelete(root);
    QZSumperNoticeShowScene();
}

void _msg_get_notice(const BroadcastNoticePush& push) {
    std::optional<Notice> notice = _noticeUtilStringSplit(push.msg);
    if (!notice) {
        logWarning("未找到对应结尾符号～");
    } else if (push.channel == bigNoticeChannel) {
        // Queued before the attempt to show it, since the show function takes its notice from the
        // queue and may have to leave it there.
        broadcasts->superNoticeTabMsgShow.push_back(std::move(*notice));
        QZSumperNoticeShowScene();
    } else {
        broadcasts->noticeTabMsgShow.push_back(std::move(*notice));
        QZNoticeShowScene();
    }
}

} // namespace

void initBroadcasts() {
    QZProtRegHandler(_msg_get_notice);
    bindAnimationCallback("LQZNoticStartMoveNext", LQZNoticStartMoveNext);
    bindAnimationCallback("LQZShowFireworks2", [](NodeId root) { burst(root, smallFireworks, secondBurstAt); });
    bindAnimationCallback("LQZShowFireworks3", [](NodeId root) { burst(root, smallFireworks, thirdBurstAt); });
    bindAnimationCallback("LQZShowSuperNoticeOver", LQZShowSuperNoticeOver);
}

void QZNoticeShowScene() {
    // A running marquee needs no new start: it takes the next notice itself when its text is
    // through.
    if (!hasScreen() || QZGameSceneIsBattle() || CQZSpriteExists(broadcasts->band) ||
        broadcasts->noticeTabMsgShow.empty())
        return;
    broadcasts->band =
        QZRenderCreateAddPictureNew(bandLayer, "newRes/ui/notice/band.png", {.at = bandAt, .anchor = Anchor::centre});
    QZSpriteAlignmentBottom(broadcasts->band);
    runMarquee();
}

void QZDelNoticeShow() {
    CQZSpriteDelete(broadcasts->band);
}

void QZNoticeShowInit() {
    // With the band gone, the next notice to arrive can start a marquee afresh.
    QZDelNoticeShow();
    broadcasts->noticeTabMsgShow.clear();
    QZSumperNoticeShowInit();
}

void QZSumperNoticeShowInit() {
    CQZSpriteDelete(broadcasts->bigNotice);
    broadcasts->superNoticeTabMsgShow.clear();
}
