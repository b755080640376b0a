// Finds game image files under the assets folder and reads their natural size once.
// A missing or unreadable file is named once on the console, however often it is asked
// for, by the size probe and the renderer alike.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/display/display.h"

namespace sk {

class Console;

class AssetImages : public ImageProbe {
 public:
  AssetImages(std::string assetsDir, Console& console);

  // assetsDir/file when that file exists, else "".
  std::string resolve(const std::string& file) const;
  bool size(const std::string& file, int& w, int& h) override;

  // "missing image: FILE", once per file.
  void reportMissing(const std::string& file);
  // "unreadable image: FILE (why)", once per file.
  void reportUnreadable(const std::string& file, const std::string& why);
  const std::string& assetsDir() const { return dir_; }

 private:
  struct Natural {
    bool ok = false;
    int w = 0, h = 0;
  };
  std::string dir_;
  Console& console_;
  std::unordered_map<std::string, Natural> sizes_;
  std::set<std::string> reported_;
};

}  // namespace sk
