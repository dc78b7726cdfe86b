#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "CodeStore.h"

// The project's gift service, started as its own program on a free loopback port, and
// stopped when the test ends. Unless told another database it gets a fresh SQLite file; its
// per-address limits are lifted unless `options` (added to its serve command) set them.
class ServiceProcess {
 public:
  explicit ServiceProcess(const std::vector<std::string>& options = {},
                          const std::string& database = "");
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Adds a code, as the service's add command would, without its checks for the phone.
  void Add(const std::string& code, int uses, const std::vector<gifts::Gift>& gifts,
           int64_t expiresAt = 0);
  // SIGTERM; the exit status, and how long the service took to exit.
  std::pair<int, std::chrono::milliseconds> Stop();
  const std::string& url() const { return url_; }
  int port() const { return port_; }
  const std::filesystem::path& folder() const { return folder_; }
  const std::string& database() const { return database_; }
  // What the service printed: the serving line, then one line per request.
  std::string Output() const;

 private:
  std::filesystem::path folder_;
  std::string database_;
  pid_t pid_ = -1;
  std::string url_;
  int port_ = 0;
};

// A fresh folder under the system's temporary folder.
std::filesystem::path NewTempFolder();
