// flickreel: image-sequence clips. `newAnim` turns a list of image files into a clip, a
// display group showing one frame at a time, which steps on the engine's per-frame event
// (30 a second) every ceil(30 / rate) events. Leans on the scheduler's frame listeners.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/display.h"

namespace sk {
class Engine;
class Scheduler;
class Console;
}  // namespace sk

namespace sk::game::flickreel {

// The options of play and reverse; a missing option takes its default, not an earlier value.
struct ClipOptions {
  std::optional<int> startFrame, endFrame, loop;
  std::optional<bool> remove;
};

struct DragRecord {
  bool drag = false;
  bool limitX = false, limitY = false, transpose = false;
  std::optional<std::array<float, 4>> bounds;  // left, top, width, height
  std::function<void(const TouchEvent&)> onPress, onDrag, onRelease;
};

class Clip : public Group {
 public:
  Clip(Scheduler& time, Console& console, Stage* stage);
  ~Clip() override;

  // Steps forwards from the start frame at 30 / rate events a step (no rate: every 2).
  // A rate that is not a positive number is refused with a console line and the
  // default pace is used.
  void play(std::optional<double> rate = std::nullopt, std::optional<ClipOptions> options = std::nullopt);
  // Steps backwards at the pace of the last play (the default pace if there was none).
  void reverse(std::optional<ClipOptions> options = std::nullopt);
  void nextFrame();
  void previousFrame();
  void stop();
  // A number outside 1..N, or a label no frame bears, changes nothing.
  void stopAtFrame(int frame);
  void stopAtFrame(const std::string& label);
  void playAtFrame(int frame);
  void playAtFrame(const std::string& label);
  void setDrag(std::optional<DragRecord> record);
  // Entries whose frame is outside 1..N are ignored.
  void setLabels(const std::map<std::string, int>& labels);

  int currentFrame() const { return current_; }
  int totalFrames() const { return static_cast<int>(frames_.size()); }
  bool stepping() const { return listener_ != 0; }
  bool reversing() const { return backwards_; }
  int startFrame() const { return start_; }
  int endFrame() const { return end_; }
  int loop() const { return loop_; }
  bool removes() const { return remove_; }
  double fps() const { return fps_; }
  int counter() const { return counter_; }

  // Used by newAnim: adds one frame, hidden.
  void addFrame(const ObjectRef& frame);
  // Shows frame 1 and resets the run; used by newAnim once the frames are in.
  void reset();

 private:
  void show(int frame);
  void hideCurrent();
  bool validFrame(int frame, const char* op);
  void startStepping(bool backwards);
  void stopStepping();
  void onFrame();
  void step(int dir);  // +1 forwards, -1 backwards
  void applyOptions(const std::optional<ClipOptions>& options, bool backwards);
  bool onTouch(const TouchEvent& e);

  Scheduler& time_;
  Console& console_;
  Stage* stage_;
  std::vector<ObjectRef> frames_;
  std::vector<std::optional<std::string>> labels_;
  int current_ = 1;
  int start_ = 1, end_ = 1, loop_ = 0, passes_ = 0;
  bool remove_ = false;
  bool optionsGiven_ = false;
  double fps_ = 2;
  int counter_ = 0;
  bool backwards_ = false;
  int listener_ = 0;
  bool wasOnStage_ = false;

  DragRecord drag_;
  bool dragging_ = false;
  bool hasOffset_ = false;
  float startX_ = 0, startY_ = 0;
};

// Makes a clip of one frame per path, in order, each at its picture's own size and
// centred on the clip; frame 1 shows. The caller inserts the clip into its view.
std::shared_ptr<Clip> newAnim(Engine& engine, const std::vector<std::string>& paths);

// Where a scene puts a clip: its centre and its size.
struct ClipPlace {
  float x, y, w, h;
};
// A clip of `paths` put on top of `view`, centred and sized as `place` says.
std::shared_ptr<Clip> placeAnim(Engine& engine, Group& view, const std::vector<std::string>& paths,
                                ClipPlace place);
// The files stem1ext .. stemNext of a numbered image sequence.
std::vector<std::string> numberedFrames(const std::string& stem, int count, const std::string& ext);

}  // namespace sk::game::flickreel
