#pragma once
#include <sys/types.h>

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vf::server::testing {

// A vellumfall-server started as its own process on a free loopback port, stopped with the
// object; its log goes to a file.
class ServerProcess {
  public:
    ServerProcess(const std::filesystem::path& program, const std::filesystem::path& folder,
                  const std::vector<std::string>& flags);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }
    // The process's resident memory in bytes, 0 once it is gone.
    std::size_t ResidentBytes() const;
    // Whether it is still running.
    bool Running() const;
    const std::filesystem::path& LogFile() const { return log_; }
    // A client that trusts only this server's certificate.
    std::unique_ptr<httplib::Client> Client() const;

  private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::filesystem::path log_;
    std::filesystem::path caFile_;
};

}  // namespace vf::server::testing
