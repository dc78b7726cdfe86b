/*
 * Picks the store by the prefix of the database string; whatever lacks a PostgreSQL scheme goes to
 * SqliteCodes.
 */
#include "CodeStore.h"

#include "PostgresCodes.h"
#include "SqliteCodes.h"

namespace gifts {

std::unique_ptr<CodeStore> OpenCodeStore(const std::string& database) {
  if (database.starts_with("postgresql://") || database.starts_with("postgres://"))
    return std::make_unique<PostgresCodes>(database);
  return std::make_unique<SqliteCodes>(database);
}

}  // namespace gifts
