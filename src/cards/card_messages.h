#pragma once

/// Registers the handlers that fill the card and item stores and keep them current.
void initCardMessages();

namespace cardMessage {

/// Each empties its store and asks for the whole list.
void sGetAllCard();
void sGetAllItemCard();

} // namespace cardMessage
