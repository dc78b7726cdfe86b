/*
 * Runs the built game executable as a child process and checks what a user would see: exit status,
 * terminal output, log file and saved game. Each test makes a Program, which owns a temporary home
 * folder; Start forks and execs into it with a fresh environment, Wait reaps the child, and the
 * output files are read back afterwards. Output is best read after Wait, while the Program still
 * lives, since its destructor kills a child still running and deletes the folder. Later tests
 * plant awkward files in that home first and expect a refusal, or read the dynamic linker's trace
 * to see what was loaded.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/sqlite/OpenSqliteStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A file that does not exist reads as an empty string, just like an empty one. WaitForLog relies
// on this while it polls for a log that has yet to be created.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One run of the game's program with its own folders and no display, as a user starts it.
class Program {
 public:
  // mkdtemp overwrites the six X's in pattern itself and returns a pointer into that buffer, so
  // home_ takes its own copy before pattern goes out of scope.
  Program() {
    std::string pattern = (fs::temp_directory_path() / "town-program-XXXXXX").string();
    home_ = mkdtemp(pattern.data());
  }
  // A positive pid_ means a child was started and not yet reaped, as after a Wait that timed out.
  // The blocking waitpid ensures it has ended before its folder is removed, so it cannot write
  // files there meanwhile. The error_code overload keeps a failed removal from throwing out of the
  // destructor.
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(home_, ec);
  }

  fs::path save() const { return home_ / "save.db"; }
  // Has to agree with the XDG_STATE_HOME that Start sets, which is the state folder in this home.
  fs::path logFile() const { return home_ / "state" / "town" / "town.log"; }
  std::string out() const { return ReadText(home_ / "stdout"); }
  std::string err() const { return ReadText(home_ / "stderr"); }

  // Returns as soon as the child is forked; a Wait must follow to learn its status. The child sees
  // only the variables in env plus those added here, so whatever a test needs, such as a video
  // driver, must be passed in. Both vectors are taken by value because they are extended and then
  // lend their characters to the child.
  void Start(std::vector<std::string> args, std::vector<std::string> env = {}) {
    env.push_back("HOME=" + home_.string());
    env.push_back("XDG_STATE_HOME=" + (home_ / "state").string());
    env.push_back("XDG_DATA_HOME=" + (home_ / "data").string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    // A window loads the system's graphics drivers, which keep allocations past exit in
    // modules already unloaded; the sanitizer build would report them as our leaks.
    const bool window = std::ranges::any_of(
        env, [](const std::string& e) { return e.starts_with("SDL_VIDEODRIVER="); });
    if (window) env.push_back("ASAN_OPTIONS=detect_leaks=0");
    args.insert(args.begin(), TOWN_EXECUTABLE);
    pid_ = fork();
    // The parent leaves here with the child's pid; everything below runs in the child alone.
    if (pid_ != 0) return;
    // Mode "w" empties the file on each start, so when a test runs the program twice in one home,
    // out() and err() hold the latest run only.
    freopen((home_ / "stdout").c_str(), "w", stdout);
    freopen((home_ / "stderr").c_str(), "w", stderr);
    // Drops what the tester's session exported, such as DISPLAY; otherwise the test of a missing
    // display would depend on where it is run.
    clearenv();
    // putenv stores the pointer, not a copy, so the strings in env must stay alive and unmoved
    // until execv has taken them over.
    for (std::string& e : env) putenv(e.data());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the buffered output
    // inherited from the test process, and 127 is the shell's status for a command that could not
    // be run.
    _exit(127);
  }

  // The exit status; kKilled + N when signal N killed it, -1 when it has not ended in `limit`.
  int Wait(std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      int status = 0;
      // With WNOHANG the call returns 0 while the child is still running, so the loop polls every
      // 10 ms until the deadline.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // Once reaped, the pid may be given to another process; zero stops the destructor from
        // signalling it.
        pid_ = 0;
        // Exit statuses end at 255, so the offset keeps the two kinds apart: a child killed by
        // SIGKILL (9) gives 1009, while one that exits with 9 gives 9.
        return WIFEXITED(status) ? WEXITSTATUS(status) : kKilled + WTERMSIG(status);
      }
      // pid_ stays set on a timeout, so the caller may Wait again and the destructor still cleans
      // up.
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(10ms);
    }
  }
  int Run(std::vector<std::string> args, std::vector<std::string> env = {}) {
    Start(std::move(args), std::move(env));
    return Wait();
  }
  // Meant for the time between Start and the Wait that reaps the child: with pid_ at 0, kill would
  // address the test's own process group.
  void Signal(int signal) const { kill(pid_, signal); }
  // Waits until the log file holds `line`, or `limit` has passed.
  bool WaitForLog(const std::string& line, std::chrono::milliseconds limit = 30s) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The whole file is read again each round, so a line that was only half written at one look is
    // found at the next.
    while (ReadText(logFile()).find(line) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  static constexpr int kKilled = 1000;

 private:
  fs::path home_;
  // Zero when there is no child left to reap.
  pid_t pid_ = 0;
};

TEST(TownProgram, AWindowWithoutADisplayIsRefusedWithAReason) {
  Program town;
  EXPECT_EQ(town.Run({"--save", town.save().string()}), 1);
  EXPECT_NE(town.err().find("there is no display"), std::string::npos) << town.err();
  EXPECT_NE(town.err().find("--headless"), std::string::npos) << town.err();
}

// SDL's offscreen driver provides a window without a display, so the frame limit can be tested in
// window mode on any machine.
TEST(TownProgram, FramesEndAWindowToo) {
  Program town;
  EXPECT_EQ(
      town.Run({"--frames", "20", "--save", town.save().string()}, {"SDL_VIDEODRIVER=offscreen"}),
      0)
      << town.err();
}

// Comparing the whole of stderr also proves that nothing else was printed.
TEST(TownProgram, AMissingContentFolderIsOneLine) {
  Program town;
  EXPECT_EQ(town.Run({"--headless", "--frames", "1", "--content", "/nonexistent"}), 2);
  EXPECT_EQ(town.err(), "town: there is no content folder /nonexistent\n");
  EXPECT_EQ(town.Run({"--check-content", "/nonexistent"}), 2);
  EXPECT_EQ(town.err(), "town: there is no content folder /nonexistent\n");
}

// The scene list is compared word for word, so adding, renaming or reordering scenes means
// changing this text too.
TEST(TownProgram, AnUnknownSceneErrorListsTheScenes) {
  Program town;
  EXPECT_EQ(
      town.Run({"--headless", "--frames", "1", "--scene", "Town", "--save", town.save().string()}),
      2);
  EXPECT_EQ(town.err(),
            "town: there is no scene named Town; the scenes are Gameplay, Home_Aal, Home_Inner, "
            "Home_Yard, Market, Menu, Startup, Store, Yard_Aal\n");
}

// Play logs to its file; the terminal has only what needs a reader (here: nothing but the
// headless run's closing line), unless asked for every line.
TEST(TownProgram, TheLogGoesToItsFileAndVerboseEchoesIt) {
  Program town;
  const std::vector<std::string> args{
      "--headless", "--frames", "60", "--scene", "Gameplay", "--save", town.save().string()};
  ASSERT_EQ(town.Run(args), 0) << town.err();
  EXPECT_EQ(town.err(), "");
  EXPECT_EQ(town.out(),
            "town: played 60 frames headless (1 s of game time), ending in the scene Gameplay\n");
  // Read before the verbose run, so the line can only come from the quiet one.
  EXPECT_NE(ReadText(town.logFile()).find("CurrentQuestIndex_Start = 0\n"), std::string::npos);
  std::vector<std::string> verbose = args;
  verbose.push_back("--verbose");
  ASSERT_EQ(town.Run(verbose), 0);
  EXPECT_NE(town.err().find("CurrentQuestIndex_Start = 0\n"), std::string::npos) << town.err();
}

// A seeded autoplay of a new game repeats word for word, coins and all; another seed draws
// other customers and apprentice offers, so the coins differ somewhere.
TEST(TownProgram, ASeededAutoplayRepeatsExactly) {
  // Each call has a Program of its own, hence a new home and no save carried over from the
  // previous transcript. Start with a separate Wait is used because Run would give up after 20 s.
  const auto transcript = [](const char* seed) {
    Program town;
    town.Start({"--autoplay", "--headless", "--seed", seed, "--save", town.save().string()});
    EXPECT_EQ(town.Wait(300s), 0) << town.err();
    return town.out();
  };
  const std::string first = transcript("1");
  // Guards the comparisons below: two equal but empty or cut-off transcripts would otherwise pass
  // as a repeat.
  EXPECT_NE(first.find("== the end"), std::string::npos);
  EXPECT_EQ(transcript("1"), first);
  EXPECT_NE(transcript("2"), first);
}

// Stopped mid-run, each mode ends after its frame with the conventional status, and the
// store holds what the game wrote.
TEST(TownProgram, StopSignalsEndEveryModePromptlyAndKeepTheSave) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> env;
    int signal;
  };
  // None of these runs would end by itself in the time allowed: two have no frame limit, and the
  // third has one far out of reach.
  const std::vector<Case> cases{
      {{"--headless", "--scene", "Gameplay"}, {}, SIGTERM},
      {{"--headless", "--frames", "100000000", "--scene", "Gameplay"}, {}, SIGINT},
      {{"--scene", "Gameplay"}, {"SDL_VIDEODRIVER=offscreen"}, SIGTERM},
  };
  for (const Case& c : cases) {
    Program town;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--save", town.save().string()});
    town.Start(args, c.env);
    // The signal is held back until the scene has logged its start, so it interrupts play and not
    // the loading before it.
    ASSERT_TRUE(town.WaitForLog("CurrentQuestIndex_Start = 0\n")) << town.err();
    town.Signal(c.signal);
    // SIGTERM (15) must give 143 and SIGINT (2) 130. A child that the signal killed outright would
    // show up as 1015 or 1002, so this proves the program caught the signal and exited on its own.
    EXPECT_EQ(town.Wait(10s), 128 + c.signal) << c.args[0] << " " << c.args[1];
    engine::Log log;
    const auto opened = engine::OpenSqliteStore(town.save(), log);
    ASSERT_TRUE(opened.store);
    // The -1 passed along cannot be mistaken for the expected 1000 coins.
    EXPECT_EQ(opened.store->GetInt("Coins", -1), 1000) << c.args[0] << " " << c.args[1];
  }
}

}  // namespace

namespace {

// Leaves out the two output files because Start creates them between the listings that are
// compared. Sorting is needed since directory iteration has no fixed order. Only names are listed,
// so a change inside a file does not show.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().filename() != "stdout" && entry.path().filename() != "stderr")
      names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// A --save path that is not recognisably a saved game is refused in one line, exit status 2,
// and nothing is renamed; a damaged saved game of ours is still put aside.
TEST(TownProgram, ASavePathThatIsNoSavedGameIsRefusedAndNothingMoves) {
  struct Case {
    const char* what;
    const char* path;  // under the program's home
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a folder of the user's", "mine",
       [](const fs::path& p) {
         fs::create_directory(p);
         std::ofstream(p / "letter.txt") << "kept";
       }},
      {"a text file", "notes.txt", [](const fs::path& p) { std::ofstream(p) << "my notes\n"; }},
      {"a trailing slash", "new/", [](const fs::path&) {}},
      {"another program's database", "scores.db",
       [](const fs::path& p) {
         // The explicit length 16 keeps the closing null byte, which a string built from the bare
         // literal would lose. With the 4080 zeros the file is 4096 bytes long.
         std::ofstream(p, std::ios::binary)
             << std::string("SQLite format 3\0", 16) << std::string(4080, '\0');
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program town;
    const fs::path path = town.save().parent_path() / c.path;
    // Must come before the first listing, so that the planted file counts as already there.
    c.make(path);
    const std::vector<std::string> before = Listing(town.save().parent_path());
    EXPECT_EQ(town.Run({"--headless", "--frames", "1", "--save", path.string()}), 2);
    const std::string err = town.err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // rfind with position 0 matches only at the start, so this tests for a prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(err.rfind("town: --save " + path.string(), 0), 0u) << err;
    EXPECT_EQ(Listing(town.save().parent_path()), before);
  }
}

// A path the run would read or write but cannot use is one line, exit status 2, before
// anything starts: nothing hangs on a FIFO, nothing is read from a device, nothing is saved.
TEST(TownProgram, APathTheRunCannotUseIsRefusedBeforeItStarts) {
  struct Case {
    const char* what;
    std::function<std::vector<std::string>(const fs::path& home)> args;
    std::string line;  // the one line on stderr, after "town: "
  };
  // HOME in a line stands for the temporary folder, whose name is known only once the Program
  // exists; the loop below fills it in.
  const Case cases[] = {
      {"input from a device",
       [](const fs::path&) {
         return std::vector<std::string>{"--input", "/dev/zero"};
       },
       "--input /dev/zero: expected a regular file, found a device"},
      {"input from a FIFO",
       [](const fs::path& home) {
         // Nobody ever writes to this pipe, so a program that opened it for reading would block,
         // and Wait would return -1 instead of 2.
         mkfifo((home / "pipe").c_str(), 0600);
         return std::vector<std::string>{"--input", (home / "pipe").string()};
       },
       "--input HOME/pipe: expected a regular file, found a FIFO"},
      {"a 1 GiB input",
       [](const fs::path& home) {
         // The temporary stream creates an empty file and closes it at once; resize_file then
         // stretches it to 1 GiB, which most file systems store as a hole without using the disk
         // space.
         std::ofstream{home / "big.input"};
         fs::resize_file(home / "big.input", 1u << 30);
         return std::vector<std::string>{"--input", (home / "big.input").string()};
       },
       "--input HOME/big.input: expected a file of at most 16 MiB, found 1 GiB"},
      {"a screenshot onto a device",
       [](const fs::path&) {
         return std::vector<std::string>{"--screenshot", "/dev/full"};
       },
       "--screenshot /dev/full: it is not a regular file"},
      {"a screenshot into a missing folder",
       [](const fs::path& home) {
         return std::vector<std::string>{"--screenshot", (home / "no/shot.png").string()};
       },
       "--screenshot HOME/no/shot.png: the folder HOME/no does not exist"},
      {"a flush report into a missing folder",
       [](const fs::path& home) {
         return std::vector<std::string>{"--autoplay", "--headless", "--flush-report",
                                         (home / "no/report").string()};
       },
       "--flush-report HOME/no/report: the folder HOME/no does not exist"},
      {"a save behind a dangling link",
       [](const fs::path& home) {
         fs::create_symlink(home / "gone.db", home / "link.db");
         return std::vector<std::string>{"--save", (home / "link.db").string()};
       },
       "--save HOME/link.db is a symbolic link to HOME/gone.db, which does not exist; nothing "
       "was changed"},
      {"a save that only says it is empty",
       [](const fs::path&) {
         // Files under /proc report a size of 0 although reading them yields text, so the size
         // alone cannot tell that this is not a new, empty save.
         return std::vector<std::string>{"--save", "/proc/self/status"};
       },
       "--save /proc/self/status is not a saved game of this game; nothing was changed"},
      {"a 1 GiB save",
       [](const fs::path& home) {
         std::ofstream{home / "big.db"};
         fs::resize_file(home / "big.db", 1u << 30);
         return std::vector<std::string>{"--save", (home / "big.db").string()};
       },
       "--save HOME/big.db holds 1 GiB, more than a saved game can (at most 256 MiB); nothing "
       "was changed"},
      {"a folder that is not the game's content",
       [](const fs::path&) {
         return std::vector<std::string>{"--content", "/etc"};
       },
       "/etc holds no game content (no quests.json, no scenes folder)"},
      {"checking a folder that is not the game's content",
       [](const fs::path&) {
         return std::vector<std::string>{"--check-content", "/etc"};
       },
       "/etc holds no game content (no quests.json, no scenes folder)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program town;
    const fs::path home = town.save().parent_path();
    std::vector<std::string> args = c.args(home);
    const bool checking = args[0] == "--check-content";
    // These arguments already choose what kind of run it is; the others get a one-frame headless
    // run put in front, so {"--input", "/dev/zero"} becomes --headless --frames 1 --input
    // /dev/zero.
    const bool mode = checking || args[0] == "--screenshot" || args[0] == "--autoplay";
    if (!mode) args.insert(args.begin(), {"--headless", "--frames", "1"});
    // A case about the save has --save as its last but one argument and must not get a second.
    // Every case therefore has to return at least two arguments.
    if (!checking && args[args.size() - 2] != "--save")
      args.insert(args.end(), {"--save", town.save().string()});
    EXPECT_EQ(town.Run(args, {}), 2);
    std::string line = c.line;
    // Replaces one HOME per pass, since a line may hold several, as the one about the missing
    // screenshot folder does.
    for (size_t at; (at = line.find("HOME")) != std::string::npos;)
      line.replace(at, 4, home.string());
    EXPECT_EQ(town.err(), "town: " + line + "\n");
    EXPECT_FALSE(fs::exists(town.save())) << "nothing starts";
  }
}

// The libraries the dynamic linker started in a run, from its LD_DEBUG=libs lines on stderr.
std::vector<std::string> StartedLibraries(const std::string& err) {
  // The text after the marker is a path, of which the file name is kept: "calling init:
  // /usr/lib/libsqlite3.so.0" gives libsqlite3.so.0. The linker also prints such a line for a
  // library opened later with dlopen, so loading one mid-run is noticed too.
  std::vector<std::string> names;
  std::istringstream lines(err);
  constexpr std::string_view kInit = "calling init: ";
  for (std::string line; std::getline(lines, line);)
    if (const size_t at = line.find(kInit); at != std::string::npos)
      names.push_back(fs::path(line.substr(at + kInit.size())).filename().string());
  return names;
}

// Prefixes are compared because file names go on with a version: libSDL2 matches libSDL2-2.0.so.0.
bool AnyStartsWith(const std::vector<std::string>& names, std::string_view prefix) {
  return std::ranges::any_of(names, [&](const std::string& n) { return n.starts_with(prefix); });
}

// A run without a window loads none of the window's libraries (video, fonts, pictures, sound
// and their codecs); a run that draws loads them, with the window module.
TEST(TownProgram, OnlyARunThatDrawsLoadsTheWindowLibraries) {
  const char* const windowLibraries[] = {
      "town-window",   "libSDL2",    "libfreetype", "libharfbuzz", "libpng",
      "libfluidsynth", "libFLAC",    "libmpg123",   "libopus",     "libvorbis",
      "libX11",        "libwayland", "libasound",   "libpulse"};
  for (const bool draws : {false, true}) {
    Program town;
    std::vector<std::string> args{"--headless", "--frames", "1"};
    if (draws) args = {"--screenshot", (town.save().parent_path() / "shot.png").string()};
    args.insert(args.end(), {"--scene", "Menu", "--save", town.save().string()});
    // LD_DEBUG makes the dynamic linker write its trace to stderr, which Start has sent to a file.
    // A failed run stops the test, as its trace would prove nothing.
    ASSERT_EQ(town.Run(args, {"LD_DEBUG=libs"}), 0) << town.err();
    const std::vector<std::string> started = StartedLibraries(town.err());
    // Without this check an empty trace would let every expectation of absence below pass.
    ASSERT_TRUE(AnyStartsWith(started, "libsqlite3")) << town.err();  // the lines were read
    if (draws) {
      EXPECT_TRUE(AnyStartsWith(started, "town-window"));
      EXPECT_TRUE(AnyStartsWith(started, "libSDL2"));
      continue;
    }
    for (const char* library : windowLibraries)
      EXPECT_FALSE(AnyStartsWith(started, library)) << library << " in a headless run";
  }
}

}  // namespace
