/*
 * Keeps the recipes, the owned materials and the damage ranking for the crafting and ranking
 * screens. A craft takes two round trips: success sets a flag and asks for the materials again,
 * and the reply to that refreshes the counts, signals the screen and then shows the success
 * message. Counts are not reduced locally, so what is owned always comes from a materials reply.
 */
#include "events/mooncake.h"

#include <cstdlib>
#include <optional>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/conf_getters.h"
#include "data/tables/mid_autumn.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<ZhongqiuData> QZZhongqiuData;

namespace {

constexpr int recipeCrafted = 1;

void rEnterExchange(const MooncakeMaterialsReply& reply) {
    updateCailiaoList(reply.material);
    QZZhongqiuData->materialsChanged.emit();
    // Due whether or not the crafting screen is still open, so that it cannot greet a later visit.
    if (QZZhongqiuData->ZQExchangeStatus) {
        QZMsgBoxCreateWithString("兑换成功!");
        QZZhongqiuData->ZQExchangeStatus = false;
    }
}

void rExchange(const MooncakeCraftReply& reply) {
    if (reply.result != recipeCrafted)
        return;
    // The flag must be up before the materials are requested, because their reply is what turns it
    // into the message. Any other result ends above, with no flag and no new request.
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

void updateYuebingList() {
    std::map<int, Yuebing>& cakes = QZZhongqiuData->yuebingList;
    cakes.clear();
    for (const MooncakeRow& row : meskar_activityMidAutumn.shop) {
        Yuebing cake{.id = row.id,
                     .name = row.name,
                     .quality = row.quality,
                     .wordQuality = row.woldQuality,
                     .order = row.order,
                     .des = row.des};
        for (const MaterialNeed& need : row.material)
            cake.cailiao.push_back({.name = QZGetDropGoodsName(need.id), .count = need.count, .id = need.id});
        cakes[row.id] = std::move(cake);
    }
}

void updateFightPowerList(const std::vector<ProtMidAutumnRank>& rows) {
    QZZhongqiuData->fightPowerList.clear();
    for (const ProtMidAutumnRank& row : rows)
        QZZhongqiuData->fightPowerList.push_back({.rank = row.rank, .id = row.charName, .hurtPer = row.hurtPer});
}

// 1205 stays "12.05%", 1000 shrinks from "10.00" to "10%", and 0 becomes "0%". The decimal point
// stops the stripping, so the zeros of the whole part survive.
std::string damageShareText(int hurtPer) {
    std::string text = formatText("%d.%02d", hurtPer / 100, std::abs(hurtPer % 100));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // Between -99 and -1 the whole part is 0 and loses its sign, so it is put back here: -50 gives
    // "-0.5%". From -100 down the division has kept it.
    return (hurtPer < 0 && hurtPer > -100 ? "-" : "") + text + "%";
}

// An unknown recipe also gives an empty text, so empty alone does not prove that the recipe
// exists.
std::string lackingMaterials(int mooncakeId) {
    const auto cake = QZZhongqiuData->yuebingList.find(mooncakeId);
    std::string names;
    if (cake == QZZhongqiuData->yuebingList.end())
        return names;
    for (const YuebingMaterial& need : cake->second.cailiao)
        if (ownedMaterial(need.id) < need.count)
            names += (names.empty() ? "" : "、") + QZZhongqiuData->cailiaoList[need.id].name;
    return names;
}

// Starting every material of the sheet at 0 clears those that the reply leaves out. Ids outside
// the sheet are ignored, and a repeated id is not summed: "1_5|1_2" leaves 2.
void updateCailiaoList(std::string_view text) {
    std::map<int, Cailiao>& owned = QZZhongqiuData->cailiaoList;
    owned.clear();
    for (const FestivalMaterialRow& material : meskar_activityMidAutumn.material)
        owned[material.id] = {.name = material.name};
    if (text.empty())
        return;
    for (const std::string_view piece : splitText(text, '|')) {
        const std::vector<std::string_view> parts = splitText(piece, '_');
        const std::optional<int> id = parts.empty() ? std::nullopt : parseInt(parts[0]);
        const std::optional<int> count = parts.size() > 1 ? parseInt(parts[1]) : std::nullopt;
        if (id && count && owned.contains(*id))
            owned[*id].count = *count;
    }
}

int ownedMaterial(int materialId) {
    const auto found = QZZhongqiuData->cailiaoList.find(materialId);
    return found == QZZhongqiuData->cailiaoList.end() ? 0 : found->second.count;
}

void loadMooncakes() {
    onReply([](const MidAutumnRankingReply& reply) { updateFightPowerList(reply.rankList); });
    onReply(rEnterExchange);
    onReply(rExchange);
}
