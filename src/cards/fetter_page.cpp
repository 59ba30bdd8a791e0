/*
 * Finds the fetters that a card belongs to and draws them as a column of panels, each with a name,
 * a rule, its skills and its members' heads. The sheet names members by base card and quality, not
 * by template, so matching goes through `isMember` in both directions: from a template to its
 * rows, and from a member back to a template that can be drawn. `QZCreateFetterUI` gathers the
 * rows, draws a panel for each, and then sets how far the caller's scroll view reaches.
 */
#include "cards/fetter_page.h"

#include <algorithm>

#include "base/format.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/row_search.h"
#include "data/tables/cardlv.h"
#include "data/tables/fetter.h"
#include "data/tables/resconf/named_text.h"
#include "data/tables/resconf/skill.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/animation.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/sequence.h"

namespace {

constexpr Size namePlateSize{300, 70};
constexpr Point namePlateAt{320, 870};
constexpr Point firstPanelAt{320, 815};
constexpr Size panelSize{570, 200};
// A panel is 200 high, which leaves a gap of 15 before the next.
constexpr double panelPitch = 215;
constexpr double heightInSight = 800;
constexpr Point fetterNameAt{24, 177};
constexpr Size stripSize{530, 52};
constexpr Point stripAt{285, 138};
constexpr Point ruleAt{8, 39};
constexpr Point skillsAt{8, 14};
constexpr Point firstHeadAt{65, 60};
// Five heads stand at 65, 175, 285, 395 and 505, which leaves 65 at either end of the 570 wide
// panel.
constexpr double headPitch = 110;
constexpr size_t headSlots = 5;
constexpr Size bubbleSize{150, 40};
constexpr double bubbleStartScale = 0.3;
constexpr double bubbleZoomSeconds = 0.1;
// `showNameBubble` sets this tag and the end of the touch removes by it, so both must use the same
// one.
constexpr int bubbleTag = 1;
constexpr int cardNameStyle = 3;
constexpr int fetterNameStyle = 7;
constexpr int ruleStyle = 2;
constexpr int noteStyle = 18;

namespace fetterPic {
constexpr const char* nameBgPic = "newRes/np/trans_4.png";
constexpr const char* yellowBgPic = "newRes/np/trans_4.png";
constexpr const char* blackBgPic = "res/public/trans_black.png";
} // namespace fetterPic

namespace fetterWord {
constexpr const char* addTipStr = "[%s]";
}

// Both halves must match: the same base card at another quality is not this member.
bool isMember(const OldFetterMember& member, int TMId) {
    return QZGetCardIndex(TMId) == member.card && QZGetCardDataQuality(TMId) == member.quality;
}

// The sheet gives no template id, so this takes the first row of the card table that fits; nothing
// when no row does.
std::optional<int> templateOf(const OldFetterMember& member) {
    const CardExtendRow* row =
        firstRowWhere(meskar_cardlv.cardextend, [&](const CardExtendRow& each) { return isMember(member, each.id); });
    return row ? std::optional(row->id) : std::nullopt;
}

// The team is the one that the card `dID` itself stands in. A mate whose card is not in the store
// counts as template 0.
bool isInTeamOf(int dID, const OldFetterMember& member) {
    return std::ranges::any_of(QZGetTeamCardData(QZRoleCardIsTeamOrder(dID)), [&](const ProtTeamMember& mate) {
        return isMember(member, QZGetRoleCardTMId(mate.cardDynamicId).value_or(0));
    });
}

// Skills with the texts A and B become "[A] [B]". A skill without a row is skipped and leaves no
// stray space, since the space is added only once the line has text.
std::string skillLine(const OldFetterRow& fetter) {
    std::string line;
    for (const int skillId : fetter.skill) {
        if (const SkillLook* look = QZGetResConfSkill(skillId))
            line += (line.empty() ? "" : " ") +
                    formatText(NSLocalizedString(fetterWord::addTipStr, "羁绊系统"), look->desc);
    }
    return line;
}

// The bubble is a child of the head, starts at 0.3 of its size and grows to full size in a tenth
// of a second.
void showNameBubble(NodeId head, int TMId) {
    const NodeId bubble = QZCreateNumBox(
        head, bubbleSize, {.at = pointOf(head, Anchor::top), .anchor = Anchor::bottom, .z = 100, .tag = bubbleTag});
    _uiCreateCentredLabel(bubble, QZGetResConfArticleName(TMId), noteStyle);
    CQZSpriteSetScale(bubble, bubbleStartScale);
    QZSpriteAnimation(bubble, {Anim::zoomTo(1, bubbleZoomSeconds)});
}

// Draws five heads whatever the number of members: spare slots get a head without a template, and
// members past the fifth are not drawn.
void drawHeads(NodeId panel, const OldFetterRow& fetter, std::optional<int> dID) {
    for (size_t i = 0; i < headSlots; ++i) {
        const std::optional<int> TMId = i < fetter.pair.size() ? templateOf(fetter.pair[i]) : std::nullopt;
        const NodeId head =
            QZCreateCardHead(panel, TMId, {.at = firstHeadAt + Point{headPitch * static_cast<double>(i), 0}});
        // The order of the tests matters: a slot past the end of `pair` has no template, so the
        // first test stops before `pair[i]` is read. Without a dynamic id, only heads without a
        // template turn grey.
        CQZSetSpriteGray(head, !TMId || (dID && !isInTeamOf(*dID, fetter.pair[i])));
        if (TMId) {
            CQZSpriteSetTouchBinginHander(head, [head, TMId] { showNameBubble(head, *TMId); });
            CQZSpriteSetTouchEndHandler(head, [head] { _uiRemoveChildByTag(head, bubbleTag); });
        }
    }
}

void drawFetter(NodeId page, const OldFetterRow& fetter, std::optional<int> dID, Point at) {
    const NamedText* texts = meskar_resconf::fetter.find(fetter.id);
    const NodeId panel =
        _uiCreateScale9SpriteP(page, fetterPic::yellowBgPic, panelSize, {.at = at, .anchor = Anchor::top});
    _uiCreateQZLabelTTF(panel, columnOr(texts, &NamedText::name, ""), fetterNameStyle,
                        {.at = fetterNameAt, .anchor = Anchor::left});
    const NodeId strip = _uiCreateScale9SpriteP(panel, fetterPic::blackBgPic, stripSize, {.at = stripAt});
    _uiCreateQZLabelTTF(strip, columnOr(texts, &NamedText::des, ""), ruleStyle, {.at = ruleAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(strip, skillLine(fetter), noteStyle, {.at = skillsAt, .anchor = Anchor::left});
    drawHeads(panel, fetter, dID);
}

} // namespace

// A row is listed once, even if several of its members match, and the rows keep the sheet's order.
std::vector<int> QZGetFetterList(int cardId) {
    std::vector<int> rows;
    for (const OldFetterRow& fetter : meskar_fetter.fetter) {
        if (std::ranges::any_of(fetter.pair, [&](const OldFetterMember& member) { return isMember(member, cardId); }))
            rows.push_back(fetter.id);
    }
    return rows;
}

bool QZIsHaveFetter(int cardId) {
    return !QZGetFetterList(cardId).empty();
}

FetterPage QZCreateFetterUI(std::string_view cardName, int cardId, std::optional<int> dID, NodeId slider) {
    const NodeId page = CQZSpriteNew();
    CQZSpriteSetContentSize(page, designSize);
    _uiCreateCentredLabel(_uiCreateScale9SpriteP(page, fetterPic::nameBgPic, namePlateSize, {.at = namePlateAt}),
                          cardName, cardNameStyle);
    double height = 0;
    for (const int row : QZGetFetterList(cardId)) {
        // Panels hang from their top edge: the first at 815, then 600, 385 and 170. A fifth would
        // hang at -45, below the page.
        drawFetter(page, meskar_fetter.fetter.at(row), dID, firstPanelAt - Point{0, height});
        height += panelPitch;
    }
    // Four panels take 860, so the scroll view's bottom is set to 60, the part that does not fit
    // into 800.
    _uiSlideSetRect(slider, {.bottom = height - heightInSight});
    return {page, QZIsHaveFetter(cardId)};
}
