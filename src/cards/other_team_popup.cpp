/*
 * Shows another player's teams in a pop-up with tabs and slots. enter stores the reply in the
 * shared view, draws the tabs and calls switchPage, which refills the slots through select; a tap
 * on a tab takes the same path. The level in the reply decides how many tabs there are.
 */
#include "cards/team_screens.h"

#include "base/game_state.h"

#include "cards/formation_grid.h"
#include "core/unlock_gate.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/team_layout.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"

namespace {

// On the pop-up, which covers the canvas.
/// The box, and its place, are the team layout's.
constexpr int boxRow = 17;
constexpr Point closeAt{320, 130};
constexpr Point tabsAt{320, 653};
constexpr SlotGrid slotGrid{.firstColumnX = 60, .columnPitch = 180, .frontRowY = 440, .backRowY = 220};
constexpr int opaque = 255;

// Tested from the last team down, so a level past both gates gives lastTeam. The number doubles as
// the count of tabs and is never below firstTeam.
int unlockedTeams(int charLevel) {
    if (charLevel >= QZGetFunctionOpenLevel(featureOfTeam(lastTeam)))
        return lastTeam;
    return charLevel >= QZGetFunctionOpenLevel(featureOfTeam(secondTeam)) ? secondTeam : firstTeam;
}

/// What the pop-up shows: another player's teams as they came, the tab shown, and its slots.
struct OtherTeamView {
    std::vector<ProtOtherTeam> teamInfo;
    int charLevel = 0;
    int order = firstTeam;
    FormationSlots cardBox{};
};

GameState<OtherTeamView> view;

} // namespace

void other_team_func::enter(const OtherTeamsReply& prot) {
    const NodeId root = CQZCreateScenePopBox();
    CQZAddSpriteToPopupLayer(root);
    CQZCreateSceneMask(root, -1, opaque);

    meskar_team_public::createSprite(boxRow, root);
    _creatUi_Button(root, "newRes/nb/button_pblue_0.png", "newRes/nb/word/guanbi.png",
                    [root] {
                        CQZSpriteDelete(root);
                        // The slots have gone with the root, so their ids are dropped; the teams
                        // stay until clear or the next enter.
                        view->cardBox = {};
                    },
                    {.at = closeAt, .anchor = Anchor::bottom});

    *view = {.teamInfo = prot.teamList2, .charLevel = prot.playerLv, .cardBox = createFormationSlots(root, slotGrid)};
    // The view must be filled by now: the count comes from its level, and switchPage draws into
    // its slots.
    createTeamTabs(root, tabsAt, unlockedTeams(view->charLevel), other_team_func::switchPage);
    other_team_func::switchPage(firstTeam);
}

std::optional<int> other_team_func::select(int pos) {
    // Tab n shows the n-th record, whatever its own `order` says.
    if (view->order > std::ssize(view->teamInfo))
        return std::nullopt;
    // Tabs count from 1 and records from 0, so tab 2 reads teamInfo[1]. With two records, tab 3
    // has already returned above, as 3 > 2.
    for (const ProtOtherTeamMember& member : view->teamInfo[view->order - 1].teamMemberList2) {
        if (member.pos == pos)
            return member.cardTmdId;
    }
    return std::nullopt;
}

void other_team_func::switchPage(int order) {
    view->order = order;
    for (int pos = 1; pos <= teamPositions; ++pos) {
        const NodeId slot = view->cardBox[pos - 1];
        CQZRemoveAllChild(slot);
        if (const std::optional<int> TMId = select(pos))
            CQZAddSpriteToSprite(slot, QZCharCardCreate(*TMId, {.at = centreOf(slot)}));
    }
}

void other_team_func::clear() {
    *view = {};
}
