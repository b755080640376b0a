// The hint stages: which stage the flags choose (each stage reached, the chain-2 rule,
// later flags ignored, none left), and the texts themselves: shared where they should
// be, naming the right map areas, translated, and fitting their boxes in the real font.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <stdexcept>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/display/font.h"
#include "game/aids/hintstages.h"
#include "tests/game/aids/aids_fixture.h"

namespace sk::game::testing {
namespace {

using aids::choosehintstage;
using aids::hintstage;
using aids::kHintStageCount;

Progress progressOf(const Flags& flags) {
  Progress p;
  for (const auto& [name, value] : flags) {
    const KeySpec* k = findKey(name);
    if (!k || k->isSlot()) throw std::invalid_argument("no flag " + name);
    p.*k->field = value;
  }
  return p;
}

struct ChoiceCase {
  const char* what;
  Flags flags;
  int shown;
};

TEST(HintStageChoice, PicksTheLastApplyingStageOfEitherChain) {
  const ChoiceCase cases[] = {
      {"a new game", {}, 1},
      {"stage 1 with goal A done", {{"liongateopen", 1}}, 1},
      {"stage 1 with goal B done", {{"chainhookremove", 1}}, 1},
      {"stages 1-4 done", stagesDone(1, 4), 5},
      {"later flags do not skip an open stage", with(stagesDone(1, 3), {{"mushroomcut", 1}, {"gonghit", 1}}), 4},
      {"one goal of stage 25 open", with(stagesDone(1, 24), {{"shardspiritplaced", 1}}), 25},
      {"stage 25 done opens chain 2", stagesDone(1, 25), 26},
      {"chain 2 ignores an open goal of stages 1-24", with(stagesDone(1, 25), {{"shardstrengthplaced", 0}}), 26},
      {"stage 25 alone opens chain 2", stagesDone(25, 25), 26},
      {"chain 2 goes on past an open chain-1 goal", with(stagesDone(1, 29), {{"shardstrengthplaced", 0}}), 30},
      {"chain 2 done, chain 1 open", with(stagesDone(1, 35), {{"citrineplaced", 0}}), 3},
      {"chain 2 done, nothing of stages 1-24", stagesDone(25, 35), 1},
      {"only the last goal open", with(stagesDone(1, 35), {{"shardhonorplaced", 0}}), 35},
      {"stage 25 undone again", with(stagesDone(1, 35), {{"honorkeyplaced", 0}}), 25},
      {"every goal done", stagesDone(1, 35), 0},
  };
  for (const ChoiceCase& c : cases) EXPECT_EQ(choosehintstage(progressOf(c.flags)), c.shown) << c.what;
}

// Each stage is reached once its chain's earlier goals are done, with none, one or the
// other of its own goals done. Chain 2 (stages 26 on) is entered with stage 25 done and
// stages 1 to 24 left open.
TEST(HintStageChoice, EveryStageIsReachedWithEitherGoalDone) {
  for (int n = 1; n <= kHintStageCount; ++n) {
    const Flags before = stagesDone(n < 26 ? 1 : 25, n - 1);
    EXPECT_EQ(choosehintstage(progressOf(before)), n) << "stage " << n << ", both goals open";
    EXPECT_EQ(choosehintstage(progressOf(with(before, {{goalFlags(n).a, 1}}))), n)
        << "stage " << n << ", goal A done";
    EXPECT_EQ(choosehintstage(progressOf(with(before, {{goalFlags(n).b, 1}}))), n)
        << "stage " << n << ", goal B done";
    EXPECT_NE(choosehintstage(progressOf(stagesDone(n, n, before))), n) << "stage " << n << ", both goals done";
  }
}

// Each stage waits on its own two flags: with one flag of all seventy left open, the
// stage it belongs to is shown, in either chain.
TEST(HintStageChoice, EachOpenFlagAloneHoldsBackItsOwnStage) {
  for (int n = 1; n <= kHintStageCount; ++n)
    for (const char* flag : {goalFlags(n).a, goalFlags(n).b}) {
      const Flags open = with(stagesDone(1, kHintStageCount), {{flag, 0}});
      EXPECT_EQ(choosehintstage(progressOf(open)), n) << flag << " open";
    }
}

// The map areas each text names, goal A then goal B; empty: the text names none.
struct Named {
  std::vector<int> a, b;
};
const Named kNamed[kHintStageCount] = {
    {{1}, {3, 2}},   {{2}, {3}},   {{3}, {3, 2}},   {{2, 3}, {3}},   {{4}, {5}},
    {{5}, {7}},      {{7}, {7}},   {{4}, {4}},      {{7}, {7}},      {{7, 8}, {8}},
    {{7}, {8, 7}},   {{7}, {6, 5, 7, 8}},           {{6}, {6}},      {{6}, {4}},
    {{8}, {9}},      {{10}, {12}}, {{10}, {10}},    {{9}, {9}},      {{10}, {12}},
    {{12}, {13}},    {{13}, {13}}, {{9}, {9}},      {{11, 10, 12, 13}, {11}},
    {{10}, {10}},    {{13, 5}, {5}},                {{14}, {14}},    {{15}, {15}},
    {{16}, {16}},    {{16}, {16}}, {{17}, {}},      {{15}, {16}},    {{18}, {18}},
    {{18}, {18}},    {{19}, {}},   {{15}, {5}},
};

// "scene N" for one area, "scenes N, M and K" for several.
std::vector<int> areasNamed(const std::string& text, std::string& problem) {
  static const std::regex mention(R"(\bscene(s?) (\d+(?:(?:, | and )\d+)*))");
  std::vector<int> out;
  auto it = std::sregex_iterator(text.begin(), text.end(), mention);
  for (; it != std::sregex_iterator(); ++it) {
    std::vector<int> numbers;
    const std::string list = (*it)[2];
    static const std::regex number(R"(\d+)");
    for (auto n = std::sregex_iterator(list.begin(), list.end(), number); n != std::sregex_iterator(); ++n)
      numbers.push_back(std::stoi(n->str()));
    if ((*it)[1].length() == 1 && numbers.size() < 2) problem = "\"scenes\" before one number";
    if ((*it)[1].length() == 0 && numbers.size() > 1) problem = "\"scene\" before several numbers";
    out.insert(out.end(), numbers.begin(), numbers.end());
  }
  if (out.empty() && text.find("scene") != std::string::npos) problem = "\"scene\" without a number";
  return out;
}

int sentences(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ')) ++n;
  return n;
}

TEST(HintTexts, NameTheMapAreasOfTheirGoalsInOneToThreeShortSentences) {
  for (int n = 1; n <= kHintStageCount; ++n) {
    const aids::HintStage& s = hintstage(n);
    for (auto [goal, want, which] : {std::tuple{&s.a, &kNamed[n - 1].a, "A"}, std::tuple{&s.b, &kNamed[n - 1].b, "B"}}) {
      const std::string text = goal->text;
      std::string problem;
      EXPECT_EQ(areasNamed(text, problem), *want) << "stage " << n << " goal " << which << ": " << text;
      EXPECT_EQ(problem, "") << "stage " << n << " goal " << which;
      const int most = n == 34 ? 5 : 3;
      EXPECT_GE(sentences(text), 1) << "stage " << n << " goal " << which;
      EXPECT_LE(sentences(text), most) << "stage " << n << " goal " << which;
      EXPECT_GE(text.size(), 27u) << "stage " << n << " goal " << which;
      if (n != 34) {
        EXPECT_LE(text.size(), 148u) << "stage " << n << " goal " << which << ": only stage 34 runs long";
      }
      EXPECT_EQ(text.back(), '.') << "stage " << n << " goal " << which;
    }
  }
}

TEST(HintTexts, SixtySevenTextsWithThreeSharedByTheirTwoGoals) {
  std::map<std::string, std::vector<std::string>> goalsOf;
  for (int n = 1; n <= kHintStageCount; ++n) {
    goalsOf[hintstage(n).a.text].push_back(std::to_string(n) + "A");
    goalsOf[hintstage(n).b.text].push_back(std::to_string(n) + "B");
  }
  EXPECT_EQ(goalsOf.size(), 67u);
  std::set<std::vector<std::string>> shared;
  for (const auto& [text, goals] : goalsOf)
    if (goals.size() > 1) shared.insert(goals);
  const std::set<std::vector<std::string>> want = {{"5A", "8B"}, {"16B", "20A"}, {"28B", "29A"}};
  EXPECT_EQ(shared, want);
}

TEST(HintTexts, EveryTextHasItsTranslationRow) {
  GameHarness h;
  for (const aids::HintStage& s : aids::hintstages())
    for (const char* text : {s.a.text, s.b.text}) EXPECT_TRUE(h.game().translations().has(text)) << text;
}

// Goal A starts at y 92 and must end above goal B's first line at y 154; goal B has its
// 336 x 70 box. Both wrap to 336 points, at 16 points (stage 34 at 12).
TEST(HintTexts, FitTheirBoxesInTheGameFont) {
  GameHarness h;
  FontLibrary& fonts = h.engine().fonts();
  ASSERT_TRUE(fonts.available()) << "the game font is needed to measure the hints";
  constexpr float kWidth = 336, kTopA = 92, kTopB = 154, kHeightB = 70;
  for (int n = 1; n <= kHintStageCount; ++n) {
    const aids::HintStage& s = hintstage(n);
    EXPECT_EQ(s.textSize, n == 34 ? 12 : 16) << "stage " << n;
    const float lh = fonts.lineHeight(s.textSize);
    const auto linesA = fonts.wrap(s.a.text, s.textSize, kWidth);
    const auto linesB = fonts.wrap(s.b.text, s.textSize, kWidth);
    EXPECT_LE(kTopA + lh * static_cast<float>(linesA.size()), kTopB) << "stage " << n << " goal A: " << s.a.text;
    EXPECT_LE(lh * static_cast<float>(linesB.size()), kHeightB) << "stage " << n << " goal B: " << s.b.text;
    for (const auto* lines : {&linesA, &linesB})
      for (const std::string& line : *lines) EXPECT_LE(fonts.lineWidth(line, s.textSize), kWidth) << line;
  }
}

}  // namespace
}  // namespace sk::game::testing
