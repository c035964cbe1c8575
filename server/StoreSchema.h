#pragma once

namespace vf::server {

// The tables and indexes, in SQL both SQLite and PostgreSQL read; the identity column differs.
// A score is unique per device and run, so a resent submission is stored once. `verified` is 1
// once its replay played to its record; `daily` names the daily run's date, '' for other runs.
// A score posted with a replay keeps it in `replays`, for good; `verify_jobs` holds the scores
// whose replay is still to be played, `refused_replays` the reason a replay was not verified.
inline constexpr const char* kSchemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS scores (id {ID}, name TEXT NOT NULL, score INTEGER NOT NULL, "
    "character_class INTEGER NOT NULL, avatar INTEGER NOT NULL, glory_level INTEGER NOT NULL, "
    "device_id TEXT NOT NULL, run_id TEXT NOT NULL, info TEXT NOT NULL, "
    "received_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
    "verified INTEGER NOT NULL DEFAULT 0, daily TEXT NOT NULL DEFAULT '')",
    "CREATE UNIQUE INDEX IF NOT EXISTS scores_one_per_run ON scores (device_id, run_id) "
    "WHERE run_id <> ''",
    "CREATE TABLE IF NOT EXISTS replays (score_id BIGINT PRIMARY KEY, replay TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS verify_jobs (score_id BIGINT PRIMARY KEY, "
    "attempts INTEGER NOT NULL DEFAULT 0, lease_until DOUBLE PRECISION NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS refused_replays (score_id BIGINT PRIMARY KEY, "
    "reason TEXT NOT NULL, refused_at TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP)",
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

// The columns a database made before scores were verified lacks. {IF_NOT_EXISTS} is PostgreSQL's
// guard; SQLite has none, and its store passes over the error of a column already there.
inline constexpr const char* kScoreColumnUpgrades[] = {
    "ALTER TABLE scores ADD COLUMN {IF_NOT_EXISTS} verified INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE scores ADD COLUMN {IF_NOT_EXISTS} daily TEXT NOT NULL DEFAULT ''",
};

// The tables' orders, verified scores first: made after the columns they index exist.
inline constexpr const char* kIndexStatements[] = {
    "DROP INDEX IF EXISTS scores_by_class",
    "DROP INDEX IF EXISTS scores_by_score",
    ("CREATE INDEX IF NOT EXISTS scores_ranked_by_class ON scores "
     "(daily, character_class, verified DESC, score DESC, id)"),
    "CREATE INDEX IF NOT EXISTS scores_ranked ON scores (daily, verified DESC, score DESC, id)",
    "CREATE INDEX IF NOT EXISTS verify_jobs_by_lease ON verify_jobs (lease_until, score_id)",
};

// The rate limits' token buckets; {TABLE} is "TABLE" in a database several processes share, or
// "TEMP TABLE" where one process keeps them in memory.
inline constexpr const char* kRateBucketsTable =
    "CREATE {TABLE} IF NOT EXISTS rate_buckets (bucket TEXT PRIMARY KEY, "
    "tokens DOUBLE PRECISION NOT NULL, updated_at DOUBLE PRECISION NOT NULL)";

// The statements, with numbered parameters that both databases bind.
inline constexpr const char* kInsertScoreSql =
    "INSERT INTO scores (name, score, character_class, avatar, glory_level, device_id, run_id, "
    "info, daily) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9) ON CONFLICT DO NOTHING "
    "RETURNING id";
// $1 the new score's id, $2 its replay.
inline constexpr const char* kInsertReplaySql =
    "INSERT INTO replays (score_id, replay) VALUES ($1, $2)";
inline constexpr const char* kInsertJobSql = "INSERT INTO verify_jobs (score_id) VALUES ($1)";
// Each table: verified scores first, then the best, ties in the order they arrived.
inline constexpr const char* kTopOfClassSql =
    "SELECT name, score, character_class, avatar, glory_level, info, verified FROM scores "
    "WHERE daily = '' AND character_class = $1 ORDER BY verified DESC, score DESC, id LIMIT $2";
inline constexpr const char* kTopOfAllSql =
    "SELECT name, score, character_class, avatar, glory_level, info, verified FROM scores "
    "WHERE daily = '' ORDER BY verified DESC, score DESC, id LIMIT $1";
inline constexpr const char* kTopOfDaySql =
    "SELECT name, score, character_class, avatar, glory_level, info, verified FROM scores "
    "WHERE daily = $1 ORDER BY verified DESC, score DESC, id LIMIT $2";
// Takes the first job no worker holds (never taken, or its lease run out) for a lease until
// $1 + $2 seconds, counting the attempt. On PostgreSQL {SKIP_LOCKED} is "FOR UPDATE SKIP
// LOCKED": a job another worker is taking in the same instant is passed over, not waited for,
// so each is taken once; SQLite writes one statement at a time.
inline constexpr const char* kTakeJobSql =
    "UPDATE verify_jobs SET attempts = attempts + 1, "
    "lease_until = CAST($1 AS DOUBLE PRECISION) + CAST($2 AS DOUBLE PRECISION) "
    "WHERE score_id = (SELECT score_id FROM verify_jobs "
    "WHERE lease_until <= CAST($1 AS DOUBLE PRECISION) ORDER BY lease_until, score_id LIMIT 1 "
    "{SKIP_LOCKED}) AND lease_until <= CAST($1 AS DOUBLE PRECISION) "
    "RETURNING score_id, attempts";
inline constexpr const char* kJobScoreSql =
    "SELECT s.name, s.score, s.character_class, s.avatar, s.glory_level, s.info, s.daily, "
    "r.replay FROM scores s JOIN replays r ON r.score_id = s.id WHERE s.id = $1";
// Finishing needs the latest attempt: a worker whose lease ran out finishes nothing.
inline constexpr const char* kFinishJobSql =
    "DELETE FROM verify_jobs WHERE score_id = $1 AND attempts = $2";
inline constexpr const char* kMarkVerifiedSql = "UPDATE scores SET verified = 1 WHERE id = $1";
inline constexpr const char* kInsertRefusalSql =
    "INSERT INTO refused_replays (score_id, reason) VALUES ($1, $2) ON CONFLICT DO NOTHING";
inline constexpr const char* kRefusedReplaysSql =
    "SELECT score_id, reason FROM refused_replays ORDER BY score_id LIMIT $1";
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
inline constexpr const char* kCountVerifiedSql = "SELECT COUNT(*) FROM scores WHERE verified = 1";
inline constexpr const char* kCountJobsSql = "SELECT COUNT(*) FROM verify_jobs";
inline constexpr const char* kCountRefusedSql = "SELECT COUNT(*) FROM refused_replays";

}  // namespace vf::server
