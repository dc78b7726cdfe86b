// Redeems per second through the gift service on 1 and 4 cores, on SQLite and on PostgreSQL,
// against a minimal server on the same HTTP library answering the same reply from memory, in
// the same run. Every redeem pays and is synced to disk before it is answered. The clients
// keep their connections and run on other cores than the server.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BenchFolder.h"
#include "CodeStore.h"
#include "gifts/RawClient.h"

namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

// 1,024 clients at once, as a busy service meets them, from 32 threads.
constexpr int kThreads = 32;
constexpr int kConnectionsPerThread = 32;
// One measurement is 1,024 clients times 25 rounds, or 25,600 redeems.
constexpr int kRounds = 25;
constexpr int kClients = kThreads * kConnectionsPerThread;
// The codes run from 10000 to 11023, all of five digits, so every request has the same length.
constexpr int kFirstCode = 10000;
// The minimal server sends this text and Redeem looks for it at the end of each reply, from either
// server, to count a paid redeem.
const std::string kReply = "done\n-1\n1\n---\n";

// Binds the calling thread only, but threads it starts later, and a program it then executes,
// inherit the cores.
void PinTo(int first, int count) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  for (int c = first; c < first + count; ++c) CPU_SET(c % CPU_SETSIZE, &cores);
  sched_setaffinity(0, sizeof cores, &cores);
}

// The floor: Beast's own asynchronous request loop, answering from memory.
class MinimalSession : public std::enable_shared_from_this<MinimalSession> {
 public:
  explicit MinimalSession(tcp::socket socket) : stream_(std::move(socket)) {}
  void Read() {
    // Beast needs an empty message to parse into. The buffer is kept, since it may already hold
    // the first bytes of the next request.
    request_ = {};
    // Each handler holds a shared pointer to the session, which keeps the stream and messages
    // alive while an operation is pending. On an error nothing new is started, the last pointer
    // goes and the connection closes.
    http::async_read(stream_, buffer_, request_,
                     [self = shared_from_this()](boost::beast::error_code ec, size_t) {
                       if (!ec) self->Write();
                     });
  }

 private:
  void Write() {
    response_ = {http::status::ok, 11};
    response_.set(http::field::content_type, "text/plain; charset=utf-8");
    response_.body() = kReply;
    response_.keep_alive(request_.keep_alive());
    // Sets Content-Length from the body, so it must come after the body is assigned.
    response_.prepare_payload();
    http::async_write(stream_, response_,
                      [self = shared_from_this()](boost::beast::error_code ec, size_t) {
                        if (!ec) self->Read();
                      });
  }

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  http::response<http::string_body> response_;
};

// Starts the next accept from the handler of the last, even after a failed one. The strand keeps
// the handlers of one connection from running at the same time when several threads run `io`.
void AcceptMinimal(asio::io_context& io, tcp::acceptor& acceptor) {
  acceptor.async_accept(asio::make_strand(io), [&](boost::beast::error_code ec, tcp::socket s) {
    if (!ec) std::make_shared<MinimalSession>(std::move(s))->Read();
    AcceptMinimal(io, acceptor);
  });
}

[[noreturn]] void MinimalServer(int threads, int portPipe) {
  asio::io_context io(threads);
  tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  // Listening comes before the port is reported, so a client that connects at once is queued by
  // the system even if no accept is pending yet.
  acceptor.listen(4096);
  const unsigned short port = acceptor.local_endpoint().port();
  if (write(portPipe, &port, sizeof port) != sizeof port) _exit(1);
  AcceptMinimal(io, acceptor);
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back([&io] { io.run(); });
  io.run();
  // Not exit(): this is a forked copy of the benchmark, and exit() would run the handlers it
  // inherited, including the one that stops PostgreSQL.
  _exit(0);
}

class Child {
 public:
  // The minimal server, or the gift service on `database`, on `cores` cores.
  Child(int cores, const std::string& database, const std::filesystem::path& folder) {
    int ports[2];
    if (pipe(ports) != 0) throw std::runtime_error("no pipe");
    const std::string out = (folder / "service.log").string();
    // The iterations share the folder; a log left by the previous service would give PortFrom a
    // dead port.
    std::filesystem::remove(out);
    pid_ = fork();
    if (pid_ == 0) {
      PinTo(0, cores);
      // An empty database name selects the minimal server, which never returns; what follows is
      // for the gift service alone.
      if (database.empty()) MinimalServer(cores, ports[1]);
      freopen(out.c_str(), "w", stdout);
      const std::string threads = std::to_string(cores);
      // The limits are set far above the load, as all 1,024 clients come from this one machine.
      // Port 0 lets the system choose a free port, which is then read from the log.
      execl(TOWN_GIFTS, TOWN_GIFTS, "serve", "--db", database.c_str(), "--port", "0", "--threads",
            threads.c_str(), "--redeems-per-minute", "1e12", "--burst", "1e12",
            "--max-connections-per-address", "100000", nullptr);
      _exit(127);
    }
    // With the parent's copy of the write end closed, read() returns at once if the child dies
    // before it reports a port, instead of waiting forever.
    close(ports[1]);
    if (database.empty()) {
      unsigned short port = 0;
      if (read(ports[0], &port, sizeof port) != sizeof port) throw std::runtime_error("no port");
      port_ = port;
    } else {
      port_ = PortFrom(out);
    }
    close(ports[0]);
  }
  ~Child() {
    kill(pid_, SIGTERM);
    // Waits for the process to be gone, so the next server has the cores to itself.
    waitpid(pid_, nullptr, 0);
  }
  int port() const { return port_; }

 private:
  static int PortFrom(const std::string& log) {
    for (int tries = 0; tries < 2000; ++tries) {
      std::ifstream in(log);
      std::string line;
      if (std::getline(in, line) && line.find(" at http://") != std::string::npos)
        return std::stoi(line.substr(line.rfind(':') + 1));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the gift service did not start");
  }

  pid_t pid_ = -1;
  int port_ = 0;
};

// `%2A` is the form encoding of `*`, so code 10000 is sent as `*10000`, the spelling that
// FreshDatabase stores.
std::string RedeemOf(int code) {
  const std::string body = "email=%2A" + std::to_string(code);
  return "POST /redeem HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Each connection redeems its own code, one request at a time; the redeems that paid.
int Redeem(int port, int serverCores) {
  std::atomic<int> paid = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // Pinned inside the client thread, not before it starts, so that the main thread stays free
      // and servers forked later do not inherit the clients' cores. With 8 cores and a server on
      // 4, clients run on 4 to 7.
      PinTo(serverCores, static_cast<int>(std::thread::hardware_concurrency()) - serverCores);
      std::vector<std::unique_ptr<RawClient>> connections;
      for (int c = 0; c < kConnectionsPerThread; ++c)
        connections.push_back(std::make_unique<RawClient>(port));
      for (int round = 0; round < kRounds; ++round) {
        // All 32 requests go out before any reply is read, which keeps up to 1,024 in flight over
        // the 32 threads. The codes do not overlap: thread 1 starts at 10032, and the last
        // connection of thread 31 has 11023.
        for (int c = 0; c < kConnectionsPerThread; ++c)
          connections[c]->Send(RedeemOf(kFirstCode + t * kConnectionsPerThread + c));
        for (auto& c : connections) paid += c->ReadReply().ends_with(kReply);
      }
    });
  for (std::thread& t : threads) t.join();
  return paid;
}

// A cluster of its own for the run, made on first use.
const std::string& Postgres() {
  static BenchFolder folder;
  static const std::string address = [] {
    const std::string dir = folder.path().string();
    if (std::system((std::string(TOWN_POSTGRES_SCRIPT) + " start " + dir).c_str()) != 0)
      throw std::runtime_error("PostgreSQL did not start");
    // Registered after `folder` was constructed, so at exit it runs before the folder's
    // destructor; the cluster is stopped while its files still exist.
    std::atexit([] {
      std::system((std::string(TOWN_POSTGRES_SCRIPT) + " stop " + folder.path().string()).c_str());
    });
    std::ifstream in(folder.path() / "url");
    std::string url;
    std::getline(in, url);
    return url;
  }();
  return address;
}

std::string FreshDatabase(bool postgres, const std::filesystem::path& folder) {
  std::string database = (folder / "codes.db").string();
  if (postgres) {
    // The runs share one cluster, so each gets a schema of its own. `%3D` is an encoded `=`: the
    // address sets search_path to, say, bench_1, and unqualified table names resolve there.
    static int made = 0;
    const std::string schema = "bench_" + std::to_string(++made);
    std::system(("psql -q '" + Postgres() + "' -c 'CREATE SCHEMA " + schema + "'").c_str());
    database = Postgres() + "?options=-csearch_path%3D" + schema;
  }
  auto store = gifts::OpenCodeStore(database);
  for (int c = 0; c < kClients; ++c)
    store->Add({"*" + std::to_string(kFirstCode + c), 1'000'000'000, {{-1, 1, ""}}, 0});
  return database;
}

double PerSecond(benchmark::State& state, int port, int cores) {
  const auto start = std::chrono::steady_clock::now();
  const int paid = Redeem(port, cores);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A single unpaid redeem marks the run as failed, so a fast refusal cannot pass for a high rate.
  if (paid != kClients * kRounds)
    state.SkipWithError(("only " + std::to_string(paid) + " redeems paid").c_str());
  return paid / seconds;
}

void Redeems(benchmark::State& state, bool postgres) {
  const int cores = static_cast<int>(state.range(0));
  BenchFolder folder;
  const std::string database = FreshDatabase(postgres, folder.path());
  double service = 0, minimal = 0;
  for (auto _ : state) {
    {
      // The inner block ends the minimal server before the service starts on the same cores. Both
      // are measured in each iteration, so slow changes in the machine's load touch both.
      Child server(cores, "", folder.path());
      minimal += PerSecond(state, server.port(), cores);
    }
    Child server(cores, database, folder.path());
    service += PerSecond(state, server.port(), cores);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["redeems/s"] = service / n;
  state.counters["minimal/s"] = minimal / n;
  // The number of iterations cancels out, so the ratio of the sums is that of the means.
  state.counters["ratio"] = service / minimal;
}

}  // namespace

// The argument is the number of cores, and also of threads, given to each server; the flag selects
// PostgreSQL.
BENCHMARK_CAPTURE(Redeems, sqlite, false)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Redeems, postgresql, true)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
