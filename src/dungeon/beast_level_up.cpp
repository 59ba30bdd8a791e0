/*
 * Shows what a feed changed, reading what the model left in beastState: the old figures saved when
 * the feed was sent and the new ones from its reply. Both must be in place before
 * QZCreatePetUpAnimation is called. It draws one row per old figure, then a line for each newly
 * reached skill stage below them, and staggers the animations from top to bottom. A tap on the
 * catcher behind the panel or on the confirm button deletes the whole scene.
 */
#include "core/localisation.h"
#include "core/tap_catcher.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"
#include "ui/shared_pictures.h"

// The pop-up after a feed that raised a level: each figure before and after, and the skills that it unlocked.

namespace {

constexpr int maskOpacity = 175;
constexpr Size panelSize{380, 500};
// Rows go downwards from here by rowPitch: row 0 is at 370, row 2 at 370 - 2 * 50 = 270.
constexpr double firstRowY = 370;
constexpr double rowPitch = 50;
constexpr double nameRightX = 150;
// The figures stand off the arrow on either side, however many digits they have.
constexpr double oldValueRightX = 224;
constexpr double arrowX = 252;
constexpr double newValueLeftX = 280;
constexpr int nameStyle = 3;
constexpr int valueStyle = 3;
/// The green text style at the size of the old figures.
constexpr int greenStyle = 13;
constexpr Point confirmAt{190, 52};

/// Row k's steps start k twelfths of a second after the one above.
Sequence shifted(std::string_view name, int row, std::initializer_list<double> offsets) {
    Sequence sequence = conf_animation(name);
    int number = 1;
    // Steps are numbered from 1, and each offset sets the start of one step. Row 2 with offsets
    // {1.5, 3} starts step 1 at 3.5 and step 2 at 5 times op_frame.
    for (const double offset : offsets)
        sequence.step(number++).start_time = (row + offset) * op_frame;
    return sequence;
}

void drawRow(NodeId panel, int row, const BeastAttribute& before, const BeastAttribute& after) {
    const double y = firstRowY - row * rowPitch;
    const Sequence left = shifted("instance_rewards_lvup_left", row, {0});
    const NodeId name =
        _uiCreateQZLabelTTF(panel, before.name, nameStyle, {.at = {nameRightX, y}, .anchor = Anchor::right});
    const NodeId old = _uiCreateQZLabelTTF(panel, std::to_string(before.value), valueStyle,
                                           {.at = {oldValueRightX, y}, .anchor = Anchor::right});
    // Made transparent at once, because the animation of a lower row starts later and the labels
    // would otherwise show before their turn.
    for (const NodeId node : {name, old}) {
        CQZSetSpriteOpacity(node, 0);
        QZSpriteAnimation(node, left);
    }
    const NodeId arrow = _uiCreatePicture(panel, "newRes/np/jiantou1.png", {.at = {arrowX, y}});
    // Zero width at full height, so that the arrow is unseen until its animation starts.
    CQZSpriteSetScale(arrow, 0, 1);
    QZSpriteAnimation(arrow, shifted("instance_rewards_lvup_jiantou", row, {1, 2}));
    const NodeId fresh = _uiCreateQZLabelTTF(panel, std::to_string(after.value), greenStyle,
                                             {.at = {newValueLeftX, y}, .anchor = Anchor::left});
    CQZSpriteSetScale(fresh, 0);
    QZSpriteAnimation(fresh, shifted("pet_lvup_right", row, {1.5, 3}));
}

/// A line for each stage above the old level and not above the new.
void drawUnlockedSkills(NodeId panel, int firstLine) {
    const BeastState& state = *beastState;
    const std::optional<BeastRecord> beast = QZGetPetInfo(state.petUpgradeDynamicId);
    // The first entries are read below, so both lists must hold something.
    if (!beast || state.petOldAttrData.empty() || state.petNewAttrData.empty())
        return;
    // The level is the first entry of these lists: QZGetPetMainAttrNameAndValueOnTMIdEx puts it
    // ahead of the properties.
    const int oldLv = state.petOldAttrData.front().value;
    const int newLv = state.petNewAttrData.front().value;
    int line = firstLine;
    for (const BeastSkillStep& stage : QZGetPetSkillTable(beast->TMId)) {
        // The old level is excluded and the new one included. Going from 4 to 10 announces stages
        // at 5 and at 10, but not one at 4, which was already open.
        if (stage.level <= oldLv || stage.level > newLv)
            continue;
        const NodeId text = _uiCreateQZLabelTTF(panel, NSLocalizedString("新技能解锁", "圣兽"), greenStyle,
                                                {.at = {panelSize.width / 2, firstRowY - line * rowPitch}});
        CQZSetSpriteOpacity(text, 0);
        QZSpriteAnimation(text, shifted("instance_rewards_lvup_left", line, {0}));
        // Counts drawn lines only, so skipped stages leave no gap in place or in time.
        ++line;
    }
}

} // namespace

void QZCreatePetUpAnimation() {
    // Makes a closure that holds the scene's id by value, for use after this function has
    // returned.
    const auto QZClickPetUpAnimation = [](NodeId scene) { return [scene] { QZRenderDeleteSpriteOnId(scene); }; };
    const NodeId scene = CQZCreateScenePopBox();
    CQZAddSpriteToPopupLayer(scene);
    CQZCreateSceneMask(scene, -1, maskOpacity);
    const NodeId catcher = QZStandbyCreate();
    CQZSpriteSetContentSize(catcher, designSize);
    // Above the scene's mask but under the panel, which has z 2, so the confirm button stays on
    // top of it.
    _uiPlace(scene, catcher, {.anchor = Anchor::bottomLeft, .z = 1});
    QZStandbySetSelector(catcher, QZClickPetUpAnimation(scene));
    const NodeId panel = _uiCreatePicture(scene, "newRes/ui/beast/level_up_panel.png", {.at = screenCentre, .z = 2});
    const auto& before = beastState->petOldAttrData;
    const auto& after = beastState->petNewAttrData;
    int row = 0;
    // Where the new list is shorter, the old figure stands on both sides of the arrow rather than
    // reading past the end.
    for (; row < static_cast<int>(before.size()); ++row)
        drawRow(panel, row, before[row], row < static_cast<int>(after.size()) ? after[row] : before[row]);
    // After the loop, row is the number of figures drawn, hence the first free line.
    drawUnlockedSkills(panel, row);
    _creatUi_Button(panel, button_pic::bg, button_pic::ok, QZClickPetUpAnimation(scene), {.at = confirmAt});
}
