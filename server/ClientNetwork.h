#pragma once
#include <boost/asio/ip/address.hpp>
#include <string>

namespace vf::server {

// What the connection caps and rate limits count a client by: an IPv4 address as it is, an
// IPv6 one by its /64 network ("2001:db8:1:2::/64"), since one subscriber is handed a whole
// /64 and could otherwise take a new address for every connection. An IPv4 address carried in
// IPv6 counts as the IPv4 one.
std::string ClientNetwork(const boost::asio::ip::address& address);

}  // namespace vf::server
