// The door clock's cycle of presses, apart from its scene so its tables can be checked
// on their own: the first press of a cycle chooses the mode and pushes four bars out,
// one press of each button pulls one of them back, the fourth pull-back ends the cycle.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace sk::game::cathedral {

// The four buttons around the socket, in the order the scene's tables give them.
enum class ClockButton { topleft, topright, botright, botleft };
inline constexpr int kClockButtons = 4;
inline constexpr int kClockBars = 12;

// `cathpuzzleoutbars`: the bars the first press of a cycle pushes out, by button.
inline constexpr std::array<std::array<int, 4>, kClockButtons> cathpuzzleoutbars = {{
    {12, 2, 4, 6},
    {1, 3, 9, 11},
    {12, 2, 6, 10},
    {12, 4, 5, 8},
}};

// `cathpuzzlereturnbar`: the bar a later press pulls back, by the cycle's mode (rows)
// and the button pressed (columns).
inline constexpr std::array<std::array<int, 4>, kClockButtons> cathpuzzlereturnbar = {{
    {12, 2, 4, 6},
    {3, 1, 9, 11},
    {6, 2, 12, 10},
    {8, 5, 4, 12},
}};

// What one press did to the ring.
struct ClockPress {
  enum class Kind { pushout, pullback, repeat } kind;
  std::vector<int> bars;  // pushout: the four bars out; pullback: the one bar home
  bool cycleEnded = false;
};

class DoorClock {
 public:
  ClockPress press(ClockButton b);
  // Exactly bars 2 and 4 out: the top-left mode with its top-left and bottom-left
  // pull-backs made and neither of the others.
  bool solved() const;
  // The bars standing out now, in the mode's order.
  std::vector<int> outbars() const;

  std::optional<ClockButton> cathpuzzlemode() const { return mode_; }
  bool cathpuzzlepulled(ClockButton b) const { return pulled_[index(b)]; }
  int cathpuzzlecount() const { return count_; }

  static constexpr int index(ClockButton b) { return static_cast<int>(b); }

 private:
  std::optional<ClockButton> mode_;
  std::array<bool, kClockButtons> pulled_{};
  int count_ = 0;
};

}  // namespace sk::game::cathedral
