#include "events/mooncake.h"

#include <cstdlib>
#include <optional>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/conf_getters.h"
#include "data/tables/mid_autumn.h"
#include "ui/requests.h"

GameState<ZhongqiuData> QZZhongqiuData;

namespace {

constexpr int recipeCrafted = 1;

void rEnterExchange(const MooncakeMaterialsReply& reply) {
    updateCailiaoList(reply.material);
    QZZhongqiuData->materialsChanged.emit();
}

void rExchange(const MooncakeCraftReply& reply) {
    if (reply.result != recipeCrafted)
        return;
    QZZhongqiuData->ZQExchangeStatus = true;
    QZZhongqiuData->crafted.emit();
    QZZhongqiuNetFunc::sEnterExchange();
}

} // namespace

namespace QZZhongqiuNetFunc {

void sGetRank(Callback then) {
    request<MidAutumnRankingReply>(MidAutumnRankingRequest{}, [then = std::move(then)](const MidAutumnRankingReply&) {
        if (then)
            then();
    });
}

void sEnterExchange() {
    request(MooncakeMaterialsRequest{});
}

void sExchange(int mooncakeId) {
    request(MooncakeCraftRequest{.mooncakeId = mooncakeId});
}

} // namespace QZZhongqiuNetFunc

std::vector<const MooncakeRow*> updateYuebingList() {
    std::vector<const MooncakeRow*> cakes;
    for (const MooncakeRow& cake : meskar_activityMidAutumn.shop)
        cakes.push_back(&cake);
    return cakes;
}

void updateFightPowerList(const std::vector<ProtMidAutumnRank>& rows) {
    QZZhongqiuData->fightPowerList.clear();
    for (const ProtMidAutumnRank& row : rows)
        QZZhongqiuData->fightPowerList.push_back({.rank = row.rank, .id = row.charName, .hurtPer = row.hurtPer});
}

std::string damageShareText(int hurtPer) {
    std::string text = formatText("%d.%02d", hurtPer / 100, std::abs(hurtPer % 100));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return (hurtPer < 0 && hurtPer > -100 ? "-" : "") + text + "%";
}

std::string lackingMaterials(int mooncakeId) {
    const MooncakeRow* cake = meskar_activityMidAutumn.shop.find(mooncakeId);
    std::string names;
    if (!cake)
        return names;
    for (const MaterialNeed& need : cake->material)
        if (ownedMaterial(need.id) < need.count) {
            const FestivalMaterialRow* material = meskar_activityMidAutumn.material.find(need.id);
            names += (names.empty() ? "" : "、") + (material ? material->name : QZGetDropGoodsName(need.id));
        }
    return names;
}

void updateCailiaoList(std::string_view text) {
    std::map<int, int>& owned = QZZhongqiuData->cailiaoList;
    owned.clear();
    for (const FestivalMaterialRow& material : meskar_activityMidAutumn.material)
        owned[material.id] = 0;
    if (text.empty())
        return;
    for (const std::string_view piece : splitText(text, '|')) {
        const std::vector<std::string_view> parts = splitText(piece, '_');
        const std::optional<int> id = parts.empty() ? std::nullopt : parseInt(parts[0]);
        const std::optional<int> count = parts.size() > 1 ? parseInt(parts[1]) : std::nullopt;
        if (id && count && owned.contains(*id))
            owned[*id] = *count;
    }
}

int ownedMaterial(int materialId) {
    const auto found = QZZhongqiuData->cailiaoList.find(materialId);
    return found == QZZhongqiuData->cailiaoList.end() ? 0 : found->second;
}

void loadMooncakes() {
    onReply([](const MidAutumnRankingReply& reply) { updateFightPowerList(reply.rankList); });
    onReply(rEnterExchange);
    onReply(rExchange);
}
