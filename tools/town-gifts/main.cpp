// town-gifts: the gift service the game's phone talks to, and the commands that fill it.
#include <httplib.h>
#include <signal.h>

#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "GiftCodes.h"
#include "GiftService.h"

namespace {

constexpr const char* kUsage = R"(Usage:
  town-gifts serve --db FILE [--host 127.0.0.1] [--port 8080] [--path /redeem]
                   [--allow-origin ORIGIN]
      Answers the game's gift requests. --port 0 takes a free port; the first line printed
      says where the service listens. --allow-origin lets the game's page at ORIGIN (such as
      http://127.0.0.1:8000) read the replies from a browser; no page may unless told.
  town-gifts add --db FILE --code CODE [--uses N] --gift CATEGORY VALUE REASON [--gift ...]
      Adds a code that pays its gifts N times (1 unless told). Category -1 or -10 gives
      VALUE coins; REASON is shown on the gift's card (lines may be separated by newlines).
  town-gifts list --db FILE
)";

struct Options {
  std::string command, db, host = "127.0.0.1", path = "/redeem", allowOrigin;
  int port = 8080;
  gifts::CodeEntry entry{{}, 1, {}};
};

template <class T>
T Number(const std::string& text, const char* what) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(std::string(what) + " is not a number: " + text);
  return value;
}

Options Parse(int argc, char** argv) {
  if (argc < 2) throw std::invalid_argument("no command");
  Options o;
  o.command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  const auto take = [&](size_t& i) {
    if (++i >= args.size()) throw std::invalid_argument(args[i - 1] + " needs a value");
    return args[i];
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--db") {
      o.db = take(i);
    } else if (a == "--host") {
      o.host = take(i);
    } else if (a == "--port") {
      o.port = Number<int>(take(i), "--port");
    } else if (a == "--path") {
      o.path = take(i);
    } else if (a == "--allow-origin") {
      o.allowOrigin = take(i);
    } else if (a == "--code") {
      o.entry.code = take(i);
    } else if (a == "--uses") {
      o.entry.usesLeft = Number<int64_t>(take(i), "--uses");
    } else if (a == "--gift") {
      gifts::Gift gift;
      gift.category = Number<int32_t>(take(i), "the category");
      gift.value = Number<int32_t>(take(i), "the value");
      gift.reason = take(i);
      o.entry.gifts.push_back(std::move(gift));
    } else {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  if (o.db.empty()) throw std::invalid_argument("--db FILE is needed");
  return o;
}

int Serve(const Options& o, gifts::GiftCodes& codes) {
  // SIGINT and SIGTERM end the service in order, from a thread of their own.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  httplib::Server server;
  gifts::ServeGiftCodes(server, codes, o.path, o.allowOrigin);
  const int port = o.port == 0 ? server.bind_to_any_port(o.host) : o.port;
  if (port < 0 || (o.port != 0 && !server.bind_to_port(o.host, o.port))) {
    std::cerr << "town-gifts: cannot listen on " << o.host << ":" << o.port << "\n";
    return 1;
  }
  std::cout << "town-gifts: serving " << o.db << " at http://" << o.host << ":" << port << o.path
            << std::endl;
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stops, &signal);
    server.stop();
  });
  stopper.detach();
  return server.listen_after_bind() ? 0 : 1;
}

int List(gifts::GiftCodes& codes) {
  for (const gifts::CodeEntry& entry : codes.List()) {
    std::cout << entry.code << "  uses left: " << entry.usesLeft << "\n";
    for (const gifts::Gift& gift : entry.gifts)
      std::cout << "  " << gift.category << " " << gift.value << " " << gift.reason << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = Parse(argc, argv);
    gifts::GiftCodes codes(o.db);
    if (o.command == "serve") return Serve(o, codes);
    if (o.command == "list") return List(codes);
    if (o.command == "add") {
      const std::string why = codes.Add(o.entry);
      if (why.empty()) return 0;
      std::cerr << "town-gifts: " << why << "\n";
      return 1;
    }
    throw std::invalid_argument("unknown command " + o.command);
  } catch (const std::invalid_argument& e) {
    std::cerr << "town-gifts: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "town-gifts: " << e.what() << "\n";
    return 1;
  }
}
