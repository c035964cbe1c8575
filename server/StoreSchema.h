#pragma once

namespace vf::server {

// The tables and indexes, in SQL both SQLite and PostgreSQL read; the identity column differs.
// A score is unique per device and run, so a resent submission is stored once.
inline constexpr const char* kSchemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS scores (id {ID}, name TEXT NOT NULL, score INTEGER NOT NULL, "
    "character_class INTEGER NOT NULL, avatar INTEGER NOT NULL, glory_level INTEGER NOT NULL, "
    "device_id TEXT NOT NULL, run_id TEXT NOT NULL, info TEXT NOT NULL, "
    "received_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE UNIQUE INDEX IF NOT EXISTS scores_one_per_run ON scores (device_id, run_id) "
    "WHERE run_id <> ''",
    "CREATE INDEX IF NOT EXISTS scores_by_class ON scores (character_class, score DESC, id)",
    "CREATE INDEX IF NOT EXISTS scores_by_score ON scores (score DESC, id)",
    "CREATE TABLE IF NOT EXISTS logs (id {ID}, device_id TEXT NOT NULL, version TEXT NOT NULL, "
    "condition TEXT NOT NULL, stack_trace TEXT NOT NULL, device_model TEXT NOT NULL, "
    "device_type TEXT NOT NULL, received_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP)",
    "CREATE TABLE IF NOT EXISTS run_stats (id {ID}, run_id TEXT NOT NULL, "
    "device_id TEXT NOT NULL, version TEXT NOT NULL, character_class INTEGER NOT NULL, "
    "glory_level INTEGER NOT NULL, encounter TEXT NOT NULL, start_health INTEGER NOT NULL, "
    "end_health INTEGER NOT NULL, max_health INTEGER NOT NULL, floor_idx INTEGER NOT NULL, "
    "turns_taken INTEGER NOT NULL, cards_played TEXT NOT NULL, "
    "received_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP)",
};

// The rate limits' token buckets; {TABLE} is "TABLE" in a database several processes share, or
// "TEMP TABLE" where one process keeps them in memory.
inline constexpr const char* kRateBucketsTable =
    "CREATE {TABLE} IF NOT EXISTS rate_buckets (bucket TEXT PRIMARY KEY, "
    "tokens DOUBLE PRECISION NOT NULL, updated_at DOUBLE PRECISION NOT NULL)";

// The statements, with numbered parameters that both databases bind.
inline constexpr const char* kInsertScoreSql =
    "INSERT INTO scores (name, score, character_class, avatar, glory_level, device_id, run_id, "
    "info) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT DO NOTHING";
inline constexpr const char* kTopOfClassSql =
    "SELECT name, score, character_class, avatar, glory_level, info FROM scores "
    "WHERE character_class = $1 ORDER BY score DESC, id LIMIT $2";
inline constexpr const char* kTopOfAllSql =
    "SELECT name, score, character_class, avatar, glory_level, info FROM scores "
    "ORDER BY score DESC, id LIMIT $1";
inline constexpr const char* kInsertLogSql =
    "INSERT INTO logs (device_id, version, condition, stack_trace, device_model, device_type) "
    "VALUES ($1, $2, $3, $4, $5, $6)";
inline constexpr const char* kInsertRunStatsSql =
    "INSERT INTO run_stats (run_id, device_id, version, character_class, glory_level, encounter, "
    "start_health, end_health, max_health, floor_idx, turns_taken, cards_played) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)";
// A token bucket's refill and take in one statement: a new bucket starts full, less the token
// taken; an old one is refilled by the time since it was touched, up to the burst, and
// loses a token only when it has one. $1 bucket, $2 burst, $3 per minute, $4 now. The smaller
// and larger of two numbers are spelled {MIN} and {MAX}: each database has its own word.
inline constexpr const char* kTakeTokenSql =
    "INSERT INTO rate_buckets (bucket, tokens, updated_at) "
    "VALUES ($1, CAST($2 AS DOUBLE PRECISION) - 1, CAST($4 AS DOUBLE PRECISION)) "
    "ON CONFLICT (bucket) DO UPDATE SET "
    "tokens = {MIN}(CAST($2 AS DOUBLE PRECISION), rate_buckets.tokens + "
    "{MAX}(0, CAST($4 AS DOUBLE PRECISION) - rate_buckets.updated_at) * "
    "CAST($3 AS DOUBLE PRECISION) / 60) - 1, "
    "updated_at = {MAX}(rate_buckets.updated_at, CAST($4 AS DOUBLE PRECISION)) "
    "WHERE {MIN}(CAST($2 AS DOUBLE PRECISION), rate_buckets.tokens + "
    "{MAX}(0, CAST($4 AS DOUBLE PRECISION) - rate_buckets.updated_at) * "
    "CAST($3 AS DOUBLE PRECISION) / 60) >= 1";
// $1 the kind's pattern ("kind:%"), $2 the moment before which buckets are forgotten.
inline constexpr const char* kForgetBucketsSql =
    "DELETE FROM rate_buckets WHERE bucket LIKE $1 AND updated_at < CAST($2 AS DOUBLE PRECISION)";
inline constexpr const char* kCountScoresSql = "SELECT COUNT(*) FROM scores";
inline constexpr const char* kCountLogsSql = "SELECT COUNT(*) FROM logs";
inline constexpr const char* kCountRunStatsSql = "SELECT COUNT(*) FROM run_stats";

}  // namespace vf::server
