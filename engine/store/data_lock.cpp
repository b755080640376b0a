// The data folder's lock on flock(2): bound to the open file, so it goes with the
// process; O_CLOEXEC keeps it from leaking into children.
#include "engine/store/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sk {

DataLock::Result DataLock::take(const std::string& dir, std::unique_ptr<DataLock>& out,
                                std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string path = (std::filesystem::path(dir) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock file someone made read-only still locks: flock needs no write access.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    why = std::strerror(errno);
    return Result::kUnlockable;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    int err = errno;
    ::close(fd);
    why = err == EWOULDBLOCK ? "another copy of the game uses it" : std::strerror(err);
    return err == EWOULDBLOCK ? Result::kTaken : Result::kUnlockable;
  }
  out.reset(new DataLock(fd));
  return Result::kLocked;
}

DataLock::~DataLock() { ::close(fd_); }

}  // namespace sk
