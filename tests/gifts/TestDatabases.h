#pragma once

#include <string>

// A database of its own for one test: an empty schema in the run's PostgreSQL cluster, whose
// address names it, or an SQLite file in `folder`.
std::string NewPostgresDatabase();
// "sqlite" or "postgresql".
std::string NewDatabase(const std::string& engine, const std::string& folder);
