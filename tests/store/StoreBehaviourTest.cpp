// The store's contract as the game relies on it, run against both implementations.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/sqlite/OpenSqliteStore.h"
#include "store/TempFolder.h"

namespace engine {
namespace {

// Storage that outlives stores: Open() is the game starting on it. Opening while an earlier
// store is still alive is a restart after a kill: nothing of the old process ran at its end.
class Storage {
 public:
  // The fixture deletes storages through this base, and SqliteStorage does its last check in its
  // destructor.
  virtual ~Storage() = default;
  virtual std::unique_ptr<Store> Open() = 0;
  // The lines about reads of another type than a key holds, taken out of the log; -1 for a
  // store that keeps no log.
  virtual int TakeMismatchLines() { return -1; }
};

// All stores are made on the same MemoryDisk, so what one has put there is found by the next, even
// while the first is alive.
class MemoryStorage : public Storage {
 public:
  std::unique_ptr<Store> Open() override { return std::make_unique<MemoryStore>(disk_); }

 private:
  std::shared_ptr<MemoryDisk> disk_ = std::make_shared<MemoryDisk>();
};

class SqliteStorage : public Storage {
 public:
  // Fails the test for any line not taken out before. It runs after the test body's stores are
  // gone, so complaints from their closing count too. The first line is read only when the check
  // fails, never from an empty log.
  ~SqliteStorage() override { EXPECT_TRUE(log_.lines().empty()) << log_.lines()[0].text; }
  std::unique_ptr<Store> Open() override {
    OpenedStore opened = OpenSqliteStore(folder_ / "save.db", log_);
    EXPECT_EQ(opened.notice, "");
    // The move must be spelled out: a return moves a whole local by itself, but not a member of
    // one.
    return std::move(opened.store);
  }
  int TakeMismatchLines() override {
    const auto& lines = log_.lines();
    const auto n = std::count_if(lines.begin(), lines.end(), [](const LogLine& l) {
      return l.text.starts_with("Saved value \"") &&
             l.text.ends_with("the reader's default is used");
    });
    // Empties the whole log, so the destructor's check sees only what is logged after this call.
    log_.Clear();
    return static_cast<int>(n);
  }

 private:
  TempFolder folder_;
  Log log_;
};

// Holds a factory and not a storage, because the parameter is copied and shared between tests
// while each test needs storage of its own.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<Storage>()> make;
};

// GoogleTest finds this by argument lookup, so it must stay in Backend's namespace; without it
// failures would show the struct's raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
  *out << backend.name;
}

class StoreBehaviour : public testing::TestWithParam<Backend> {
 protected:
  // Made anew for each test. Stores are locals of the test body, so they are destroyed before the
  // storage they were opened on.
  std::unique_ptr<Storage> storage_ = GetParam().make();
};

// The type held by the variant picks the setter. The string case comes last, and std::get throws
// there if the variant holds something else.
void Write(Store& store, const std::string& key, const StoreValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return store.SetInt(key, *number);
  if (const auto* real = std::get_if<float>(&value)) return store.SetFloat(key, *real);
  store.SetString(key, std::get<std::string>(value));
}

// Reads key as value's type, with a fallback that differs from value.
StoreValue ReadLike(const Store& store, const std::string& key, const StoreValue& value) {
  // ~n differs from n for every integer (~5 is -6, ~-1 is 0), so a key that was not found can't
  // pass for a match.
  if (const auto* number = std::get_if<int32_t>(&value)) return store.GetInt(key, ~*number);
  if (std::holds_alternative<float>(value)) return store.GetFloat(key, 12345.0f);
  return store.GetString(key, std::get<std::string>(value) + "#");
}

// Floats compare by their bits, so NaN and -0 count.
bool Same(const StoreValue& a, const StoreValue& b) {
  const auto* x = std::get_if<float>(&a);
  const auto* y = std::get_if<float>(&b);
  // With == a NaN would differ from itself and -0 would equal 0, so both would be judged wrongly.
  if (x && y) return std::bit_cast<uint32_t>(*x) == std::bit_cast<uint32_t>(*y);
  return a == b;
}

TEST_P(StoreBehaviour, EmptyStoreReadsTheCallersDefaults) {
  // The second start opens what the first one flushed: reading with a default and flushing must
  // not have created any key.
  for (int start = 0; start < 2; ++start) {
    std::unique_ptr<Store> store = storage_->Open();
    EXPECT_EQ(store->GetInt("currentQuestIndex"), 0);
    EXPECT_EQ(store->GetInt("previousQuestIndex", -1), -1);
    EXPECT_EQ(store->GetFloat("MusicVolume", 1.0f), 1.0f);
    EXPECT_EQ(store->GetFloat("SFXVolume", 1.0f), 1.0f);
    EXPECT_EQ(store->GetString("UsedNoteIDs"), "");
    EXPECT_EQ(store->GetString("SavedScene", "Menu"), "Menu");
    EXPECT_FALSE(store->HasKey("FakeShagerd_TimerStartTicks"));
    store->Flush();
  }
}

TEST_P(StoreBehaviour, ValuesReadBackAtOnceAndAfterRestart) {
  // Edge values and hostile keys. The entries with a NUL inside give their length, since a string
  // built from the bare literal would stop at the NUL and "a\0b" would become "a".
  const std::vector<std::pair<std::string, StoreValue>> entries = {
      {"previousQuestIndex", int32_t{-1}},
      {"Coins", std::numeric_limits<int32_t>::max()},
      {"low", std::numeric_limits<int32_t>::min()},
      {"MusicVolume", 0.35f},
      {"negativeZero", -0.0f},
      {"infinite", std::numeric_limits<float>::infinity()},
      {"notANumber", std::numeric_limits<float>::quiet_NaN()},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"UsedNoteIDs", std::string("3,17,4")},
      {"emptyText", std::string()},
      {"persian", std::string("سلام دنیا")},
      {"withNul", std::string("a\0b", 3)},
      {"long", std::string(200000, 'x')},
      {"", int32_t{5}},
      {"'); DROP TABLE saved_values; --", int32_t{6}},
      {"key \"quoted\" ?1 :name", int32_t{7}},
      {"کلید", int32_t{8}},
      {std::string("nul\0key", 7), int32_t{9}},
  };
  std::unique_ptr<Store> store = storage_->Open();
  for (const auto& [key, value] : entries) {
    Write(*store, key, value);
    EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_TRUE(Same(ReadLike(*store, key, value), value)) << key;
  }
  store->Flush();
  // The first store is still alive, so these values can only have come through the Flush() above,
  // not through its closing.
  std::unique_ptr<Store> restarted = storage_->Open();
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(restarted->HasKey(key)) << key;
    EXPECT_TRUE(Same(ReadLike(*restarted, key, value), value)) << key;
  }
  // A key cut at its NUL would have been stored as "nul".
  EXPECT_FALSE(restarted->HasKey("nul"));
}

TEST_P(StoreBehaviour, ReadingAnotherTypeYieldsTheFallback) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("number", 7);
  store->SetFloat("real", 0.5f);
  store->SetString("text", "12");
  store->Flush();
  // Each of the three keys is read as both other types. The text "12" must not turn into the
  // number 12 either.
  auto expectFallbacks = [](const Store& reader) {
    EXPECT_EQ(reader.GetFloat("number", 2.5f), 2.5f);
    EXPECT_EQ(reader.GetString("number", "x"), "x");
    EXPECT_EQ(reader.GetInt("real", 9), 9);
    EXPECT_EQ(reader.GetString("real"), "");
    EXPECT_EQ(reader.GetInt("text", 3), 3);
    EXPECT_EQ(reader.GetFloat("text", 1.5f), 1.5f);
  };
  expectFallbacks(*store);
  expectFallbacks(*store);
  expectFallbacks(*storage_->Open());
  const int lines = storage_->TakeMismatchLines();
  if (lines >= 0) {
    // The two passes on the first store and the one after the restart make 18 mismatched reads,
    // but only 3 keys times 2 lives are logged.
    EXPECT_EQ(lines, 6);  // once for each key, in each life of the store
  }
}

TEST_P(StoreBehaviour, WritingAnotherTypeReplacesTheValue) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("ShagerdType", 2);
  // Flushed as an integer first, so the later flush has to replace a stored value of another type
  // and not just a pending one.
  store->Flush();
  store->SetString("ShagerdType", "VIP");
  EXPECT_EQ(store->GetInt("ShagerdType", -1), -1);
  store->Flush();
  std::unique_ptr<Store> restarted = storage_->Open();
  EXPECT_EQ(restarted->GetInt("ShagerdType", -1), -1);
  EXPECT_EQ(restarted->GetString("ShagerdType"), "VIP");
  const int lines = storage_->TakeMismatchLines();
  if (lines >= 0) {
    // One from the integer read before the restart and one from the read after it.
    EXPECT_EQ(lines, 2);
  }
}

TEST_P(StoreBehaviour, UnflushedWritesAreLostAcrossAKill) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("currentQuestIndex", 3);
  store->Flush();
  store->SetInt("currentQuestIndex", 4);
  store->SetFloat("MusicVolume", 0.2f);
  // `store` must stay alive here: destroying it would flush the 4 and the 0.2. It is destroyed
  // only at the end of the test, after the checks.
  std::unique_ptr<Store> restarted = storage_->Open();
  EXPECT_EQ(restarted->GetInt("currentQuestIndex"), 3);
  EXPECT_EQ(restarted->GetFloat("MusicVolume", 1.0f), 1.0f);
}

TEST_P(StoreBehaviour, AFlushCarriesEveryWritersPendingChanges) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("currentQuestIndex", 5);  // the quest manager: not flushed
  store->SetInt("Coins", 700);            // the coin setter: not flushed
  store->SetInt("LastNoteIndex", 1);      // the notes: flushed
  store->Flush();
  std::unique_ptr<Store> restarted = storage_->Open();
  EXPECT_EQ(restarted->GetInt("currentQuestIndex"), 5);
  EXPECT_EQ(restarted->GetInt("Coins"), 700);
  EXPECT_EQ(restarted->GetInt("LastNoteIndex"), 1);
}

TEST_P(StoreBehaviour, EachFlushKeepsTheLatestValues) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("Coins", 1000);
  store->SetInt("IsFirstTime", 1);
  store->Flush();
  store->SetInt("Coins", 850);
  store->Flush();
  // Nothing is pending any more, and such a flush must leave the saved values alone. IsFirstTime
  // went out with the first flush only and has to survive both later ones.
  store->Flush();
  std::unique_ptr<Store> restarted = storage_->Open();
  EXPECT_EQ(restarted->GetInt("Coins"), 850);
  EXPECT_EQ(restarted->GetInt("IsFirstTime"), 1);
}

TEST_P(StoreBehaviour, OrderlyExitFlushes) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetFloat("SFXVolume", 0.6f);
  // No Flush() was called, so the destructor has to write the value.
  store.reset();
  EXPECT_EQ(storage_->Open()->GetFloat("SFXVolume", 1.0f), 0.6f);
}

TEST_P(StoreBehaviour, ADeletedKeyIsAbsentAtOnceAndAfterTheNextFlush) {
  std::unique_ptr<Store> store = storage_->Open();
  store->SetInt("Coins", 900);
  store->SetInt("currentQuestIndex", 7);
  store->Flush();
  store->DeleteKey("Coins");
  // Deleting a key that does not exist is allowed and must not make it appear in Keys().
  store->DeleteKey("neverWritten");
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"currentQuestIndex"});
  // The deletion is still pending in `store`, so a second store opened now finds the old value.
  EXPECT_TRUE(storage_->Open()->HasKey("Coins")) << "storage keeps it until a flush";
  store->Flush();
  std::unique_ptr<Store> restarted = storage_->Open();
  EXPECT_FALSE(restarted->HasKey("Coins"));
  EXPECT_EQ(restarted->GetInt("currentQuestIndex"), 7);
  // The deletion has already been flushed; if it were still pending, the next flush could remove
  // the new value again.
  store->SetInt("Coins", 5);  // written again after its deletion
  store->Flush();
  EXPECT_EQ(storage_->Open()->GetInt("Coins"), 5);
}

// Runs every TEST_P above once for each backend, so another implementation of the store needs only
// a Storage and a line here. The names become part of the test names and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Both, StoreBehaviour,
    testing::Values(Backend{"Memory", [] { return std::make_unique<MemoryStorage>(); }},
                    Backend{"Sqlite", [] { return std::make_unique<SqliteStorage>(); }}),
    [](const testing::TestParamInfo<Backend>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
