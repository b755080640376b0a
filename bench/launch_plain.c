/* The plain SDL2 program the launch benchmark holds the game to: a window of the game's
   size with an accelerated renderer and the game's logical size, one picture loaded and
   presented, then idle until it is closed or killed.
   Usage: launch-plain-sdl PICTURE [WIDTH HEIGHT] */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PICTURE [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  const int w = argc > 3 ? atoi(argv[2]) : 960, h = argc > 3 ? atoi(argv[3]) : 640;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "launch-plain-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : NULL;
  if (!r) {
    fprintf(stderr, "launch-plain-sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RenderSetLogicalSize(r, 480, 320);
  SDL_Surface* s = IMG_Load(argv[1]);
  SDL_Texture* t = s ? SDL_CreateTextureFromSurface(r, s) : NULL;
  if (!t) {
    fprintf(stderr, "launch-plain-sdl: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_FreeSurface(s);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, t, NULL, NULL);
  SDL_RenderPresent(r);
  for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
  }
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
