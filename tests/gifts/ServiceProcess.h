#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GiftCodes.h"

// The project's gift service, started as its own program on a free loopback port with a
// fresh database, and stopped when the test ends. `options` are added to its serve command.
class ServiceProcess {
 public:
  explicit ServiceProcess(const std::vector<std::string>& options = {});
  ~ServiceProcess();
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  // Adds a code, as the service's add command would.
  void Add(const std::string& code, int uses, const std::vector<gifts::Gift>& gifts);
  const std::string& url() const { return url_; }
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path database() const { return folder_ / "codes.db"; }

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::string url_;
};

// A fresh folder under the system's temporary folder.
std::filesystem::path NewTempFolder();
