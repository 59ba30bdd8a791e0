#include "base/numbers.h"
#include "host/bridge/views.h"
#include "host/scene/stage.h"
#include "host/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

using namespace host;

namespace {

/// Layers of different lengths that reach their ends together, so that the shorter ones seem further away.
class ParallaxView : public ScrollView {
public:
    struct Plane {
        NodeId node;
        double length = 0;
    };

    std::vector<Plane> planes;

    void place() override {
        // Nothing is drawn beyond the ends, so the view stops there and does not bounce.
        if (across.offset < across.lowest || across.offset > across.highest)
            across.jumpTo(across.offset);
        const double travelled = ratio(across.offset, across.lowest);
        for (const Plane& plane : planes) {
            const Point at{-std::round(travelled * std::max(0.0, plane.length - size.width)), 0};
            if (at != CQZGetSpritePosition(plane.node))
                CQZSetSpritePosition(plane.node, at);
        }
    }
};

} // namespace

NodeId CQZCityBackgroundCreate() {
    auto& view = stage().make<ParallaxView>();
    view.build(designSize);
    view.scrollsAcross = true;
    return view.id;
}

void CQZCityBgAddItem(NodeId view, NodeId layer, double length, bool isMain) {
    auto* found = stage().find<ParallaxView>(view);
    if (!found)
        return;
    CQZSpriteAlignZero(layer);
    CQZAddSpriteToSprite(found->content, layer, -static_cast<int>(found->planes.size()));
    found->planes.push_back({layer, length});
    if (isMain)
        found->across.lowest = std::min(0.0, found->size.width - length);
    found->place();
}

void CQZSetCityViewPosition(NodeId view, double offset) {
    if (auto* found = stage().find<ParallaxView>(view)) {
        found->across.jumpTo(offset);
        found->place();
    }
}
