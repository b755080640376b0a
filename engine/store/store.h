// A persisted key-value store opened by name in the player's data folder. Values keep
// their type. set/get act on a working copy; save writes the changed keys durably.
// Backed by SQLite (one table, WAL, synchronous=FULL); problems go to the Console.
#pragma once

#include <cstdint>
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
  // another reason (no folder, locked) is left alone: the store then runs on its working
  // copy only and every save fails with a console line.
  static std::unique_ptr<Store> open(const std::string& dir, const std::string& name,
                                     Console& console);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // A value equal to the one held (same type, same value) marks nothing. A double that
  // is not a number cannot be stored: it is refused with a console line.
  void set(const std::string& key, StoreValue v);
  std::optional<StoreValue> get(const std::string& key) const;
  bool setIfAbsent(const std::string& key, StoreValue v);  // true when it set
  // Writes every changed key in one transaction; false (and one console line) on failure,
  // the keys then stay marked for the next save.
  bool save();

  const std::map<std::string, StoreValue>& all() const { return values_; }
  const std::set<std::string>& dirtyKeys() const { return dirty_; }
  const std::string& path() const { return path_; }
  // False when the file could not be opened: saves then fail.
  bool isOpen() const { return db_ != nullptr; }
  // Reads a store file as it is on disk, for tests and the script runner. Opens it
  // read-only; a missing file gives an empty map, an unreadable one an empty map and,
  // when asked for, the reason in *error.
  static std::map<std::string, StoreValue> readFile(const std::string& path,
                                                    std::string* error = nullptr);

 private:
  Store() = default;
  struct Db;
  enum class Connect { kOk, kDamaged, kFailed };
  Connect connect(std::string& why);
  void log(const std::string& text);

  std::unique_ptr<Db> db_;
  Console* console_ = nullptr;
  std::string path_;
  std::map<std::string, StoreValue> values_;
  std::set<std::string> dirty_;
};

// Whole numbers as digits, doubles with a decimal point ("1.0", "0.5"), texts as they are.
std::string toString(const StoreValue& v);

}  // namespace sk
