// Why a store file could not be opened, read or written, said in the player's words ("the
// disk is full") from SQLite's result code and the system's error number behind it, so
// a console line tells what to do about it rather than "disk I/O error".
#pragma once

#include <string>

namespace sk {

// rc: SQLite's result code (extended or primary); sysErrno: sqlite3_system_errno() read
// right after the failure, 0 when none; message: SQLite's own words, used when neither
// says more.
std::string plainReason(int rc, int sysErrno, const std::string& message);

}  // namespace sk
