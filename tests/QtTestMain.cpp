// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for the tests that need the application object: it starts Qt
// (on the offscreen platform that CTest selects) before running the tests.
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::InitApplication(argc, argv);
  return RUN_ALL_TESTS();
}
