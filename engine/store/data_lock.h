// One game per data folder: an exclusive lock on a file beside the store, held for the
// life of the process. The system drops it when the process ends, however it ends, so a
// killed game never leaves a stale lock behind.
#pragma once

#include <memory>
#include <string>

namespace sk {

class DataLock {
 public:
  enum class Result { kLocked, kTaken, kUnlockable };
  // Takes the lock on dir/shardkeep.lock, making the folder and the file when missing.
  // kTaken: another process holds it. kUnlockable: the lock file can be neither made nor
  // opened (a read-only folder without one): nothing can be saved there either, so the
  // caller may go on without it. why names the cause for the last two.
  static Result take(const std::string& dir, std::unique_ptr<DataLock>& out, std::string& why);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  static constexpr const char* kFileName = "shardkeep.lock";

 private:
  explicit DataLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace sk
