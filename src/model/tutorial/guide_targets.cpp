/*
 * Links screen nodes to tutorial targets in both directions. Registering a node draws the steps
 * that wait on its target, a tap on it reports the target's event, and its destruction removes the
 * link.
 */
#include "model/tutorial/guide_targets.h"

#include <map>

#include "base/game_state.h"
#include "base/numbers.h"
#include "host/bridge/focus.h"
#include "host/bridge/nodes.h"
#include "model/tutorial/guide.h"

namespace {

/// The two tables always mirror each other.
struct Registry {
    std::map<std::string, NodeId> globalGuideTargetTab;
    std::map<NodeId, std::string> globalGuideObjTab;
};

GameState<Registry> registry;

} // namespace

void QZGuideRegTargetWithObjId(NodeId node, const GuideTarget& target) {
    if (!CQZSpriteExists(node) || target.text.empty())
        return;
    // The node gives up its former target first, even if the new one is then refused because a
    // named target such as "task7" already has a holder.
    QZGuideDeleteTargetWithObjId(node);
    if (const NodeId holder = guideNodeOf(target)) {
        if (!parseInt(target.text))
            return;
        QZGuideDeleteTargetWithObjId(holder);
    }
    registry->globalGuideTargetTab[target.text] = node;
    registry->globalGuideObjTab[node] = target.text;
    CQZOnNodeDestroyed(node, QZGuideDeleteTargetWithObjId);
    CQZOnNodeTapped(node, QZGuideObjEventHandler);
    // Comes after both tables are written, since drawing looks the node up by its target.
    QZGuideRenderWithTarget(target, GuideRender::draw);
}

void registerLevelUpMaterialRow(NodeId node, int row) {
    // Row 1 gives 84 and row 5 gives 88; row 6 would give 89, another button's id, and is dropped.
    const auto id = static_cast<GuideTargetId>(static_cast<int>(GuideTargetId::levelUpFirstMaterialRow) + row - 1);
    if (row >= 1 && id <= GuideTargetId::levelUpLastMaterialRow)
        QZGuideRegTargetWithObjId(node, id);
}

void QZGuideDeleteTargetWithObjId(NodeId node) {
    const auto found = registry->globalGuideObjTab.find(node);
    if (found == registry->globalGuideObjTab.end())
        return;
    const GuideTarget target(found->second);
    // Hidden while still registered, because QZGuideRender skips a pointing step whose node it
    // cannot find.
    QZGuideRenderWithTarget(target, GuideRender::hide);
    registry->globalGuideTargetTab.erase(target.text);
    registry->globalGuideObjTab.erase(node);
}

NodeId guideNodeOf(const GuideTarget& target) {
    const auto found = registry->globalGuideTargetTab.find(target.text);
    return found == registry->globalGuideTargetTab.end() ? NodeId{} : found->second;
}

void QZGuideObjEventHandler(NodeId node) {
    const auto found = registry->globalGuideObjTab.find(node);
    if (found != registry->globalGuideObjTab.end())
        QZGuideTargetEventHandler(GuideTarget(found->second));
}
