// A persisted key-value store opened by name in the player's data folder. Values keep
// their type. set/get act on a working copy; save hands the changed keys to a writer
// thread that commits them in order, durably (SQLite: one table, WAL, synchronous=FULL).
// Problems go to the Console, from the thread that owns the store.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace sk {

class Console;

using StoreValue = std::variant<std::int64_t, double, std::string>;

class Store {
 public:
  // Opens dir/name.db, creating the folder and the file when missing. A file that cannot
  // be read is moved aside (name.db.damaged-STAMP) with one console line, and the store
  // starts empty; the old file is never overwritten. A file that cannot be opened for
  // another reason (a read-only folder, locked) is left alone and read read-only: the
  // store plays on with what it holds, says once that nothing will be saved, and every
  // save then fails quietly. Where it cannot even be read, the store runs on its working
  // copy only and every save fails with a console line.
  static std::unique_ptr<Store> open(const std::string& dir, const std::string& name,
                                     Console& console);
  // Why dir/name.db is there but cannot even be read (a folder in its place, a file the
  // game may not open, a folder it may not look into), in plain words; nullopt when it
  // can be read or is not there yet. Looks only: nothing is made, moved or locked.
  static std::optional<std::string> cannotRead(const std::string& dir, const std::string& name);
  // Waits for the writer: everything handed over is committed first.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A value equal to the one held (same type, same value) marks nothing. A double that
  // is not a number cannot be stored: it is refused with a console line.
  void set(const std::string& key, StoreValue v);
  std::optional<StoreValue> get(const std::string& key) const;
  bool setIfAbsent(const std::string& key, StoreValue v);  // true when it set
  // Hands a copy of every changed key to the writer and returns at once; the writer
  // commits the handovers in order (those waiting together in one transaction, the later
  // value winning). A commit that fails says so in one console line at the next save or
  // wait, and its keys are marked changed again unless a later handover carries them.
  // False when the store cannot save at all (not open: a line each time; read-only: quiet).
  bool save();
  // Waits until everything handed over is committed: what suspend, exit and readers of the
  // file need. False when one of those commits failed.
  bool waitSaved();
  // save() and waitSaved(): the durable save of suspend and exit.
  bool saveAndWait() {
    bool handed = save();
    return waitSaved() && handed;
  }

  // Told on the writer thread as a commit begins (true) and once it is durable (false),
  // with what the file holds once it is: for tools that must know, such as the kill test.
  using SaveHook = std::function<void(bool begin, const std::map<std::string, StoreValue>& file)>;
  void setSaveHook(SaveHook hook);

  const std::map<std::string, StoreValue>& all() const { return values_; }
  const std::set<std::string>& dirtyKeys() const { return dirty_; }
  const std::string& path() const { return path_; }
  // False when the file could not be opened for writing: saves then fail.
  bool isOpen() const { return db_ != nullptr; }
  // True when the file could only be read: its values are here, saves fail quietly.
  bool isReadOnly() const { return readOnly_; }
  // Reads a store file as it is on disk, for tests and the script runner. Opens it
  // read-only; a missing file gives an empty map, an unreadable one an empty map and,
  // when asked for, the reason in *error.
  static std::map<std::string, StoreValue> readFile(const std::string& path,
                                                    std::string* error = nullptr);

 private:
  Store() = default;
  struct Db;
  struct Writer;
  enum class Connect { kOk, kDamaged, kFailed };
  Connect connect(std::string& why);
  bool readOnly(std::string& why);
  void log(const std::string& text);
  bool collect();  // the writer's news: failed commits; false when there was one

  std::unique_ptr<Db> db_;
  Console* console_ = nullptr;
  std::string path_;
  std::map<std::string, StoreValue> values_;
  std::set<std::string> dirty_;
  bool readOnly_ = false;
  std::uint64_t handed_ = 0;                          // handovers so far
  std::map<std::string, std::uint64_t> handedIn_;     // key: the last handover carrying it
  std::unique_ptr<Writer> writer_;                    // after db_: goes first
};

// Whole numbers as digits, doubles with a decimal point ("1.0", "0.5"), texts as they are.
std::string toString(const StoreValue& v);

}  // namespace sk
