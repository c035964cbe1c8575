#pragma once
#include <string>

namespace httplib {
class Server;
}

namespace vf::server {

// Binds a server to an address with a listen queue deep enough for a burst of new
// connections: the library's own queue holds five, and a sixth client waiting for its
// connection to be accepted loses a second to the retransmission of its opening packet.
// Port 0 takes any free port. Returns the bound port, or -1 when binding failed.
int BindWithDeepQueue(httplib::Server& server, const std::string& host, int port);

}  // namespace vf::server
