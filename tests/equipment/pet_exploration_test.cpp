/*
 * Plays pet exploration on a grid of cells: moving, what a cell can hold, battles, portals, and
 * replies that are malformed or off the grid. The fixture prepares the region on the server and
 * only then enters it, and later steps plant an item in a cell just before tapping it. Scripts
 * check the screen and the messages sent, while PetPublicNO shows what the client recorded from
 * the replies.
 */
#include "base/format.h"
#include "data/pet_grid.h"
#include "equipment/pets/chest_effect.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/region_screen.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "server/equipment/pet_regions.h"
#include "server/equipment/pet_souls.h"
#include "support/veteran_test.h"
#include "ui/toolkit.h"

namespace {

constexpr int region = 1;

class PetRegion : public VeteranTest {
protected:
    PetRegion() : VeteranTest("pets") {}

    /// Enters a region whose cells are all empty, with the role in the middle.
    void SetUp() override {
        // Runs before enter so that the first reply already describes the prepared region. The
        // role's own cell must be marked as uncovered along with the place.
        edit([](server::Context& context) {
            server::RegionProgress& progress = context.player.section<server::PetExpedition>().regions[region];
            progress.place = PetGrid::centreCell;
            progress.cells[progress.place].uncovered = true;
        });
        enter();
    }

    void enter() {
        QZPetDataSetRegionName("东海龙渊");
        PetSceneFunc::enterRegion(region);
        play("screen 7005");
    }
    void tapCell(int cell) {
        // Cells are 90 apart, and y goes down as the row number goes up.
        play(formatText("tap %d %d", 140 + 90 * PetGrid::columnOf(cell), 634 - 90 * PetGrid::rowOf(cell)));
    }
    // Changes only the server's cell, after the client has entered, so the client learns of the
    // item from the reply to the tap. The cell must be one the role can reach from where it
    // stands.
    void stepOnto(int cell, PetItemType type) {
        edit([=](server::Context& context) {
            context.player.section<server::PetExpedition>().regions[region].cells[cell].holds = type;
        });
        tapCell(cell);
    }
};

// Cells count from 1 in rows of five. Cell 5 ends a row, so 6 is not beside it; 6 starts the next
// row, so 5 is missing; 21 starts the last row and has neither 20 nor anything beyond.
TEST(PetGridCells, NeighboursDoNotWrap) {
    EXPECT_EQ(PetGrid::neighbours(5), (std::set{4, 10}));
    EXPECT_EQ(PetGrid::neighbours(6), (std::set{1, 7, 11}));
    EXPECT_EQ(PetGrid::neighbours(21), (std::set{16, 22}));
}

TEST_F(PetRegion, IsExploredThroughChestPlayerAndPortal) {
    // Neither the role's own cell nor one far away may cause a move request.
    tapCell(13);
    tapCell(1);
    play("not sent 23507\ntap \"帮助\"\nsee \"每探索一步\"\nshot help\ntap \"离开\"\ntap \"取消\"\ntap \"关闭\"");

    stepOnto(14, PetItemType::box);
    play("see \"银两*4500\"\nwait 500\nshot chest\ntap \"确定\"\nsee \"95/100\"");
    stepOnto(9, PetItemType::trace);
    EXPECT_EQ(QZGetPetTraceCount(region), 1);
    stepOnto(8, PetItemType::player);
    play("see \"是否和玩家战斗\"\ntap \"取消\"\nsent 23515 {\"placeId\": 8}\nnot see res/nui/pet/atk.png");
    // The chest in this cell was already opened, so going back must send the move but show no
    // second prize.
    tapCell(14);
    play("sent 23507 {\"placeId\": 14}\nnot see \"获得\"\nsee \"85/100\"");
    stepOnto(19, PetItemType::door);
    play("see \"是否传送？\"\ntap \"取消\"");
    tapCell(18);
    play("shot region");

    // A copy, because entering again refills the client's map and the two have to be compared.
    const auto uncovered = PetPublicNO->visiblePos;
    // 返回 only closes the screen and sends no 23505, which is why the uncovered cells survive; 离开,
    // confirmed at the end of the test, does send it.
    play("tap \"返回\"\nnot sent 23505");
    enter();
    EXPECT_EQ(PetPublicNO->visiblePos, uncovered);

    // The portal was declined earlier, and stepping back onto its cell must offer it again.
    tapCell(19);
    play("tap \"确定\"\nsent 23513 {\"placeId\": 19}\nnot see \"东海龙渊\"\nnot see res/nui/pet/box.png");
    EXPECT_NE(PetPublicNO->regionId, region);
    EXPECT_EQ(PetPublicNO->visiblePos.size(), 1u);
    play("tap \"离开\"\ntap \"确定\"\nsent 23505\nnot see \"帮助\"");
}

TEST_F(PetRegion, TenTracesLeadToThePetWhoseSoulsComposeIt) {
    edit([](server::Context& context) {
        server::changePetTraces(context, region, 10);
        // Tops the souls up to exactly 25 whatever the region held, so the 5 left after composing
        // is a fixed result.
        server::changePetSouls(context, region, 25 - server::petSouls(context.player, region));
        // Removes pets the player already owns, so that the composed one counts as newly gained.
        std::erase_if(context.player.section<server::Belongings>().equips,
                      [](const auto& owned) { return isPetId(owned.second.templateId); });
    });
    // Nothing is planted in this cell: the ten traces alone must lead to the pet.
    tapCell(12);
    play("wait 560\nshot intro\nsent 101 {\"moduleId\": 5, \"targetId\": 38001}\nsee \"10个\" within 180000\nshot "
         "result");
    play("tap \"关闭\"\nscreen 7005\nshot gathering\nsee \"获得圣兽\"\nwait 1200\nshot new_pet\ntap 320 100");
    play("not see \"获得圣兽\"\nsee \"主城\"");
    EXPECT_EQ(QZGetPetSoulCount(region), 5);
    EXPECT_EQ(QZGetPetTraceCount(region), 0);

    stepOnto(11, PetItemType::player);
    // The name is formatted before the script runs, so it must already have arrived with the reply
    // to the step above.
    play(formatText("tap \"确定\"\nsee \"个\" within 180000\nsee \"%s\"\ntap \"关闭\"\nscreen 7005",
                    PetPublicNO->meetData.meetName));
    // The client has been keeping this count itself; fetching the data again must give the same
    // number, or the two sides have drifted apart.
    const int souls = QZGetPetSoulCount(region);
    PetNetFunc::sGetData();
    game.settle();
    EXPECT_EQ(QZGetPetSoulCount(region), souls);
}

TEST_F(PetRegion, ARefusedBattleAndMidnightLeaveItUsable) {
    // The battle request is refused, so no result screen with 关闭 may appear. Moving the clock on
    // by 86400 seconds, one day, then makes the next step end the visit.
    play("server refuse 1660000 101");
    stepOnto(12, PetItemType::pet);
    play("sent 101\nwait 500\nnot see \"关闭\"\nserver clock +86400");
    tapCell(13);
    play("see \"已经逃离该区域\"\ntap \"确定\"\ntap \"征战\"\nnot see \"帮助\"");
}

TEST_F(PetRegion, MalformedRepliesAreSkipped) {
    // Region 3 gets 5 and region 7 gets 2; x_1 has no numeric region, 4 has no count, and the
    // trailing bar adds nothing. The push then raises region 7 to 3 and takes its souls below
    // zero, with no clamping.
    game.push(PetCountsReply{.traceList = "3_5|x_1|4|7_2|"});
    game.push(PetSoulChangePush{.regionId = 7, .changeSoul = -4, .changeTrace = 1});
    EXPECT_EQ(PetPublicNO->traceList, (std::map<int, int>{{3, 5}, {7, 3}}));
    EXPECT_EQ(QZGetPetSoulCount(7), -4);

    // The middle entry names a cell but no item, so only 2 and 14 are recorded.
    game.push(PetEnterReply{.exploreList = "2_100004|3|14_100005", .charPlace = 7});
    EXPECT_EQ(PetPublicNO->visiblePos, (std::map<int, PetItemType>{{2, PetItemType::box}, {14, PetItemType::door}}));
    // The battle flag is set but no pet matches the id -5, so no battle request may go out.
    game.push(PetMoveReply{.meetType = 100003, .meetId = -5, .isBattle = 1, .charPlace = 3});
    play("tap \"帮助\"\nnot sent 101");
}

TEST_F(PetRegion, RepliesThatPlaceTheRoleOffTheGridStillTakeEffect) {
    // Places 0 and, further down, cellCount + 1 lie just outside the two ends of the grid. The
    // region still changes and the help button still works, but no role is drawn.
    game.push(PetPortalReply{.regionId = 2, .charPlace = 0});
    EXPECT_EQ(PetPublicNO->regionId, 2);
    EXPECT_EQ(PetPublicNO->visiblePos, (std::map<int, PetItemType>{{0, PetItemType::none}}));
    play("not see res/nui/pet/role.png\ntap \"帮助\"\ntap \"关闭\"");

    // Unlike the malformed move in the test above, this one names a real region, so the battle
    // starts although the place is kept as it came.
    game.push(PetMoveReply{.meetType = 100003, .meetId = region, .isBattle = 1, .charPlace = PetGrid::cellCount + 1});
    EXPECT_EQ(PetPublicNO->rolePos, PetGrid::cellCount + 1);
    play("sent 101 {\"moduleId\": 5, \"targetId\": 38001}");
}

TEST_F(PetRegion, TheLatestEnterDecidesWhetherTheRepliesClearTheLayers) {
    // A marker node on the effect layer: whether it still exists tells if the layers were cleared.
    const NodeId left = _uiCreateNode(CQZLayerNode(Layer::Effect));
    // Both requests are sent before any reply is handled. The later false must hold for the first
    // reply as well, or the marker would be gone.
    PetNetFunc::sEnter(region, true, {});
    PetNetFunc::sEnter(region, false, {});
    game.settle();
    EXPECT_TRUE(CQZSpriteExists(left));
    PetNetFunc::sEnter(region, true, {});
    game.settle();
    EXPECT_FALSE(CQZSpriteExists(left));
}

TEST_F(PetRegion, AChestMayTellItsContentsAfterwards) {
    // Without the box the message comes late: it must be absent for the first 100 and appear
    // afterwards.
    QZPetEffectBoxCreate({}, {.isShowBox = false});
    play("not see \"运气太渣了\" within 100\nsee \"运气太渣了，宝箱里面什么都没有\"\ntap \"确定\"");

    bool closed = false;
    // The callback sets closed by reference, so the flag shows whether dismissing the message
    // reached the caller.
    QZPetEffectBoxCreate({{.type = rewardsType::money, .count = 7}},
                         {.callBack = [&] { closed = true; }, .isShowBox = false});
    // Called while the first message is still pending; the silver must still be shown, and one 确定
    // must leave nothing more to confirm.
    QZPetEffectBoxCreate({});
    play("see \"银两*7\"\ntap \"确定\"\nnot see \"确定\"");
    EXPECT_TRUE(closed);
}

} // namespace
