#pragma once

#include "account/binding.h"
#include "account/login.h"
#include "account/notice_board.h"

// What the other features may use of the account: binding the quick-login account, whether the player signs in
// with an account of this game, and the notice board. The tutorial is in model/tutorial/.
