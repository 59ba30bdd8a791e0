/*
 * Remembers which menu buttons the server has switched off and whether the fold-out box is open.
 * Only the hidden ids are stored, so a button that no switch has named is shown.
 */
#include "model/menu/menu_state.h"

#include <algorithm>
#include <set>

#include "base/game_state.h"

namespace {

constexpr int switchedOn = 1;

struct MenuState {
    std::set<int> switchedOff;
    bool isBoxOpen = false;
};

GameState<MenuState> menuState;

} // namespace

std::vector<const MenuButtonRow*> shownMenuButtons(MenuButtonPlace place) {
    std::vector<const MenuButtonRow*> rows = menuButtonsAt(place);
    if (place != MenuButtonPlace::BottomBar)
        std::erase_if(rows, [](const MenuButtonRow* row) { return menuState->switchedOff.contains(row->id); });
    return rows;
}

void setMenuSwitch(int openId, int state) {
    if (state == switchedOn)
        menuState->switchedOff.erase(openId);
    else
        menuState->switchedOff.insert(openId);
}

std::optional<SideColumn> QZIsMenuMiddleButton(int openId) {
    const auto rows = shownMenuButtons(MenuButtonPlace::SideColumn);
    const auto found = std::ranges::find(rows, openId, &MenuButtonRow::id);
    if (found == rows.end())
        return std::nullopt;
    // The columns alternate over the shown buttons alone: index 0 is left, 1 is right. Switching
    // off the first button therefore moves the second to the left.
    return (found - rows.begin()) % 2 == 0 ? SideColumn::left : SideColumn::right;
}

bool QZGetMenuOpenBoxState() {
    return menuState->isBoxOpen;
}

void setMenuOpenBoxState(bool open) {
    menuState->isBoxOpen = open;
}
