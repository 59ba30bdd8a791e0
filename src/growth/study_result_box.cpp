/*
 * Builds the popup that tells what a collection brought. The item ids are counted by QZRollSort,
 * turned into titled sections of text lines, measured, and then drawn from the top down into a box
 * made to that height. The id of the open box is kept so that a second one is not opened over it,
 * and the box's own destructor clears that id.
 */
#include "base/format.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "growth/study.h"
#include "growth/study_screen.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double centreX = popBoxWidth / 2;
constexpr double topMargin = 24;
constexpr double headerHeight = 68;
constexpr double lineHeight = 36;
constexpr double footerHeight = 112;
constexpr Point confirmAt{centreX, 56};
constexpr Point silverIconOffset{4, 0};
constexpr int maskOpacity = 136;
constexpr int textStyle = 3;

constexpr std::string_view context = "进修";

struct Line {
    std::string text;
    LabelStyle style = textStyle;
    bool endsInSilver = false;
};

struct Section {
    std::string_view title;
    std::vector<Line> lines;
};

GameState<NodeId> rijia_study_msg;

// A part with nothing to tell gets no section, so the list can be empty; the box then holds just
// its button. Silver is told together with the junk that was sold for it.
std::vector<Section> sectionsOf(const BookCollection& collection) {
    std::vector<Section> sections;
    if (!collection.books.empty()) {
        Section& obtained = sections.emplace_back(Section{.title = "newRes/ui/study/obtained.png"});
        for (const ItemStack& book : collection.books) {
            obtained.lines.push_back({formatText("%s*%d", QZGetItemCardDB(book.id).name, book.count)});
        }
    }
    if (collection.junkCount > 0) {
        const Line junk{formatText("%s*%d", NSLocalizedString("普通杂书", context), collection.junkCount)};
        const Line silver{.text = NSLocalizedString("共获得", context) + std::to_string(collection.junkSilver),
                          .endsInSilver = true};
        sections.push_back({"newRes/ui/study/sold.png", {junk, silver}});
    }
    return sections;
}

// Must match the steps of drawSection, or the sections overlap: two lines take 68 + 36 * 2 = 140.
double heightOf(const Section& section) {
    return headerHeight + lineHeight * static_cast<double>(section.lines.size());
}

void drawSection(NodeId box, const Section& section, double top) {
    _uiCreatePicture(box, section.title, {.at = {centreX, top - headerHeight / 2}});
    double y = top - headerHeight - lineHeight / 2;
    for (const Line& line : section.lines) {
        const NodeId label = _uiCreateQZLabelTTF(box, line.text, line.style, {.at = {centreX, y}});
        if (line.endsInSilver) {
            _uiCreatePicture(label, public_pic::money,
                             {.at = pointOf(label, Anchor::right) + silverIconOffset, .anchor = Anchor::left});
        }
        y -= lineHeight;
    }
}

/// The box forgets itself, so that the next collection may open another.
void QZStudyResultMsgDestructor() {
    rijia_study_msg.clear();
}

void QZClickGetRollSure() {
    // The id is not cleared here: deleting the box runs its destructor, which does that.
    QZRenderDeleteSpriteOnId(*rijia_study_msg);
}

} // namespace

void QZCreateStudyResultMsg(const std::vector<int>& rewards) {
    if (CQZSpriteExists(*rijia_study_msg))
        return;
    const std::vector<Section> sections = sectionsOf(QZRollSort(rewards));
    // y counts up from the bottom of the box. With one section of two lines, top becomes 112 + 140
    // = 252 and the box is 276 high; drawing starts at 252 and ends at 112, above the button's
    // strip.
    double top = footerHeight;
    for (const Section& section : sections)
        top += heightOf(section);
    const NodeId box =
        _uiCreatePopup({popBoxWidth, top + topMargin}, {.layer = Layer::MsgBox, .maskOpacity = maskOpacity});
    *rijia_study_msg = box;
    CQZsetNodeDestructor(box, QZStudyResultMsgDestructor);
    for (const Section& section : sections) {
        drawSection(box, section, top);
        top -= heightOf(section);
    }
    const NodeId confirm = _creatUi_Button(box, button_pic::bg, button_pic::ok, QZClickGetRollSure, {.at = confirmAt});
    QZGuideRegTargetWithObjId(confirm, GuideTargetId::studyResultConfirm);
}
