#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "common/model/ReplaceFile.h"
#include "support/TempFolder.h"

namespace {

using slq::test::readAll;
using slq::test::TempFolder;
using Names = std::set<std::string>;

TEST(ReplaceFile, WritesANewFileAndLeavesNothingElseBehind) {
  TempFolder folder;
  const auto result = slq::replaceFile(folder.file("matice.txt"), "1 2\r\n");
  EXPECT_TRUE(result.written);
  EXPECT_EQ(result.problem, "");
  EXPECT_EQ(readAll(folder.file("matice.txt")), "1 2\r\n");
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

TEST(ReplaceFile, ReplacesAnExistingFileWhole) {
  TempFolder folder;
  const std::string path =
      folder.write("matice.txt", std::string(5000, 'x') + "old tail");
  EXPECT_TRUE(slq::replaceFile(path, "new").written);
  EXPECT_EQ(readAll(path), "new");
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

TEST(ReplaceFile, TakesPathsWithCzechLetters) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("Preferenční matice"));
  const std::string path = folder.file("Preferenční matice/úprava č. 1.txt");
  EXPECT_TRUE(slq::replaceFile(path, "5").written);
  EXPECT_EQ(readAll(path), "5");
}

TEST(ReplaceFile, AReadOnlyFolderIsReportedAndKeepsNoTemporaryFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("jen pro čtení"));
  if (!folder.protect("jen pro čtení"))
    GTEST_SKIP() << "no way to make a folder read-only here";
  const std::string path = folder.file("jen pro čtení/matice.txt");
  const auto result = slq::replaceFile(path, "5");
  EXPECT_FALSE(result.written);
  EXPECT_NE(result.problem.find("Soubor se nepodařilo uložit:\n" + path),
            std::string::npos)
      << result.problem;
  EXPECT_EQ(folder.names("jen pro čtení"), Names{});
}

TEST(ReplaceFile, AWriteProtectedFileIsNotReplaced) {
  TempFolder folder;
  const std::string path = folder.write("matice.txt", "old");
  if (!folder.protect("matice.txt"))
    GTEST_SKIP() << "no way to make a file read-only here";
  const auto result = slq::replaceFile(path, "new");
  EXPECT_FALSE(result.written);
  EXPECT_NE(result.problem.find("chráněn proti zápisu"), std::string::npos);
  EXPECT_EQ(readAll(path), "old");
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

TEST(ReplaceFile, FailuresAreReportedWithTheirCause) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("složka"));
  const struct {
    std::string path;
    const char* cause;
  } cases[] = {
      {folder.file("složka"), "Pod tímto názvem je složka."},
      {folder.file("chybí/matice.txt"), "Složka neexistuje."},
      {"", "Název souboru je prázdný."},
  };
  for (const auto& c : cases) {
    const auto result = slq::replaceFile(c.path, "5");
    EXPECT_FALSE(result.written) << c.path;
    EXPECT_NE(result.problem.find(c.cause), std::string::npos)
        << c.path << ": " << result.problem;
  }
  EXPECT_EQ(folder.names(), Names{"složka"});
  EXPECT_EQ(folder.names("složka"), Names{});
}

// A full disk shows as a write that fails half-way; a file size limit makes
// one, for root too.
TEST(ReplaceFile, AFailedWriteRemovesTheTemporaryFileAndKeepsTheOldOne) {
  TempFolder folder;
  const std::string path = folder.write("matice.txt", "old");
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto result = slq::replaceFile(path, std::string(1000, '5'));
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.written);
  EXPECT_NE(result.problem.find("Soubor je příliš velký."), std::string::npos)
      << result.problem;
  EXPECT_EQ(readAll(path), "old");
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

}  // namespace
