/* Preloaded into a program the launch benchmark starts, to see its first frame drawn
   without changing it: the first SDL_RenderPresent after a textured draw since the last
   clear (a renderer's warm-up draws textures, then clears and presents black; that is no
   frame of the program's). The monotonic time once that present returns goes, as
   nanoseconds in text, to the file descriptor named by SK_FIRST_FRAME_FD, once. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int textured, reported;

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

int SDL_RenderClear(SDL_Renderer* r) {
  textured = 0;
  return NEXT(SDL_RenderClear)(r);
}

int SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst) {
  textured = 1;
  return NEXT(SDL_RenderCopy)(r, t, src, dst);
}

int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
  textured = 1;
  return NEXT(SDL_RenderCopyF)(r, t, src, dst);
}

int SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_Rect* dst,
                     const double angle, const SDL_Point* center, const SDL_RendererFlip flip) {
  textured = 1;
  return NEXT(SDL_RenderCopyEx)(r, t, src, dst, angle, center, flip);
}

int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst,
                      const double angle, const SDL_FPoint* center, const SDL_RendererFlip flip) {
  textured = 1;
  return NEXT(SDL_RenderCopyExF)(r, t, src, dst, angle, center, flip);
}

int SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex* v, int nv,
                       const int* indices, int ni) {
  if (t) textured = 1;
  return NEXT(SDL_RenderGeometry)(r, t, v, nv, indices, ni);
}

int SDL_RenderGeometryRaw(SDL_Renderer* r, SDL_Texture* t, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride,
                          int nv, const void* indices, int ni, int indexSize) {
  if (t) textured = 1;
  return NEXT(SDL_RenderGeometryRaw)(r, t, xy, xyStride, color, colorStride, uv, uvStride, nv,
                                     indices, ni, indexSize);
}

void SDL_RenderPresent(SDL_Renderer* r) {
  NEXT(SDL_RenderPresent)(r);
  if (!textured || reported) return;
  reported = 1;
  const char* fd = getenv("SK_FIRST_FRAME_FD");
  if (!fd) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int n = snprintf(line, sizeof line, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(atoi(fd), line, (size_t)n) != n) perror("launch shim: write");
}
