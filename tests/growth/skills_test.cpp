/*
 * Checks the way from silver to skill: studies that bring books, their collection, the upgrade
 * that spends them, and the pickers that choose cards and books. The fixture empties the bag, so
 * whatever a test finds there was added or earned by it. State is set on the server through edit,
 * or by a reply pushed by hand where exact books matter; play scripts then drive the screens, and
 * the client's getters and studyData show the result. Many numbers sit right at a limit: 5000
 * silver for a study, six books for an upgrade, 100,000 experience for the last level.
 */
#include <algorithm>

#include "base/localise.h"
#include "core/localisation.h"
#include "core/network.h"
#include "core/player.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "growth/growth_test.h"
#include "growth/level_up_materials.h"
#include "growth/skill_pickers.h"
#include "growth/skill_upgrade_screen.h"
#include "growth/study.h"
#include "growth/study_screen.h"
#include "host/bridge/nodes.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_sort.h"
#include "protocol/messages/studies.h"

namespace {

// Sells for 100 when a study is collected, so the silver told below is 100 for each one.
constexpr int junk = 2021;
// The books are named by the experience that one of them gives.
constexpr int book100 = 2022;
constexpr int book1000 = 2024;
constexpr int book10000 = 2026;
// No skill book: sorting and auto select pass it over, and the server refuses it as material.
constexpr int pill = 2011;
// Its two stars bar an upgrade that starts at skill level 2, but not one that starts at level 1.
constexpr int twoStarHero = 10002;

/// A player without items.
class Skills : public GrowthTest {
protected:
    Skills() {
        edit([](server::Context& context) { context.player.section<server::Belongings>().items.clear(); });
    }

    // Gives the card as the client reads it after the edit. Copies taken earlier, such as
    // `leader`, keep their old values.
    RoleCard setSkill(int dynamicId, int level, int exp) {
        edit([&](server::Context& context) {
            server::Card& card = *context.player.findCard(dynamicId);
            card.skillLevel = level;
            card.skillExp = exp;
        });
        return QZGetCardByDynamicId(dynamicId);
    }

    // Goes back to the main city first, so that a test can show the screen several times. The
    // books are in place from the start, as if picked; an id of 0 shows the screen with no card
    // chosen.
    void show(int dynamicId, const BookList& books) {
        play("tap \"主城\"");
        QZSkillUpgradeUI(dynamicId, books);
        game.step(500);
    }

    void tapUpgrade() { play("tap newRes/nb/button_pyellow_0.png"); }
};

TEST_F(Skills, AStudyNeedsItsPriceAndOneKeyStudyAVipCard) {
    // One short of the price of a study, so neither request may go out.
    setSilver(4999);
    // Without this the veteran's month card could allow the one-key study, and its condition would
    // not be told.
    edit([](server::Context& context) { context.player.profile().monthCard = {}; });
    play(R"(open 10
            tap "修行"
            see "进修银两不足"
            tap "确定"
            tap "一键修行"
            see "即可一键修行"
            tap "确定"
            not sent 802
            not sent 808)");
    setSilver(5000);
    play("tap \"修行\"");
    EXPECT_EQ(QZGetGlobalCharMoney(), 0);
    EXPECT_EQ(studyData->rijia_study_rewards.size(), 1u);
}

TEST_F(Skills, OneKeyStudyStopsWithTheSilverAndCollectingPaysWhatTheBoxTells) {
    setSilver(30'000);
    play("open 10\ntap \"一键修行\"");
    // A copy, since the store is cleared and loaded again below.
    const StudyData studied = *studyData;
    EXPECT_GT(studied.rijia_study_rewards.size(), 1u);
    // The shelf holds eight, so fewer means that the silver ran out first.
    EXPECT_LT(studied.rijia_study_rewards.size(), 8u);

    play("tap \"返回\"");
    // Makes the screen load the studies anew: what is compared next comes from the server and not
    // from memory.
    QZClearStudiesLoad();
    play("open 10\nscreen 2100");
    EXPECT_EQ(studyData->rijia_study_rewards, studied.rijia_study_rewards);
    EXPECT_EQ(studyData->rijia_study_activateNPC, studied.rijia_study_activateNPC);

    const int64_t silver = QZGetGlobalCharMoney();
    // Worked out before the collection, which empties the rewards.
    const BookCollection told = QZRollSort(studied.rijia_study_rewards);
    play("tap \"整理兵书\"");
    EXPECT_EQ(QZGetGlobalCharMoney(), silver + told.junkSilver);
    // The bag was empty, so it now holds exactly the books told, though perhaps in another order.
    EXPECT_TRUE(std::ranges::is_permutation(QZGetItemCardDataTable(), told.books));
}

TEST_F(Skills, BooksBeyondTheShelfAreKeptAndCollected) {
    play("open 10\nscreen 2100");
    // Eight pieces of junk fill the shelf, so the real books that follow have no place to be seen.
    StudyReply reply{.activateNPC = 99, .itemTmdIdTbl = std::vector<ProtStudyBook>(8, {junk}), .result = 0};
    reply.itemTmdIdTbl.insert(reply.itemTmdIdTbl.end(), {{book100}, {pill}, {book1000}, {book100}, {-1}});
    game.push(reply);
    // The pill and the -1 are left out, equal books are counted together, and the dearer book
    // comes first although it arrived later.
    EXPECT_EQ(QZRollSort(studyData->rijia_study_rewards).books, (std::vector<ItemStack>{{book1000, 1}, {book100, 2}}));
    play(R"(not see res/icon/item/book_green.png
            server push 805 {"result": 0}
            see "兵法残页*2"
            see "共获得800")");
    EXPECT_TRUE(studyData->rijia_study_rewards.empty());
}

TEST_F(Skills, ACollectionThatAnswersAfterTheStudyWasLeftStillTellsWhatItBrought) {
    play("open 10\nscreen 2100");
    // The answer to the collection carries only a result, so what the box tells has to come from
    // the rewards still kept after the screen is gone.
    game.push(StudyReply{.activateNPC = 2, .itemTmdIdTbl = {{junk}, {book100}, {junk}}, .result = 0});
    play(R"(tap "返回"
            screen 101
            server push 805 {"result": 0}
            see "兵法残页*1"
            see "普通杂书*2"
            see "共获得200")");
    EXPECT_TRUE(studyData->rijia_study_rewards.empty());
}

TEST_F(Skills, AnUnknownTutorHasTheFirstOnesPictureAndNoName) {
    EXPECT_EQ(QZGetStudiesIcon(9), QZGetStudiesIcon(1));
    EXPECT_EQ(QZGetStudiesName(9), "");
    EXPECT_NE(QZGetStudiesName(2), "");
}

TEST_F(Skills, SeveralKindsOfJunkAreSummed) {
    ItemRow dearerJunk = QZGetItemCardDB(junk);
    // Another id and price make it a second kind of junk: 2 * 100 + 250 is 450, where one price
    // for all would give a wrong sum.
    dearerJunk.id = item_card_max_id;
    dearerJunk.sell = 250;
    BookCollection collection = QZRollSort({junk, junk});
    collection.add(dearerJunk);
    EXPECT_EQ(collection.junkCount, 3);
    EXPECT_EQ(collection.junkSilver, 450);
    EXPECT_TRUE(collection.books.empty());
}

TEST_F(Skills, AutoSelectTakesOwnedBooksLowestFirstAndStopsAtTheCap) {
    addItems(book1000, 9);
    addItems(book100, 2);
    addItems(pill, 1);
    BookList books{book100};
    autoSelectBooks(setSkill(leader.dynamicId, 1, 0), books);
    // The book already in the list counts against the two owned, so one more is taken, and then
    // four of the nine dearer ones, since six books are the most.
    EXPECT_EQ(books, (BookList{book100, book100, book1000, book1000, book1000, book1000}));

    books.clear();
    // Here experience is the limit: 98,800 + 100 + 100 + 1000 is exactly the 100,000 that level 9
    // needs, so the selection ends at three books.
    autoSelectBooks(setSkill(leader.dynamicId, 9, 98'800), books);
    EXPECT_EQ(books, (BookList{book100, book100, book1000}));
}

TEST_F(Skills, AutoSelectTakesJunkByItsStarWhereThePickerOffersNone) {
    addItems(junk, 1);
    addItems(book100, 1);
    BookList books;
    autoSelectBooks(setSkill(leader.dynamicId, 1, 0), books);
    // Auto select and the picker do not offer the same books: junk is taken first here, yet the
    // picker's list below leaves it out.
    EXPECT_EQ(books, (BookList{junk, book100}));
    EXPECT_EQ(QZGetRollInfo(), BookList{book100});
}

TEST_F(Skills, TheServerGrantsThePreviewedLevelEvenPastTheStar) {
    addItems(book1000, 3);
    const int hero = addCard(twoStarHero);
    // 300 + 2000 pays for levels 1 and 2, which take 2000 together, and leaves 300 of the 500 that
    // level 3 needs: hence the 200 on the screen and the 300 kept.
    setSkill(hero, 1, 300);
    show(hero, {book1000, book1000});
    play("see \"3/10\"\nsee \"下级需要经验：200\"");
    tapUpgrade();
    play("tap \"点击屏幕继续\"\nsee \"等级:3/10\"\nnot tap \"自动选择\"");
    EXPECT_EQ(QZGetRoleCardSkillExp(hero), 300);
    EXPECT_EQ(QZGetItemCardCount(book1000), 1);
}

TEST_F(Skills, OnlyExperiencePastTheCapIsWorthAQuestion) {
    addItems(book10000, 2);
    // With the book of 10,000 this makes 100,001, one more than the last level takes, so the
    // question comes.
    setSkill(leader.dynamicId, 9, 90'001);
    show(leader.dynamicId, {book10000});
    tapUpgrade();
    play("see \"总经验超出\"\ntap \"取消\"\nnot sent 806");

    // Now the sum is 100,000 exactly and nothing would be lost. The screen is not shown anew: the
    // book is still in place after the refusal.
    setSkill(leader.dynamicId, 9, 90'000);
    tapUpgrade();
    play(R"(tap "点击屏幕继续"
            see "等级:10/10"
            see "满级需要经验：0"
            tap "添加材料"
            see "技能等级已经达到上限")");
}

TEST_F(Skills, NeedsReadZeroAtTheLimitAndPastTheirLevel) {
    const int hero = addCard(leader.id);
    // The first pair is at the highest level. The second has more experience than all the levels
    // ahead take, so a plain difference would fall below zero.
    for (const auto& [level, exp] : {std::pair{10, 500}, std::pair{3, 300'000}}) {
        setSkill(hero, level, exp);
        show(hero, {});
        play("see \"下级需要经验：0\"\nsee \"满级需要经验：0\"");
    }
}

TEST_F(Skills, ARefusedUpgradeChangesNothing) {
    addItems(book100, 1);
    addItems(pill, 1);
    const int barred = setSkill(addCard(twoStarHero), 2, 0).dynamicId;
    const int capped = setSkill(addCard(leader.id), 10, 0).dynamicId;
    // Sent directly, since the screens would not let these be put together. In order: a star too
    // low for level 2, a skill at its limit, two books where one is owned, and a pill that is
    // owned but is no book.
    const std::pair<SkillUpRequest, int> refusals[] = {
        {{.cardId = barred, .itemTmdIdTbl = {{book100}}}, errcode::StudiesUpgradeSkill_OverStarLv},
        {{.cardId = capped, .itemTmdIdTbl = {{book100}}}, errcode::StudiesUpgradeSkill_OverLevel},
        {{.cardId = leader.dynamicId, .itemTmdIdTbl = {{book100}, {book100}}}, errcode::StudiesUpgradeSkill_LessItem},
        {{.cardId = leader.dynamicId, .itemTmdIdTbl = {{book100}, {pill}}}, errcode::StudiesUpgradeSkill_Error},
    };
    for (const auto& [request, code] : refusals) {
        lockTouchAndSend(request);
        game.step(500);
        EXPECT_TRUE(isOnScreen(QZGetErrstr(code))) << code;
        // Closes the box, so that the next message is not looked for behind this one.
        play("tap \"确定\"");
    }
    // The one book is still there after four requests that named it.
    EXPECT_EQ(QZGetItemCardCount(book100), 1);
    EXPECT_EQ(QZGetRoleCardSkillExp(leader.dynamicId), leader.skillExp);
}

TEST_F(Skills, TheScreensTextsAreLookedUpUnderTheirContexts) {
    // Static, so that the lookup needs no capture; it outlives the test, hence the clear before
    // use.
    static std::vector<std::pair<std::string, std::string>> asked;
    asked.clear();
    setTextLookup([](std::string_view text, std::string_view context) {
        asked.emplace_back(text, context);
        return std::string(text);
    });
    show(leader.dynamicId, {});
    play("tap \"添加材料\"\nsee \"前往武技修习吧\"");
    // The lookup is shared by the whole program, so the usual one has to be put back before the
    // next test.
    setTextLookup([](std::string_view text, std::string_view context) { return CQZNSLocalizedString(text, context); });
    for (const std::string text : {"没有足够的兵书，前往武技修习吧！", "下级需要经验：", "等级:", "技能系数:"}) {
        EXPECT_TRUE(std::ranges::count(asked, std::pair<std::string, std::string>(text, "卡牌升级")) > 0) << text;
    }
}

TEST_F(Skills, ASkillIsNamedByItsCardsTemplate) {
    const std::vector<RoleCard> cards = QZGetRoleCardDataTaTble();
    const auto lvBu = std::ranges::find(cards, std::string("吕布"),
                                        [](const RoleCard& card) { return QZGetResConfArticleName(card.id); });
    // Ends the test before the iterator is read, should the veteran not own this card.
    ASSERT_NE(lvBu, cards.end());
    EXPECT_EQ(QZGetSkillName(lvBu->id), "天下无双");
    // An id that is no card's gives an empty name.
    EXPECT_EQ(QZGetSkillName(pill), "");
}

TEST_F(Skills, EachPickerGivesItsRootAndBoxUnlessItIsShownAlready) {
    const std::optional<PickerScreen> cards = QZCreateCheckCardUI([](int) {}, [] {});
    ASSERT_TRUE(cards);
    EXPECT_TRUE(CQZSpriteExists(cards->root) && CQZSpriteExists(cards->box));
    // Nothing is given while the same picker is already shown, so a caller has to check before it
    // uses the root.
    EXPECT_FALSE(QZCreateCheckCardUI([](int) {}, [] {}));
    const std::optional<PickerScreen> books = QZCreateCheckTabUI([](const BookList&) {}, {});
    ASSERT_TRUE(books);
    EXPECT_TRUE(CQZSpriteExists(books->box));
    // Opening the book picker has closed the card picker.
    EXPECT_FALSE(CQZSpriteExists(cards->root));
    EXPECT_FALSE(QZCreateCheckTabUI([](const BookList&) {}, {}));
}

TEST_F(Skills, TheCardListReadsTheBooksAndCardsAsTheyStandOnEachPage) {
    std::vector<CardEntry> rows = QZGetCanUpgradeCard(QZGetRoleCardDataTaTble());
    // Sorted as the picker sorts, so that the card changed here is in the first row of its first
    // page.
    sortCards(rows, QZCardListSort);
    setSkill(rows.at(0).dynamicId, 1, 0);
    QZCreateCheckCardUI([](int) {}, [] {});
    play(R"(see "兵书不足"
            not see "可提升技能等级")");
    addItems(book100, 1);
    setSkill(rows.at(0).dynamicId, 10, 0);
    // Leaving the page and coming back builds its rows again, and that is when the new book and
    // the new level are read.
    play(R"(drag 560 400 60 400
            drag 60 400 560 400
            see "可提升技能等级"
            not see "兵书不足"
            see "等级:10/10")");
}

TEST_F(Skills, ThePickersRowsFallTenApartFromTheirHeights) {
    addItems(book100, 10);
    QZCreateCheckCardUI([](int) {}, [] {});
    game.step(500);
    // Twenty cards make 2470 with their gaps, of which 612 are in sight.
    EXPECT_EQ(longestListInSight().range, 20 * (114 + 10) - 10 - 612);
    QZCreateCheckTabUI([](const BookList&) {}, {});
    game.step(500);
    // Ten copies of one book make ten rows, not one stack: 1230 less the 628 in sight is 602.
    EXPECT_EQ(longestListInSight(), (ListInSight{{600, 628}, 10 * (114 + 10) - 10 - 628}));
}

TEST_F(Skills, TheBookListCountsItsTicksAndTheirExperience) {
    addItems(book100, 3);
    addItems(book1000, 1);
    const std::optional<PickerScreen> list = QZCreateCheckTabUI([](const BookList&) {}, {book100, book1000, book100});
    EXPECT_EQ(QZGetSelectedCount(), 3);
    // Two books of 100 and one of 1000. A tap on the dear one takes its tick away and leaves 200.
    EXPECT_EQ(QZGetCanGetSkillExp(), 1200);
    play("tap \"六韬\"");
    EXPECT_EQ(std::tuple(QZGetSelectedCount(), QZGetCanGetSkillExp()), std::tuple(2, 200));
    // It closes itself, whatever its callback does.
    play("tap \"返回\"");
    EXPECT_FALSE(CQZSpriteExists(list->root));
    // The count and the sum are shared state, so closing the list has to set them back to zero.
    EXPECT_EQ(std::tuple(QZGetSelectedCount(), QZGetCanGetSkillExp()), std::tuple(0, 0));
}

TEST_F(Skills, ThePickersKeepToTheirLimits) {
    std::vector<CardEntry> rows = QZGetCanUpgradeCard(QZGetRoleCardDataTaTble());
    sortCards(rows, QZCardListSort);
    // Puts a card at its limit in the first row, to be refused when it is tapped; the one at level
    // 5 is then accepted.
    setSkill(rows.at(0).dynamicId, 10, 0);
    show(0, {});
    play(R"(tap "点击选择"
            see "兵书不足"
            tap "等级:10/10"
            see "技能等级已经达到上限"
            tap "确定"
            tap "等级:5/10"
            tap "添加材料"
            see "没有足够的兵书"
            tap "确定"
            tap "自动选择"
            see "没有可选兵书"
            tap "确定")");

    // Auto select fills the six places with the cheap books, so the dear one can be ticked only
    // after one of them is let go: 5 * 100 + 1000 is 1500.
    addItems(book1000, 1);
    addItems(book100, 6);
    play(R"(tap "自动选择"
            tap res/icon/item/book_green.png
            see "已选数量:6"
            not see newRes/np/lockIcon.png
            not tap "六韬"
            tap "兵法残页"
            tap "六韬"
            tap "确认"
            see "获得经验：1500"
            tap newRes/nb/button_pyellow_0.png)");
    // The request begins with the dear book although it was ticked last.
    EXPECT_EQ(game.sent<SkillUpRequest>().at(0).itemTmdIdTbl.at(0).itemTmdId, book1000);
}

} // namespace
