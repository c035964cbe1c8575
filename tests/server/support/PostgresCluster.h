#pragma once
#include <memory>
#include <string>

#include "server/support/TempDir.h"

namespace vf::server::testing {

// A throw-away PostgreSQL cluster in a temporary folder, on a free loopback port, stopped and
// removed with the object. Run as root, the cluster runs as the user "nobody", since
// PostgreSQL refuses to run as root.
class PostgresCluster {
  public:
    // Nothing when the PostgreSQL programs are missing or the cluster does not start;
    // `whyNot` then says what went wrong.
    static std::unique_ptr<PostgresCluster> Start(std::string& whyNot);
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A libpq connection string to a fresh, empty database of its own.
    std::string NewDatabase();

  private:
    PostgresCluster() = default;
    // Where the output of the PostgreSQL programs goes.
    std::string Log() const;

    TempDir folder;
    std::string binaries;
    int port = 0;
    int databases = 0;
    bool running = false;
};

}  // namespace vf::server::testing
