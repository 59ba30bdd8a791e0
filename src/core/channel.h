#pragma once

#include <string>

#include "data/tables/platform.h"

/// Fills `platform_info` from the host.
void QZPlatformData();

/// The channel's id; fills `platform_info` first when it is still empty.
int channelId();

/// The base address, ending in "/", of the channel's payment server.
std::string QZgetPayUrlByCid();

/// The same for any channel. A `server` that names a port takes every channel's payments itself; on a bare host
/// each channel has its port, and the unlisted ones go to the test payment centre.
std::string paymentAddress(const std::string& server, int cid);
