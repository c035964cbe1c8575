#pragma once

namespace vf::server::testing {

// A loopback port nothing listens on right now, chosen by the system; 0 when none is had.
int FreeLoopbackPort();

}  // namespace vf::server::testing
