#include "hub/reward_list.h"

#include <algorithm>

#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/drops.h"
#include "ui/goods_icons.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr RowLayout rowLayout{.left = 35, .topGap = 20, .gap = 5};
constexpr Point iconOffset{64, 0};
constexpr Point stampOffset{-74, 0};

Point iconPlace(NodeId row) {
    return pointOf(row, Anchor::left) + iconOffset;
}

} // namespace

void RewardList::show(NodeId box, std::vector<Row> rows) {
    view_ = _uiCreateUiSlide(box, public_size::slider, {.at = {c_ScorllPointX, c_ScorllPointY}});
    QZSetUiSliderBlock(view_);
    rows_ = std::move(rows);
    for (const Row& row : rows_)
        _uiSlideAddChild(view_, row.node);
    layOut(Gaps::afterEachRow);
}

void RewardList::insertBelowLast(Row row, const std::function<bool(int)>& accepts) {
    const auto last = std::ranges::find_if(rows_.rbegin(), rows_.rend(), accepts, &Row::id);
    rows_.insert(last.base(), row);
    _uiSlideAddChild(view_, row.node);
    layOut(Gaps::betweenRows);
}

void RewardList::remove(int id) {
    const auto row = std::ranges::find(rows_, id, &Row::id);
    if (row == rows_.end())
        return;
    CQZSpriteDelete(row->node);
    rows_.erase(row);
    layOut(Gaps::betweenRows);
}

void RewardList::layOut(Gaps gaps) const {
    double top = public_size::slider.height - rowLayout.topGap;
    for (const Row& row : rows_) {
        _uiPlace({}, row.node, {.at = {*rowLayout.left, top}, .anchor = Anchor::topLeft});
        top -= CQZSpriteHeight(row.node) + rowLayout.gap;
    }
    const double lastGap = gaps == Gaps::betweenRows && !rows_.empty() ? rowLayout.gap : 0;
    _uiSlideSetRect(view_, {.bottom = -top - lastGap});
}

void addRewardIcon(NodeId row, int dropId) {
    if (const std::optional<Goods> goods = QZGetDropItemInfo(dropId))
        _uiCreateGoodsIcon(row, *goods, {.at = iconPlace(row)});
}

void addRewardPicture(NodeId row, std::string_view picture) {
    createPrizeBox(row, picture, iconPlace(row));
}

void addRewardStamp(NodeId row, std::string_view stamp) {
    _uiCreatePicture(row, stamp, {.at = pointOf(row, Anchor::right) + stampOffset});
}

NodeId createPrizeBox(NodeId parent, std::string_view picture, Point at) {
    const NodeId box = _uiCreatePicture(parent, public_pic::image_bg, {.at = at});
    _uiCreatePicture(box, picture, {.at = centreOf(box)});
    _uiCreatePicture(box, public_pic::purple_box, {.at = centreOf(box)});
    return box;
}
