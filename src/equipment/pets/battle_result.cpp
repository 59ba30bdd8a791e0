/*
 * Shows the outcome of a pet battle: both sides with name and card head, and the souls won. The
 * data is the push stored in PetPublicNO, with the opponent's name taken from the last move when
 * it was a player. Without a push, the entry chooses between doing nothing, showing a bare panel
 * and leaving for the activities, so that an ended battle keeps a way out.
 */
#include "equipment/pets/battle_result.h"

#include "base/format.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/text_styles.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/region_screen.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "model/cards/team_roster.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/popups.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Size panelSize{520, 460};
constexpr Point ownNameAt{125, 400};
constexpr Point enemyNameAt{395, 400};
constexpr Point nameToHead{0, -80};
constexpr int nameStyle = 3;
constexpr Point versusAt{260, 320};

constexpr Point soulsBoxAt{260, 180};
constexpr Size soulsBoxSize{440, 130};
// The soul stands in the middle of the 440 wide box. The gain picture ends at x 160 and the count
// starts at 280, 60 to either side.
constexpr Point soulPictureAt{220, 65};
constexpr Point gainAt{160, 65};
constexpr Point soulCountAt{280, 65};
constexpr double soulScale = 0.5;
constexpr int soulCountStyle = 4;
constexpr Point closeAt{260, 62};

std::string opponentName(const PetBattlePush& battle) {
    // A player's name is not part of the push. It is still in the reply to the move that met them,
    // so this must be read before another move replaces that reply.
    if (battle.battleObject == PetOpponent::player)
        return PetPublicNO->meetData.meetName;
    // An opponent of any other kind has an empty name.
    return battle.battleObject == PetOpponent::monster ? QZGetResConfArticleName(battle.cardId) : "";
}

void drawSide(NodeId panel, std::string_view name, std::optional<int> cardId, Point at) {
    _uiCreateQZLabelTTF(panel, name, nameStyle, {.at = at});
    // The head hangs 80 below the name: for the own side, at y 400 - 80 = 320, level with the
    // versus picture.
    QZCreateCardHead(panel, cardId, {.at = at + nameToHead});
}

void drawSouls(NodeId panel, const PetBattlePush& battle) {
    const NodeId box = _uiCreateArea(panel, soulsBoxSize, {.at = soulsBoxAt});
    _uiCreatePicture(box, arena_pic::gain, {.at = gainAt, .anchor = Anchor::right});
    _uiCreatePicture(box, QZGetDropGoodsImagePet(battle.regionId), {.at = soulPictureAt, .scale = soulScale});
    _uiCreateQZLabelTTF(box, formatText(NSLocalizedString("%d个"), battle.soulCount), soulCountStyle,
                        {.at = soulCountAt, .anchor = Anchor::left});
}

void drawPanel(const PetBattlePush& battle) {
    const NodeId panel =
        _uiCreateScale9SpriteP(CQZLayerNode(Layer::UI), public_pic::yellow_box_bg, panelSize, {.at = screenCentre});
    // The region is copied into the handler, because `battle` may be a temporary made by enter, or
    // stored data that the next fight resets, before the button is pressed.
    _creatUi_Button(panel, button_pic::red_bg, button_pic::close,
                    [region = battle.regionId] { PetSceneFunc::enterRegion(region, true); }, {.at = closeAt});
    // With no leader in team 1, the head is drawn without a card.
    const std::optional<int> leader = QZGetTeamCardHeaderDynamicId(1);
    drawSide(panel, QZGetCharName(), leader ? QZGetRoleCardTMId(*leader) : std::nullopt, ownNameAt);
    // A card id of 0 or less means no card, as in the panel that is drawn without a push.
    drawSide(panel, opponentName(battle), battle.cardId > 0 ? std::optional(battle.cardId) : std::nullopt, enemyNameAt);
    _uiCreatePicture(panel, arena_pic::vs, {.at = versusAt});
    drawSouls(panel, battle);
}

} // namespace

void PetBattleResultFunc::enter() {
    const PetExploration& state = *PetPublicNO;
    if (state.battleData) {
        drawPanel(*state.battleData);
        return;
    }
    // A refused battle never left the region. One that was replayed without its push still needs a way out.
    if (!QZGameSceneIsBattle())
        return;
    // Just the region is filled in, which is what the close button needs; the other fields keep
    // their defaults.
    if (state.regionId)
        drawPanel({.regionId = *state.regionId});
    else
        PetSceneFunc::returnToActivities();
}
