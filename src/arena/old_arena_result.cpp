/*
 * Draws the battle log tab, the panel that stands over a finished challenge, and the comparison of
 * both teams. The opponent comes from arena_data->enemy_info, which click_pk sets before the
 * fight, and the panel's root is kept in arena_id->result_ui. The comparison hides that root and
 * shows it again on closing, while the close button deletes it and builds the list screen anew.
 */
#include "arena/compare_rows.h"
#include "arena/old_arena.h"
#include "arena/old_arena_parts.h"
#include "arena/old_arena_screen.h"
#include "base/format.h"
#include "core/hooks.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/shared_pictures.h"

// The older arena's log tab, the panel after a challenge and the comparison of the two sides' teams.

namespace {

constexpr Point recordTextAt{40, 57};
constexpr Size recordText{460, 0};
constexpr int recordStyle = 2;
constexpr Rgb recordRim = 0x24140A;

constexpr double sideOffset = 120;
// The whole panel hangs from this line. With H as the design height, the versus picture lies at H
// - 600, the reward at H - 770, the buttons at H - 900 and the frame's foot at H - 935.
constexpr double nameY = designSize.height - 550;
constexpr double versusY = nameY - 50;
constexpr double headTop = nameY - 15;
constexpr double rewardY = versusY - 170;
constexpr double rewardGap = 20;
constexpr double buttonsY = rewardY - 130;
/// The lacquer frame of the battle results, its foot under the buttons: the panel's texts lie on it, not on the screen
/// beneath, where they cannot be read.
constexpr const char* panelPicture = "newRes/np/bg_3.png";
constexpr double panelBottom = buttonsY - 35;
constexpr int nameStyle = 3;

// Slot 1 yields the id of an owned card, while the enemy's side draws its head from cardStaticId,
// so the id is turned into its template first. Without a leader the result is empty.
std::optional<int> ownLeaderTemplate() {
    const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(1);
    return leader ? QZGetRoleCardTMId(*leader) : std::nullopt;
}

void drawSide(NodeId panel, const std::string& name, std::optional<int> head, double x) {
    _uiCreateQZLabelTTF(panel, name, nameStyle, {.at = {x, nameY}, .anchor = Anchor::bottom});
    QZCreateCardHead(panel, head, {.at = {x, headTop}, .anchor = Anchor::top});
}

} // namespace

namespace arena_func {

// Deleting the root also runs the destructor set in show_result, which brings the bottom bar back.
// The team list must be emptied because click_compare_team takes a filled list as ready, and would
// show these cards beside the next opponent's name.
void exit_result() {
    QZRenderDeleteSpriteOnId(arena_id->result_ui);
    arena_id->result_ui = {};
    arena_data->enemy_team_list.clear();
    CQZResetSceneLayer();
    CQZResetEffectLayer();
    CQZResetUILayer();
    CQZResetMenuLayer();
}

void click_result_close() {
    // The panel stays up until the query calls back. Then the order counts: the layers are reset
    // before enter builds the scene, and the list comes last because it draws nothing without an
    // open box.
    arena_pro::query_info_cs([] {
        exit_result();
        enter();
        create_arena_list_ui();
    });
}

void click_compare_team() {
    // Cards already held are shown without another request. With neither cards nor an opponent the
    // click does nothing.
    if (!arena_data->enemy_team_list.empty())
        return QZArenaCompareTeam();
    if (const auto& enemy = arena_data->enemy_info)
        arena_pro::compare_team_cs(enemy->entry.charId);
}

NodeId draw_arena_record_cell(size_t index) {
    const NodeId cell = _uiCreateRow();
    const NodeId text = _uiCreateQZLabelTTFWithRect(cell, arena_data->record_list[index], QZGetWhiteFont(recordStyle),
                                                    recordText, {.at = recordTextAt, .anchor = Anchor::left});
    CQZLabelSetOutline(text, recordRim); // white reads on the parchment cell only with a dark rim
    return cell;
}

void create_arena_record_ui() {
    enter();
    if (!is_open())
        return;
    reset_ui();
    // This value makes the back tab return to the list instead of leaving the arena, and keeps
    // refresh_list_headbar from drawing the list's header over the log.
    arena_data->scene_type = OldArenaView::record;
    arena_id->slider = QZCreateMeskarTurnSlider(arena_id->box, arena_data->record_list.size(), draw_arena_record_cell);
}

void show_result(int result) {
    // An earlier panel goes first: its destructor shows the bottom bar, which would undo the
    // hiding below if it ran later.
    QZRenderDeleteSpriteOnId(arena_id->result_ui);
    // The panel belongs over a battle, which shows no menu: its foot would lie under the bottom bar, which stays hidden
    // while it stands.
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::UI));
    arena_id->result_ui = root;
    coreHooks->setMenuBottomBarVisAble(false);
    CQZsetNodeDestructor(root, [] { coreHooks->setMenuBottomBarVisAble(true); });
    const double centre = screenCentre.x;
    _uiCreatePicture(root, panelPicture, {.at = {centre, panelBottom}, .anchor = Anchor::bottom});
    drawSide(root, QZGetCharName(), ownLeaderTemplate(), centre - sideOffset);
    const auto& enemy = arena_data->enemy_info;
    if (enemy)
        drawSide(root, enemy->entry.name, enemy->entry.cardStaticId, centre + sideOffset);
    _uiCreatePicture(root, arena_pic::vs, {.at = {centre, versusY}});
    const NodeId magatama = _uiCreatePicture(root, public_pic::magatama, {.at = {centre, rewardY}});
    // The word and the number keep the same gap from the icon whatever its width: an icon 40 wide
    // puts them 20 + 20 = 40 from the centre.
    const double halfIcon = CQZSpriteWidth(magatama) / 2;
    _uiCreatePicture(root, arena_pic::gain, {.at = {centre - halfIcon - rewardGap, rewardY}, .anchor = Anchor::right});
    // Result 0 shows a flat 15. Any other result shows the amount noted for the opponent's place
    // in the list, or 0 when no opponent is held.
    const int won = result == 0 ? 15 : enemy ? enemy->magatama : 0;
    _uiCreateQZLabelTTF(root, formatText(NSLocalizedString("%d个", "对决"), won), nameStyle,
                        {.at = {centre + halfIcon + rewardGap, rewardY}, .anchor = Anchor::left});
    _creatUi_Button(root, button_pic::bg, button_pic::compare_team, click_compare_team,
                    {.at = {centre - sideOffset, buttonsY}, .anchor = Anchor::bottom});
    _creatUi_Button(root, button_pic::red_bg, button_pic::close, click_result_close,
                    {.at = {centre + sideOffset, buttonsY}, .anchor = Anchor::bottom});
}

void QZArenaCompareTeam() {
    // The panel is hidden, not deleted, so closing the comparison can bring it back and the bottom
    // bar stays hidden meanwhile.
    CQZSpriteVisible(arena_id->result_ui, false);
    ComparePages pages{.own = {.name = QZGetCharName(),
                               .level = QZGetGlobalCharLv(),
                               .power = arena_data->info ? arena_data->info->power : 0},
                       .onClose = [] { CQZSpriteVisible(arena_id->result_ui, true); },
                       .layer = Layer::Popup};
    if (const auto& enemy = arena_data->enemy_info)
        pages.enemy =
            CompareSide{.name = enemy->entry.name, .level = enemy->entry.level, .power = enemy->entry.fighting};
    for (const ProtLadderCard& card : arena_data->enemy_team_list)
        pages.cards.push_back({.order = card.order, .staticId = card.staticId, .level = card.level});
    drawComparePages(std::move(pages));
}

} // namespace arena_func
