#pragma once

#include <string_view>

#include "account/account_requests.h"

// Two older server pages, which no button opens.

/// Opens the full-screen server list and asks for the lists.
void QZCreateServerL();
/// Draws on that page the account's own servers and all servers, as last listed.
void drawServerPageLists();
/// Removes that page and forgets the lists.
void QZCleanSwitchScene();

/// Opens the selection page for a reply that lists the servers in the older form.
void QZCreateSelectServer(std::string_view reply);
/// The account server has answered a choice on the selection page.
void onServerChanged(const ReplyFields& reply);
