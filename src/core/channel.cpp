/*
 * Keeps the channel's identity, as the host reports it, in platform_info and builds the address of
 * its payment server. The address depends on the form of the server string first and on the
 * channel table second.
 */
#include "core/channel.h"

#include <fmt/core.h>

#include "host/bridge/system.h"

namespace {

struct PaymentPort {
    int firstChannel;
    int lastChannel;
    int port;
};

// Marks a channel whose address carries no port: channel 101 gets the server followed by "/"
// alone.
constexpr int defaultWebPort = 0;

// Both ends of a range belong to it, and the first matching row wins. Numbers in the gaps, such as
// 105 or 130, match none.
constexpr PaymentPort CONF_PAYMENTADDR[] = {
    {100, 100, 12112}, {101, 101, defaultWebPort}, {102, 102, 12114}, {103, 103, 12111}, {104, 104, 12113},
    {106, 106, 12111}, {107, 107, 12110},          {108, 108, 12111}, {109, 109, 12115}, {111, 120, 12111},
    {121, 121, 12124}, {122, 122, 12119},          {123, 123, 12118}, {124, 124, 12116}, {125, 125, 12123},
    {126, 126, 12121}, {127, 127, 12117},          {128, 128, 12120}, {129, 129, 12122}, {131, 136, 12111},
    {139, 139, 12129}, {140, 140, 12111},          {141, 141, 12125}, {142, 142, 12126}, {143, 143, 12127},
    {144, 144, 12128}, {145, 145, 12131},          {146, 146, 12130}, {147, 147, 12132}, {148, 148, 12133},
    {149, 149, 12132}, {150, 150, 12134},          {151, 151, 12135}, {152, 152, 12136}, {153, 153, 12137},
    {154, 154, 12138}, {156, 156, 12139},          {157, 157, 12140},
};

/// Whether an address is no more than "scheme://host".
bool isBareHost(std::string_view address) {
    // The search starts three characters on, past the "://" itself. A port, a path or even a
    // closing slash makes the address more than bare.
    const size_t scheme = address.find("://");
    return scheme != address.npos && address.find_first_of(":/", scheme + 3) == address.npos;
}

} // namespace

void QZPlatformData() {
    const int cid = CQZGetMarketCid();
    *platform_info = {
        .Cid = cid,
        .pType = meskar_platform.loginKind(cid),
        .gameName = CQZGetGameName(),
    };
}

int channelId() {
    // This asks whether an id is held, not whether it is nonzero, so a stored 0 isn't fetched
    // again.
    if (!platform_info->Cid)
        QZPlatformData();
    return *platform_info->Cid;
}

std::string QZgetPayUrlByCid() {
    return paymentAddress(paymentServerAddress(), CQZGetMarketCid());
}

std::string paymentAddress(const std::string& server, int cid) {
    if (!isBareHost(server))
        return server + "/";
    // Channel 115 falls into the row 111 to 120 and so gets port 12111.
    for (const PaymentPort& row : CONF_PAYMENTADDR) {
        if (cid >= row.firstChannel && cid <= row.lastChannel)
            return row.port == defaultWebPort ? server + "/" : fmt::format("{}:{}/", server, row.port);
    }
    return server + "/test/";
}
