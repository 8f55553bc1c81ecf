// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary folder of a unique name for a test, made by mkdtemp, so that a
// folder left by an earlier run (of another user, say) is never in the way.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testfolder {

// temp/<prefix><6 random characters>, made empty. A death test's child runs
// the fixture's SetUp again in a process that ends without its TearDown: its
// folder is made inside its parent's, which the parent removes.
inline std::filesystem::path Make(const std::string& prefix) {
  static const char* const kParent = "LIBRATION_TEST_FOLDER";
  const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
  const char* parent = std::getenv(kParent);
  const std::filesystem::path base = child && parent != nullptr
                                         ? std::filesystem::path(parent)
                                         : std::filesystem::temp_directory_path();
  std::string name = (base / (prefix + "XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
  if (!child) ::setenv(kParent, name.c_str(), 1);
  return name;
}

// The test's name, for a prefix ("Case/param" with its slash as "-").
inline std::string TestName() {
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '-';
  return name;
}

}  // namespace testfolder
