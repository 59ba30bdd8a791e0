#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/guild.h"
#include "data/tables/resconf/skill.h"
#include "guild/member_texts.h"
#include "guild/raid.h"
#include "guild/raid_res.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/scroll_views.h"

// The cheers of a raid group: buffs that the officers buy with the guild's wealth, or any member with diamonds, for
// every member's fights of the war that is on; and the guild's record of them.

namespace {

constexpr int guildTab = 1;
constexpr int recordTab = 3;
constexpr Point headerIconAt{243, 70};
constexpr Point headerValueAt{378, 70};
constexpr Size headerValue{150, 40};
constexpr Point headerTextAt{303, 35};
constexpr double rowPitch = 126;
constexpr double firstRowTop = 504;
constexpr double rowX = 296;
constexpr double listGap = 12;
constexpr Point iconAt{50, 60};
constexpr double iconScale = 2;
constexpr Point descAt{220, 80};
constexpr Size descPlate{240, 40};
constexpr Point priceAt{220, 35};
constexpr Point buyAt{430, 60};
constexpr double recordPitch = 150;
constexpr double recordTop = 616;
constexpr double recordTimeX = 155;
constexpr double recordLineDrop = 80;
constexpr Point recordLineLeft{55, 0};
constexpr Size recordLine{495, 120};
constexpr Point noRecordAt{295, 310};
constexpr int valueStyle = 13;
constexpr int headerTextStyle = 38;
constexpr int descStyle = 3;
constexpr int priceStyle = 13;
constexpr int recordStyle = 8;
constexpr int recordTimeStyle = 13;

struct CheerNodes {
    NodeId parent;
    NodeId holder;
    NodeId scene;
    int tab = guildTab;
    NodeId scorll;
};

struct CheerState {
    std::vector<CheerBuff> cheer_data;
    int treasure = -1;
    std::vector<ProtRaidCheer> cheer_record;
};

GameState<CheerNodes> cheer_id;
GameState<CheerState> cheerState;

const CheerBuff* buffOfRow(int row) {
    const auto& buffs = cheerState->cheer_data;
    const auto found = std::ranges::find(buffs, row, &CheerBuff::k);
    return found == buffs.end() ? nullptr : &*found;
}

bool open() {
    return CQZSpriteExists(cheer_id->scene);
}

void create(int tab);

/// A purchase's reply tells only that it was bought: the status that is asked for next shows the buff.
void exchange_S2C(const RaidCheerReply& reply) {
    if (reply.result == 0)
        cheer_func::open_C2S(raidState->points_data.instanceGroupId);
}

void drawHeader(NodeId box) {
    const NodeId bar = QZDrawScorllTopBar(box, 1);
    const bool guild = cheer_id->tab == guildTab;
    _uiCreatePicture(bar, guild ? cheerRes::wealthIcon : cheerRes::diamondIcon, {.at = headerIconAt});
    const NodeId plate = _uiCreateScale9SpriteP(bar, cheerRes::valueBox, headerValue, {.at = headerValueAt});
    _uiCreateCentredLabel(plate, std::to_string(guild ? cheerState->treasure : globalCharData->diamond), valueStyle);
    _uiCreateQZLabelTTF(bar, (guild ? cheerText::guildTop : cheerText::ownTop).localised(), headerTextStyle,
                        {.at = headerTextAt});
}

NodeId drawBuff(NodeId view, const CheerBuff& buff, size_t place) {
    const NodeId cell = _uiCreatePicture(
        {}, cheerRes::cell,
        {.at = {rowX, firstRowTop - rowPitch * static_cast<double>(place)}, .anchor = Anchor::top, .tag = buff.k});
    _uiSlideAddChild(view, cell);
    _uiCreatePicture(cell, buff.pic, {.at = iconAt, .scale = iconScale});
    const NodeId desc = _uiCreateScale9SpriteP(cell, cheerRes::descBox, descPlate, {.at = descAt});
    _uiCreateCentredLabel(desc, buff.desc, descStyle);
    const NodeId price = _uiCreatePicture(cell, cheerRes::priceBox, {.at = priceAt});
    _uiCreateCentredLabel(price,
                          cheer_id->tab == guildTab ? formatText(cheerText::wealthCost.localised(), buff.needWealth)
                                                    : formatText(cheerText::diamondCost.localised(), buff.needIngot),
                          priceStyle);
    if (buff.status == 1)
        _uiCreatePicture(cell, cheerRes::active, {.at = buyAt});
    else
        // No check of post, wealth or diamonds: the server refuses what may not be bought.
        _creatUi_Button(cell, cheerRes::buyButton, cheerRes::buyWord,
                        [k = buff.k] {
                            if (buffOfRow(k))
                                cheer_func::exchange_C2S(cheer_id->tab, k);
                        },
                        {.at = buyAt, .z = buff.k});
    return cell;
}

void draw() {
    CheerNodes& nodes = *cheer_id;
    if (!open() || nodes.tab == recordTab)
        return;
    _uiRemoveFromParent(nodes.scorll);
    nodes.scorll = QZCreateScorllByBox(nodes.scene, {.top = c_ScorllTopH_1});
    drawHeader(nodes.scene);
    const std::vector<CheerBuff>& buffs = cheerState->cheer_data;
    for (size_t place = 0; place < buffs.size(); ++place)
        drawBuff(nodes.scorll, buffs[place], place);
    const double overflow = static_cast<double>(buffs.size()) * rowPitch - CQZSpriteHeight(nodes.scorll) + listGap;
    if (overflow >= 0)
        _uiSlideSetRect(nodes.scorll, {.bottom = overflow});
}

void drawRecord() {
    CheerNodes& nodes = *cheer_id;
    if (!open() || nodes.tab != recordTab)
        return;
    _uiRemoveFromParent(nodes.scorll);
    nodes.scorll = QZCreateScorllByBox(nodes.scene);
    const std::vector<ProtRaidCheer>& records = cheerState->cheer_record;
    if (records.empty()) {
        _uiSlideAddChild_p(nodes.scorll,
                           _uiCreateQZLabelTTF({}, cheerText::noRecord.localised(), recordStyle, {.at = noRecordAt}));
        return;
    }
    double y = recordTop;
    for (const ProtRaidCheer& record : records) {
        _uiSlideAddChild_p(nodes.scorll, _uiCreateQZLabelTTF({}, logTimeText(record.buyBuffTime), recordTimeStyle,
                                                             {.at = {recordTimeX, y}}));
        y -= recordLineDrop;
        _uiSlideAddChild_p(nodes.scorll,
                           _uiCreateQZLabelTTFWithRect({}, cheer_func::recordLine(record), recordStyle, recordLine,
                                                       {.at = {recordLineLeft.x, y}, .anchor = Anchor::left}));
        y -= recordPitch - recordLineDrop;
    }
    const double overflow = static_cast<double>(records.size()) * recordPitch - c_ScorllH + listGap;
    if (overflow >= 0)
        _uiSlideSetRect(nodes.scorll, {.bottom = overflow});
}

void onTab(int tab) {
    if (tab != cheer_id->tab)
        create(tab);
}

/// The open box has gone: its nodes, the records and the guild's wealth are forgotten; the buffs' states are kept.
/// A box that a tab has already replaced forgets nothing.
void QZCheerDestructor(NodeId node) {
    if (node != cheer_id->holder)
        return;
    const NodeId parent = cheer_id->parent;
    cheer_id.clear();
    cheer_id->parent = parent;
    cheerState->cheer_record.clear();
    cheerState->treasure = -1;
}

void create(int tab) {
    CheerNodes& nodes = *cheer_id;
    const NodeId parent = nodes.parent;
    if (!CQZSpriteExists(parent))
        return;
    _uiRemoveFromParent(nodes.holder);
    const auto [holder, box] = raidPanel(
        parent, {.tabs = {cheerTab.begin(), cheerTab.end()}, .current = tab, .onTab = onTab}, QZCheerDestructor);
    nodes.holder = holder;
    nodes.scene = box;
    nodes.tab = tab;
    if (tab == recordTab)
        cheer_func::BuffRecod_C2S();
    else
        cheer_func::open_C2S(raidState->points_data.instanceGroupId);
}

void open_S2C(const RaidCheerStateReply& reply) {
    if (reply.result != 0)
        return;
    cheer_func::takeStatus(reply.buffBuyStatus);
    cheerState->treasure = reply.treasure;
    draw();
    points_func::buff();
}

void BuffRecod_S2C(const RaidCheerRecordReply& reply) {
    if (reply.result != 0)
        return;
    cheerState->cheer_record = reply.buyBuffRecord;
    if (!open())
        return;
    std::ranges::stable_sort(cheerState->cheer_record, cheer_func::sortBy);
    drawRecord();
}

} // namespace

namespace cheer_func {

void open_C2S(int groupId) {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidCheerStateRequest{.instanceGroupId = groupId});
}

void exchange_C2S(int buyType, int row) {
    requestWithoutLock<RaidCheerReply>(RaidCheerRequest{.instanceGroupId = raidState->points_data.instanceGroupId,
                                                        .buyBuffType = buyType,
                                                        .buyBuffId = row},
                                       exchange_S2C);
}

void BuffRecod_C2S() {
    // raw send: raid requests leave touch free
    QZNetSendProt(RaidCheerRecordRequest{});
}

bool sortBy(const ProtRaidCheer& a, const ProtRaidCheer& b) {
    return a.buyBuffTime > b.buyBuffTime;
}

void init() {
    std::vector<CheerBuff>& buffs = cheerState->cheer_data;
    buffs.clear();
    for (const RaidCheerRow& row : meskar_secretInstance.buff) {
        CheerBuff buff{.k = row.id,
                       .needWealth = row.needWealth,
                       .needIngot = row.needIngot.diamonds,
                       .ingotBack = row.needIngot.contribution};
        if (const SkillLook* skill = meskar_resconf::skill.find(row.buff)) {
            buff.pic = "res" + skill->icon;
            buff.desc = skill->desc;
        }
        buffs.push_back(buff);
    }
}

void clear() {
    cheerState->cheer_data.clear();
}

void takeStatus(std::string_view buffBuyStatus) {
    if (buffBuyStatus.empty()) {
        init();
        return;
    }
    for (const std::string_view piece : splitText(buffBuyStatus, '_')) {
        const std::optional<int> row = parseInt(piece);
        if (!row)
            continue;
        for (CheerBuff& buff : cheerState->cheer_data)
            if (buff.k == *row)
                buff.status = 1;
    }
}

const std::vector<CheerBuff>& buffs() {
    return cheerState->cheer_data;
}

void open(NodeId parent) {
    cheer_id->parent = CQZSpriteExists(parent) ? parent : NodeId{};
    create(guildTab);
}

std::string recordLine(const ProtRaidCheer& record) {
    const GuildPostRow* post = meskar_secretSociety.post.find(record.jobId);
    std::string line = record.charName + "(" + (post ? post->postName : "") + ")";
    const CheerBuff* buff = buffOfRow(record.buyBuffId);
    if (!buff)
        return line;
    if (record.buyBuffType == guildTab)
        return line + formatText(cheerText::record.localised(), cheerText::guildCheer.localised(), buff->needWealth,
                                 cheerText::wealth.localised(), buff->desc);
    return line +
           formatText(cheerText::record.localised(), cheerText::ownCheer.localised(), buff->needIngot,
                      cheerText::diamonds.localised(), buff->desc) +
           formatText(cheerText::merit.localised(), buff->ingotBack);
}

} // namespace cheer_func

void initRaidCheer() {
    onReply(open_S2C, {.unlocks = false});
    onReply(BuffRecod_S2C, {.unlocks = false});
    onReply<RaidCheerReply>({.unlocks = false});
}
