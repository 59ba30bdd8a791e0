/*
 * Drives the card pages inside a simulated game and checks what reaches the canvas, the local
 * stores and the server. A test opens a page by a direct call or by a tapped script, then reads
 * either the text in sight or the exact boxes in host::scene::sightings(). Several tests write to
 * data_role_card or to the equipment cache beforehand, so the page under test has to be built
 * after those writes. Loose nodes are either put on a backdrop through showPage or deleted by the
 * test that made them.
 */
#include <algorithm>
#include <functional>
#include <ranges>

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/localise.h"
#include "cards/card_bag.h"
#include "cards/card_equip_page.h"
#include "cards/card_sale_box.h"
#include "cards/card_sale_tab.h"
#include "cards/fetter_page.h"
#include "cards/goods_detail.h"
#include "core/network.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/row_search.h"
#include "data/tables/cardlv.h"
#include "data/tables/compose.h"
#include "data/tables/fetter.h"
#include "data/tables/resconf/card.h"
#include "data/tables/resconf/named_text.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"
#include "model/cards/card_entries.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/cards/card_sort.h"
#include "model/cards/card_store.h"
#include "model/cards/item_store.h"
#include "model/cards/team_roster.h"
#include "model/equipment/equip_lookups.h"
#include "model/equipment/equip_records.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"
#include "ui/card_pictures.h"
#include "ui/shared_pictures.h"
#include "ui/toolkit.h"

namespace {

class CardScreens : public testing::Test {
protected:
    // Runs after a test's body but before the fixture's members are destroyed, so the game is
    // still there to be asked.
    void TearDown() override { requireAllMedia(game); }

    void play(std::string_view script) { playJourney(game, script, "cards"); }

    /// Puts a page that no screen offers on a backdrop, in place of the one before.
    static void showPage(NodeId page) {
        // Clearing the layer first keeps the previous page's pictures out of the sightings that
        // the next check reads.
        CQZResetPopLayer();
        const NodeId backdrop =
            _uiCreatePicture(CQZLayerNode(Layer::Popup), "newRes/np/card_attr_back.jpg", {.at = screenCentre});
        _uiPlace(backdrop, page, {.anchor = Anchor::bottomLeft});
    }

    // Has to stay declared above leader: members are built in declaration order, and leader's
    // initialiser looks up the team and card that starting this game puts in the stores.
    TestGame game{server::StartingSave::Veteran};
    // A copy taken when the fixture is built. Later writes to data_role_card do not reach it, so
    // tests change the store through leader.dynamicId and can still rely on the first leader.id.
    RoleCard leader = QZGetCardByDynamicId(QZGetTeamCardHeaderDynamicId(1).value_or(0));
};

TEST_F(CardScreens, TheDetailShowsAnOwnedCardATemplateOrAFriendsCard) {
    // The cap depends on the card's id, so the expected "level/cap" texts below are computed
    // instead of written out.
    const int cap = QZGetCardDataLevelLimit(leader.id);
    (*data_role_card)[leader.dynamicId].hp = static_cast<int>(QZGetCardDataHp(leader.id, leader.level)) + 123;
    // The stored life was set 123 above what the formula gives for this id and level, and the
    // detail prints that difference as "(+123)".
    QZCreateAttrUI(leader.id, leader.dynamicId);
    play("see \"(+123)\"\nnot see \"卡牌保护\"\ntap \"关闭\"");

    constexpr int notOwned = 999'999;
    // An unknown dynamic id is treated like bareTemplate and shows level 1, while
    // templateAtLevelCap shows the cap itself. With no owned record behind them there is no bonus
    // to print, hence the check that "(+" is absent.
    for (const auto& [dID, level] : {std::pair{bareTemplate, 1}, {notOwned, 1}, {templateAtLevelCap, cap}}) {
        QZCreateAttrUI(leader.id, dID, true);
        play(formatText("see \"%d/%d\"\nnot see \"卡牌保护\"\nnot see \"(+\"\ntap \"关闭\"", level, cap));
    }

    // The friend's figures win over the owned card, although the leader's own dynamic id is passed
    // too: the level comes out as 3, with 4321 and 876 beside it.
    QZCreateAttrUI(leader.id, leader.dynamicId, true, FriendCardInfo{leader.id, 7, 3, 4321, 876});
    play("see \"4321\"\nsee \"876\"\nsee \"等级3/10\"\nnot see \"卡牌保护\"\ntap \"关闭\"");

    // Role and monster card ids open nothing without a dynamic id. The tap on the close button in
    // between proves that bareTemplate is enough, and also clears the page so that the last check
    // cannot find a leftover button.
    QZCreateAttrUI(role_card_max_id);
    EXPECT_FALSE(isOnScreen("关闭")) << "a card without a dynamic id";
    QZCreateAttrUI(role_card_max_id, bareTemplate);
    play("tap \"关闭\"");
    QZCreateAttrUI(monster_card_min_id);
    EXPECT_FALSE(isOnScreen("关闭"));
}

TEST_F(CardScreens, TheDetailLaysFilledStarsOverEmptyOnesAndTheBadgeBelowThePicture) {
    const auto boxesOf = [](std::string_view picture) {
        std::vector<Rect> boxes;
        for (const host::scene::Sighting& seen : host::scene::sightings()) {
            if (seen.picture == picture)
                boxes.push_back(seen.box);
        }
        return boxes;
    };
    // Asking for at least one star keeps the filled-star count below from passing as zero against
    // zero.
    const CardLook* famous = firstRowWhere(
        meskar_resconf::card, [](const CardLook& row) { return row.recommend == 1 && QZGetCardDataStar(row.id) > 0; });
    ASSERT_NE(famous, nullptr);
    QZCreateAttrUI(famous->id, bareTemplate);
    play("wait 300");
    // The empty stars number the whole limit, not the limit less the filled ones, since the filled
    // stars are laid on top. A card with 3 stars out of 5 gives five sightings here and three on
    // the next check.
    EXPECT_EQ(boxesOf("newRes/np/starBack2.png").size(), static_cast<size_t>(QZGetCardDataStarLimit(famous->id)));
    EXPECT_EQ(boxesOf("newRes/np/star2.png").size(), static_cast<size_t>(QZGetCardDataStar(famous->id)));
    std::vector<double> figureBoxes;
    for (const Rect& box : boxesOf(public_pic::black_box_bg))
        figureBoxes.push_back(box.width);
    // The boxes share one picture and are told apart by width alone; sorting makes the comparison
    // independent of drawing order.
    std::ranges::sort(figureBoxes);
    EXPECT_EQ(figureBoxes, (std::vector<double>{70, 110, 270, 270})) << "cost, level, life and attack";
    const std::vector<Rect> badge = boxesOf("newRes/tips/mingjiang.png");
    const std::vector<Rect> frame = boxesOf(QZCharCardPictures(famous->id).front());
    ASSERT_EQ(badge.size(), 1u);
    ASSERT_EQ(frame.size(), 1u);
    // Heights grow upwards on this canvas, so a positive difference puts the badge's centre 35
    // below the frame's.
    EXPECT_DOUBLE_EQ(frame[0].centre().y - badge[0].centre().y, 35);
    std::vector<Rect> panels;
    for (const Rect& box : boxesOf(public_pic::trans_black2))
        if (box.width == 570)
            panels.push_back(box);
    // Taking the maximum of an empty range is undefined, so the test has to stop here if no panel
    // of that width was drawn.
    ASSERT_FALSE(panels.empty());
    // The panel with the greatest y is the topmost of those 570 wide.
    EXPECT_DOUBLE_EQ(std::ranges::max(panels, {}, &Rect::y).height, 80) << "the source beside its word";
}

TEST_F(CardScreens, AnEntryOfTheShownPageIsFoundByItsPicture) {
    // The list runs five entries past one page, and the marked one is the second entry of page 2.
    // With a CellNumber of 8 that would be 13 entries with the mark at index 9, out of page 1's
    // indexes 0 to 7.
    std::vector<CardEntry> list(CellNumber + 5, cardEntry(leader));
    const NodeId picture = CQZSpriteNew();
    list[CellNumber + 1].head_objectId = picture;
    QZShowCardInfo(1, list, CellNumber, picture, true);
    EXPECT_FALSE(isOnScreen("关闭")) << "the picture is not on the page shown";
    QZShowCardInfo(2, list, CellNumber, picture, true);
    play("see \"卡牌保护\"\ntap \"关闭\"");
    // The picture was made here and hung on no page, so the test deletes it itself.
    CQZSpriteDelete(picture);
}

TEST_F(CardScreens, TheEquipmentButtonLeadsOnOnlyOnceThatIsOpen) {
    QZCreateAttrUI(leader.id, leader.dynamicId);
    play("tap \"装备\"\nnot see \"卡牌来源\"");
    EXPECT_NE(QZGameGetNowSceneType(), QZSceneType::menuScene);

    // Logging in again replaces the player, so leader no longer describes a card in the store. The
    // card is therefore opened by tapping its place in the bag.
    game.logIn(server::StartingSave::Rookie);
    play("tap newRes/building/cards.png\ntap 115 700");
    // The greyed button still answers a tap: it names the level needed, and the detail is still
    // there once the message is confirmed.
    EXPECT_TRUE(isGreyOnScreen("装备"));
    play("tap \"装备\"\nsee \"达到45级\"\nshot equipment-locked\ntap \"确定\"\nsee \"卡牌来源\"");
}

TEST_F(CardScreens, AFragmentShowsTheCardThatItMakes) {
    const ComposeRow& recipe =
        *firstRowWhere(meskar_compose.compose, [](const ComposeRow& row) { return row.type == ComposeType::card; });
    // Unlike a role card, a fragment opens its detail without a dynamic id. The name shown is that
    // of the recipe's target, not of the material passed in.
    QZCreateAttrUI(recipe.material.id);
    play(formatText("see \"%s\"\nsee \"卡牌来源\"\nshot fragment", QZGetResConfArticleName(recipe.target.id)));
}

TEST_F(CardScreens, ALateLockReplyMarksTheCardThatWasLocked) {
    // The lock request for the first card is held back while its detail is closed and a second
    // card's is opened. When the reply arrives, the second card must still offer the lock, and the
    // mark must land on the first card's row. Opening the first card again then offers the
    // unlocking.
    QZCreateCardUI();
    play(R"(tap 115 700
            server stall
            tap "卡牌保护"
            tap "关闭"
            tap 115 580
            server resume
            wait 500
            see "卡牌保护"
            tap "关闭"
            see newRes/np/lockIcon.png
            tap 115 700
            tap "取消保护"
            tap "关闭"
            not see newRes/np/lockIcon.png)");
}

TEST_F(CardScreens, TheBagMarksOnlyTheLockThatItsDetailChanged) {
    const auto marksInSight = [] {
        return std::ranges::count(host::scene::sightings(), std::string("newRes/np/lockIcon.png"),
                                  &host::scene::Sighting::picture);
    };
    QZCreateCardUI();
    play("wait 300");
    // Some cards may be locked from the start, so the test compares counts instead of expecting a
    // fixed one.
    const auto before = marksInSight();
    play("tap 115 700\nserver stall\ntap \"卡牌保护\"\ntap \"关闭\"");
    // Locked meanwhile by other means: the bag shows what it had when its list was built.
    for (auto& [dID, card] : *data_role_card)
        card.isLock = true;
    play("server resume\nwait 500");
    // Redrawing the rows from the store would mark the other cards too, since they have all been
    // locked there by now. A rise of exactly one, say from 2 to 3, shows that the reply touched a
    // single row.
    EXPECT_EQ(marksInSight(), before + 1);
}

TEST_F(CardScreens, ASaleRowHoldsItsTickBoxFromX440HalfwayUp) {
    QZCreateCardUI();
    QZClickCardSell();
    play("see \"自动勾选\"");
    // The first sighting of each picture is kept, so the comparison pairs the first row with the
    // first tick box; later rows are ignored.
    std::optional<Rect> row, box;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        if (seen.picture == "newRes/np/cell_0.png" && !row)
            row = seen.box;
        if (seen.picture == "newRes/np/trans_19.png" && !box)
            box = seen.box;
    }
    ASSERT_TRUE(row && box);
    EXPECT_DOUBLE_EQ(box->x - row->x, 440);
    EXPECT_DOUBLE_EQ(box->centre().y, row->centre().y);
}

TEST_F(CardScreens, TheSaleBarIsMadeShownAndHiddenByItsOwnStepsAndCancellingKeepsTheTicks) {
    const auto bars = [] {
        return std::ranges::count(host::scene::sightings(), std::string("newRes/np/bottom_bar.png"),
                                  &host::scene::Sighting::picture);
    };
    QZCreateCardUI();
    QZClickCardSell();
    play("see \"自动勾选\"\ntap 350 700\nsee \"已选数量:1\"");
    // Making the bar afresh reads the ticks already set, so the count is still 1. The main city
    // button gives way while the bar shows.
    QZCreateCardSellBar();
    play("see \"已选数量:1\"\nnot see \"主城\"");
    EXPECT_EQ(bars(), 1) << "a new bar takes the old one's place";
    // Hiding brings the main city button back without dropping the ticks; showing the bar again
    // finds the same count.
    QZOperationBar(false);
    play("not see \"已选数量:1\"\nsee \"主城\"");
    QZOperationBar(true);
    play("see \"已选数量:1\"\ntap \"确认\"\nsee \"共出售1张卡牌\"");
    // Cancelling closes the confirmation alone. The tick survives, so the player can confirm again
    // without choosing anew.
    QZSellCancel();
    play("not see \"共出售1张卡牌\"\nsee \"已选数量:1\"");
}

TEST_F(CardScreens, TheSaleLooksItsCountsUpUnderItsOwnContextAndTheBagUnderNone) {
    // Replaces the global text lookup with one that writes the context in front, as in "卡牌出售|总数：".
    // The destructor puts the default back even when an ASSERT leaves the test early; otherwise
    // later tests would read marked texts.
    struct MarkedLookup {
        MarkedLookup() {
            setTextLookup(
                [](std::string_view text, std::string_view context) { return formatText("%s|%s", context, text); });
        }
        ~MarkedLookup() { setTextLookup(nullptr); }
    } marked;
    const auto shows = [](std::string_view text) {
        return std::ranges::any_of(host::scene::sightings(), [text](const host::scene::Sighting& seen) {
            return seen.text.find(text) != std::string::npos;
        });
    };
    QZCreateCardUI();
    game.settle();
    // The search is for a substring, so "|总数：" would also be found inside the sale's marked text.
    // The second condition rules that out.
    EXPECT_TRUE(shows("|总数：") && !shows("卡牌出售|总数："));
    QZClickCardSell();
    game.settle();
    EXPECT_TRUE(shows("卡牌出售|总数："));

    const std::vector<CardEntry> entries = QZInitCardDataEx();
    const auto item = std::ranges::find_if(entries, [](const CardEntry& entry) { return !QZIsRoleCard(entry.id); });
    ASSERT_NE(item, entries.end());
    // The same entry is drawn in both layouts, so a difference in the label can come only from the
    // layout.
    for (const auto& [layout, count] : {std::pair{saleRowLayout, "卡牌出售|数量:"}, {bagRowLayout, "||数量:"}}) {
        const NodeId row = CQZSpriteNew();
        CQZSpriteSetContentSize(row, {540, 110});
        drawCardRow(
            row, *item, [] {}, 1, layout);
        showPage(row);
        EXPECT_TRUE(shows(formatText("%s%d", count, item->count))) << count;
    }
}

TEST_F(CardScreens, ANumberIsDrawnDigitByDigitFromTheLeftWithoutItsSign) {
    const struct {
        int number;
        std::vector<std::string> digits;
    } cases[] = {{0, {"0"}}, {105, {"1", "0", "5"}}, {-7, {"7"}}};
    for (const auto& each : cases) {
        const NodeId page = CQZSpriteNew();
        const NodeId number = _uiPlace(page, QZCreateNumPic(each.number), {.anchor = Anchor::bottomLeft});
        showPage(page);
        std::vector<std::pair<double, std::string>> drawn;
        double width = 0;
        for (const host::scene::Sighting& seen : host::scene::sightings()) {
            // Comparing the height with the page's own position leaves out number pictures that
            // belong to other parts of the screen.
            if (seen.picture.starts_with("newRes/number/startNum_") && seen.box.y == CQZGetSpritePosition(page).y) {
                // The path before the digit is 23 characters long, so index 23 holds the digit
                // itself.
                drawn.emplace_back(seen.box.x, seen.picture.substr(23, 1));
                width += seen.box.width;
            }
        }
        // Sorting the pairs by x restores the reading order, whatever order the digits were drawn
        // in: 105 must come out as "1", "0", "5".
        std::ranges::sort(drawn);
        std::vector<std::string> digits;
        for (const auto& [x, digit] : drawn)
            digits.push_back(digit);
        EXPECT_EQ(digits, each.digits) << each.number;
        // The node's width equals the sum of its digits' widths, so the digits stand without gaps
        // and a caller can align the number by that width.
        EXPECT_EQ(CQZSpriteWidth(number), width) << each.number;
    }
    CQZResetPopLayer();
}

TEST_F(CardScreens, AskingForTheCardsAgainEmptiesTheStoreUntilTheWholeListIsBack) {
    // Copied by value, because the request below empties the store within the call, before any
    // reply arrives.
    const std::map<int, RoleCard> owned = *data_role_card;
    ASSERT_FALSE(owned.empty());
    QZRequestCardData();
    EXPECT_TRUE(data_role_card->empty());
    game.step(300);
    EXPECT_EQ(data_role_card->size(), owned.size());
    EXPECT_EQ(data_role_card->begin()->second.level, owned.begin()->second.level);
}

TEST_F(CardScreens, ASaleBoxGrowsWithTheKindsSoldUpToSeven) {
    // From 1 to 7 kinds the card box gains 180, which is 30 a kind. The fragment box fits the same
    // step: 300 at 3 kinds plus four more makes 420, and 9 kinds add nothing further.
    const struct {
        SaleBoxLayout layout;
        int kinds;
        double height;
    } cases[] = {{cardSaleBox, 1, 250},
                 {cardSaleBox, 7, 430},
                 {cardSaleBox, 8, 430},
                 {fragmentSaleBox, 3, 300},
                 {fragmentSaleBox, 9, 420}};
    std::vector<int> templates;
    for (const CardExtendRow& card : meskar_cardlv.cardextend)
        templates.push_back(card.id);
    for (const auto& each : cases) {
        SaleTotals totals;
        // A different template id for each round makes each one count as its own kind; at() throws
        // if the table has too few rows.
        for (int kind = 0; kind < each.kinds; ++kind)
            totals.add(templates.at(kind), 2);
        const NodeId box = QZCreatePublicSellBox(totals, {}, each.layout);
        EXPECT_EQ(CQZSpriteHeight(box), each.height) << each.kinds << " kinds";
        if (each.kinds == 3)
            saveShot(game, "cards-fragment-sale-box");
        CQZSpriteDelete(box);
    }
}

TEST_F(CardScreens, TheCardSaleBoxStandsItsLinesOnTheirFeet) {
    SaleTotals totals;
    for (const CardExtendRow& card : meskar_cardlv.cardextend | std::views::take(2))
        totals.add(card.id, 2);
    const NodeId box = QZCreatePublicSellBox(totals, {});
    // The box is centred on the screen, so its top lies half its height above the centre.
    const double boxTop = screenCentre.y + CQZSpriteHeight(box) / 2;
    std::vector<double> feet;
    bool onAWell = false;
    for (const host::scene::Sighting& seen : host::scene::sightings()) {
        if (seen.text == "*2")
            feet.push_back(seen.box.y);
        onAWell |= seen.picture == public_pic::trans_black1;
    }
    std::ranges::sort(feet, std::greater{});
    EXPECT_EQ(feet, (std::vector<double>{boxTop - 120, boxTop - 150}));
    EXPECT_FALSE(onAWell) << "the lines stand on the box's own wood";
    CQZSpriteDelete(box);
}

TEST_F(CardScreens, TheServerPaysForASaleOrRefusesAllOfIt) {
    std::vector<CardEntry> entries = QZInitCardDataEx();
    // This order is relied on to put a role card that may be sold first and an item last; the
    // sales below take one of each.
    sortCards(entries, QZCardSellSort);
    const CardEntry card = entries.front();
    const int item = entries.back().id;
    const int held = QZGetItemCardCount(item);
    const int silver = QZGetGlobalCharMoney();
    const auto sell = [&](std::string cards, std::string items) {
        QZNetSendProt(SellCardsRequest{.roleCardStr = std::move(cards), .funcCardStr = std::move(items)});
        game.settle();
    };

    // Each refused sale pairs the sellable card with something wrong: the card named twice, the
    // team's leader, one item more than held, a negative count, or text that cannot be read. If
    // the server sold the good half, the card would be gone or the silver changed.
    const std::string spare = formatText("%d|", card.dID);
    sell(spare + spare, "");
    sell(spare + std::to_string(leader.dynamicId), "");
    sell(spare, formatText("%d_%d", item, held + 1));
    sell(spare, formatText("%d_-1", item));
    sell(spare, "nonsense");
    EXPECT_TRUE(findRoleCard(card.dID));
    EXPECT_EQ(QZGetGlobalCharMoney(), silver);

    // The same card now goes through with two items. The silver must rise by the card's price plus
    // twice the item's, and the item's count must fall by 2.
    sell(spare, formatText("%d_2|", item));
    EXPECT_FALSE(findRoleCard(card.dID));
    EXPECT_EQ(QZGetItemCardCount(item), held - 2);
    EXPECT_EQ(QZGetGlobalCharMoney(), silver + QZGetCardDataPrice(card.id) + 2 * QZGetCardDataPrice(item));
}

TEST_F(CardScreens, TheEquipmentPageShowsWhatACardWears) {
    (*data_role_card)[leader.dynamicId].equips.clear();
    showPage(QZCreateEquipInfo(leader.id, leader.dynamicId));
    play("see \"未穿戴任何装备\"");

    // Wearing is recorded on both sides: the cache entry names the wearer and the place, and the
    // card is then given the equipment's id. Adding the place to 9000 keeps the two ids apart.
    for (const int wearPos : {EquipPart::weapon, EquipPart::head}) {
        const int equipId = 9000 + wearPos;
        const auto fits = [&](const EquipExtendRow& row) { return QZGetCardDataEquipWearPart(row.id) == wearPos; };
        (*equipArray_equipCaches)[equipId] = {firstRowWhere(meskar_equip.equipextend, fits)->id, equipId,
                                              leader.dynamicId, wearPos};
        QZCardDataInsertCardEquip(leader.dynamicId, equipId);
    }
    const auto nameAt = [&](int wearPos) {
        return QZGetCardDataEquipName(QZGetCardDataEquipByWearpos(leader.dynamicId, wearPos).TMId);
    };
    showPage(QZCreateEquipInfo(leader.id, leader.dynamicId));
    // The head piece shows first although the weapon was put on before it; the tap then moves to
    // the weapon.
    play(formatText("see \"%s\"\ntap 120 650\nsee \"%s\"\nshot equipment-page", nameAt(EquipPart::head),
                    nameAt(EquipPart::weapon)));
}

TEST_F(CardScreens, TheOlderFetterPageListsACardsFetters) {
    const int cardId =
        firstRowWhere(meskar_cardlv.cardextend, [](const CardExtendRow& row) { return QZIsHaveFetter(row.id); })->id;
    // This call only builds the page and reports whether there is a fetter; showPage has to place
    // the node before anything can be seen.
    const FetterPage page = QZCreateFetterUI(QZGetResConfArticleName(cardId), cardId);
    EXPECT_TRUE(page.hasFetter);
    showPage(page.node);
    play(formatText("see \"%s\"\nshot fetter-page", meskar_resconf::fetter.at(QZGetFetterList(cardId).front()).name));

    // Both stand in the team, but only the leader at the quality that the fetter asks for.
    (*data_role_card)[leader.dynamicId].id = cardId;
    // Passing a dynamic id makes the page judge the fetter's members by the player's own cards,
    // greying those that do not meet it.
    showPage(QZCreateFetterUI("", cardId, leader.dynamicId).node);
    EXPECT_FALSE(isGreyOnScreen("res/icon/head/guo_jia.png"));
    EXPECT_TRUE(isGreyOnScreen("res/icon/head/cao_cao.png"));

    const auto bubbles = [] {
        return std::ranges::count(host::scene::sightings(), "曹操", &host::scene::Sighting::text);
    };
    // The name bubble lasts as long as the touch, so the touch is held open here instead of
    // tapped. Cancelling must remove the bubble at once, without another step of the game.
    host::scene::touchBegan(tapPointOf({"res/icon/head/cao_cao.png"}).value());
    game.step(200);
    EXPECT_EQ(bubbles(), 1);
    host::scene::touchCancelled();
    EXPECT_EQ(bubbles(), 0);
}

} // namespace
