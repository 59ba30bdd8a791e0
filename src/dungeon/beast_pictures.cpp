/*
 * Draws the parts that the beast screens share: a beast's big picture, its experience bar and the
 * mark of an attribute. Each function builds nodes under the parent it is given, from the beast
 * model's tables and the record passed in, and keeps no state. The picture comes first and its
 * movies are then hung on it, since they are placed by its height.
 */
#include <algorithm>

#include "data/conf_getters.h"
#include "data/tables/animconf.h"
#include "data/tables/resconf/holy_beast.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/bars.h"
#include "ui/base_anim.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

enum Mirror { mirrorHorizontally = 1, mirrorVertically = 2 };

constexpr int attributeLife = 301;
constexpr int attributeAttack = 302;
constexpr int attributeNameStyle = 2;
/// The beasts' movies are light behind them.
constexpr int behindPicture = -1;

/// A movie of the beast's own, placed from the picture's top.
void playEffect(NodeId picture, const BeastEffect& effect) {
    // The row gives only turn, opacity and mirroring; the place comes from the effect. Heights
    // count from the bottom, so the distance from the top is taken off the picture's height: 40
    // from the top of a 300 high picture is y 260.
    const BaseAnimRow& row = QZGetBaseAnim(effect.baseAnim);
    const NodeId movie = _uiPlayMovie(picture, effect.baseAnim,
                                      {.at = {static_cast<double>(effect.x), CQZSpriteHeight(picture) - effect.fromTop},
                                       .z = behindPicture,
                                       .ownScale = true});
    CQZSetRotate(movie, row.rotation);
    // The row holds opacity as a fraction, the sprite wants 0 to 255: 0.5 becomes 127, the rest
    // being cut off.
    CQZSetSpriteOpacity(movie, static_cast<int>(255 * row.pellucidity));
    if (row.turn == mirrorHorizontally)
        CQZSpriteFlipX(movie);
    else if (row.turn == mirrorVertically)
        CQZSpriteFlipY(movie);
}

} // namespace

NodeId QZDrawPetEffect(int TMId, NodeId parent, const PetEffectOptions& options) {
    const std::string picture = QZGetPetBigIcon(TMId);
    // Without a tap handler a plain picture is made; with one, a button of the same picture at the
    // same place. The movies hang on either alike.
    const NodeId node =
        options.onTap ? _creatUi_Button(parent, picture, options.onTap,
                                        {.at = options.at, .anchor = options.anchor, .z = options.z})
                      : _uiCreatePicture(parent, picture, {.at = options.at, .anchor = options.anchor, .z = options.z});
    if (options.withEffects)
        for (const BeastEffect& effect : QZGetPetAnimationTable(TMId))
            playEffect(node, effect);
    return node;
}

void QZDrawPetExpBar(NodeId parent, const BeastRecord& beast, const ProgressOptions& options) {
    constexpr int textStyle = 1;
    const int whole = beastBarWhole(beast);
    // The whole is 0 at the top level, which would divide by zero, so the bar is drawn full there.
    // Otherwise the cast keeps the fraction: 30 of 120 fills 0.25, where whole numbers would give
    // 0.
    const double filled = whole == 0 ? 1 : static_cast<double>(beast.exp) / whole;
    const ProgressBar bar = QZCreateProgress(parent, filled, options);
    _uiCreateQZLabelTTF(bar.border, std::to_string(beast.exp) + "/" + std::to_string(whole), textStyle,
                        {.at = centreOf(bar.border), .z = 2});
}

NodeId QZDrawEquipIcon(NodeId parent, const Placement& placement, int attribute) {
    if (attribute == attributeLife)
        return _uiCreatePicture(parent, "newRes/ui/beast/icon_hp.png",
                                {.at = placement.at, .anchor = placement.anchor, .z = placement.z});
    if (attribute == attributeAttack)
        return _uiCreatePicture(parent, "newRes/ui/beast/icon_atk.png",
                                {.at = placement.at, .anchor = placement.anchor, .z = placement.z});
    return _uiCreateQZLabelTTF(parent, QZGetAtrributeName(attribute) + ":", attributeNameStyle,
                               {.at = placement.at, .anchor = placement.anchor, .z = placement.z});
}
