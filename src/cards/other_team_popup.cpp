#include "cards/team_screens.h"

#include "cards/formation_grid.h"
#include "core/unlock_gate.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/layout.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"

namespace {

// On the pop-up, which covers the canvas; the box's title is in the box.
constexpr Point boxFoot{320, 100};
constexpr Point titleAt{312, 668};
constexpr Point closeAt{320, 130};
constexpr Point tabsAt{320, 653};
constexpr SlotGrid slotGrid{.firstColumnX = 60, .columnPitch = 180, .frontRowY = 440, .backRowY = 220};
constexpr int opaque = 255;

int unlockedTeams(int charLevel) {
    if (charLevel >= QZGetFunctionOpenLevel(featureOfTeam(lastTeam)))
        return lastTeam;
    return charLevel >= QZGetFunctionOpenLevel(featureOfTeam(secondTeam)) ? secondTeam : firstTeam;
}

/// Tab n shows the n-th record, whatever its own `order` says.
void drawCards(const FormationSlots& cardBox, const std::vector<ProtOtherTeam>& teamInfo, int tab) {
    for (const NodeId slot : cardBox)
        CQZRemoveAllChild(slot);
    if (tab > std::ssize(teamInfo))
        return;
    for (const ProtOtherTeamMember& member : teamInfo[tab - 1].teamMemberList2) {
        if (member.pos < 1 || member.pos > teamPositions)
            continue;
        const NodeId slot = cardBox[member.pos - 1];
        CQZAddSpriteToSprite(slot, QZCharCardCreate(member.cardTmdId, {.at = centreOf(slot)}));
    }
}

} // namespace

void other_team_func::enter(const OtherTeamsReply& prot) {
    const NodeId root = CQZCreateScenePopBox();
    CQZAddSpriteToPopupLayer(root);
    CQZCreateSceneMask(root, -1, opaque);
    _uiCreatePicture(root, "newRes/np/other_team_back.jpg", {.at = screenCentre});

    const NodeId box = _uiCreatePicture(root, "newRes/np/bg_4.png", {.at = boxFoot, .anchor = Anchor::bottom});
    QZCreateBorderTitle(box, "玩家阵容", TitleKind::Text, {.at = titleAt});
    _creatUi_Button(root, "newRes/nb/button_pblue_0.png", "newRes/nb/word/guanbi.png",
                    [root] { CQZSpriteDelete(root); }, {.at = closeAt, .anchor = Anchor::bottom});

    const auto switchPage = [cardBox = createFormationSlots(root, slotGrid), teamInfo = prot.teamList2](int tab) {
        drawCards(cardBox, teamInfo, tab);
    };
    createTeamTabs(root, tabsAt, unlockedTeams(prot.playerLv), switchPage);
    switchPage(firstTeam);
}
