/*
 * Runs the skill upgrade screen, where a card and up to a row of slots of books are chosen and the
 * upgrade is sent. The shared screen state is cleared with its scene, so the card and book lists
 * come back through QZSkillUpgradeUI, which takes the choice as arguments and builds everything
 * anew. Auto-select stays on the screen and just redraws the content. An upgrade goes from the
 * confirm button to the request, then to an animation played from the snapshot, and the tap that
 * closes it clears the books and redraws.
 */
#include "growth/skill_upgrade_screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "growth/feeding_widgets.h"
#include "growth/level_up_materials.h"
#include "growth/skill_pickers.h"
#include "growth/study.h"
#include "growth/study_screen.h"
#include "growth/upgrade_results.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/skill_texts.h"
#include "model/tutorial/guide_targets.h"
#include "protocol/messages/studies.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/local_text.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"
#include "ui/slots.h"

namespace {

constexpr Point titleAt{312, 668};
constexpr Point cardAt{312, 496};
constexpr Point skillNameAt{312, 350};

constexpr Point figuresAt{312, 268};
constexpr Size figuresSize{272, 112};
constexpr double levelY = 88;
constexpr double coefficientY = 54;
constexpr double arrowRoom = 36;
constexpr Point barAt{136, 22};
constexpr double barWidth = 150;

constexpr Point autoSelectAt{202, 56};
constexpr Point upgradeAt{422, 56};

constexpr int nameStyle = 8;
constexpr int textStyle = 2;
constexpr int previewStyle = 12;

constexpr std::string_view context = "卡牌升级";

constexpr int skillLimit = QZGetSkillLimit();
/// The level that brings a skill's first bonus; the cap brings the second.
constexpr int cooldownBonusLevel = 5;

struct SkillUpgradeScreen {
    NodeId skillUpgradeBack; ///< The frame's box.
    // Holds what depends on the card and books; drawContent deletes and rebuilds it, while the
    // title and card slot stay on the box.
    NodeId content;
    // The dynamic id, not a pointer: the card is looked up again at each use, so one that has left
    // the store is noticed.
    std::optional<int> skillUpgradeHero;
    // One template id per copy, in the order of the slots.
    BookList skillUpgradeItemInfo;
    /// The card as it was drawn last: the store has the grown one by the time of the reply.
    RoleCard snapshot;
};

GameState<SkillUpgradeScreen> screen;

void drawContent();
void QZResponeSkillUp();

/// Null while the screen is closed, no card is chosen, or that card is gone.
const RoleCard* chosenCard() {
    return screen->skillUpgradeHero ? findRoleCard(*screen->skillUpgradeHero) : nullptr;
}

/// Sends no request, unless a reconnect has cleared what the client knew of the study.
void QZBackToStudy() {
    QZRequestStudiesLoad(QZCreateRijiaUI);
}

void QZSelectWhoSkillUp() {
    // Another card starts with no books.
    const auto QZClickCardEvent = [](int dynamicId) { QZSkillUpgradeUI(dynamicId, {}); };
    // The id is copied now, because the state may be cleared once the card list replaces this
    // screen. Going back restores the card but not the books.
    const auto QZCloseCheckCardUI = [before = screen->skillUpgradeHero] { QZSkillUpgradeUI(before, {}); };
    QZCreateCheckCardUI(QZClickCardEvent, QZCloseCheckCardUI);
}

void QZSelectItemRoll() {
    const RoleCard* card = chosenCard();
    if (!card)
        return;
    // The cap is tested before the stock, so a finished skill gets the cap message even when the
    // player owns no books.
    if (card->skillLevel >= skillLimit) {
        showSkillCapBox();
    } else if (QZGetRollInfo().empty()) {
        QZMsgBoxCreateWithString(LocalText{"没有足够的兵书，前往武技修习吧！", context});
    } else {
        // Keeps the id and not the card pointer, since it runs later, from the book list. It
        // receives the ticked books on confirm and the earlier ones on going back.
        const auto QZBackToSkillUp = [hero = card->dynamicId](BookList books) {
            QZSkillUpgradeUI(hero, std::move(books));
        };
        // Passed as a copy: the list takes a reference and reads it after creating its own scene,
        // by which time this screen's state, and the books in it, may be gone.
        QZCreateCheckTabUI(QZBackToSkillUp, BookList(screen->skillUpgradeItemInfo));
    }
}

void QZAutoSelectSkill() {
    const RoleCard* card = chosenCard();
    // A reference into the state, so autoSelectBooks adds straight to the chosen books and those
    // picked by hand stay.
    BookList& books = screen->skillUpgradeItemInfo;
    if (!card || books.size() >= materialSlotCount)
        return;
    if (card->skillLevel >= skillLimit) {
        QZMsgBoxCreateWithString(LocalText{"卡牌已经达到最高等级", context});
        return;
    }
    autoSelectBooks(*card, books);
    // Empty here means that nothing was chosen before and nothing could be added.
    if (books.empty())
        QZMsgBoxCreateWithString(LocalText{"没有可选兵书\n请手动选择兵书", context});
    else
        drawContent();
}

void QZRequstSkillUp() {
    const RoleCard* card = chosenCard();
    if (!card)
        return;
    // The request names each copy separately, so three copies of one book make three entries. The
    // choice isn't cleared yet, as the reply's handler needs it for the animation.
    SkillUpRequest skillUp{.cardId = card->dynamicId};
    for (const int id : screen->skillUpgradeItemInfo)
        skillUp.itemTmdIdTbl.push_back({.itemTmdId = id});
    request<SkillUpReply>(skillUp, [](const SkillUpReply&) { QZResponeSkillUp(); });
}

void QZSureSkillUp(NodeId, BoxResult result) {
    if (result == BoxResult::Ok)
        QZRequstSkillUp();
}

void QZConfirmSkillUpBox() {
    const RoleCard* card = chosenCard();
    // Asks only when books would be wasted past the cap: lacking 500, books worth 500 go straight
    // through and books worth 600 raise the question. If the card is gone, the other branch runs
    // and QZRequstSkillUp returns without sending.
    if (card && QZGetRollExp(screen->skillUpgradeItemInfo) > skillExpLacking(*card, skillLimit)) {
        QZMsgBoxCreateWithStringExtra(LocalText{"选入的兵书总经验超出升级所需经验值", context},
                                      {.kind = BoxKind::OkCancel, .handler = QZSureSkillUp, .style = textStyle});
    } else {
        QZRequstSkillUp();
    }
}

/// A centred line: the figure, and after an arrow what it would become.
void drawFigure(NodeId box, double y, const std::string& now, const std::optional<std::string>& then) {
    const double middle = figuresSize.width / 2;
    // Placed in the middle at first, which is final when there is no preview; otherwise it moves
    // once both widths can be measured.
    const NodeId label = _uiCreateQZLabelTTF(box, now, textStyle, {.at = {middle, y}});
    if (!then)
        return;
    const NodeId preview = _uiCreateQZLabelTTF(box, *then, previewStyle, {.anchor = Anchor::left});
    QZSpriteAnimation(preview, "cardUpFade");
    // Centres the text, arrow gap and preview as one group. With middle 136, a text 100 wide and a
    // preview 40 wide, the arrow sits at 166, the text spans 48 to 148 and the preview 184 to 224,
    // so the whole is centred on 136.
    const double arrowX = middle + (CQZSpriteWidth(label) - CQZSpriteWidth(preview)) / 2;
    CQZSetSpritePosition(label, {arrowX - (arrowRoom + CQZSpriteWidth(label)) / 2, y});
    CQZSetSpritePosition(preview, {arrowX + arrowRoom / 2, y});
    drawPreviewArrow(box, {arrowX, y});
}

void drawFigures(NodeId box, const RoleCard& card, int64_t gained) {
    const auto levelText = [](int level) { return formatText("%d/%d", level, skillLimit); };
    const auto strengthText = [&](int level) {
        return std::to_string(shownPercent(QZGetCardSkillHurt(card.id, level))) + "%";
    };
    // The level that the chosen books would bring the skill to; both previews are built from it.
    const int reached = QZGetCardSkillUpToDesLv(card.dynamicId, gained);
    const auto preview = [&](const auto& textOf) {
        // Depends on the experience gained, not on the level, so books too weak for a level still
        // show an arrow, with the same level on both sides.
        return gained != 0 ? std::optional(textOf(reached)) : std::nullopt;
    };
    drawFigure(box, levelY, NSLocalizedString("等级:", context) + levelText(card.skillLevel), preview(levelText));
    drawFigure(box, coefficientY, NSLocalizedString("技能系数:", context) + strengthText(card.skillLevel),
               preview(strengthText));

    // The bar measures the current level alone: what is held and what the books add, against the
    // cost of one level.
    const int step = QZGetCardSkillUpExpSrcLvToDesLv(card.skillLevel, card.skillLevel + 1);
    drawPreviewedBar(box, barAt, barWidth, {.held = card.skillExp, .gained = gained, .step = step});
}

void drawTotals(NodeId box, const RoleCard& card, int64_t gained) {
    drawTotal(box, TotalsPlace::topLeft, "获得经验：", gained, context);
    // Announces the next bonus: below level 5 the shorter cooldown, from level 5 on the earlier
    // first cast.
    drawTotalsText(
        box, TotalsPlace::bottomLeft,
        NSLocalizedString(card.skillLevel < cooldownBonusLevel ? "等级5：施放冷却回合-1" : "等级10：首次施放回合-1",
                          context));
    // Both needs count from the card's stored experience, so they don't shrink as books are
    // chosen; the gain stands in its own line.
    drawTotal(box, TotalsPlace::topRight, "下级需要经验：", skillExpLacking(card, card.skillLevel + 1), context);
    drawTotal(box, TotalsPlace::bottomRight, "满级需要经验：", skillExpLacking(card, skillLimit), context);
}

void drawSlots(bool usable) {
    const BookList& books = screen->skillUpgradeItemInfo;
    for (size_t index = 0; index < materialSlotCount; ++index) {
        // Slots beyond the chosen books are drawn empty, and a tap on whichever slot opens the
        // same book list.
        const std::optional<int> id = index < books.size() ? std::optional(books[index]) : std::nullopt;
        drawMaterialSlot(screen->content, index, {.id = id, .usable = usable, .onTap = QZSelectItemRoll});
    }
}

void drawButtons(bool canGrow) {
    const NodeId autoSelect = _creatUi_Button(screen->content, button_pic::bg, "newRes/nb/word/zidongxuanze.png",
                                              QZAutoSelectSkill, {.at = autoSelectAt, .enabled = canGrow});
    // Needs a chosen book as well as a skill that can grow; the steps after the tap don't check
    // for an empty choice.
    const NodeId upgrade =
        _creatUi_Button(screen->content, "newRes/nb/button_pyellow_0.png", button_pic::title_lvup, QZConfirmSkillUpBox,
                        {.at = upgradeAt, .enabled = canGrow && !screen->skillUpgradeItemInfo.empty()});
    QZGuideRegTargetWithObjId(autoSelect, GuideTargetId::skillAutoSelect);
    QZGuideRegTargetWithObjId(upgrade, GuideTargetId::skillUpgradeButton);
}

/// Draws all that depends on the card's skill and on the books.
void drawContent() {
    const RoleCard* card = chosenCard();
    // The old content goes first, so a redraw never stacks a second set of slots and buttons on
    // the box.
    QZRenderDeleteSpriteOnId(screen->content);
    const NodeId content = screen->content = _uiCreateNode(screen->skillUpgradeBack, {.anchor = Anchor::bottomLeft});
    drawSlots(card != nullptr);
    // Without a card both buttons are drawn disabled, and the null test keeps skillBarrier from
    // reading through the pointer.
    drawButtons(card && skillBarrier(card->id, card->skillLevel) == SkillBarrier::none);
    if (!card)
        return;
    const NodeId totalsBox = createTotalsBox(content);
    const NodeId figuresBox = _uiCreateArea(content, figuresSize, {.at = figuresAt});
    // Copied by value on each draw that has a card, so it matches the figures shown and gives the
    // animation its starting point.
    screen->snapshot = *card;
    const int64_t gained = QZGetRollExp(screen->skillUpgradeItemInfo);
    _uiCreateQZLabelTTF(content, QZGetSkillName(card->id), nameStyle, {.at = skillNameAt});
    drawFigures(figuresBox, *card, gained);
    drawTotals(totalsBox, *card, gained);
}

void QZRefreshSkillUpUI() {
    screen->skillUpgradeItemInfo.clear();
    // The books are dropped in any case, but drawing needs the box, which may be gone by the time
    // the animation is tapped away. The redraw also renews the snapshot for the next upgrade.
    if (CQZSpriteExists(screen->skillUpgradeBack))
        drawContent();
}

/// The tap that closes the upgrade's animation shows the grown skill with no books chosen.
void QZClickSkillUpAnimation() {
    QZRefreshSkillUpUI();
}

void QZResponeSkillUp() {
    // With the screen closed or the card gone there is nothing to animate.
    if (!chosenCard())
        return;
    std::vector<UpgradeMaterial> consumed;
    for (const int id : screen->skillUpgradeItemInfo)
        consumed.push_back({.id = id});
    // The starting level and experience must come from the snapshot: chosenCard would give the
    // grown values, and the animation would start where it should end.
    const RoleCard& before = screen->snapshot;
    const UpgradeRecord record{.upgrade_type = card_upgrade_type::skillUpgrade,
                               .srcTMId = before.id,
                               .dynamicId = before.dynamicId,
                               .srcLv = before.skillLevel,
                               .srcExp = before.skillExp};
    QZPlayCardUpgradeAnim(record, consumed, QZHandleSkillUpCallBack, QZClickSkillUpAnimation);
}

/// The chosen card and books go with the screen; the screen's callers hand them back when they draw it again.
void QZSkillUpgradeDestructor() {
    screen.clear();
}

} // namespace

void initSkillUpgrade() {
    onReply<SkillUpReply>(); // a success continues the request
}

std::string QZGetSkillName(int TMId) {
    return QZGetCardSkillName(TMId);
}

// Without a card, as on a first visit, the slot stays empty. Both arguments are taken by value, so
// they outlast a clear of the state while the new scene is created.
void QZSkillUpgradeUI(std::optional<int> skillUpgradeHero, BookList selectTab) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::skillUpgrade);
    if (!root)
        return;
    CQZsetNodeDestructor(root, QZSkillUpgradeDestructor);
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/xiuxing.png"}, .onBack = QZBackToStudy});
    *screen = {.skillUpgradeBack = frame.box, .skillUpgradeHero = skillUpgradeHero};
    _uiCreatePicture(frame.box, "newRes/ui/study/skill_title.png", {.at = titleAt});
    const NodeId slot = _uiCreateCardSlot(frame.box, cardAt, QZSelectWhoSkillUp);
    QZGuideRegTargetWithObjId(slot, GuideTargetId::skillCardSlot);
    // Books are kept only with a card that is still in the store; otherwise selectTab is dropped
    // and the slots are empty.
    if (const RoleCard* card = chosenCard()) {
        _uiFillCardSlot(slot, card->id);
        screen->skillUpgradeItemInfo = std::move(selectTab);
    }
    // Comes after the card and books are stored, as it reads both from the state.
    drawContent();
    QZSceneCreateMoveAnimation(root);
}
