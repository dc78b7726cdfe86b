/*
 * Gives each test an empty database, creating a PostgreSQL schema or naming an SQLite file.
 */
#include "gifts/TestDatabases.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

std::string NewPostgresDatabase() {
  std::ifstream file(std::string(TOWN_POSTGRES_DIR) + "/url");
  std::string cluster;
  if (!std::getline(file, cluster))
    throw std::runtime_error("no PostgreSQL cluster: ctest starts one (scripts/postgres.sh)");
  static std::atomic<int> made = 0;
  // The process id separates test programs running at once, the counter the calls within one.
  const std::string schema = "test_" + std::to_string(getpid()) + "_" + std::to_string(++made);
  PGconn* conn = PQconnectdb(cluster.c_str());
  PGresult* result = PQexec(conn, ("CREATE SCHEMA " + schema).c_str());
  const bool made_it = PQresultStatus(result) == PGRES_COMMAND_OK;
  const std::string error = PQerrorMessage(conn);
  PQclear(result);
  PQfinish(conn);
  if (!made_it) throw std::runtime_error("PostgreSQL: " + error);
  // %3D is an encoded '=': each connection made with this address starts with its search_path set
  // to the schema, so unqualified table names land there.
  return cluster + "?options=-csearch_path%3D" + schema;
}

std::string NewDatabase(const std::string& engine, const std::string& folder) {
  return engine == "postgresql" ? NewPostgresDatabase() : folder + "/codes.db";
}
