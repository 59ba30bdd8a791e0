#pragma once

#include "host/bridge/types.h"

// The entries of the social screens.

/// The friends scene, on its friend list once the list has come.
void QZEnterFriends();
/// The mailbox, on the tab that an entry chose, else on the system mail.
void QZCreateEmail();
namespace QZAchivementUIFunc {
/// The achievements, on the lowest chapter with something to collect.
void openUI();
} // namespace QZAchivementUIFunc
/// The questions to customer service; gives the screen's root, or none when it is shown already.
NodeId QZCreateFeedbackUI();
