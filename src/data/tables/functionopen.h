#pragma once

#include "data/sheet.h"

/// The `Lv` of a feature that no level unlocks.
constexpr int unreachableLevel = 999;

/// A feature that starts locked, keyed by feature id. A feature without a row is open.
struct FunctionOpenRow : SheetRow {
    std::string system;
    int Lv = 0;
    int fbId = -1; ///< the stage named in the tip, -1 for none
    int totalrecharge = -1;
    int isShow = 1;
    int Upcoming = -1;   ///< while locked, 1 shows the building grey and -1 puts a board in its place
    std::string Tooltip; ///< a format that takes `Lv` and the stage name
    FIELDS(system, Lv, fbId, totalrecharge, isShow, Upcoming, Tooltip)
};

enum class MenuButtonPlace { BottomBar = 1, SideColumn = 2, FoldOutBox = 3 };

/// A button of the home screen, keyed by feature id.
struct MenuButtonRow : SheetRow {
    std::string system;
    int pos = 0;
    MenuButtonPlace types = MenuButtonPlace::BottomBar;
    std::string image;
    FIELDS(system, pos, types, image)
};

struct FunctionOpenTable {
    Sheet<FunctionOpenRow> func;
    Sheet<MenuButtonRow> mainPos;
    FIELDS(func, mainPos)
    void check() const;
};

extern const FunctionOpenTable& meskar_functionopen;

/// The buttons of one place, in `pos` order.
std::vector<const MenuButtonRow*> menuButtonsAt(MenuButtonPlace place);
