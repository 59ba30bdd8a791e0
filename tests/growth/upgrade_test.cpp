/*
 * Plays card level-ups and star-ups in a running game and checks the helpers behind them. The
 * fixture strips the player to one team; a test then adds the items and cards that its case needs,
 * sets the silver, opens the upgrade screen through show and confirms with a tap. Outcomes are
 * read from the client's card, item and money getters, from the screen and from whether a request
 * went out. The pickers and the chosen main card are shared state, so a test fills them before
 * looking at them. Animation checks depend on how far the game has been stepped when they tap.
 */
#include <algorithm>

#include "base/numbers.h"
#include "core/feature.h"
#include "core/features.h"
#include "core/network.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "data/tables/animconf.h"
#include "growth/growth_test.h"
#include "growth/level_up_materials.h"
#include "growth/level_up_pickers.h"
#include "growth/level_up_tab.h"
#include "growth/star_up_list.h"
#include "growth/star_up_materials.h"
#include "growth/upgrade_frame.h"
#include "growth/upgrade_results.h"
#include "growth/upgrade_scene.h"
#include "host/scene/canvas.h"
#include "host/scene/driver.h"
#include "model/cards/card_lookups.h"
#include "model/cards/item_store.h"
#include "model/cards/team_roster.h"
#include "server/model/economy.h"
#include "ui/base_anim.h"
#include "ui/toolkit.h"

namespace {

// These are template ids. addCard makes an owned card from one and returns its dynamic id, which
// is what tells two cards of a template apart.
constexpr int oneStarHero = 10001;
constexpr int recruit = 11621;
/// Its star-up takes two recruits and a star stone.
constexpr int twoStarTroop = recruit + 1;
// An item too, but no pill: a level-up that names it is refused even when the player owns one.
constexpr int starStone = 2001;
/// 10000 experience; four more of it raise it.
constexpr int pill = 2011;
constexpr int smallPill = 2015;

/// How wide the scene draws the fills of experience bars, their pieces together.
class BarFill : public host::Canvas {
public:
    // Draws the current scene into a canvas made for this one call, so nothing adds up between
    // calls and two results can be compared directly.
    static double width() {
        BarFill canvas;
        host::scene::draw(canvas);
        return canvas.width_;
    }

private:
    // The transform is ignored: the sum is of the boxes as they are handed over, which is enough
    // to tell whether a further bar has a fill.
    void drawPicture(const std::string& path, Rect, Rect box, const host::Affine&, host::Paint) override {
        if (path == "newRes/np/progress_fg.png")
            width_ += box.width;
    }
    void drawText(const std::string&, double, Rect, const host::Affine&, host::Paint) override {}
    void fill(Rect, const host::Affine&, host::Paint) override {}
    void drawPage(host::Page&, double, Rect, const host::Affine&) override {}
    void setClip(Rect) override {}

    double width_ = 0;
};

/// A player with one team and nothing else.
class Upgrade : public GrowthTest {
protected:
    // The two further teams are emptied before the cards are sifted, so that their members count
    // as being in no team and are erased with the rest.
    Upgrade() {
        edit([](server::Context& context) {
            auto& owned = context.player.section<server::Belongings>();
            owned.items.clear();
            owned.teams[1] = owned.teams[2] = {};
            std::erase_if(owned.cards, [&](const auto& each) { return context.player.teamOrderOf(each.first) == 0; });
        });
    }

    // The type of the choice decides the tab: a MaterialList opens the level-up, a StarUpChoice
    // the star-up. The main card is set before the screen is built, and leaving it out clears the
    // one of an earlier call.
    template <class Choice>
    void show(const Choice& choice, std::optional<int> mainCard = {}) {
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
        upgradeFrame->cardUpgradeMainHero = mainCard;
        QZCreateCardUp(choice);
        game.step(500);
    }

    // Several rows can share a template, since units of an item are listed apart; the first one
    // answers. Without a row the result is the enum's zero value, so ask just about templates that
    // the player has been given.
    static StarUpState stateOf(int TMId) {
        for (const StarUpCandidate& row : starUpCandidates()) {
            if (row.entry.id == TMId)
                return row.state;
        }
        return {};
    }

    // Both tabs draw their confirm button with this picture.
    void tapConfirm() { play("tap newRes/nb/button_pyellow_0.png"); }
};

TEST_F(Upgrade, AutoSelectTakesFreeCommonCardsThenPillsAndStopsAtTheCap) {
    addItems(smallPill, 2);
    const int better = addCard(twoStarTroop);
    const int plain = addCard(recruit);
    // Neither this locked recruit nor the hero below may turn up in the automatic choice.
    addCard(recruit, 1, true);
    addCard(oneStarHero);

    MaterialList list{{smallPill}};
    // The pill already in the list stays in front and is not taken twice: of two small pills one
    // is left to append, after the recruit and the two-star troop.
    autoSelectMaterials(leader, list);
    EXPECT_EQ(list, (MaterialList{{smallPill}, {recruit, plain}, {twoStarTroop, better}, {smallPill}}));
    // The request merges the two separate pill entries into one piece of template and count.
    EXPECT_EQ(levelUpRequest(1, list).funcCardStr, "2015_2|");

    list.clear();
    // As the main card, the recruit is no material for itself. One of the two small pills stays
    // behind because the level cap is reached without it.
    autoSelectMaterials(QZGetCardByDynamicId(plain), list);
    EXPECT_EQ(list, (MaterialList{{twoStarTroop, better}, {smallPill}}));
}

TEST_F(Upgrade, ThePickerLeadsWithTheChoiceAndOffersAnyFreeCard) {
    addItems(smallPill, 3);
    const int hero = addCard(oneStarHero);
    addCard(recruit);
    addCard(recruit, 1, true);
    // The new troop is the card to be raised, so it is missing from the rows, as is the locked
    // recruit.
    const MaterialCandidates rows =
        materialCandidates(addCard(twoStarTroop), {{oneStarHero, hero}, {smallPill}, {smallPill}});
    std::vector<int> ids;
    for (const CardEntry& entry : rows.bag)
        ids.push_back(entry.id);
    // Chosen rows come before free ones, and within each part pills stand before cards: two chosen
    // pills and the chosen hero, then the third pill and the recruit.
    EXPECT_EQ(ids, (std::vector{smallPill, smallPill, oneStarHero, smallPill, recruit}));
    // One row index for each entry handed in, in that order: the hero was named first and stands
    // in row 2, the pills in rows 0 and 1.
    EXPECT_EQ(rows.chosenRows, (std::vector<size_t>{2, 0, 1}));
}

TEST_F(Upgrade, ThePickerCountsItsTicksAndAsksAboutStarsOnlyOnceARowIsTouched) {
    using namespace meskar_card_upgrade_logicFunc;
    constexpr int greatPill = pill + 1;
    // Affirm asks about materials of three stars and more, so the test needs one pill on either
    // side of that line.
    ASSERT_GE(QZGetCardDataStar(greatPill), 3);
    ASSERT_LT(QZGetCardDataStar(smallPill), 3);
    addItems(greatPill, 1);
    addItems(smallPill, 2);
    const MaterialList given{{greatPill}, {smallPill}};
    // This refers to the one shared picker state. Later calls of init refill it, which is why the
    // same reference is still read further down.
    const MaterialPicker& state = init(leader.dynamicId, given);
    EXPECT_EQ(state.select.size(), 2);
    EXPECT_EQ(state.save, given);
    EXPECT_EQ(chosenMaterials(), given);
    EXPECT_EQ(getExp(), QZGetItemCardDataEffect(greatPill) + QZGetItemCardDataEffect(smallPill));
    EXPECT_FALSE(Affirm());
    // A unit that is no longer owned drops out of the choice, where it would be counted, hidden, and sent to be
    // refused; going back still returns the list as it was handed in.
    const MaterialList gone{{greatPill}, {greatPill}};
    EXPECT_EQ(init(leader.dynamicId, gone).select.size(), 1);
    EXPECT_EQ(init(leader.dynamicId, gone).save, gone);

    // Of two units of a pill ticked apart, unticking the later takes the earlier's entry out of the choice.
    init(leader.dynamicId, {{smallPill}, {greatPill}});
    // The indexes come in the order of the choice, so the front one is the small pill's row.
    const std::vector<size_t> ticked = state.select.indexes();
    size_t second = 0;
    // Finds the other small pill, the one without a tick. Two are owned and one is ticked, so the
    // search ends before at() runs out of rows.
    while (state.bag.at(second).id != smallPill || state.select.has(second))
        ++second;
    EXPECT_TRUE(addSelect(second));
    EXPECT_EQ(chosenMaterials(), (MaterialList{{smallPill}, {greatPill}, {smallPill}}));
    delSelect(second);
    EXPECT_EQ(chosenMaterials(), (MaterialList{{greatPill}, {smallPill}}));
    // Ticks belong to rows, not to entries of the choice: the earlier unit's row keeps its tick
    // although its entry was the one removed.
    EXPECT_TRUE(state.select.has(ticked.front()) && !state.select.has(second));

    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    meskar_card_upgradeFunc::enter(leader.dynamicId, {{smallPill}});
    game.step(500);
    EXPECT_FALSE(Affirm());
    // A tap on the row counts as touching it, so the question about stars is now due, whereas init
    // and enter alone did not raise it.
    play("tap \"" + QZGetResConfArticleName(greatPill) + "\"");
    EXPECT_EQ(getExp(), QZGetItemCardDataEffect(greatPill) + QZGetItemCardDataEffect(smallPill));
    EXPECT_TRUE(Affirm());
}

TEST_F(Upgrade, ALevelUpCostsItsExperienceAndGivesWhatWasPreviewed) {
    addItems(pill, 5);
    const MaterialList list(5, {pill});
    // Five pills give 50,000 experience at one silver a point, so this is a single silver short.
    // The client notices by itself and sends no level-up request.
    setSilver(49'999);
    show(list, leader.dynamicId);
    tapConfirm();
    play("see \"银两不够\"\ntap \"确定\"\nnot sent 20208");

    // The same screen goes on with the materials it already holds; it need not be opened again.
    setSilver(50'000);
    tapConfirm();
    const RoleCard grown = QZGetCardByDynamicId(leader.dynamicId);
    EXPECT_GT(grown.level, leader.level);
    EXPECT_EQ(grown.level, previewLevel(leader, list));
    // Nothing may be lost on the way: the distance to the level cap shrinks by exactly the
    // experience paid for.
    EXPECT_EQ(expToLevelCap(grown), expToLevelCap(leader) - 50'000);
    EXPECT_EQ(QZGetGlobalCharMoney(), 0);
    EXPECT_EQ(QZGetItemCardCount(pill), 0);
}

TEST_F(Upgrade, TheTapThatClosesALevelUpLeavesNoMaterialsToSendAgain) {
    // Pills and silver suffice for two such level-ups. A list left over from the first would
    // therefore still be accepted, and the prompt to choose a card proves that it was emptied.
    addItems(pill, 4);
    setSilver(40'000);
    show(MaterialList(2, {pill}), leader.dynamicId);
    tapConfirm();
    play("wait 1500\ntap 320 480");
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
    tapConfirm();
    play("see \"请选择一张卡牌\"\ntap \"确定\"");

    show(MaterialList(2, {pill}), leader.dynamicId);
    // Calls the closing handler directly, without a level-up before it: that alone has to empty
    // the materials.
    QZClickCardUpAnimation();
    tapConfirm();
    play("see \"请选择一张卡牌\"\ntap \"确定\"");
}

TEST_F(Upgrade, OnlyAWasteOfTenThousandIsAskedAbout) {
    RoleCard card{.id = oneStarHero};
    // With all the experience up to the cap the card has no room, and the pill's 10,000 are wasted
    // in full. One point less leaves room for 1, wastes 9,999 and passes without a question.
    card.exp = clampToInt(expToLevelCap(card));
    EXPECT_TRUE(wastesExp(card, {{pill}}));
    --card.exp;
    EXPECT_FALSE(wastesExp(card, {{pill}}));
}

TEST_F(Upgrade, TheServerRefusesUnsoundMaterialsAndKeepsAll) {
    addItems(pill, 1);
    addItems(starStone, 1);
    const std::string main = std::to_string(addCard(twoStarTroop)) + "|";
    const std::string spare = std::to_string(addCard(recruit)) + "|";
    const std::string locked = std::to_string(addCard(recruit, 1, true)) + "|";
    const size_t cards = data_role_card->size();
    const int silver = QZGetGlobalCharMoney();
    // Cards are listed as dynamic ids, pills as template_count, each piece closed by a bar. In
    // order: no material, the main card itself, one card twice, a locked card, more pills than
    // owned, a negative count, and an owned item that is no pill.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"", "", errcode::CardSys_UpLvNoMateral},
        {main, "", errcode::CardSys_Error},
        {spare + spare, "", errcode::CardSys_Error},
        {spare + locked, "", errcode::CardSys_NoDeleteLockOrInTeam},
        {spare, "2011_2|", errcode::CardSys_ErrorFindPellan},
        {spare, "2011_-1|", errcode::CardSys_ErrorFindPellan},
        {spare, "2001_1|", errcode::CardSys_ErrorFindPellan},
    };
    for (const auto& [roles, pills, code] : cases) {
        int result = 0;
        // Registered anew on each turn, because the handler writes to that turn's own result.
        // Sending the request directly passes by the checks of the screen.
        QZProtRegHandler([&](const CardLevelUpReply& reply) { result = reply.result; });
        QZNetSendProt(
            CardLevelUpRequest{.upCardDynamicId = std::stoi(main), .roleCardStr = roles, .funcCardStr = pills});
        game.step();
        EXPECT_EQ(result, code) << roles << pills;
    }
    // A refusal may not take part of the materials, such as the sound card that stood beside a bad
    // pill.
    EXPECT_EQ(data_role_card->size(), cards);
    EXPECT_EQ(QZGetGlobalCharMoney(), silver);
    EXPECT_EQ(QZGetItemCardCount(pill), 1);
}

TEST_F(Upgrade, EachEntryOfAStarUpNeedsAFreeCardOfItsOwn) {
    addItems(starStone, 1);
    // At its level limit, so that materials are the one thing that can be lacking.
    const StarUpChoice troop{.id = addCard(twoStarTroop, QZGetCardDataLevelLimit(twoStarTroop))};
    EXPECT_EQ(stateOf(twoStarTroop), StarUpState::materialsShort);
    // The list counts card entries apart: one free card serves every entry of its template. The tab does not.
    const int grownRecruit = addCard(recruit, 3);
    EXPECT_EQ(stateOf(twoStarTroop), StarUpState::ready);
    show(troop);
    tapConfirm();
    play("see \"1星黄巾兵\"\nshot short\ntap \"确定\"");

    // A locked recruit fills the second place on the tab, but confirming is then stopped by the
    // client before anything is sent.
    const int locked = addCard(recruit, 1, true);
    EXPECT_EQ(stateOf(twoStarTroop), StarUpState::ready);
    show(troop);
    play("see \"保护中\"");
    tapConfirm();
    play("see \"正在出战或保护的卡牌不能作为材料卡\"\ntap \"确定\"\nnot sent 20210");

    addCard(recruit);
    addCard(recruit);
    EXPECT_EQ(stateOf(twoStarTroop), StarUpState::ready);
    show(troop);
    tapConfirm();
    // The card keeps its dynamic id and changes its template. Of four recruits two are used, and
    // the one grown to level 3 and the locked one are spared.
    EXPECT_EQ(QZGetRoleCardTMId(*troop.id), twoStarTroop + 1);
    EXPECT_EQ(QZGetItemCount(QZGetRoleCardDataTaTble(), recruit), 2);
    EXPECT_TRUE(findRoleCard(grownRecruit) && findRoleCard(locked));
}

TEST_F(Upgrade, AnItemIsNotItsOwnMaterial) {
    addItems(pill, 3);
    // One pill is raised and four others are its materials, so three or four pills are too few and
    // five are just enough.
    EXPECT_EQ(missingMaterialNames(matchStarUpMaterials(pill)), "培元丹");
    addItems(pill, 1);
    EXPECT_EQ(stateOf(pill), StarUpState::materialsShort);
    addItems(pill, 1);
    EXPECT_EQ(starUpCandidates().front().entry.id, pill);

    // Exactly the price: the star-up turns all five pills into one of the next kind and leaves no
    // silver.
    setSilver(500);
    show(StarUpChoice{StarUpForm::item, pill});
    tapConfirm();
    EXPECT_EQ(QZGetItemCardDataTable(), (std::vector<ItemStack>{{pill + 1, 1}}));
    EXPECT_EQ(QZGetGlobalCharMoney(), 0);
}

TEST_F(Upgrade, TheStarUpListIsSiftedSortedAndTickedStepByStep) {
    using namespace card_up_star_logicFunc;
    addItems(pill, 5);
    const int young = addCard(twoStarTroop, 1);
    const int grown = addCard(twoStarTroop, QZGetCardDataLevelLimit(twoStarTroop));
    // An item has no dynamic id, hence the empty first argument; a card is asked about by both
    // ids.
    EXPECT_EQ(getMaterialState({}, pill), StarUpState::ready);
    EXPECT_EQ(getMaterialState(grown, twoStarTroop), StarUpState::materialsShort);
    EXPECT_EQ(std::tuple(judge(StarUpState::ready), judge(StarUpState::levelShort), judge(StarUpState::materialsShort)),
              std::tuple(1, 0, 0));

    std::vector<StarUpCandidate> rows = sift();
    EXPECT_EQ(std::ranges::count(rows, pill, [](const auto& row) { return row.entry.id; }), 5);
    // Searches rows anew on every call, so the result is right again after the list has been
    // sorted.
    const auto rowOf = [&](int dynamicId) {
        return std::ranges::find(rows, dynamicId, [](const auto& row) { return row.entry.dID; });
    };
    ASSERT_NE(rowOf(young), rows.end());
    // The young card lacks the materials as well, like the grown one of its template, yet the
    // shortage of level is what gets reported.
    EXPECT_EQ(rowOf(young)->state, StarUpState::levelShort);
    EXPECT_EQ(rowOf(grown)->state, StarUpState::materialsShort);

    // Ready cards, then ready items, then every card that is not ready.
    sort(rows);
    // Ready cards rank as (-1, false), ready items as (-1, true) and cards that are not ready as
    // (0, false), which is the order that the sort must give.
    const auto rank = [](const StarUpCandidate& row) {
        return std::tuple(-judge(row.state), !QZIsRoleCard(row.entry.id));
    };
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, rank));
    EXPECT_LT(std::ranges::find(rows, pill, [](const auto& row) { return row.entry.id; }) - rows.begin(),
              rowOf(grown) - rows.begin());
    // Two cards in no team, both short: materials short before level short.
    EXPECT_LT(rowOf(grown), rowOf(young));

    const size_t firstPill = setCheckVis(rows, {StarUpForm::item, pill});
    ASSERT_LT(firstPill, rows.size());
    EXPECT_EQ(rows[firstPill].entry.id, pill);
    EXPECT_TRUE(std::ranges::none_of(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(firstPill),
                                     [](const auto& row) { return row.entry.id == pill; }));
    // A choice without an id matches no row, and the size of the list stands for none.
    EXPECT_EQ(setCheckVis(rows, {StarUpForm::card, {}}), rows.size());

    const StarUpList& list = init({StarUpForm::card, young});
    ASSERT_EQ(list.rolebag.size(), rows.size());
    EXPECT_EQ(list.rolebag[list.checked].entry.dID, young);
}

TEST_F(Upgrade, AReconnectForgetsBothPickersThoughTheirListStillStands) {
    addItems(smallPill, 2);
    addItems(pill, 40); // a unit a row: the star-up list has pages to turn
    meskar_card_upgradeFunc::enter(leader.dynamicId, {{smallPill}});
    game.step(500);
    // Without a choice at this point, finding it empty after the reconnect would prove nothing.
    ASSERT_FALSE(meskar_card_upgrade_logicFunc::chosenMaterials().empty());
    card_up_starFunc::enter({StarUpForm::card, leader.dynamicId});
    game.step(500);
    ASSERT_EQ(QZGameGetNowSceneType(), QZSceneType::upStarCheck);

    QZReconnectUnreloadHandler();
    EXPECT_TRUE(meskar_card_upgrade_logicFunc::chosenMaterials().empty());
    // Until the teams' reply rebuilds the hub, the list stands with no rows behind it: its pages draw nothing and its
    // cells open nothing.
    play("drag 520 450 120 450\ndrag 120 450 520 450\ntap 320 600");
    EXPECT_EQ(QZGameGetNowSceneType(), QZSceneType::upStarCheck);
}

TEST_F(Upgrade, TheLeadershipWarningDoesNotForbidTheStarUp) {
    edit([&](server::Context& context) {
        context.player.findCard(leader.dynamicId)->level = QZGetCardDataLevelLimit(leader.id);
        for (const GoodsPair material : QZGetCardPromoteMaterial(leader.id))
            server::grant(context, server::goodsOf(material.id));
    });
    // The limit is set to just what the team uses now, so any growth of the leader goes over it.
    // Cancelling sends nothing; accepting the same warning lets the star-up through.
    globalCharData->control = QZGetTeamNowControl(1);
    show(StarUpChoice{.id = leader.dynamicId});
    tapConfirm();
    play("see \"统御力将超过主角统御力上限\"\ntap \"取消\"\nnot sent 20210");
    tapConfirm();
    play("tap \"确认\"\nsee \"点击屏幕继续\"");
}

TEST_F(Upgrade, TheAnimationClosesOnceAndOnlyAfterTheFaceChange) {
    int closed = 0;
    const UpgradeRecord record{card_upgrade_type::skillUpgrade, leader.id, leader.dynamicId};
    QZPlayCardUpgradeAnim(record, std::vector<UpgradeMaterial>(8, {pill}), QZHandleSkillUpCallBack, [&] { ++closed; });
    // The first tap lands early in the movie and may skip ahead, but it must not run the closing
    // callback.
    play("tap 320 480\nwait 1200\nsee \"当前等级\"");
    EXPECT_EQ(closed, 0);
    play("tap 320 480");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);

    QZPlayCardUpgradeAnim(record, {{pill}}, QZHandleSkillUpCallBack, [&] { ++closed; });
    game.step(400);
    // Takes the layer away in the middle of the movie. The steps still due afterwards may put
    // nothing back on it.
    CQZResetPopLayer();
    game.step(2000);
    EXPECT_EQ(CQZGetPopLayerChildCount(), 0);
}

TEST_F(Upgrade, TheExperienceBarStopsAtTheNewFractionAndIsFullOnlyAtTheCap) {
    const int cap = QZGetCardDataLevelLimit(oneStarHero);
    struct Case {
        int level, exp;
        bool full;
    };
    // A level-up that lands on a threshold ends empty; at the cap any experience fills the bar.
    for (const Case each : {Case{2, 0, false}, Case{cap, 5, true}}) {
        SCOPED_TRACE(each.level);
        const int card = addCard(oneStarHero, each.level);
        // The experience is written into the server's record, since addCard takes a level but no
        // experience.
        edit([&](server::Context& context) {
            context.player.section<server::Belongings>().cards.at(card).exp = each.exp;
        });
        // The hub's own bars stand behind the animation.
        const double behind = BarFill::width();
        QZPlayCardUpgradeAnim({.srcTMId = oneStarHero, .dynamicId = card, .srcLv = each.level - 1, .srcExp = 0},
                              {{pill}}, QZHandleCardUpCallBack);
        play("tap 320 480\nwait 3000\nsee \"点击屏幕继续\"");
        EXPECT_EQ(BarFill::width() > behind, each.full);
        CQZResetPopLayer();
        game.step(100);
    }
}

TEST_F(Upgrade, EachKindOfMaterialFliesWithItsOwnPicture) {
    using Type = UpgradeMaterial::Type;
    // The type of a material decides where its picture is looked up. The pill names none and is
    // taken as an item template.
    QZPlayCardUpgradeAnim({.srcTMId = leader.id, .dynamicId = leader.dynamicId},
                          {{rewardsType::honour, Type::rewardType}, {1, Type::petRegion}, {pill}}, {});
    game.step(660);
    saveShot(game, "growth-flight");
    for (const std::string& picture :
         {QZGetDropGoodsImage(rewardsType::honour), QZGetDropGoodsImagePet(1), QZGetResConfIconPath(pill)})
        EXPECT_TRUE(isOnScreen(picture)) << picture;
}

TEST_F(Upgrade, AnUnknownMovieFallsBackButItsColumnsDoNot) {
    EXPECT_EQ(QZGetBaseAnim(1).id, fallbackAnimId);
    // An unknown id yields these set values from the single-column getters, not the columns of the
    // fallback row.
    EXPECT_EQ(std::tuple(QZGetFrameKey(1), QZGetFrameSpeed(1), QZGetFrameCount(1)), std::tuple(0, 33, 0));
}

TEST(FlightPath, CountsItsPointsUpFromTheFootAndRoundsThemDown) {
    // The y axis is turned over on a height of 960: 438 becomes 522. At t = 0.5 the weights are 1,
    // 3, 3 and 1 eighths, so x is -596 / 8 = -74.5 and goes down to -75, and y is 960 - 173.75 =
    // 786.25, hence 786.
    const Point first[] = {{-390, 438}, {-548, 196}, {340, -4}, {418, 376}};
    const auto at = [&](double t) { return QZGetBerzier(first[0], first[1], first[2], first[3], t); };
    EXPECT_EQ(at(0), (Point{-390, 522}));
    EXPECT_EQ(at(0.5), (Point{-75, 786}));
    EXPECT_EQ(at(1), (Point{418, 584}));
}

TEST(DigitRoll, FollowsTheGainWithinLimits) {
    // No gain still takes half a second without a lap, a gain of 4 rolls 4 laps, and a gain of 30
    // is held at 20 laps and 3 seconds.
    const std::tuple<int, double, int> cases[] = {{0, 0.5, 0}, {4, 2, 4}, {30, 3, 20}};
    for (const auto& [gain, seconds, laps] : cases) {
        EXPECT_EQ(digitRollFor(gain).seconds, seconds);
        EXPECT_EQ(digitRollFor(gain).laps, laps);
    }
}

} // namespace
