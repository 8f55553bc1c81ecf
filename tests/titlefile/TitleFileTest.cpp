// SPDX-License-Identifier: GPL-3.0-or-later
// Which title file a start shows: the run's language's file before the
// German one, each looked for in the working directory, beside the
// executable, then in the installed data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Translate.h"
#include "titlefile/TitleFile.h"

namespace {

namespace fs = std::filesystem;

class TitleFileTest : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    root_ = testfolder::Make("libration-title-");
    bin_ = root_ / "prefix/bin";
    data_ = (bin_ / LIBRATION_DATA_FROM_BIN).lexically_normal();
    for (const fs::path& folder : {root_ / "work", bin_, data_}) fs::create_directories(folder);
    fs::current_path(root_ / "work");
  }
  void TearDown() override {
    platform::SetLanguage("de");
    fs::current_path(home_);
    fs::remove_all(root_);
  }

  // "work/", "bin/" or "data/" followed by a file name.
  fs::path Where(const std::string& place) {
    const std::size_t slash = place.find('/');
    const std::string folder = place.substr(0, slash), name = place.substr(slash + 1);
    return (folder == "work" ? root_ / "work" : folder == "bin" ? bin_ : data_) / name;
  }

  fs::path home_, root_, bin_, data_;
};

TEST_F(TitleFileTest, LanguageFirstThenWorkingDirectoryExecutableFolderAndDataFolder) {
  const struct {
    const char* language;
    std::vector<std::string> files;
    std::string shown;  // as a place, "" for none
  } cases[] = {
      {"de",
       {"work/libration.txt", "bin/libration.txt", "data/libration.txt"},
       "work/libration.txt"},
      {"de",
       {"work/libration.en.txt", "bin/libration.txt", "data/libration.txt"},
       "bin/libration.txt"},
      {"de", {"data/libration.txt", "data/libration.en.txt"}, "data/libration.txt"},
      {"en", {"work/libration.txt", "work/libration.en.txt"}, "work/libration.en.txt"},
      {"en", {"work/libration.txt", "data/libration.en.txt"}, "data/libration.en.txt"},
      {"en", {"work/libration.txt", "data/libration.txt"}, "work/libration.txt"},
      {"de", {"work/other.txt", "bin/libration.en.txt"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.files) + " in " + c.language);
    for (const std::string& file : c.files) std::ofstream(Where(file)) << "Libration\n";
    ASSERT_TRUE(platform::SetLanguage(c.language));
    const std::string found = sim::FindTitleFile("libration", (bin_ / "libration").string());
    if (c.shown.empty()) {
      EXPECT_EQ(found, "");
    } else if (c.shown.starts_with("work/")) {
      // The working directory's file by its bare name, as the program has always opened it.
      EXPECT_EQ(found, c.shown.substr(5));
    } else {
      EXPECT_EQ(fs::weakly_canonical(found), fs::weakly_canonical(Where(c.shown)));
    }
    for (const fs::path& folder : {root_ / "work", bin_, data_})
      for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  }
}

TEST_F(TitleFileTest, AFolderOfTheTitlesNameIsPassedOver) {
  fs::create_directory("libration.txt");
  std::ofstream(data_ / "libration.txt") << "Libration\n";
  EXPECT_EQ(fs::weakly_canonical(sim::FindTitleFile("libration", (bin_ / "libration").string())),
            fs::weakly_canonical(data_ / "libration.txt"));
}

}  // namespace
