#include "gifts/ServiceProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

std::filesystem::path NewTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "town-gifts-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

ServiceProcess::ServiceProcess(const std::vector<std::string>& options)
    : folder_(NewTempFolder()) {
  gifts::GiftCodes create(database());
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    std::vector<std::string> args = {TOWN_GIFTS, "serve", "--db", database().string(), "--port", "0"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(TOWN_GIFTS, argv.data());
    _exit(127);
  }
  close(out[1]);
  // "town-gifts: serving FILE at URL"
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  const size_t at = line.rfind(" at ");
  if (pid_ < 0 || at == std::string::npos)
    throw std::runtime_error("the gift service did not start: " + line);
  url_ = line.substr(at + 4);
}

ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void ServiceProcess::Add(const std::string& code, int uses, const std::vector<gifts::Gift>& gifts) {
  gifts::GiftCodes codes(database());
  const std::string why = codes.Add({code, uses, gifts});
  if (!why.empty()) throw std::runtime_error(why);
}
