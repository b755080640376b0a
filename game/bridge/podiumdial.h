// podiumdial: a podium whose top is a dial turned on by one ninth of a turn per touch,
// with a glow that flares under it as it turns. The position is persisted at the touch;
// the dial never tests an answer (the floor symbols read the positions). The bridge's
// and the tunnel's podium are two sets of values. Leans on the scene kit.
#pragma once

#include <string>

#include "game/bridge/bridgearea.h"
#include "game/shell/progress.h"

namespace sk::game::bridge {

struct PodiumDialValues {
  Key position;  // 1 to 9, position p turned 40 x (p - 1) degrees
  const char* background;
  const char* glowStem;  // "<stem>1.png" to "<stem>5.png", then "<stem>1.png" again
  float glowX, glowY, glowSize;
  const char* dial;
  float dialX, dialY, dialSize;
};

inline constexpr int kDialPositions = 9;
inline constexpr float kDialStep = 40;  // degrees per position

// The angle a position shows, and the one a touch at `p` moves on to.
constexpr int nextposition(int p) { return p % kDialPositions + 1; }
constexpr float dialangle(int p) { return kDialStep * static_cast<float>(p - 1); }

void addPodiumDial(ScreenRegistry& registry, const std::string& name, const PodiumDialValues& values);

}  // namespace sk::game::bridge
