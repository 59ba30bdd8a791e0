/*
 * Checks how fragments are stored, listed, composed into cards or equipment, and sold. Most tests
 * set the player's stock on the server with own(), drive the screens with a play script, and then
 * read the client's store to see what is left. The first test pushes raw replies instead, to fix
 * how the store merges records. The stocks are chosen around the 80 fragments that a composition
 * needs, so that one more or less would change the outcome.
 */
#include <algorithm>

#include "core/network.h"
#include "core/player.h"
#include "data/errcode.h"
#include "growth/fragment_screen.h"
#include "growth/growth_test.h"
#include "model/cards/fragment_store.h"
#include "model/equipment/equip_cache.h"
#include "protocol/messages/chip.h"

namespace {

/// Those of the first two compositions, which need 80.
constexpr int first = 2702;
constexpr int second = 2703;

/// A player without fragments.
class Fragments : public GrowthTest {
protected:
    Fragments() { own({}, 0); }

    // Replaces the whole stock and does not add to it. Each stack gets its fragment's own number,
    // which is why later expectations repeat that number, as in {second, second, 76}.
    void own(const std::map<int, int>& stacks, int universal) {
        edit([&](server::Context& context) {
            context.player.section<server::Belongings>().fragments = stacks;
            context.player.profile().wallet[server::Currency::universalFragment] = universal;
        });
    }

    static const std::vector<FragmentStack>& stored() { return fragmentStore->fragment_data; }
    static int universal() { return fragmentStore->fragment_anychip_count; }
};

TEST_F(Fragments, TheStoreMergesRecordsAndDropsSpentStacks) {
    // A record reads stack, fragment, count: 3 and 4 under stack 1 make 7, while stack 2 stays
    // apart although it holds the same fragment. The unreadable record and the empty one after the
    // last bar are dropped.
    game.push(ChipsReply{.itemList = "1_2702_3|bad|1_2702_4|2_2702_5|", .anyChips = 9});
    EXPECT_EQ(stored(), (std::vector<FragmentStack>{{1, first, 7}, {2, first, 5}}));
    // A push sets new stacks aside and appends them after all its records: two records of one new stack are two.
    game.push(ChipChangePush{.ChipList = "1_2702_-7|2_2702_-9|3_2703_2|3_2703_4|4_2703_-1", .anyChip = -5});
    // Stack 1 falls to 0 and stack 2 to -4, so both go, and stack 4 is not kept since it would
    // begin at -1.
    EXPECT_EQ(stored(), (std::vector<FragmentStack>{{3, second, 2}, {3, second, 4}}));
    QZClearFragInfo();
    EXPECT_TRUE(stored().empty());
    // 9 - 5 leaves 4, and clearing the stacks does not touch the universal count.
    EXPECT_EQ(universal(), 4);
}

TEST_F(Fragments, AFragmentWithoutACompositionReadsTheFirst) {
    constexpr int stray = 2999;
    const ComposeRow& firstRow = QZGetComposeDB().at(1);
    for (const int fragment : {second, stray}) {
        const ComposeRow& row = fragment == second ? QZGetComposeDBTarget(QZGetTargetId(second)) : firstRow;
        EXPECT_EQ(QZGetMaterialNum(fragment), row.number) << fragment;
        EXPECT_EQ(QZGetAnychipNum(fragment), row.anychip) << fragment;
        EXPECT_EQ(QZGetFragType(fragment), row.type) << fragment;
        EXPECT_EQ(QZGetFragShowlevel(fragment), row.showlevel) << fragment;
    }
    EXPECT_EQ(QZGetMaterialNum(first), 80);
    // The index is what tells a stray fragment from a real one: the getters above answer for 2999
    // with the first row's values.
    EXPECT_FALSE(QZGetComposeIndexByMaterialId(stray));
}

TEST_F(Fragments, EquipmentFragmentsAreListedByLevelWhetherOwnedOrNot) {
    const std::vector<FragmentStack> unowned = QZGetFragInfo(ComposeType::equip);
    const int piece = unowned.at(0).id;
    EXPECT_FALSE(unowned[0].itemId);
    own({{piece, 3}}, 0);
    EXPECT_EQ(QZGetFragInfo(ComposeType::equip).at(0), (FragmentStack{piece, piece, 3, ComposeType::equip}));
    EXPECT_TRUE(QZGetFragInfo(ComposeType::card).empty());
    edit([&](server::Context& context) {
        // The list is in order of level and the piece came first, so one level below its own hides
        // every row, the owned one included.
        context.player.profile().level = QZGetComposeDBMeterial(piece).showlevel - 1;
    });
    EXPECT_TRUE(QZGetFragInfo(ComposeType::equip).empty());
}

TEST_F(Fragments, ComposingTakesWhatTheQuestionNamesAndARefusalNothing) {
    // 77 + 3 is exactly the 80 that the first composition needs, while 76 + 3 leaves the second
    // one short.
    own({{first, 77}, {second, 76}}, 3);
    const int64_t silver = QZGetGlobalCharMoney();
    // Sent past the screen, so that it is the server that refuses. The stock has to survive this
    // for the composition below to succeed.
    lockTouchAndSend(ChipComposeRequest{.itemId = second, .keyId = 2, .flag = 0});
    game.step(500);
    EXPECT_TRUE(isOnScreen(QZGetErrstr(errcode::Chip_ChipIsNotEnough)));
    play(R"(tap "确定"
            open 17
            tap "点击合成"
            see "消耗万能碎片*3"
            tap "确定"
            see "合成成功")");
    EXPECT_EQ(stored(), (std::vector<FragmentStack>{{second, second, 76}}));
    EXPECT_EQ(universal(), 0);
    EXPECT_EQ(QZGetGlobalCharMoney(), silver);
    EXPECT_EQ(data_role_card->rbegin()->second.id, QZGetTargetId(first));

    // Emptied and asked for again, so that the comparison is with what the server holds and not
    // with what the client worked out for itself.
    QZClearFragInfo();
    QZRequestFragInfo();
    game.step();
    EXPECT_EQ(stored(), (std::vector<FragmentStack>{{second, second, 76}}));
}

TEST_F(Fragments, UniversalFirstSpendsTheWholeAllowance) {
    own({{first, 80}}, 30);
    play("open 17");
    QZClickFragBox();
    play(R"(tap "可使用万能碎片:30"
            see "消耗万能碎片*30"
            tap "确定"
            sent 31003 {"flag": 1}
            see "合成成功")");
    // All 30 universal fragments go first and 50 of the 80 follow, which leaves 30.
    EXPECT_EQ(stored(), (std::vector<FragmentStack>{{first, first, 30}}));
    EXPECT_EQ(universal(), 0);
}

TEST_F(Fragments, OnlyCardsOfManyStarsCouldBeSeparated) {
    const RoleCard spare{.id = QZGetTargetId(first)};
    // Three cards go in and two come out. The spare has no more than a template id, which is
    // enough for it to be chosen and sorted first.
    std::vector<RoleCard> cards = QZSelectSeparate({leader, {.id = role_card_min_id}, spare});
    std::ranges::stable_sort(cards, QZSeparateSort);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].id, spare.id);
}

TEST_F(Fragments, AFullEquipmentBagBlocksCardsToo) {
    own({{first, 80}}, 0);
    edit([](server::Context& context) {
        // The fragment composes a card, yet the full equipment bag stops it before the question is
        // put.
        while (!context.player.isEquipBagFull())
            context.player.addEquip(equip_card_min_id);
    });
    play("open 17\ntap \"点击合成\"\nsee \"装备背包\"\nnot see \"你是否要合成\"");
}

TEST_F(Fragments, BothListsLayTheirRowsFromThePagesTopTenApart) {
    std::map<int, int> stacks;
    for (int key = 1; key <= 20; ++key)
        stacks[meskar_compose.compose.at(key).material.id] = 2;
    own(stacks, 0);
    // Twenty rows of 114 with gaps of 10, less the gap after the last, make 2470; the list shows
    // 628 of it, so it can scroll by 1842.
    const ListInSight page{{600, 628}, 20 * (114 + 10) - 10 - 628};
    play("open 17");
    EXPECT_EQ(longestListInSight(), page);
    play("tap \"出售\"");
    EXPECT_EQ(longestListInSight(), page);
}

TEST_F(Fragments, ASaleSpansPagesAndPaysItsPreview) {
    std::map<int, int> stacks;
    // 22 stacks need a second page: the first page's 20 and one tapped on the second make 21
    // stacks of 2, so 42 fragments for 4200 silver, and one stack stays.
    for (int key = 1; key <= 22; ++key)
        stacks[meskar_compose.compose.at(key).material.id] = 2;
    own(stacks, 0);
    const int64_t silver = QZGetGlobalCharMoney();
    play(R"(open 17
            tap "出售"
            tap "全选本页"
            drag 560 400 60 400
            see "2/2"
            tap "数量:2"
            see "已选数量:42"
            tap "确认"
            see "可获得4200银两"
            shot long_sale
            tap "确认"
            not see "共出售")");
    EXPECT_EQ(stored().size(), 1u);
    EXPECT_EQ(QZGetGlobalCharMoney(), silver + 4200);
}

} // namespace
