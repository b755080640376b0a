// The table of every screen's pictures the game decodes ahead from, recorded from the census
// (game/shell/screen_pictures_table.cpp), and how it differs from what the code asks for.
#pragma once

#include <string>
#include <vector>

#include "tools/standin_art/census.h"

namespace sk::standin {

// The one command that writes the table again, from the source folder.
inline constexpr const char* kManifestCommand =
    "cmake --build build --target screen-pictures && build/screen-pictures game/shell/screen_pictures_table.cpp";

// The census the table is recorded from: every registered screen, then the walkthrough.
CensusPlan manifestPlan();
// The table's source for census c.
std::string manifestSource(const Census& c);
// One line for each screen whose pictures in census c differ from the committed table,
// naming the files the table lacks and those it names in vain; empty when in step.
std::vector<std::string> manifestDifferences(const Census& c);

}  // namespace sk::standin
