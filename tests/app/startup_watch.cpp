// Preloaded into the executable by the start-up order tests: notes, one word a line in the
// file SK_STARTUP_WATCH names, the data folder's lock taken ("lock"), a window asked for
// ("window"), the store opened for writing ("store"), a frame presented ("present") and
// the mixer's library loaded ("mixer"), as they happen. The program is not changed for it.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

template <class F>
F next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void note(const char* what) {
  const char* file = std::getenv("SK_STARTUP_WATCH");
  if (!file) return;
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) return;
  const std::size_t n = std::strlen(what);
  if (::write(fd, what, n) == static_cast<ssize_t>(n)) (void)::write(fd, "\n", 1);
  ::close(fd);
}

}  // namespace

extern "C" {

int flock(int fd, int op) {
  const int rc = next<int (*)(int, int)>("flock")(fd, op);
  if (rc == 0 && (op & LOCK_EX)) note("lock");
  return rc;
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  note("window");
  return next<SDL_Window* (*)(const char*, int, int, int, int, Uint32)>("SDL_CreateWindow")(title, x, y, w, h, flags);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  note("present");
  next<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
}

void* dlopen(const char* file, int mode) {
  if (file && std::strstr(file, "SDL2_mixer")) note("mixer");
  return next<void* (*)(const char*, int)>("dlopen")(file, mode);
}

int sqlite3_open_v2(const char* name, sqlite3** db, int flags, const char* vfs) {
  if (flags & SQLITE_OPEN_READWRITE) note("store");
  return next<int (*)(const char*, sqlite3**, int, const char*)>("sqlite3_open_v2")(name, db, flags, vfs);
}

}  // extern "C"
