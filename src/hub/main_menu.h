#pragma once

// The hub: the city, the two bars, and the main-menu screen that lies over the city.

/// Registers the handlers and callbacks of the menu and its bars.
void initMainMenu();

/// Builds the city and the bars when they are missing, or when QZsetCreateMenuFlag has asked for it.
void QZEnterMainScene();

/// Shows the main-menu screen; where every back button leads.
void QZCreateMenuScene();

/// While the flag is set, entering the hub builds it anew even when it stands.
void QZsetCreateMenuFlag(bool flag);
/// Whether the next hub entry builds the hub afresh.
bool QZIsFirstCreateMenu();

/// Shows or hides the bottom bar, when it exists.
void setMenuBottomBarVisAble(bool able);

/// Whether the player has used the bottom bar. Until then, asking for the menu while it is shown rebuilds it.
void QZSetMenuTouchState(bool flag);
/// Whether a button of the bottom bar has been touched since the last reset of that state.
bool QZGetMenuTouchState();

/// Takes one of the server's switches, which hide a side or box button unless their state is 1.
void QZMenuSysOpenState(int openId, int state);

/// The same for a switch that changes during play: a menu that is shown is rebuilt.
void QZResetMenuScene(int openId, int state);
