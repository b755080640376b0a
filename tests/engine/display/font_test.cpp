// Text measurement and wrapping with the real DejaVu Sans, the approximate fallback when
// the font file is missing, and the sizes Text objects report from them.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/font.h"

namespace sk {
namespace {

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class FontTest : public ::testing::Test {
 protected:
  FontLibrary fonts{FontLibrary::defaultPath()};
};

TEST_F(FontTest, MeasuresWithTheFontFile) {
  ASSERT_TRUE(fonts.available());
  TTF_Font* f = fonts.font(16);
  EXPECT_EQ(fonts.font(15.6f), f);  // one font per rounded size
  EXPECT_NE(fonts.font(17), f);
  EXPECT_EQ(fonts.lineHeight(16), float(TTF_FontLineSkip(f)));
  int w = 0, h = 0;
  TTF_SizeUTF8(f, "Hello, world", &w, &h);
  EXPECT_EQ(fonts.lineWidth("Hello, world", 16), float(w));
  EXPECT_GT(fonts.lineWidth("Hello, world", 32), fonts.lineWidth("Hello, world", 16) * 1.8f);
  EXPECT_EQ(fonts.lineWidth("", 16), 0);
}

// Every line fits the box unless it is one word too wide for any line; no word is lost or
// reordered; explicit newlines always break.
TEST_F(FontTest, WrapKeepsEveryLineWithinTheBox) {
  const std::string text =
      "Far beyond the lion gate the old bridge creaks in the wind, and nobody crosses "
      "it after dark anymore";
  for (float boxW : {60.f, 100.f, 150.f, 230.f, 400.f}) {
    SCOPED_TRACE(boxW);
    std::vector<std::string> lines = fonts.wrap(text, 14, boxW);
    std::vector<std::string> rejoined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> w = words(lines[i]);
      ASSERT_FALSE(w.empty());
      if (w.size() > 1) {
        EXPECT_LE(fonts.lineWidth(lines[i], 14), boxW) << lines[i];
      }
      // Greedy: the next line's first word would not have fitted on this one.
      if (i + 1 < lines.size()) {
        EXPECT_GT(fonts.lineWidth(lines[i] + " " + words(lines[i + 1])[0], 14), boxW);
      }
      rejoined.insert(rejoined.end(), w.begin(), w.end());
    }
    EXPECT_EQ(rejoined, words(text));
  }
}

TEST_F(FontTest, WrapEdgeCases) {
  struct Case {
    std::string text;
    float boxW;
    std::vector<std::string> lines;
  } cases[] = {
      {"a incomprehensibilities b", 40, {"a", "incomprehensibilities", "b"}},
      {"one\ntwo three", 1000, {"one", "two three"}},
      {"one\n\ntwo", 1000, {"one", "", "two"}},
      {"spaced    out", 1000, {"spaced out"}},
      {"", 100, {""}},
      {"no box\nstill breaks", 0, {"no box", "still breaks"}},
  };
  for (const Case& c : cases) EXPECT_EQ(fonts.wrap(c.text, 14, c.boxW), c.lines) << c.text;
}

TEST_F(FontTest, TextObjectSizes) {
  Text line(&fonts, "Shardkeep", 18);
  EXPECT_EQ(line.width(), fonts.lineWidth("Shardkeep", 18));
  EXPECT_EQ(line.height(), fonts.lineHeight(18));
  EXPECT_EQ(line.lines(), std::vector<std::string>{"Shardkeep"});
  line.xScale = 2;
  EXPECT_EQ(line.width(), 2 * fonts.lineWidth("Shardkeep", 18));
  EXPECT_TRUE(line.hitLocal(fonts.lineWidth("Shardkeep", 18) / 2 - 1, 0));
  EXPECT_FALSE(line.hitLocal(fonts.lineWidth("Shardkeep", 18) / 2 + 1, 0));

  Text boxed(&fonts, "a few words that need more than one line", 14, 80, 120);
  EXPECT_EQ(boxed.width(), 80);
  EXPECT_EQ(boxed.height(), 120);
  EXPECT_TRUE(boxed.hitLocal(-39, -59));
  EXPECT_FALSE(boxed.hitLocal(0, 61));

  Text open(&fonts, "a few words that need more than one line", 14, 80);
  ASSERT_GT(open.lines().size(), 1u);
  EXPECT_EQ(open.lines(), fonts.wrap(open.text, 14, 80));
  EXPECT_EQ(open.height(), fonts.lineHeight(14) * float(open.lines().size()));

  open.text = "short";  // text and size are settable and measured afresh
  open.size = 20;
  EXPECT_EQ(open.lines(), std::vector<std::string>{"short"});
  EXPECT_EQ(open.height(), fonts.lineHeight(20));
}

// A text is wrapped once and kept: only a change of its words, size or box width lays it out
// again, and what it then holds is the new wrap, never the old one.
TEST_F(FontTest, TextKeepsItsWrapUntilWhatShapesItChanges) {
  const std::string before = "the gate opens only for one who carries the lion's key";
  struct Case {
    const char* change;
    void (*apply)(Text&);
    bool rewraps;
  };
  const Case cases[] = {
      {"nothing", [](Text&) {}, false},
      {"the same words again", [](Text& t) { t.text = "the gate opens only for one who carries the lion's key"; }, false},
      {"the box height", [](Text& t) { t.boxH = 300; }, false},
      {"colour, place, alpha and turn",
       [](Text& t) {
         t.color = {1, 0, 0, 1};
         t.x = 40, t.y = 50, t.alpha = 0.5f, t.rotation = 10;
       },
       false},
      {"the words", [](Text& t) { t.text = "the gate stays shut"; }, true},
      {"the size", [](Text& t) { t.size = 20; }, true},
      {"the box width", [](Text& t) { t.boxW = 200; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Text t(&fonts, before, 14, 90, 120);
    ASSERT_EQ(t.lines(), fonts.wrap(before, 14, 90));
    t.width(), t.height(), t.hitLocal(0, 0), t.lines();  // measuring reuses the layout
    ASSERT_EQ(t.layouts(), 1);
    c.apply(t);
    EXPECT_EQ(t.lines(), fonts.wrap(t.text, t.size, t.boxW));
    EXPECT_EQ(t.layouts(), c.rewraps ? 2 : 1);
    t.lines();
    EXPECT_EQ(t.layouts(), c.rewraps ? 2 : 1) << "laid out again with nothing changed";
  }
}

TEST(FontFallback, MissingFontMeasuresApproximatelyAndWarnsOnce) {
  ::testing::internal::CaptureStderr();
  FontLibrary fonts("/nonexistent/NoSuchFont.ttf");
  EXPECT_FALSE(fonts.available());
  EXPECT_EQ(fonts.font(20), nullptr);
  EXPECT_FLOAT_EQ(fonts.lineWidth("abcd", 10), 22);
  EXPECT_FLOAT_EQ(fonts.lineWidth("\xc3\xa9t\xc3\xa9", 10), 16.5f);  // code points, not bytes
  EXPECT_FLOAT_EQ(fonts.lineHeight(10), 12);
  EXPECT_EQ(fonts.wrap("aaaa bbbb cccc", 10, 45),
            (std::vector<std::string>{"aaaa", "bbbb", "cccc"}));
  Text t(&fonts, "abcd", 10);
  EXPECT_FLOAT_EQ(t.width(), 22);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/nonexistent/NoSuchFont.ttf"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "not warned exactly once: " << err;
}

}  // namespace
}  // namespace sk
