/*
 * Checks the text a client's address is counted under: an IPv4 address stays whole, an IPv6 one is
 * cut to its first 64 bits.
 */
#include "server/ClientNetwork.h"

#include <gtest/gtest.h>

namespace vf::server {
namespace {

TEST(ClientNetworkTest, CountsAnIpv6ClientByItsSlash64) {
    const struct {
        const char* address;
        const char* network;
    } cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClientNetwork(boost::asio::ip::make_address(c.address)), c.network) << c.address;
    }
}

}  // namespace
}  // namespace vf::server
