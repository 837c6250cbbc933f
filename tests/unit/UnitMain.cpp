#include <gtest/gtest.h>

#include "common/model/ProcessSetup.h"

int main(int argc, char** argv) {
  slq::prepareProcess();  // as the program runs
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
