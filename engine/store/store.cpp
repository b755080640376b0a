// The persisted store on SQLite: one table of (key, value) whose value column has no
// affinity, so integers, reals and texts keep their storage class. Prepared statements
// only. A file we cannot read is moved aside, never written into. After the open, only
// the writer thread touches the connection; the owner's thread keeps the working copy.
#include "engine/store/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/store/failure.h"
#include "engine/store/sqlite_name.h"
#include "engine/system/console.h"

namespace sk {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out a passing lock, short enough not to freeze a frame for long.
constexpr int kBusyTimeoutMs = 250;

// Owns one prepared statement.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK; }
  int prepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

// Steps a statement to its end and resets it; SQLITE_DONE on success.
int runToEnd(sqlite3_stmt* stmt) {
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(stmt);
  return rc;
}

// Runs one statement without parameters; SQLITE_DONE on success.
int runOnce(sqlite3* db, const char* sql) {
  Statement st(db, sql);
  return st.ok() ? runToEnd(st.get()) : st.prepareCode();
}

// The damage codes: anything else (locked, no folder, out of memory) is not the file's
// fault, so the file is left where it is.
bool isDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// The last failure on db, in plain words.
std::string reasonOf(sqlite3* db, int rc) {
  return plainReason(rc, db ? sqlite3_system_errno(db) : 0, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

// SQLite's check reports span lines; the console wants one.
std::string oneLine(std::string text) {
  const std::string banner = "*** in database main ***\n";
  if (text.rfind(banner, 0) == 0) text.erase(0, banner.size());
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string columnText(sqlite3_stmt* st, int col) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, col)))
              : std::string();
}

// Reads every row of the store table into out; on failure returns the reason.
// rc receives the SQLite code of the failure (SQLITE_CORRUPT for a foreign value type).
bool readRows(sqlite3* db, std::map<std::string, StoreValue>& out, int& rc, std::string& why) {
  Statement st(db, "SELECT key, value FROM store");
  if (!st.ok()) {
    rc = st.prepareCode();
    why = reasonOf(db, rc);
    return false;
  }
  while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    std::string key = columnText(st.get(), 0);
    switch (sqlite3_column_type(st.get(), 1)) {
      case SQLITE_INTEGER:
        out[key] = static_cast<std::int64_t>(sqlite3_column_int64(st.get(), 1));
        break;
      case SQLITE_FLOAT:
        out[key] = sqlite3_column_double(st.get(), 1);
        break;
      case SQLITE_TEXT:
        out[key] = columnText(st.get(), 1);
        break;
      default:  // we never write a blob or a null: someone else's data
        rc = SQLITE_CORRUPT;
        why = "key '" + key + "' holds a value that is neither a number nor a text";
        return false;
    }
  }
  if (rc != SQLITE_DONE) {
    why = reasonOf(db, rc);
    return false;
  }
  return true;
}

void bindValue(sqlite3_stmt* st, int index, const StoreValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) {
    sqlite3_bind_int64(st, index, *i);
  } else if (const auto* d = std::get_if<double>(&v)) {
    sqlite3_bind_double(st, index, *d);
  } else {
    const auto& s = std::get<std::string>(v);
    sqlite3_bind_text(st, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

std::string timeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Makes a rename or a new file in dir survive a power cut.
void syncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Moves path and its -wal/-shm companions to path.damaged-STAMP (with -2, -3... when
// that name is taken), keeping each pair together so the moved file still opens.
bool moveAside(const std::string& path, std::string& aside, std::string& why) {
  std::string base = path + ".damaged-" + timeStamp();
  aside = base;
  std::error_code ec;
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  fs::rename(path, aside, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) {
      fs::rename(path + suffix, aside + suffix, ec);
      if (ec) {
        why = std::string("cannot move its ") + suffix + " file: " + ec.message();
        return false;
      }
    }
  }
  syncDir(fs::path(path).parent_path());
  return true;
}

// A path as a file: URI wants it, with the characters URIs reserve escaped.
std::string uriPath(const std::string& path) {
  std::string out;
  for (unsigned char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

struct Store::Db {
  explicit Db(const std::string& path) : name(path) {}
  SqliteName name;  // outlives the connection, which may hold the folder through it
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;

  ~Db() {
    for (sqlite3_stmt* st : {upsert, begin, commit, rollback}) sqlite3_finalize(st);
    sqlite3_close(db);
  }

  bool prepare() {
    return sqlite3_prepare_v2(db,
                              "INSERT INTO store(key, value) VALUES(?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db, "ROLLBACK", -1, &rollback, nullptr) == SQLITE_OK;
  }
};

// The writer thread: takes every handover waiting, commits them as one transaction and
// reports failures back; the owner's thread turns them into console lines and marks.
struct Store::Writer {
  using Keys = std::vector<std::pair<std::string, StoreValue>>;
  struct Handover {
    std::uint64_t seq;
    Keys keys;
  };
  struct Failure {
    std::uint64_t last;  // the last handover the failed commit carried
    std::string why;
    std::vector<std::string> keys;
  };

  Writer(Db& db, std::map<std::string, StoreValue> onDisk)
      : db(db), file(std::move(onDisk)), thread([this] { run(); }) {}
  ~Writer() {
    {
      std::lock_guard lock(m);
      stop = true;
    }
    wake.notify_one();
    thread.join();
  }

  void hand(Handover h) {
    {
      std::lock_guard lock(m);
      queue.push_back(std::move(h));
    }
    wake.notify_one();
  }
  void waitFor(std::uint64_t seq) {
    std::unique_lock lock(m);
    done.wait(lock, [&] { return settled >= seq; });
  }

  void run() {
    for (;;) {
      std::deque<Handover> taken;
      SaveHook told;
      {
        std::unique_lock lock(m);
        wake.wait(lock, [&] { return stop || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and everything handed over is committed
        taken.swap(queue);
        told = hook;
      }
      std::map<std::string, StoreValue> keys;
      for (Handover& h : taken)
        for (auto& [key, value] : h.keys) keys[key] = std::move(value);
      if (told) {
        std::map<std::string, StoreValue> after = file;
        for (const auto& [key, value] : keys) after[key] = value;
        told(true, after);
      }
      std::string why;
      bool ok = commit(keys, why);
      if (ok) {
        for (auto& [key, value] : keys) file[key] = std::move(value);
        if (told) told(false, file);
      }
      {
        std::lock_guard lock(m);
        if (!ok) {
          Failure f{taken.back().seq, std::move(why), {}};
          for (const auto& entry : keys) f.keys.push_back(entry.first);
          failures.push_back(std::move(f));
        }
        settled = taken.back().seq;
      }
      done.notify_all();
    }
  }

  bool commit(const std::map<std::string, StoreValue>& keys, std::string& why) {
    sqlite3* sql = db.db;
    auto failed = [&](int rc) {
      std::string message = sqlite3_errmsg(sql);
      if (message == "not an error") message = sqlite3_errstr(rc);
      why = plainReason(rc, sqlite3_system_errno(sql), message);
      if (!sqlite3_get_autocommit(sql)) runToEnd(db.rollback);
      return false;
    };
    int rc = runToEnd(db.begin);
    if (rc != SQLITE_DONE) return failed(rc);
    for (const auto& [key, value] : keys) {
      sqlite3_stmt* st = db.upsert;
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      bindValue(st, 2, value);
      rc = runToEnd(st);
      sqlite3_clear_bindings(st);
      if (rc != SQLITE_DONE) return failed(rc);
    }
    // With WAL and synchronous=FULL the commit returns after the log is synced to disk.
    rc = runToEnd(db.commit);
    if (rc != SQLITE_DONE) return failed(rc);
    return true;
  }

  Db& db;  // the writer's alone while it runs
  std::mutex m;
  std::condition_variable wake, done;
  std::deque<Handover> queue;     // guarded by m
  std::vector<Failure> failures;  // guarded by m
  std::uint64_t settled = 0;      // guarded by m: every handover up to it is committed or failed
  bool stop = false;              // guarded by m
  SaveHook hook;                  // guarded by m
  std::map<std::string, StoreValue> file;  // writer thread only: what the file holds
  std::thread thread;                      // last: starts once the rest is built
};

std::unique_ptr<Store> Store::open(const std::string& dir, const std::string& name,
                                   Console& console) {
  std::unique_ptr<Store> store(new Store);
  store->console_ = &console;
  store->path_ = (fs::path(dir) / (name + ".db")).string();

  std::error_code ec;
  fs::create_directories(dir, ec);  // a failure shows as the open failing below

  std::string why;
  Connect result = store->connect(why);
  if (result == Connect::kDamaged) {
    std::string aside, moveWhy;
    if (!moveAside(store->path_, aside, moveWhy)) {
      store->log("store: " + shownPath(store->path_) + " cannot be read (" + why + ") nor moved aside (" +
                 moveWhy + "); it is left as it is and nothing will be saved");
      return store;
    }
    store->log("store: " + shownPath(store->path_) + " cannot be read (" + why + "); moved it to " + shownPath(aside) +
               " and started empty");
    result = store->connect(why);
  }
  if (result == Connect::kFailed && fs::exists(store->path_, ec)) {
    // Not the file's fault (a read-only folder, a lock): play on with what it holds.
    std::string readWhy;
    if (store->readOnly(readWhy)) {
      store->readOnly_ = true;
      store->log("store: " + shownPath(store->path_) + " cannot be written (" + why +
                 "); playing on with the saved progress, nothing will be saved");
      return store;
    }
    why += "; read-only: " + readWhy;
  }
  if (result != Connect::kOk) {
    store->log("store: cannot open " + shownPath(store->path_) + " (" + why + "); nothing will be saved");
    return store;
  }
  store->writer_ = std::make_unique<Writer>(*store->db_, store->values_);
  return store;
}

std::optional<std::string> Store::cannotRead(const std::string& dir, const std::string& name) {
  const fs::path file = fs::path(dir) / (name + ".db");
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (ec && st.type() != fs::file_type::not_found) return plainReason(SQLITE_CANTOPEN, ec.value(), ec.message());
  if (!fs::exists(st)) return std::nullopt;
  if (fs::is_directory(st)) return "a folder is where its file " + file.filename().string() + " should be";
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return plainReason(SQLITE_CANTOPEN, errno, std::strerror(errno));
  ::close(fd);
  return std::nullopt;
}

bool Store::readOnly(std::string& why) {
  // A WAL file is read through its -shm index; where that cannot be made either, the
  // file is read as it is (immutable), which misses only a log a killed game left.
  for (const char* uri : {"file:%s?mode=ro", "file:%s?immutable=1"}) {
    const SqliteName file(path_);
    std::string name = uri;
    name.replace(name.find("%s"), 2, uriPath(file.name()));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file.vfs());
    std::map<std::string, StoreValue> loaded;
    bool ok = rc == SQLITE_OK;
    if (ok) {
      sqlite3_busy_timeout(db, kBusyTimeoutMs);
      ok = readRows(db, loaded, rc, why);
    } else {
      why = reasonOf(db, rc);
    }
    sqlite3_close(db);
    if (ok) {
      values_ = std::move(loaded);
      return true;
    }
  }
  return false;
}

Store::~Store() {
  if (writer_) waitSaved();
  writer_.reset();  // joined before the connection closes
}

void Store::setSaveHook(SaveHook hook) {
  if (!writer_) return;  // nothing is ever committed
  std::lock_guard lock(writer_->m);
  writer_->hook = std::move(hook);
}

void Store::log(const std::string& text) { console_->line(text); }

Store::Connect Store::connect(std::string& why) {
  std::error_code ec;
  bool fresh = !fs::exists(path_, ec);
  auto db = std::make_unique<Db>(path_);
  int rc = sqlite3_open_v2(db->name.name().c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                           db->name.vfs());
  if (rc != SQLITE_OK) {
    why = reasonOf(db->db, rc);
    return isDamage(rc) ? Connect::kDamaged : Connect::kFailed;
  }
  sqlite3_extended_result_codes(db->db, 1);
  sqlite3_busy_timeout(db->db, kBusyTimeoutMs);
  // Until the file proves ours, closing must not fold its WAL into it: a file we move
  // aside keeps the bytes it had.
  sqlite3_db_config(db->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto fail = [&](int code, std::string reason) {
    why = std::move(reason);
    return isDamage(code) ? Connect::kDamaged : Connect::kFailed;
  };

  // What the file holds: nothing yet (new or empty file), our table, or something else.
  bool hasTable = false;
  std::map<std::string, StoreValue> loaded;
  {
    Statement st(db->db, "SELECT name FROM sqlite_schema");
    if (!st.ok()) return fail(st.prepareCode(), reasonOf(db->db, st.prepareCode()));
    int objects = 0;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
      ++objects;
      if (columnText(st.get(), 0) == "store") hasTable = true;
    }
    if (rc != SQLITE_DONE) return fail(rc, reasonOf(db->db, rc));
    if (objects > 0 && !hasTable) return fail(SQLITE_FORMAT, "it holds no store table");
  }
  if (hasTable) {
    Statement st(db->db, "SELECT name, pk FROM pragma_table_info('store') ORDER BY cid");
    if (!st.ok()) return fail(st.prepareCode(), reasonOf(db->db, st.prepareCode()));
    std::string columns;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
      columns += columnText(st.get(), 0) + (sqlite3_column_int(st.get(), 1) ? "*" : "") + ",";
    }
    if (rc != SQLITE_DONE) return fail(rc, reasonOf(db->db, rc));
    if (columns != "key*,value,") return fail(SQLITE_FORMAT, "its store table has other columns");

    Statement check(db->db, "PRAGMA quick_check");
    if (!check.ok()) return fail(check.prepareCode(), reasonOf(db->db, check.prepareCode()));
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, reasonOf(db->db, rc));
    std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + oneLine(verdict));

    if (!readRows(db->db, loaded, rc, why)) return fail(rc, why);
  }

  // The file is ours (or new): from here on it may be written.
  sqlite3_db_config(db->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  {
    Statement st(db->db, "PRAGMA journal_mode=WAL");
    if (!st.ok()) return fail(st.prepareCode(), reasonOf(db->db, st.prepareCode()));
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return fail(rc, reasonOf(db->db, rc));
    if (columnText(st.get(), 0) != "wal") return fail(SQLITE_CANTOPEN, "cannot switch it to WAL");
  }
  if ((rc = runOnce(db->db, "PRAGMA synchronous=FULL")) != SQLITE_DONE) {
    return fail(rc, reasonOf(db->db, rc));
  }
  if (!hasTable) {
    rc = runOnce(db->db,
                 "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, value) "
                 "WITHOUT ROWID");
    if (rc != SQLITE_DONE) return fail(rc, reasonOf(db->db, rc));
    if (fresh) syncDir(fs::path(path_).parent_path());
  }
  if (!db->prepare()) return fail(sqlite3_extended_errcode(db->db), reasonOf(db->db, sqlite3_extended_errcode(db->db)));
  db_ = std::move(db);
  values_ = std::move(loaded);
  return Connect::kOk;
}

void Store::set(const std::string& key, StoreValue v) {
  if (const auto* d = std::get_if<double>(&v); d && std::isnan(*d)) {
    // SQLite would store it as a null, which reads back as no value at all.
    log("store: " + key + " not set: the value is not a number");
    return;
  }
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_.insert(key);
}

std::optional<StoreValue> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Store::setIfAbsent(const std::string& key, StoreValue v) {
  if (values_.count(key)) return false;
  set(key, std::move(v));
  return values_.count(key) > 0;
}

bool Store::save() {
  if (readOnly_) return false;  // said once at the open
  if (!writer_) {
    log("store: not saved: " + shownPath(path_) + " is not open");
    return false;
  }
  collect();  // a failed commit's keys go with this handover
  if (dirty_.empty()) return true;
  Writer::Handover h{++handed_, {}};
  h.keys.reserve(dirty_.size());
  for (const std::string& key : dirty_) {
    h.keys.emplace_back(key, values_.at(key));
    handedIn_[key] = h.seq;
  }
  dirty_.clear();
  writer_->hand(std::move(h));
  return true;
}

bool Store::waitSaved() {
  if (!writer_) return true;  // nothing was ever handed over
  writer_->waitFor(handed_);
  return collect();
}

bool Store::collect() {
  std::vector<Writer::Failure> failures;
  {
    std::lock_guard lock(writer_->m);
    failures.swap(writer_->failures);
  }
  for (const Writer::Failure& f : failures) {
    std::size_t kept = 0;
    for (const std::string& key : f.keys) {
      if (handedIn_[key] > f.last) continue;  // a later handover carries its newer value
      dirty_.insert(key);
      ++kept;
    }
    std::string keys = kept == 0   ? "a later save carries its keys"
                       : kept == 1 ? "1 changed key kept for the next save"
                                   : std::to_string(kept) + " changed keys kept for the next save";
    log("store: not saved to " + shownPath(path_) + ": " + f.why + "; " + keys);
  }
  return failures.empty();
}

std::map<std::string, StoreValue> Store::readFile(const std::string& path, std::string* error) {
  std::map<std::string, StoreValue> out;
  std::error_code ec;
  if (!fs::exists(path, ec)) return out;
  const SqliteName file(path);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.name().c_str(), &db, SQLITE_OPEN_READONLY, file.vfs());
  std::string why;
  if (rc != SQLITE_OK) {
    why = reasonOf(db, rc);
  } else {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!readRows(db, out, rc, why)) out.clear();
  }
  sqlite3_close(db);
  if (error) *error = why;
  return out;
}

std::string toString(const StoreValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, *d);
    std::string s(buf, res.ptr);
    // Keep a real visibly apart from a whole number.
    if (std::isfinite(*d) && s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
  }
  return std::get<std::string>(v);
}

}  // namespace sk
