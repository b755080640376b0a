// Store failures in plain words; see failure.h.
#include "engine/store/failure.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace sk {

std::string plainReason(int rc, int sysErrno, const std::string& message) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL) return "the disk is full";
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "another program is using it";
  if (primary == SQLITE_NOMEM) return "out of memory";
  // The system's error number means something only for a failure of the file itself;
  // after any other it is left over from an earlier call.
  const bool fileFailure = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ||
                           primary == SQLITE_READONLY || primary == SQLITE_PERM;
  if (fileFailure) {
    switch (sysErrno) {
      case 0: break;
      case ENOSPC: return "the disk is full";
      case EDQUOT: return "the disk quota is used up";
      case EROFS: return "the disk is read-only";
      case EACCES:
      case EPERM: return "no permission";
      case EISDIR: return "a folder is where a file should be";
      case ENOTDIR: return "a file is where a folder should be";
      case ENOENT: return "it does not exist";
      case ENAMETOOLONG: return "its path is too long";
      case EIO: return "the disk could not be read or written";
      default: return std::strerror(sysErrno);
    }
    if (rc == SQLITE_READONLY_DIRECTORY) return "its folder may only be read";
    if (primary == SQLITE_READONLY) return "it may only be read";
  }
  return message;
}

}  // namespace sk
