#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// ---- What stood at the name ------------------------------------------

// Permission bits of a mode, as a save must keep them.
mode_t permissionsOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(ReplaceFile, KeepsThePermissionBitsOfTheReplacedFile) {
  const mode_t previousMask = ::umask(022);
  for (const mode_t mode : {0600, 0640, 0664, 0666, 0751, 0700}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    TempFolder folder;
    const std::string path = folder.write("matice.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(slq::replaceFile(path, "new").written);
    EXPECT_EQ(readAll(path), "new");
    EXPECT_EQ(permissionsOf(path), mode);
  }
  // A new file gets what the user's mask leaves of read and write for all.
  TempFolder folder;
  ASSERT_TRUE(slq::replaceFile(folder.file("nová.txt"), "new").written);
  EXPECT_EQ(permissionsOf(folder.file("nová.txt")), 0644u);
  ::umask(previousMask);
}

TEST(ReplaceFile, KeepsTheOwnerAndGroupWhereTheSaverMaySetThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  TempFolder folder;
  const std::string path = folder.write("matice.txt", "old");
  ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(path.c_str(), 04750), 0);
  ASSERT_TRUE(slq::replaceFile(path, "new").written);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 1234u);
  EXPECT_EQ(status.st_gid, 5678u);
  EXPECT_EQ(status.st_mode & 07777, 04750u);
  EXPECT_EQ(readAll(path), "new");
}

// A saver who may not give the file to its owner writes it as their own,
// without the set-user-id bit meant for somebody else.
TEST(ReplaceFile, ASaverWhoMayNotKeepTheOwnerDropsTheSetIdBits) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const std::string path = folder.write("matice.txt", "old");
  ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(path.c_str(), 06666), 0);
  const uid_t nobody = 65534;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const bool saved = ::setgroups(0, nullptr) == 0 &&
                       ::setresgid(nobody, nobody, nobody) == 0 &&
                       ::setresuid(nobody, nobody, nobody) == 0 &&
                       slq::replaceFile(path, "new").written;
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat replaced {};
  ASSERT_EQ(::stat(path.c_str(), &replaced), 0);
  EXPECT_EQ(replaced.st_uid, nobody);
  EXPECT_EQ(replaced.st_mode & 07777, 0666u);
  EXPECT_EQ(readAll(path), "new");
}

TEST(ReplaceFile, SavesThroughALinkToTheFileItPointsTo) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("jinde"));
  const std::string file = folder.write("jinde/matice.txt", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const struct {
    const char* name;
    std::string link;    // where the link is
    std::string target;  // what it says
  } cases[] = {
      {"relative", folder.file("odkaz.txt"), "jinde/matice.txt"},
      {"absolute", folder.file("absolutní.txt"), file},
      {"relative from another folder", folder.file("jinde/vedle.txt"),
       "matice.txt"},
      {"a link to a link", folder.file("řetěz.txt"), "odkaz.txt"},
  };
  for (const auto& c : cases)
    std::filesystem::create_symlink(c.target, c.link);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string content = std::string("through ") + c.name;
    ASSERT_TRUE(slq::replaceFile(c.link, content).written);
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    EXPECT_EQ(std::filesystem::read_symlink(c.link), c.target);
    EXPECT_EQ(readAll(file), content);
    EXPECT_EQ(permissionsOf(file), 0640u);
  }
  EXPECT_EQ(folder.names(),
            (Names{"absolutní.txt", "jinde", "odkaz.txt", "řetěz.txt"}));
  EXPECT_EQ(folder.names("jinde"), (Names{"matice.txt", "vedle.txt"}));
}

TEST(ReplaceFile, ALinkThatPointsNowhereYetCreatesItsFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("jinde"));
  std::filesystem::create_symlink("jinde/nová.txt", folder.file("odkaz.txt"));
  ASSERT_TRUE(slq::replaceFile(folder.file("odkaz.txt"), "new").written);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("odkaz.txt")));
  EXPECT_EQ(readAll(folder.file("jinde/nová.txt")), "new");
  EXPECT_EQ(folder.names("jinde"), Names{"nová.txt"});
}

// Whatever stands at the name and is no regular file stays as it is.
TEST(ReplaceFile, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("složka"));
  ASSERT_EQ(::mkfifo(folder.file("roura").c_str(), 0600), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = folder.file("zásuvka");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address),
                   sizeof address),
            0);
  std::filesystem::create_symlink("složka", folder.file("odkaz na složku"));
  std::filesystem::create_symlink("smyčka B", folder.file("smyčka A"));
  std::filesystem::create_symlink("smyčka A", folder.file("smyčka B"));
  const Names before = folder.names();

  const char* const notAFile =
      "Pod tímto názvem je roura, zařízení nebo jiná položka, která není "
      "soubor.";
  const struct {
    const char* name;
    const char* cause;
  } cases[] = {
      {"složka", "Pod tímto názvem je složka."},
      {"odkaz na složku", "Pod tímto názvem je složka."},
      {"roura", notAFile},
      {"zásuvka", notAFile},
      {"smyčka A", "Odkazy pod tímto názvem tvoří smyčku nebo jich je "
                   "příliš mnoho."},
  };
  for (const auto& c : cases) {
    const std::string path = folder.file(c.name);
    const auto result = slq::replaceFile(path, "5");
    EXPECT_FALSE(result.written) << c.name;
    EXPECT_EQ(result.problem,
              "Soubor se nepodařilo uložit:\n" + path + "\n\n" + c.cause)
        << c.name;
  }
  ::close(listener);
  EXPECT_EQ(folder.names(), before);
  EXPECT_EQ(folder.names("složka"), Names{});
  EXPECT_TRUE(std::filesystem::is_fifo(folder.file("roura")));
  EXPECT_TRUE(std::filesystem::is_socket(folder.file("zásuvka")));
}

TEST(ReplaceFile, EveryNameTheFolderTakesCanBeSaved) {
  TempFolder folder;
  const std::string longest(255, 'm');
  const std::string path = folder.write(longest, "old");
  ASSERT_EQ(readAll(path), "old");
  const auto result = slq::replaceFile(path, "new");
  EXPECT_TRUE(result.written) << result.problem;
  EXPECT_EQ(readAll(path), "new");
  EXPECT_EQ(folder.names(), Names{longest});

  const auto tooLong = slq::replaceFile(folder.file(longest + "m"), "new");
  EXPECT_FALSE(tooLong.written);
  EXPECT_NE(tooLong.problem.find("Název souboru je příliš dlouhý."),
            std::string::npos)
      << tooLong.problem;
  EXPECT_EQ(folder.names(), Names{longest});
}

// A file system mounted read-only, for tests that may mount (root).
class ReadOnlyFileSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    m_mount = m_folder.file("ro");
    std::filesystem::create_directory(m_mount);
    if (::mount("slq-test", m_mount.c_str(), "tmpfs", 0, "size=64k") != 0)
      GTEST_SKIP() << "no way to mount a file system here";
    m_mounted = true;
    std::ofstream(m_mount + "/matice.txt") << "old";
    ASSERT_EQ(::mount(nullptr, m_mount.c_str(), nullptr,
                      MS_REMOUNT | MS_RDONLY, nullptr),
              0);
  }
  void TearDown() override {
    if (m_mounted) ::umount2(m_mount.c_str(), MNT_DETACH);
  }

  TempFolder m_folder;
  std::string m_mount;
  bool m_mounted = false;
};

TEST_F(ReadOnlyFileSystem, IsNamedAsSuchNotAsAProtectedFile) {
  for (const char* name : {"matice.txt", "nová.txt"}) {
    const std::string path = m_mount + "/" + name;
    const auto result = slq::replaceFile(path, "new");
    EXPECT_FALSE(result.written) << name;
    EXPECT_EQ(result.problem, "Soubor se nepodařilo uložit:\n" + path +
                                  "\n\nÚložiště je určeno jen pro čtení.")
        << name;
  }
  EXPECT_EQ(readAll(m_mount + "/matice.txt"), "old");
}

}  // namespace
