// town-gifts: the gift service the game's phone talks to, and the commands that fill it.
#include <signal.h>
#include <sys/resource.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <charconv>
#include <ctime>
#include <exception>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AccessLog.h"
#include "CodeRules.h"
#include "CodeStore.h"
#include "GiftService.h"
#include "HttpServer.h"
#include "RateLimiter.h"
#include "RedeemQueue.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  town-gifts serve --db DATABASE [--host 127.0.0.1] [--port 8080] [--path /redeem] [options]
      Answers the game's gift requests. DATABASE is an SQLite file (made when missing) or a
      PostgreSQL address, postgresql://USER@HOST/NAME. --port 0 takes a free port; the first
      line printed says where the service listens, then one line per request follows.
      --allow-origin ORIGIN       a browser page (http://host:port) that may read the replies
      --proxy ADDRESS             a load balancer in front: its X-Forwarded-For names the
                                  client, and its connections are not bound per address
      --threads N                 threads answering requests (default: one per core)
      --database-connections N    PostgreSQL connections committing redeems (default 8)
      --max-connections N         open connections in all (default 10000)
      --max-connections-per-address N                               (default 64)
      --read-deadline MS          for a request's head and body together (default 5000)
      --redeems-per-minute N      per client address, after a burst (default 30)
      --burst N                   attempts an address may make at once (default 10)
      --free-failures N           failed attempts before each next one pauses (default 3)
      --longest-pause S           the pause doubles per failure up to S seconds (default 300)
      --log-key-file FILE         keys the codes' hashes in the log (default: new per start)
  town-gifts add --db DATABASE --code CODE [--uses N] [--expires YYYY-MM-DD[THH:MM]]
                 --gift CATEGORY VALUE REASON [--gift ...]
      Adds a code that pays its gifts N times (1 unless told), until the time given (UTC).
      Category -1 or -10 gives VALUE coins; REASON is shown on the gift's card (lines may be
      separated by newlines).
  town-gifts list --db DATABASE
)";

// What the command line sets, for all commands together; fields no option touches keep these
// defaults. Zero threads stands for one per core, and the entry starts with one use and no expiry.
struct Options {
  std::string command, db, host = "127.0.0.1", logKeyFile;
  int port = 8080, threads = 0, databaseConnections = 8;
  gifts::ServiceOptions service;
  gifts::ServerLimits server;
  gifts::RateLimiter::Limits rate;
  gifts::CodeEntry entry{{}, 1, {}, 0};
};

// from_chars skips no leading space or plus sign and stops at the first character it cannot use,
// so the text counts only if it was read to its end: "12" passes, while "12x", " 12", "" and a
// value too large for T throw.
template <class T>
T Number(const std::string& text, const std::string& what) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(what + " is not a number: " + text);
  return value;
}

// For an unsigned T a minus sign already fails in Number, so "-5" cannot wrap into a huge count.
template <class T>
T Positive(const std::string& text, const std::string& what) {
  const T value = Number<T>(text, what);
  if (value <= 0) throw std::invalid_argument(what + " must be above 0: " + text);
  return value;
}

// "2027-03-01" or "2027-03-01T12:30", UTC.
int64_t Time(const std::string& text) {
  // A date alone has 10 characters, so a longer text must carry the time. Without one, hour and
  // minute stay zero: "1970-01-02" gives 86400, the start of that day.
  std::tm when{};
  std::istringstream in(text);
  in >> std::get_time(&when, text.size() > 10 ? "%Y-%m-%dT%H:%M" : "%Y-%m-%d");
  // fail() is asked first because peek() at the end of the input can set the fail bit itself. Text
  // left over, such as a Z after the minutes, is refused.
  if (in.fail() || in.peek() != EOF)
    throw std::invalid_argument("--expires is not YYYY-MM-DD[THH:MM]: " + text);
  return timegm(&when);
}

using Setter = std::function<void(Options&, const std::string&)>;

// Every option that takes one value, and what it sets.
const std::map<std::string, Setter>& Setters() {
  using O = Options;
  using S = const std::string&;
  // Built at the first call and kept. An option given twice keeps its later value, except --proxy,
  // which adds to its sets.
  static const std::map<std::string, Setter> setters = {
      {"--db", [](O& o, S v) { o.db = v; }},
      {"--database", [](O& o, S v) { o.db = v; }},
      {"--host", [](O& o, S v) { o.host = v; }},
      {"--port", [](O& o, S v) { o.port = Number<int>(v, "--port"); }},
      {"--path", [](O& o, S v) { o.service.path = v; }},
      {"--allow-origin", [](O& o, S v) { o.service.allowOrigin = v; }},
      {"--proxy",
       [](O& o, S v) {
         boost::system::error_code bad;
         const auto address = boost::asio::ip::make_address(v, bad);
         if (bad) throw std::invalid_argument("--proxy is not an IP address: " + v);
         // The service and the server each hold their own set, and both must know the proxy: one
         // to believe its X-Forwarded-For, the other to lift the bound per address.
         o.service.proxies.insert(gifts::ClientAddress(address));
         o.server.proxies.insert(gifts::ClientAddress(address));
       }},
      {"--threads", [](O& o, S v) { o.threads = Positive<int>(v, "--threads"); }},
      {"--database-connections",
       [](O& o, S v) { o.databaseConnections = Positive<int>(v, "--database-connections"); }},
      {"--max-connections",
       [](O& o, S v) { o.server.connections = Positive<size_t>(v, "--max-connections"); }},
      {"--max-connections-per-address",
       [](O& o, S v) {
         o.server.connectionsPerAddress = Positive<size_t>(v, "--max-connections-per-address");
       }},
      {"--read-deadline",
       [](O& o, S v) {
         o.server.readDeadline = std::chrono::milliseconds(Positive<int>(v, "--read-deadline"));
       }},
      {"--redeems-per-minute",
       [](O& o, S v) { o.rate.perMinute = Positive<double>(v, "--redeems-per-minute"); }},
      {"--burst", [](O& o, S v) { o.rate.burst = Positive<double>(v, "--burst"); }},
      {"--free-failures",
       [](O& o, S v) { o.rate.freeFailures = Number<int>(v, "--free-failures"); }},
      {"--longest-pause",
       [](O& o, S v) {
         o.rate.longestPause = std::chrono::seconds(Positive<int>(v, "--longest-pause"));
       }},
      {"--log-key-file", [](O& o, S v) { o.logKeyFile = v; }},
      {"--code", [](O& o, S v) { o.entry.code = v; }},
      {"--uses", [](O& o, S v) { o.entry.usesLeft = Number<int64_t>(v, "--uses"); }},
      {"--expires", [](O& o, S v) { o.entry.expiresAt = Time(v); }},
  };
  return setters;
}

// Reads the option at args[i] with its values and leaves i on the last one used, so that the loop
// in Parse steps to the next option. For "--gift -1 500 Hello" starting at 0, i ends at 3 and the
// loop goes on at 4.
void ParseOption(Options& o, const std::vector<std::string>& args, size_t& i) {
  const std::string& a = args[i];
  const auto take = [&] {
    // a was bound before i moved, so the message names the option. A value is taken whatever it
    // looks like, which lets a category be -1.
    if (++i >= args.size()) throw std::invalid_argument(a + " needs a value");
    return args[i];
  };
  if (a == "--gift") {
    gifts::Gift gift;
    // Separate statements, because each take() moves i and the three values must be read in this
    // order.
    gift.category = Number<int32_t>(take(), "the category");
    gift.value = Number<int32_t>(take(), "the value");
    gift.reason = take();
    o.entry.gifts.push_back(std::move(gift));
    return;
  }
  const auto setter = Setters().find(a);
  if (setter == Setters().end()) throw std::invalid_argument("unknown option " + a);
  setter->second(o, take());
}

// The command is stored unchecked and judged in main, so a bad option is reported before an
// unknown command.
Options Parse(int argc, char** argv) {
  if (argc < 2) throw std::invalid_argument("no command");
  Options o;
  o.command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) ParseOption(o, args, i);
  if (o.db.empty()) throw std::invalid_argument("--db DATABASE is needed");
  return o;
}

// Decides how many stores Serve opens and whether its first line shows the database as given or
// just the word PostgreSQL.
bool IsPostgres(const std::string& db) {
  return db.starts_with("postgresql://") || db.starts_with("postgres://");
}

// The file's bytes are the key as they stand, a final newline included. A key file keeps a code's
// hash the same across restarts; with a random key, hashes can be compared within one run only.
std::string LogKey(const std::string& file) {
  if (file.empty()) return gifts::RandomKey();
  std::ifstream in(file, std::ios::binary);
  std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading through the stream buffer leaves the stream's flags alone, so this catches a file that
  // did not open.
  if (!in.good() && !in.eof()) throw std::runtime_error("cannot read " + file);
  if (key.size() < 16) throw std::runtime_error(file + " holds less than 16 bytes of key");
  return key;
}

// Each connection takes a descriptor: allow as many as the system lets this process have.
void RaiseDescriptorLimit() {
  rlimit limit{};
  // A process may raise its soft limit up to the hard one without privileges. Failure is ignored:
  // the service then runs with the limit it had.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Waits for the open connections to finish, `grace` at most, then stops `io`.
void StopWhenIdle(boost::asio::io_context& io, gifts::HttpServer& server,
                  std::shared_ptr<boost::asio::steady_timer> timer,
                  std::chrono::steady_clock::time_point deadline) {
  // Looks again every 20 ms, so the 3 seconds Serve allows make about 150 rounds at most. Stopping
  // io makes run() return in all threads, even with connections still open.
  if (server.openConnections() == 0 || std::chrono::steady_clock::now() >= deadline)
    return io.stop();
  timer->expires_after(std::chrono::milliseconds(20));
  // The handler shares ownership of the timer, which would otherwise be destroyed on return and
  // cancel the wait. io and server are held by reference and must outlive it.
  timer->async_wait([&io, &server, timer, deadline](boost::system::error_code) {
    StopWhenIdle(io, server, timer, deadline);
  });
}

int Serve(const Options& o) {
  // Writing to a connection the client has closed would otherwise end the process; now the write
  // just fails.
  signal(SIGPIPE, SIG_IGN);
  RaiseDescriptorLimit();
  std::vector<std::unique_ptr<gifts::CodeStore>> stores;
  // SQLite lets one writer in at a time, so more stores on one file would only wait for each
  // other.
  const int connections = IsPostgres(o.db) ? o.databaseConnections : 1;
  for (int i = 0; i < connections; ++i) stores.push_back(gifts::OpenCodeStore(o.db));
  // hardware_concurrency() returns 0 when the count is unknown, hence the floor of 1.
  const int threads = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
  boost::asio::io_context io(threads);
  gifts::AccessLog log(stdout, LogKey(o.logKeyFile));
  gifts::RateLimiter limiter(o.rate);
  // Held by pointer so that it can be destroyed by hand at the end: as a plain local declared
  // before the service, it would outlive it.
  auto queue = std::make_unique<gifts::RedeemQueue>(std::move(stores));
  gifts::GiftService service(*queue, limiter, log, o.service);
  const auto at = boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address(o.host),
                                                 static_cast<unsigned short>(o.port));
  gifts::HttpServer server(
      io, at, o.server,
      [&service](const gifts::Request& req, const std::string& address, gifts::Reply reply) {
        service.Handle(req, address, std::move(reply));
      });
  // No thread runs io yet, so this line comes before those of the requests. endl flushes it for a
  // program waiting to read the address, and server.port() gives the real port when --port 0 was
  // asked.
  std::cout << "town-gifts: serving " << (IsPostgres(o.db) ? "PostgreSQL" : o.db) << " at http://"
            << o.host << ":" << server.port() << o.service.path << std::endl;
  // SIGINT and SIGTERM: stop accepting, answer what is in flight, a few seconds at most.
  boost::asio::signal_set stops(io, SIGINT, SIGTERM);
  // This pending wait also keeps run() from returning for lack of work. ec is set when the wait
  // was cancelled, not ended by a signal.
  stops.async_wait([&](boost::system::error_code ec, int) {
    if (ec) return;
    server.Stop();
    StopWhenIdle(io, server, std::make_shared<boost::asio::steady_timer>(io),
                 std::chrono::steady_clock::now() + std::chrono::seconds(3));
  });
  std::vector<std::thread> runners;
  // Counts from 1 because this thread runs io as well: with 4 threads, three are started here.
  for (int i = 1; i < threads; ++i) runners.emplace_back([&io] { io.run(); });
  io.run();
  // After the joins no handler is running, so none can reach the queue while it is destroyed.
  for (std::thread& t : runners) t.join();
  // Its last answers still reach the service, which must outlive it.
  queue.reset();
  return 0;
}

// The first reason found wins, and the database is opened only once both checks pass, so a refused
// entry does not even create the file. A refusal exits with 1 and without the usage text.
int Add(const Options& o) {
  std::string why = gifts::CheckStorable(o.entry);
  if (why.empty()) why = gifts::CheckPlayable(o.entry);
  if (why.empty()) why = gifts::OpenCodeStore(o.db)->Add(o.entry);
  if (why.empty()) return 0;
  std::cerr << "town-gifts: " << why << "\n";
  return 1;
}

int List(const Options& o) {
  for (const gifts::CodeEntry& entry : gifts::OpenCodeStore(o.db)->List()) {
    std::cout << entry.code << "  uses left: " << entry.usesLeft;
    // Zero means the code never expires, so no date is printed.
    if (entry.expiresAt) {
      char when[32];
      const std::time_t t = entry.expiresAt;
      std::tm utc{};
      // The same form --expires accepts, in UTC. A four-digit year makes 16 characters and the
      // closing zero, well within the buffer.
      std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M", gmtime_r(&t, &utc));
      std::cout << "  expires: " << when;
    }
    std::cout << "\n";
    for (const gifts::Gift& gift : entry.gifts)
      std::cout << "  " << gift.category << " " << gift.value << " " << gift.reason << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = Parse(argc, argv);
    if (o.command == "serve") return Serve(o);
    if (o.command == "list") return List(o);
    if (o.command == "add") return Add(o);
    throw std::invalid_argument("unknown command " + o.command);
  } catch (const std::invalid_argument& e) {
    // invalid_argument is a std::exception too, so its handler must come first. Status 2 with the
    // usage text marks a wrong command line, 1 a failure in carrying it out.
    std::cerr << "town-gifts: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "town-gifts: " << e.what() << "\n";
    return 1;
  }
}
