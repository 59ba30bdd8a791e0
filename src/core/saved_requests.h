#pragma once

#include "protocol/any_message.h"

// A battle start and the battle result queries are kept until their replies come, and sent again after a reconnect.

/// Keeps a copy of the request when it is one of those.
void QZRecordResendProt(MessageView prot);

/// Forgets the saved request that the reply `protId` answers.
void QZRecordBackDelProt(int protId);

/// Sends the saved requests again, by ascending id.
void QZReSendNecessaryProt();

/// Whether a saved request waits for its reply, which a reconnect then asks for again.
bool hasSavedRequests();

void clearSavedRequests();
