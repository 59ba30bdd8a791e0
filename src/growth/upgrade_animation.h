#pragma once

#include <functional>
#include <vector>

#include "data/goods.h"
#include "host/bridge/types.h"

// The full-screen animation in which every growth ends: the materials fly into the old face, which bursts into the
// new one, and a panel rolls the figures. Play it from the success reply, when the stores hold the new values.

enum class card_upgrade_type {
    upgrade = 0,
    upgradeRen = 1,
    skillUpgrade = 2,
    equipRise = 3,
    itemUpgradeRen = 4,
    equipShenjie = 5,
};

/// What was grown, as it stood before the request.
struct UpgradeRecord {
    card_upgrade_type upgrade_type = card_upgrade_type::upgrade;
    int srcTMId = 0;
    int dynamicId = 0;                       ///< The card or the piece of equipment.
    int srcLv = 1;                           ///< The card's level, its skill level, or the item's star.
    int srcExp = 1;                          ///< Within that level.
    std::vector<AttributePair> old_property; ///< A piece of equipment's main attributes.
};

/// Something consumed: `{.id = templateId}`.
struct UpgradeMaterial {
    enum class Type { rewardType = 0, petRegion = 1, goods = 2 };

    int id = 0;
    Type type = Type::goods;
};

/// The materials of a list whose entries have a template `id`.
template <class List>
std::vector<UpgradeMaterial> upgradeMaterialsOf(const List& list) {
    std::vector<UpgradeMaterial> materials;
    for (const auto& entry : list)
        materials.push_back({.id = entry.id});
    return materials;
}

/// Draws a result panel into the animation's layer, once the new face shows. They are in upgrade_results.h.
using UpgradeResultDrawer = std::function<void(const UpgradeRecord& record, NodeId layer)>;

/// Plays the animation with the first six materials. `clickCallBack` runs after the player has tapped it away.
void QZPlayCardUpgradeAnim(const UpgradeRecord& record, const std::vector<UpgradeMaterial>& materials,
                           UpgradeResultDrawer callBack, Callback clickCallBack = {});

/// The tap that closes an equipment rank-up's animation, which leaves the rank-up screen as the reply drew it.
void QZClickEquipShenjieAnimation();

/// The point at t of a material's flight, whose control points count y down from the top of the canvas, in whole
/// points of the canvas.
Point QZGetBerzier(Point p0, Point p1, Point p2, Point p3, double t);

/// Stops the materials' flight, if they are flying.
void QZDeleteAnimationSchedule();

/// Binds the face change to the burst's sequence.
void initUpgradeAnimation();
