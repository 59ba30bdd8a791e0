#pragma once

#include <string_view>

/// Decodes one whole message into its shared record, and calls its handler and then the host's listeners.
void MsgNetOnRecv(std::string_view buffer);
