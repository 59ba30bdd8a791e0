#pragma once

#include "host/bridge/types.h"

/// Registers the dialog's message handler and gives it the back key.
void initExitDialog();

/// The back key: opens the box that asks whether to quit, or closes it when it is open.
void QZOpenAndroidExitgame();

/// The box's destructor: forgets the box when `id` is that box, so that the back key opens a new one.
void QZExitDestructor(NodeId id);

struct ComeBackReply;

namespace exit_func {

/// Opens the box and asks what the player would leave behind, or closes the box when it is open.
void create();
/// Removes the box when it is open.
void close();
/// Asks the server for the counts, leaving touch free.
void getExitInfoC_S();
/// Fills the box from the server's counts, unless it has been closed meanwhile.
void getExitInfoS_C(const ComeBackReply& reply);

} // namespace exit_func
