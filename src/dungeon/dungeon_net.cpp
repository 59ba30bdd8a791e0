#include <algorithm>

#include "core/network.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_model.h"
#include "dungeon/dungeon_screens.h"
#include "dungeon/floor_screen.h"
#include "dungeon/grid_rules.h"
#include "equipment/equipment.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<BeastEntryData> BeastEntryNO;
GameState<BeastAreaData> BeastAreaNO;
GameState<UnlockNotice> beastUnlockNotice;

CellRecord* BeastAreaData::cell(int index) {
    const auto found = mapData.find(index);
    return found == mapData.end() ? nullptr : &found->second;
}

namespace {

/// The enter type of the latest enter request, until its reply.
GameState<EnterType> pendingEnter;

int area() {
    return BeastEntryNO->selectArea;
}

/// Sets a cell's result and redraws it with its neighbours; a cell without a record is skipped.
void finishCell(int index, int result) {
    CellRecord* cell = BeastAreaNO->cell(index);
    if (!cell)
        return;
    cell->result = result;
    BeastAreaFunc::drawMap(cellAndAround(index));
}

void onOverview(const AreaStateReply& reply) {
    BeastEntryFunc::InitData(reply);
}

void onTeamChosen() {
    QZBeastNetFunc::sEnterArea();
}

void onEnter(const AreaEnterReply& reply) {
    BeastAreaFunc::initData(reply, *pendingEnter);
}

/// Whether a dungeon screen stands to go back to: the shared battle result screen is none.
bool onDungeonScreen() {
    const QZSceneType now = QZGameGetNowSceneType();
    return now >= QZSceneType::beastRank && now <= QZSceneType::petGrowInfo;
}

/// A refused floor shows its code's box. Where the request came from the battle result screen, whose only button asks
/// for the floor again, the run may have ended unseen (a reconnect between a lost fight and its result): the box's OK
/// then leads to the entry screen, which shows where the dungeon stands.
void onEnterRefused(const AreaEnterReply& reply) {
    const bool stranded = !onDungeonScreen();
    QZMsgBoxCreateWithStringExtra(QZGetErrstr(reply.result),
                                  {.handler = stranded ? onOk(QZBeastNetFunc::sEntryData) : BoxHandler()});
}

void onEnemy(int monsterGroupId) {
    BeastAreaNO->monsterGroupId = monsterGroupId;
    BeastAreaFunc::enterFormation();
}

void showChestReward(const AreaChestReply& reply, bool soulChanged) {
    std::vector<Goods> goods;
    if (reply.thingsCnt > 0)
        goods.push_back(QZBeastGoods(reply.thingsType, reply.thingsId, reply.thingsCnt));
    // An empty chest shows its message and calls nothing back, so the counters are redrawn now.
    if (goods.empty() && soulChanged)
        BeastAreaFunc::drawLeftTop();
    QZPetEffectBoxCreate(
        goods, {.callBack = soulChanged ? Callback(BeastAreaFunc::drawSoulEffect) : Callback(), .isShowBox = false});
}

void onChestOpened(const AreaChestReply& reply) {
    BeastAreaData& floor = *BeastAreaNO;
    BeastBoxFunc::close();
    floor.boxKeyCount = reply.boxKeyCnt;
    const bool soulChanged = reply.soul != floor.oldsoulCount;
    if (soulChanged) {
        floor.soulCount = reply.soul;
        floor.oldsoulCount = reply.soul;
    } else {
        BeastAreaFunc::drawLeftTop();
    }
    finishCell(floor.selectGaid, reply.eventRes);
    showChestReward(reply, soulChanged);
}

void offerChestKey() {
    const std::string text =
        QZBeastText(22, std::to_string(QZGetBeastBoxKeyPrice()), QZGetDropGoodsName(DungeonGoods::diamonds));
    QZMsgBoxCreateWithStringExtra(text, {.kind = BoxKind::OkCancel, .handler = onOk(QZBeastNetFunc::sBuyBoxKey)});
}

/// The chest's reply decides how the soul counter follows pushes again.
void onChest(const AreaChestReply& reply) {
    if (reply.result == 0)
        return onChestOpened(reply);
    BeastAreaNO->isPushSoul = true;
    if (reply.result == 1)
        offerChestKey();
}

void onKeyBought(const AreaBuyKeyReply& reply) {
    BeastAreaNO->boxKeyCount = reply.boxKeyCnt;
    BeastAreaFunc::drawLeftTop();
    QZBeastNetFunc::sOpenBox(BeastAreaNO->selectGaid);
}

void onTrap(const AreaTrapReply& reply) {
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    BeastDialFunc::create(reply.buffId);
}

void onStatueTraded(const AreaStatueTradeReply& reply) {
    BeastStatueFunc::close();
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    QZMsgBoxCreateWithStringExtra(QZBeastString(24));
}

void onFriendBuffTaken(const AreaPlayerBuffReply& reply) {
    BeastRoleBoxFunc::close();
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    BeastAreaNO->soulCount = reply.soul;
    BeastAreaNO->oldsoulCount = reply.soul;
    BeastAreaFunc::drawLeftTop();
}

void onDoor(const AreaDoorReply& reply) {
    *beastUnlockNotice = {.BeastGetPetData = reply.strPetTMId, .BeastGetPetsecretAreaType = reply.secretAreaType};
    QZBeastPopControlNextFloor();
}

void onBossChestTaken(const AreaBossChestTakeReply& reply) {
    BeastAreaNO->boxKeyCount = reply.boxKeyCnt;
    BeastAreaFunc::drawLeftTop();
    finishCell(BeastAreaNO->selectGaid, reply.eventRes);
    BeastBossBoxFunc::openBack(reply);
}

void onTeamPush(const AreaTeamPush& push) {
    if (push.result != 0)
        return;
    BeastAreaNO->team = push.tbCardTeam;
    BeastAreaFunc::drawTeamInfo();
}

void onBuffPush(const AreaBuffsPush& push) {
    if (push.result != 0)
        return;
    BeastAreaFunc::initBuff(push.tbId);
    if (BeastAreaNO->isPushBuff)
        BeastAreaFunc::drawBuff();
}

void onSoulPush(const BeastSoulsPush& push) {
    BeastAreaNO->soulCount = push.soulCnt;
    if (!BeastAreaNO->isPushSoul)
        return;
    BeastAreaNO->oldsoulCount = push.soulCnt;
    BeastAreaFunc::drawLeftTop();
}

void onFinishedPush(const AreaFinishedPush& push) {
    if (push.result == 0)
        BeastOverFunc::saveProt(push);
}

void onExtraRewardPush(const AreaExtraRewardPush& push) {
    if (push.result == 0)
        BeastRewardFunc::saveProt(push);
}

/// A reply whose refusal shows nothing: the player may simply tap again.
template <class Reply, class Handler>
void onQuietReply(Handler handler) {
    onReply<Reply>(std::move(handler), {.refusal = Refusal::silent});
}

} // namespace

namespace QZBeastNetFunc {

void sEntryData() {
    request(AreaStateRequest{});
}

void sReset(int resetWay) {
    request(AreaResetRequest{.secretAreaType = area(), .resetWay = resetWay});
}

void sSetTeam(std::vector<ProtAreaChoice> cards) {
    request(AreaChooseTeamRequest{.secretAreaType = area(), .tbCardDyncId = std::move(cards)});
}

void sEnterArea(EnterType type) {
    *pendingEnter = type;
    request(AreaEnterRequest{.secretAreaType = area()});
}

void sExplore(int index) {
    request(AreaExploreRequest{.secretAreaType = area(), .index = index});
}

void sMonster(int index) {
    request(AreaMonsterRequest{.secretAreaType = area(), .index = index});
}

void sMonsterBoss(int index) {
    request(AreaBossRequest{.secretAreaType = area(), .index = index});
}

void sSetFormation(std::vector<ProtAreaChoice> cards) {
    request(AreaFormationRequest{.secretAreaType = area(), .tbCardTeam = std::move(cards)});
}

void sJumpBat() {
    request(AreaSkipBattleRequest{.secretAreaType = area(), .index = BeastAreaNO->selectGaid});
}

void sOpenBox(int index) {
    BeastAreaNO->oldsoulCount = BeastAreaNO->soulCount;
    BeastAreaNO->isPushSoul = false;
    if (!request(AreaChestRequest{.secretAreaType = area(), .index = index}))
        BeastAreaNO->isPushSoul = true;
}

void sBuyBoxKey() {
    request(AreaBuyKeyRequest{});
}

void sTrap(int index) {
    request(AreaTrapRequest{.secretAreaType = area(), .index = index});
}

void sWine(int index) {
    BeastAreaNO->isPushBuff = false;
    if (!request(AreaWineRequest{.secretAreaType = area(), .index = index}))
        BeastAreaNO->isPushBuff = true;
}

void sStatue(int index) {
    request(AreaStatueRequest{.secretAreaType = area(), .index = index});
}

void sDealStatue() {
    request(AreaStatueTradeRequest{.secretAreaType = area(), .index = BeastAreaNO->selectGaid});
}

void sRole(int index) {
    request(AreaPlayerRequest{.secretAreaType = area(), .index = index});
}

void sGetRole(int index) {
    request(AreaPlayerBuffRequest{.secretAreaType = area(), .index = index});
}

void sOpenDoor(int index) {
    request(AreaDoorKeyRequest{.secretAreaType = area(), .index = index});
}

void sDoor(int index) {
    beastUnlockNotice->BeastGetPetData.reset();
    request(AreaDoorRequest{.secretAreaType = area(), .index = index});
}

void sClickBossBox(int index) {
    request(AreaBossChestRequest{.secretAreaType = area(), .index = index});
}

void sOpenBossBox(int index) {
    request(AreaBossChestTakeRequest{.secretAreaType = area(), .index = index});
}

void sChooseReward(std::string dropId, std::string buffId) {
    request(
        AreaChooseRewardRequest{.secretAreaType = area(), .dropId = std::move(dropId), .buffId = std::move(buffId)});
}

void sGetRank() {
    request(AreaRankingRequest{});
}

} // namespace QZBeastNetFunc

namespace BeastAreaFunc {

void initBuff(const std::vector<ProtAreaBuff>& entries) {
    BeastAreaNO->buff = {};
    for (const ProtAreaBuff& entry : entries)
        if (entry.id >= 1 && entry.id <= buffSlots)
            BeastAreaNO->buff[static_cast<size_t>(entry.id - 1)] = entry.effect;
}

void initData(const AreaEnterReply& reply, EnterType type) {
    BeastAreaData& floor = *BeastAreaNO;
    floor.nowFloor = reply.floor;
    floor.boxKeyCount = reply.boxKey;
    floor.soulCount = reply.soul;
    floor.isPushBuff = true;
    const bool afterWin = type == EnterType::afterWin;
    std::optional<CellRecord> fought;
    if (afterWin) {
        if (const CellRecord* cell = floor.cell(floor.selectGaid))
            fought = *cell;
        floor.selectGaidData.reset();
    }
    floor.mapData.clear();
    for (const ProtAreaCell& entry : reply.tbMap) {
        if (entry.index < 1 || entry.index > cellCount)
            continue;
        const CellRecord record{
            .state = entry.status, .id = entry.eventId, .cardTMId = entry.cardTMId, .result = entry.result};
        if (afterWin && entry.index == floor.selectGaid)
            floor.selectGaidData = record;
        else
            floor.mapData[entry.index] = record;
    }
    if (afterWin && fought)
        floor.mapData[floor.selectGaid] = *fought;
    else if (afterWin && floor.selectGaidData)
        floor.mapData[floor.selectGaid] = *floor.selectGaidData;
    floor.team = reply.tbCardTeam;
    initBuff(reply.tbId);
    if (type == EnterType::nextFloor) {
        drawNextFloor();
        return;
    }
    create(type);
    QZBeastPopControlEnter();
}

} // namespace BeastAreaFunc

void loadDungeonMessages() {
    onReply(onOverview, {.oneIsSuccess = true});
    onReply(BeastEntryFunc::resetData);
    onReply<AreaChooseTeamReply>(onTeamChosen);
    onReply(onEnter, {.refusal = Refusal::silent, .oneIsSuccess = true, .onRefused = onEnterRefused});
    onQuietReply<AreaExploreReply>(BeastAreaFunc::drawExploreEffect);
    onQuietReply<AreaMonsterReply>([](const AreaMonsterReply& reply) { onEnemy(reply.monsterGroupId); });
    onQuietReply<AreaBossReply>([](const AreaBossReply& reply) { onEnemy(reply.monsterGroupId); });
    onReply<AreaFormationReply>(BeastFormationFunc::receiveSet);
    onQuietReply<AreaSkipBattleReply>(QZBeastBattleResultScene);
    onReply(onChest);
    onQuietReply<AreaBuyKeyReply>(onKeyBought);
    onQuietReply<AreaTrapReply>(onTrap);
    onReply<AreaWineReply>(
        BeastAreaFunc::drawWineEffect,
        {.refusal = Refusal::silent, .onRefused = [](const AreaWineReply&) { BeastAreaNO->isPushBuff = true; }});
    onQuietReply<AreaStatueReply>([](const AreaStatueReply& reply) { BeastStatueFunc::create(reply.id); });
    onQuietReply<AreaStatueTradeReply>(onStatueTraded);
    onQuietReply<AreaPlayerReply>(BeastRoleBoxFunc::create);
    onQuietReply<AreaPlayerBuffReply>(onFriendBuffTaken);
    onQuietReply<AreaDoorKeyReply>(BeastAreaFunc::drawDoorKeyEffect);
    onReply(onDoor, {.refusal = Refusal::silent, .oneIsSuccess = true});
    onQuietReply<AreaBossChestReply>([] { BeastBossBoxFunc::create(); });
    onQuietReply<AreaBossChestTakeReply>(onBossChestTaken);
    onQuietReply<AreaChooseRewardReply>(BeastRewardFunc::sendGetRewardBack);
    onQuietReply<AreaRankingReply>(BeastRankFunc::create);
    QZProtRegHandler(onTeamPush);
    QZProtRegHandler(onBuffPush);
    QZProtRegHandler(onSoulPush);
    QZProtRegHandler(QZBeastBatResultInit);
    QZProtRegHandler(onFinishedPush);
    QZProtRegHandler(onExtraRewardPush);
}

void QZBeastInItData() {
    BeastOverFunc::forget();
    BeastRewardFunc::forget();
    beastUnlockNotice.clear();
}
