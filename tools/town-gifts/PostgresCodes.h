#pragma once

#include <libpq-fe.h>

#include <memory>

#include "CodeStore.h"

namespace gifts {

struct PgConnCloser {
  void operator()(PGconn* conn) const { PQfinish(conn); }
};

// The codes in a PostgreSQL database, which several instances of the service may share.
// Row locks taken in the order of the codes keep their redeems apart.
class PostgresCodes : public CodeStore {
 public:
  explicit PostgresCodes(const std::string& address);

  std::string Add(const CodeEntry& entry) override;
  std::vector<CodeEntry> List() override;
  std::vector<Redeemed> Redeem(const std::vector<std::string>& codes, int64_t now) override;
  void Check() override;

 private:
  void Reconnect();

  std::unique_ptr<PGconn, PgConnCloser> conn_;
  bool prepared_ = false;  // the redeem statement, lost with the connection
};

}  // namespace gifts
