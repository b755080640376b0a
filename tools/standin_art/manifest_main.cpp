// screen-pictures: records every screen's pictures from the census and writes them as the
// table the game decodes ahead from (game/shell/screen_pictures_table.cpp).
#include <fstream>
#include <iostream>

#include "tools/standin_art/census.h"
#include "tools/standin_art/manifest.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: screen-pictures FILE (the table's source, written anew)\n";
    return 2;
  }
  const sk::standin::Census census = sk::standin::takeCensus(sk::standin::manifestPlan());
  for (const auto& f : census.failures) std::cerr << "screen-pictures: " << f << "\n";
  if (!census.failures.empty()) return 1;
  std::ofstream out(argv[1]);
  out << sk::standin::manifestSource(census);
  if (!out.flush()) {
    std::cerr << "screen-pictures: cannot write " << argv[1] << "\n";
    return 1;
  }
  std::size_t rows = 0;
  for (const auto& [screen, files] : census.screens) rows += files.size();
  std::cout << "screen-pictures: " << census.screens.size() << " screens, " << rows << " rows in "
            << argv[1] << "\n";
  return 0;
}
