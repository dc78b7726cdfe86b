/*
 * Runs the gift service as a child process for as long as the object lives. The constructor makes
 * a folder, opens the database once, forks, and then reads the child's output file until the
 * serving line tells the address. Add writes codes into the same database from the test's side,
 * past the running service. The destructor stops the child before it removes the folder that holds
 * its output.
 */
#include "gifts/ServiceProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

std::filesystem::path NewTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "town-gifts-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's, so it needs the string's
  // own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

namespace {

// Wide enough that the game's own tests, many clients on one address, are never limited.
const std::vector<std::string> kNoLimits = {"--redeems-per-minute",
                                            "1000000000",
                                            "--burst",
                                            "1000000000",
                                            "--free-failures",
                                            "1000000000",
                                            "--max-connections-per-address",
                                            "100000"};

}  // namespace

ServiceProcess::ServiceProcess(const std::vector<std::string>& options, const std::string& database)
    : folder_(NewTempFolder()),
      database_(database.empty() ? (folder_ / "codes.db").string() : database) {
  gifts::OpenCodeStore(database_);
  const std::string output = (folder_ / "output.log").string();
  pid_ = fork();
  if (pid_ == 0) {
    freopen(output.c_str(), "w", stdout);
    // Port 0 lets the system choose a free port, so services can run side by side; the real one is
    // known only from the output.
    std::vector<std::string> args = {TOWN_GIFTS, "serve", "--db", database_, "--port", "0"};
    args.insert(args.end(), kNoLimits.begin(), kNoLimits.end());
    // The test's options follow the lifted limits, so that a limit a test sets comes last.
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(TOWN_GIFTS, argv.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers and flushing
    // the buffers copied from the test program.
    _exit(127);
  }
  // "town-gifts: serving DATABASE at URL"
  for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
       std::chrono::steady_clock::now() < deadline;) {
    const std::string out = Output();
    const size_t end = out.find('\n'), at = out.rfind(" at ", end);
    if (end != std::string::npos && at != std::string::npos) {
      url_ = out.substr(at + 4, end - at - 4);
      port_ = std::stoi(url_.substr(url_.rfind(':') + 1));
      return;
    }
    // A child that has already exited will never print the line, so the wait ends before the 20
    // seconds are over.
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  throw std::runtime_error("the gift service did not start: " + Output());
}

ServiceProcess::~ServiceProcess() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Waits without a limit for the child to exit. Resetting pid_ makes a second call, such as the
// destructor's, return -1 without signalling a process that is no longer ours. Death by a signal
// is reported as 128 plus its number, so SIGKILL gives 137.
std::pair<int, std::chrono::milliseconds> ServiceProcess::Stop() {
  if (pid_ <= 0) return {-1, {}};
  const auto start = std::chrono::steady_clock::now();
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                start)};
}

std::string ServiceProcess::Output() const {
  std::ifstream in(folder_ / "output.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ServiceProcess::Add(const std::string& code, int uses, const std::vector<gifts::Gift>& gifts,
                         int64_t expiresAt) {
  const std::string why = gifts::OpenCodeStore(database_)->Add({code, uses, gifts, expiresAt});
  if (!why.empty()) throw std::runtime_error(why);
}
