// Level scene names and where each won level leads next, for every theme and level.
#include <gtest/gtest.h>

#include <string>

#include "app/themes.h"

namespace zumbelo {
namespace {

TEST(LevelScenes, NamesAndWhatComesAfterEachLevel) {
  const char* folders[] = {"Sea", "Space", "Robot", "Toy", "Flower"};
  ASSERT_EQ(std::size(folders), kThemeCount);
  for (std::size_t t = 0; t < kThemeCount; ++t) {
    const std::string folder = folders[t];
    ASSERT_EQ(folder, kThemes[t].folder);
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(folder + " " + std::to_string(n));
      EXPECT_EQ(levelSceneName(folder, n), folder + "_level" + std::to_string(n));
      // The theme's next level; "menu" after a fifth level, nothing after the game's last one.
      const std::string after = n < 5 ? folder + "_level" + std::to_string(n + 1) : folder == "Flower" ? "" : "menu";
      EXPECT_EQ(sceneAfterLevel(folder, n), after);
    }
  }
  EXPECT_EQ(levelSceneName("Space", 3), "Space_level3");
  EXPECT_EQ(sceneAfterLevel("Toy", 5), "menu");
  EXPECT_EQ(sceneAfterLevel("Flower", 4), "Flower_level5");
}

}  // namespace
}  // namespace zumbelo
