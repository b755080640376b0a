// Long store paths through a held folder; see sqlite_name.h. The file system is SQLite's
// own unix one with a single change: a name is used as given, never resolved again, so
// /proc/self/fd/N is not turned back into the long path.
#include "engine/store/sqlite_name.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace sk {

namespace {

// Room the longest companion file (-journal) needs beyond the store's own name.
constexpr std::size_t kSuffixRoom = 8;

int nameAsGiven(sqlite3_vfs*, const char* name, int room, char* out) {
  const std::size_t n = std::strlen(name);
  if (name[0] != '/' || n >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
  std::memcpy(out, name, n + 1);
  return SQLITE_OK;
}

// SQLite keeps its file systems in a list of its own, by name, for the whole process: the
// one below is registered there once and never changes after.
const char* heldFolderVfs() {
  static const char* const name = [] {
    static sqlite3_vfs vfs = *sqlite3_vfs_find(nullptr);
    vfs.zName = "shardkeep-held-folder";
    vfs.pNext = nullptr;
    vfs.xFullPathname = nameAsGiven;
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK ? vfs.zName : nullptr;
  }();
  return name;
}

}  // namespace

SqliteName::SqliteName(const std::string& path) : name_(path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path whole = fs::absolute(path, ec);
  const sqlite3_vfs* plain = sqlite3_vfs_find(nullptr);
  if (ec || !plain || whole.string().size() + kSuffixRoom <= static_cast<std::size_t>(plain->mxPathname)) return;
  // Too long for SQLite: hold the folder and name the file through it. Where that fails
  // (no /proc), the long name stays and SQLite's open says why.
  const char* vfs = heldFolderVfs();
  const int fd = ::open(whole.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (!vfs || fd < 0) {
    if (fd >= 0) ::close(fd);
    return;
  }
  const std::string held = "/proc/self/fd/" + std::to_string(fd) + "/" + whole.filename().string();
  if (::access(("/proc/self/fd/" + std::to_string(fd)).c_str(), F_OK) != 0) {
    ::close(fd);
    return;
  }
  dirFd_ = fd;
  name_ = held;
  vfs_ = vfs;
}

SqliteName::~SqliteName() {
  if (dirFd_ >= 0) ::close(dirFd_);
}

}  // namespace sk
