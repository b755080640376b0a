// The name SQLite opens a store file by, whatever the length of its folder. SQLite's
// unix files take paths of at most 512 bytes, made absolute with symbolic links
// resolved, while the system takes folders of thousands; so a longer one is held open
// and its file named through /proc/self/fd, opened with a file system that takes that
// short name as it is.
#pragma once

#include <string>

namespace sk {

class SqliteName {
 public:
  // path: the file (dir/name.db), relative or absolute.
  explicit SqliteName(const std::string& path);
  ~SqliteName();
  SqliteName(const SqliteName&) = delete;
  SqliteName& operator=(const SqliteName&) = delete;

  // What sqlite3_open_v2 takes as its file name, and as its file system (null: the
  // default one). The name stays valid while this object lives.
  const std::string& name() const { return name_; }
  const char* vfs() const { return vfs_; }

 private:
  int dirFd_ = -1;
  std::string name_;
  const char* vfs_ = nullptr;
};

}  // namespace sk
