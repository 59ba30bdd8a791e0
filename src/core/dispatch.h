#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "protocol/any_message.h"

/// Decodes one whole message into its shared record, and calls its handler and then the host's listeners. Gives the
/// length of the message handled, skipped or not, and 0 when the bytes hold no whole message.
size_t MsgNetOnRecv(std::string_view buffer);

/// Reads a whole message of its id into a place of its own, not the shared record, and gives a view of what it read;
/// nothing leaves the message to the shared record and the handler. For messages that come by the dozen, such as a
/// battle's record, which would otherwise be read once and then copied twice. The host's listeners still hear it.
using ProtReader = std::function<std::optional<MessageView>(std::string_view bytes)>;

/// Sets the one reader of an id, in place of an earlier one.
void QZProtRegReader(int protId, ProtReader reader);
