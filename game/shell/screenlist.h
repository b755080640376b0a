// An area lists its scenes as X(Name) lines of one macro; the file of each scene defines
// `void addName(ScreenRegistry&)` in the area's namespace, which registers its screen.
// These declare them, and call them in the listed order.
#pragma once

namespace sk::game {
class ScreenRegistry;
}

#define SK_DECLARE_SCREEN(name) void add##name(ScreenRegistry& registry);
#define SK_ADD_SCREEN(name) add##name(registry);
