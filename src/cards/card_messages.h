#pragma once

/// Registers the handlers that fill the card and item stores and keep them current.
void initCardMessages();

/// Asks for cards, equipment, teams, items and the guild chat record. Equipment attaches only to cards that are
/// already there, so the order matters.
void QZGetCardAllDataLogin();

namespace cardMessage {

/// Each empties its store and asks for the whole list.
void sGetAllCard();
void sGetAllItemCard();

} // namespace cardMessage
