#pragma once
#include <filesystem>

namespace vf::server::testing {

// Writes a fresh self-signed certificate for localhost and 127.0.0.1 and its key into a
// folder, as "server.crt" and "server.key"; the certificate is also the client's CA file.
struct TestCertificate {
    explicit TestCertificate(const std::filesystem::path& folder);

    std::filesystem::path certificate;
    std::filesystem::path key;
};

}  // namespace vf::server::testing
