#pragma once
#include <sys/types.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vf::server {

// Child processes of one program kept running beside the server: one that exits is logged and
// started again a second later, so a worker that dies costs its job's lease, never the server.
// Stopping the object stops them.
class WorkerProcesses {
  public:
    WorkerProcesses(std::string program, std::vector<std::string> arguments, int count,
                    std::function<void(const std::string&)> log);
    ~WorkerProcesses();
    WorkerProcesses(const WorkerProcesses&) = delete;
    WorkerProcesses& operator=(const WorkerProcesses&) = delete;

  private:
    pid_t Start();
    void Watch();

    std::string program;
    std::vector<std::string> arguments;
    std::function<void(const std::string&)> log;
    std::vector<pid_t> workers;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread watcher;
};

}  // namespace vf::server
