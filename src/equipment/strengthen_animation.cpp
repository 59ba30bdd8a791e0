/*
 * Plays the effects of a successful strengthening on the head of the piece.
 * QZPlayEquipStrongAnimation starts a movie, two sequences and the badges, while the sparks, the
 * word and the showing of badges are callbacks that sequences reach by name.
 * bindStrengthenAnimation must therefore have run before the first play. The word's callback gets
 * no arguments, so isCritical carries the outcome to it.
 */
#include "equipment/strengthen_animation.h"

#include <algorithm>

#include "base/game_state.h"
#include "base/numbers.h"
#include "data/tables/resconf/attribute.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "ui/animation.h"
#include "ui/layout.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr int hammerMovie = 20465;
constexpr int sparksMovie = 20464;
constexpr Point hammerOffset{60, -10};
constexpr double sparksScale = 1.5;
constexpr double wordScale = 2;
constexpr double badgeScale = 0.3;
constexpr int wordZ = 888;
constexpr int sparksZ = 1000;
constexpr int hammerZ = 1001;
constexpr int badgeZ = 1004;

/// Of the strengthening that plays now; its word shows a moment after the start.
GameState<bool> isCritical;

// An attribute that is not in the table, or has no picture there, falls back to the life icon.
std::string QZGetEquipAttrRes(int propertyId) {
    const auto* look = meskar_resconf::attribute.find(propertyId);
    return "frames/" + (look && !look->attributePic.empty() ? look->attributePic.front() : "buffnum_life1.png");
}

NodeId QZCreateEquipAttrAndValueRes(NodeId parent, const std::string& icon, int gain) {
    const NodeId badge = CQZSpriteNew();
    // Doubles as the next piece's left edge and the final width: pieces 30, 20 and 40 wide start
    // at 0, 30 and 50, and the badge becomes 90 wide.
    double width = 0;
    for (const NodeId piece :
         {_uiCreatePicture({}, icon), _uiCreatePicture({}, "res/animation/effect/qianghua/pianghua_up.png"),
          QZCreateNumPic(gain, "frames/buffnum_value_0")}) {
        _uiPlace(badge, piece, {.at = {width, 0}, .anchor = Anchor::left});
        width += CQZSpriteWidth(piece);
    }
    QZSetParentAndSize(parent, badge, {width, 0}, {.at = centreOf(parent), .z = badgeZ});
    return badge;
}

void raiseBadges(const StrongAnimationInfo& info) {
    Sequence rise = conf_animation("strong_attr");
    for (size_t i = 0; i < info.property.size(); ++i) {
        // Old and new are paired by position, not by attribute id, so both lists must keep the
        // same order. A rise from 120 to 135 shows 15; an attribute with no old entry counts from
        // 0.
        const int before = i < info.old_property.size() ? info.old_property[i].value : 0;
        const NodeId badge = QZCreateEquipAttrAndValueRes(info.parent, QZGetEquipAttrRes(info.property[i].attribute),
                                                          clampToInt(int64_t{info.property[i].value} - before));
        // Stays hidden until a sequence calls QZShowStrongAttr on it.
        CQZSpriteVisible(badge, false);
        CQZSpriteSetScale(badge, badgeScale);
        QZSpriteAnimation(badge, rise);
        // The sequence is a local copy that shifts after each badge, so the first starts on time,
        // the second one op_frame later and the third two.
        for (AnimationStep& step : rise.steps)
            step.start_time += op_frame;
    }
}

void QZShowStrongHuohua(NodeId uiId) {
    _uiPlayMovie(uiId, sparksMovie, {.at = centreOf(uiId), .z = sparksZ, .scale = sparksScale, .once = true});
}

void QZShowStrongSuccess() {
    const char* word =
        *isCritical ? "newRes/uiWord/qianghuabaoji.png" : "res/animation/effect/qianghua/txt_qianghua.png";
    // The word lies on the UI layer rather than on the head, so it does not depend on the head
    // staying alive.
    QZSpriteAnimation(
        QZRenderCreateAddPictureNew(Layer::UI, word,
                                    {.at = screenCentre, .anchor = Anchor::centre, .z = wordZ, .scale = wordScale}),
        "strong_successful");
}

void QZShowStrongAttr(NodeId uiId) {
    CQZSpriteVisible(uiId, true);
}

} // namespace

void QZPlayEquipStrongAnimation(const StrongAnimationInfo& info) {
    if (!CQZSpriteExists(info.parent))
        return;
    *isCritical = info.critical;
    // The outcome is stored before this point, because the sequences started below may ask for it.
    _uiPlayMovie(info.parent, hammerMovie, {.at = centreOf(info.parent) + hammerOffset, .z = hammerZ, .once = true});
    QZSpriteAnimation(info.parent, "strong_huohua");
    QZSpriteAnimation(info.parent, "strong_successful_show_delay");
    raiseBadges(info);
}

void bindStrengthenAnimation() {
    // These names must match the ones written in the sequence data, or the steps that use them
    // find no function.
    bindAnimationCallback("QZShowStrongHuohua", QZShowStrongHuohua);
    bindAnimationCallback("QZShowStrongSuccess", QZShowStrongSuccess);
    bindAnimationCallback("QZShowStrongAttr", QZShowStrongAttr);
    bindAnimationCallback("QZDelStrongSuccess", QZRenderDeleteSpriteOnId);
}
