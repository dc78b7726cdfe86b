/*
 * Stores codes and their gifts in two PostgreSQL tables through libpq and redeems them in batches.
 * The constructor connects and creates the tables; Redeem, List and Check first go through
 * Reconnect, which restores a broken connection and prepares the redeem statement. Add and the
 * constructor use the Transaction guard, while Redeem sends its own BEGIN and COMMIT in a
 * pipeline. Database failures are thrown as exceptions, whereas an entry that Add turns down comes
 * back as a text. All methods share one connection without a lock, so an object serves one thread
 * at a time.
 */
#include "PostgresCodes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "CodeRules.h"

namespace gifts {
namespace {

// A NULL in expires_at means that the code does not expire; callers see it as 0. The SET silences
// the notices that IF NOT EXISTS gives for existing tables.
constexpr const char* kSchema = R"(
  SET client_min_messages = warning;
  CREATE TABLE IF NOT EXISTS codes (
    code TEXT PRIMARY KEY,
    uses_left BIGINT NOT NULL CHECK (uses_left >= 0),
    expires_at BIGINT);
  CREATE TABLE IF NOT EXISTS gifts (
    code TEXT NOT NULL REFERENCES codes (code) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    category INTEGER NOT NULL,
    value INTEGER NOT NULL,
    reason TEXT NOT NULL,
    PRIMARY KEY (code, position));
)";

// Checks and takes a use in one statement. If two instances redeem a code with one use left, the
// second waits for the row lock, then finds uses_left at 0 and updates nothing. An unknown, used
// up or expired code gives no rows, and a code that expires at 100 is already refused when $2 is
// 100.
constexpr const char* kRedeem = R"(
  WITH used AS (
    UPDATE codes SET uses_left = uses_left - 1
    WHERE code = $1 AND uses_left > 0 AND (expires_at IS NULL OR expires_at > $2::bigint)
    RETURNING code)
  SELECT g.category, g.value, g.reason FROM gifts g JOIN used ON g.code = used.code
  ORDER BY g.position)";

struct ResultCloser {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultCloser>;

std::string ErrorOf(PGconn* conn) {
  std::string text = PQerrorMessage(conn);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return "PostgreSQL: " + text;
}

// Runs `sql` with text parameters; throws unless it succeeded.
Result Run(PGconn* conn, const char* sql, const std::vector<std::string>& params = {}) {
  std::vector<const char*> values;
  for (const std::string& p : params) values.push_back(p.c_str());
  // PQexec accepts several statements in one string, which kSchema needs; PQexecParams takes just
  // one. Both return text values here, as GiftsIn expects.
  Result result(params.empty() ? PQexec(conn, sql)
                               : PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr,
                                              values.data(), nullptr, nullptr, 0));
  // A null result counts as PGRES_FATAL_ERROR, so running out of memory or a lost connection
  // throws as well.
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error(ErrorOf(conn));
  return result;
}

// Rolls back unless committed, whatever way the scope is left.
class Transaction {
 public:
  explicit Transaction(PGconn* conn) : conn_(conn) { Run(conn_, "BEGIN"); }
  ~Transaction() {
    // Not through Run: an exception leaving a destructor would end the program.
    if (!done_) PQclear(PQexec(conn_, "ROLLBACK"));
  }
  void Commit() {
    Run(conn_, "COMMIT");
    // Reached only if COMMIT succeeded; otherwise the destructor still rolls back.
    done_ = true;
  }

 private:
  PGconn* conn_;
  bool done_ = false;
};

std::vector<Gift> GiftsIn(PGresult* result, int firstColumn) {
  std::vector<Gift> gifts;
  for (int row = 0; row < PQntuples(result); ++row)
    gifts.push_back({std::stoi(PQgetvalue(result, row, firstColumn)),
                     std::stoi(PQgetvalue(result, row, firstColumn + 1)),
                     PQgetvalue(result, row, firstColumn + 2)});
  return gifts;
}

}  // namespace

PostgresCodes::PostgresCodes(const std::string& address) : conn_(PQconnectdb(address.c_str())) {
  // PQconnectdb returns an object even when it fails. It holds the error text, and conn_ frees it.
  if (PQstatus(conn_.get()) != CONNECTION_OK) throw std::runtime_error(ErrorOf(conn_.get()));
  // Two instances starting at once would both create the tables.
  Transaction transaction(conn_.get());
  // The lock lasts until the transaction ends, so a second instance waits here and then finds the
  // tables in place. The number only has to be the same in every instance.
  Run(conn_.get(), "SELECT pg_advisory_xact_lock(2701)");
  Run(conn_.get(), kSchema);
  transaction.Commit();
}

void PostgresCodes::Reconnect() {
  // PQstatus does not ask the server; it turns bad once a command has failed on a broken
  // connection. So the call that meets the break throws, and a later one reconnects.
  if (PQstatus(conn_.get()) == CONNECTION_OK && prepared_) return;
  if (PQstatus(conn_.get()) != CONNECTION_OK) PQreset(conn_.get());
  if (PQstatus(conn_.get()) != CONNECTION_OK) throw std::runtime_error(ErrorOf(conn_.get()));
  const Result prepared(PQprepare(conn_.get(), "redeem", kRedeem, 2, nullptr));
  if (PQresultStatus(prepared.get()) != PGRES_COMMAND_OK)
    throw std::runtime_error(ErrorOf(conn_.get()));
  prepared_ = true;
}

std::string PostgresCodes::Add(const CodeEntry& entry) {
  if (std::string why = CheckStorable(entry); !why.empty()) return why;
  PGconn* conn = conn_.get();
  Transaction transaction(conn);
  // The code goes in before its gifts because they refer to it. An expiry of 0 is stored as NULL,
  // which List turns back into 0.
  const Result inserted =
      Run(conn, "INSERT INTO codes VALUES ($1, $2, nullif($3::bigint, 0)) ON CONFLICT DO NOTHING",
          {entry.code, std::to_string(entry.usesLeft), std::to_string(entry.expiresAt)});
  // ON CONFLICT DO NOTHING reports an existing code as zero rows rather than an error. Returning
  // here rolls the empty transaction back.
  if (std::string(PQcmdTuples(inserted.get())) == "0")
    return "the code " + entry.code + " exists already";
  for (size_t i = 0; i < entry.gifts.size(); ++i)
    Run(conn, "INSERT INTO gifts VALUES ($1, $2, $3, $4, $5)",
        {entry.code, std::to_string(i), std::to_string(entry.gifts[i].category),
         std::to_string(entry.gifts[i].value), entry.gifts[i].reason});
  transaction.Commit();
  return {};
}

std::vector<CodeEntry> PostgresCodes::List() {
  Reconnect();
  const Result codes =
      Run(conn_.get(), "SELECT code, uses_left, coalesce(expires_at, 0) FROM codes ORDER BY code");
  std::vector<CodeEntry> entries;
  for (int row = 0; row < PQntuples(codes.get()); ++row) {
    CodeEntry entry{PQgetvalue(codes.get(), row, 0),
                    std::stoll(PQgetvalue(codes.get(), row, 1)),
                    {},
                    std::stoll(PQgetvalue(codes.get(), row, 2))};
    const Result gifts = Run(conn_.get(),
                             "SELECT category, value, reason FROM gifts WHERE code = $1 "
                             "ORDER BY position",
                             {entry.code});
    entry.gifts = GiftsIn(gifts.get(), 0);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<Redeemed> PostgresCodes::Redeem(const std::vector<std::string>& codes, int64_t now) {
  Reconnect();
  PGconn* conn = conn_.get();
  // The same order of locks in every instance, so that two batches never wait on each other.
  std::vector<size_t> order(codes.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes, not codes, so that results find their way back: {"b", "a", "b"} gives the order
  // 1, 0, 2. Being stable, it lets the earlier of two equal codes have the last use.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return codes[a] < codes[b]; });
  // One round trip for the whole batch: its statements are sent together and run as one
  // transaction, which a failure in any of them rolls back whole.
  if (!PQenterPipelineMode(conn)) throw std::runtime_error(ErrorOf(conn));
  const std::string when = std::to_string(now);
  bool sent = PQsendQueryParams(conn, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0);
  for (size_t i : order) {
    const char* values[] = {codes[i].c_str(), when.c_str()};
    // After the first failed send nothing more is sent, COMMIT included.
    sent = sent && PQsendQueryPrepared(conn, "redeem", 2, values, nullptr, nullptr, 0);
  }
  sent = sent && PQsendQueryParams(conn, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0);
  sent = sent && PQpipelineSync(conn);
  std::vector<Redeemed> found(codes.size());
  std::string failure = sent ? "" : ErrorOf(conn);
  // One result per statement: BEGIN is step 0, the redeems follow, COMMIT comes last. Three codes
  // make five steps, and with the order 1, 0, 2 the rows of step 2 belong to found[0]. COMMIT
  // returns no rows, so order[step - 1] stays in range.
  for (size_t step = 0; step < order.size() + 2; ++step) {
    const Result result(PQgetResult(conn));
    const ExecStatusType status = PQresultStatus(result.get());
    // Only the first error is kept, as the statements after it merely report that the pipeline was
    // aborted.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.empty())
      failure = result ? PQresultErrorMessage(result.get()) : ErrorOf(conn);
    else if (status == PGRES_TUPLES_OK && step > 0 && PQntuples(result.get()) > 0)
      found[order[step - 1]] = GiftsIn(result.get(), 0);
    if (result) PQclear(PQgetResult(conn));  // the end of this statement's results
  }
  // The sync has a result of its own, and pipeline mode cannot be left while results are pending.
  PQclear(PQgetResult(conn));  // the sync
  PQexitPipelineMode(conn);
  if (failure.empty()) return found;
  PQclear(PQexec(conn, "ROLLBACK"));  // a failed BEGIN block stays open until told
  throw std::runtime_error("PostgreSQL: " + failure);
}

void PostgresCodes::Check() {
  Reconnect();
  // A real round trip, since the status of the connection alone would not show that the server has
  // gone.
  Run(conn_.get(), "SELECT 1");
}

}  // namespace gifts
