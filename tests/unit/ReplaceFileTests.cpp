#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/ReplaceFile.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "unit/FailingAllocation.h"
#include "unit/SystemCallFaults.h"

namespace {

using slq::test::becomeNobody;
using slq::test::ChildOutcome;
using slq::test::kNobody;
using slq::test::readAll;
using slq::test::runAs;
using slq::test::runAsNobody;
using slq::test::runInChild;
using slq::test::TempFolder;
using slq::test::kEveryCall;
using slq::test::SystemCallFault;
using Names = std::set<std::string>;

// The user's file-creation mask set for one test and put back after it,
// whatever way the test ends.
class UmaskFor {
 public:
  explicit UmaskFor(mode_t mask) : m_previous(::umask(mask)) {}
  ~UmaskFor() { ::umask(m_previous); }
  UmaskFor(const UmaskFor&) = delete;
  UmaskFor& operator=(const UmaskFor&) = delete;

 private:
  mode_t m_previous;
};

constexpr uid_t kRoot = 0;
constexpr uid_t kSomeone = 1001;  // a user with no group but their own

// What a save of `path` by `saver`, in their own group, reports.
std::string problemOfSaveBy(uid_t saver, const std::string& path) {
  return runAs(saver, saver, [&] {
           return slq::replaceFile(path, "new").problem;
         })
      .output;
}

// "written|" or "not written|", followed by the problem.
std::string outcomeOf(const slq::FileWriteResult& result) {
  return (result.written ? "written|" : "not written|") + result.problem;
}

// How a save that replaced the file but could not sync the folder begins its
// reason.
const std::string kNotOnDiskYet =
    "Zápis na disk se ale nepodařilo dokončit; po výpadku systému se může "
    "vrátit stav před uložením. ";

// A save of `path` in a child process in which `faults` are in place: "written|"
// or "not written|", followed by the problem. Where the faults cannot be put
// in place, it says why, which fails the test that expects an outcome.
std::string saveWithFaults(const std::string& path,
                           const std::vector<SystemCallFault>& faults,
                           const std::string& content = "new") {
  return runInChild([&] {
           if (const std::string why = slq::test::injectFaults(faults);
               !why.empty())
             return "faults not in place: " + why;
           return outcomeOf(slq::replaceFile(path, content));
         })
      .output;
}

const std::string kNoAccessList =
    "Novému souboru nelze dát seznam oprávnění (ACL), který má původní "
    "soubor.";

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

// What permission bits forbid, as a user they bind finds it; root ignores
// them, so the saver is nobody.
TEST(ReplaceFile, WhatTheModeForbidsIsSaidAsSuch) {
  TempFolder folder;
  SLQ_SKIP_UNLESS_REACHABLE_BY(kNobody);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const std::string protectedFile = folder.write("matice.txt", "old");
  ASSERT_EQ(::chmod(protectedFile.c_str(), 0444), 0);
  ASSERT_EQ(::chown(protectedFile.c_str(), kNobody, kNobody), 0);
  for (const auto& [name, mode] : {std::pair{"zavřená", 0700},
                                   std::pair{"jen pro čtení", 0755}}) {
    std::filesystem::create_directory(folder.file(name));
    ASSERT_EQ(::chmod(folder.file(name).c_str(), mode), 0);
  }
  const Names before = folder.names();
  const struct {
    std::string path;
    const char* cause;
  } cases[] = {
      {protectedFile, "Soubor je chráněn proti zápisu."},
      {folder.file("zavřená/matice.txt"), "Ke složce nemáte přístup."},
      {folder.file("jen pro čtení/matice.txt"),
       "Do této složky nelze zapisovat."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(problemOfSaveBy(kNobody, c.path),
              "Soubor se nepodařilo uložit:\n" + c.path + "\n\n" + c.cause);
  }
  EXPECT_EQ(readAll(protectedFile), "old");
  EXPECT_EQ(folder.names(), before);
  EXPECT_EQ(folder.names("zavřená"), Names{});
  EXPECT_EQ(folder.names("jen pro čtení"), Names{});
}

// A folder we may write but not list takes the file, but cannot be opened
// to be synced: the save says that it may not survive a crash.
TEST(ReplaceFile, AFolderThatCannotBeReadTakesTheFileButCannotBeSynced) {
  TempFolder folder;
  SLQ_SKIP_UNLESS_REACHABLE_BY(kNobody);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  std::filesystem::create_directory(folder.file("schránka"));
  ASSERT_EQ(::chmod(folder.file("schránka").c_str(), 0733), 0);
  const std::string path = folder.file("schránka/matice.txt");
  const ChildOutcome saver =
      runAsNobody([&] { return outcomeOf(slq::replaceFile(path, "new")); });
  EXPECT_EQ(saver.output, "written|Soubor byl uložen:\n" + path + "\n\n" +
                              kNotOnDiskYet +
                              "Ke čtení složky nemáte oprávnění.");
  EXPECT_EQ(readAll(path), "new");
  EXPECT_EQ(folder.names("schránka"), Names{"matice.txt"});
}

// A name from an older disk may hold bytes that are not UTF-8. The file is
// saved under exactly those bytes, and a message shows them so that the
// user's UTF-8 text stays valid.
TEST(ReplaceFile, ANameThatIsNotUtf8IsSavedUnderItsOwnBytes) {
  TempFolder folder;
  const std::string path = folder.file("matice\xE8.txt");
  EXPECT_TRUE(slq::replaceFile(path, "new").written);
  EXPECT_EQ(folder.names(), Names{"matice\xE8.txt"});
  EXPECT_EQ(readAll(path), "new");

  const std::string missing = folder.file("chyb\xED/matice\xE8.txt");
  EXPECT_EQ(slq::replaceFile(missing, "new").problem,
            "Soubor se nepodařilo uložit:\n" + folder.path() +
                "/chyb\uFFFD/matice\uFFFD.txt\n\nSložka neexistuje.");
}

TEST(ReplaceFile, FailuresAreReportedWithTheirCause) {
  TempFolder folder;
  std::filesystem::create_directory(folder.file("složka"));
  const struct {
    std::string path;
    const char* cause;
  } cases[] = {
      {folder.file("složka"), "Pod tímto názvem je složka."},
      {folder.file("složka/"), "Pod tímto názvem je složka."},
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
  const UmaskFor userMask(022);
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

// A saver who may not give the file to its owner, or to its group, writes
// it as their own, without what was meant for the owner or group it had: a
// set-id bit, or the group's permission, which would otherwise go to the
// saver's group.
TEST(ReplaceFile, ASaverWhoMayNotKeepTheOwnerOrGroupDropsWhatWasMeantForThem) {
  const struct {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t saver;
    mode_t saved;
  } cases[] = {
      {"another owner and group", 1234, 5678, 06666, kNobody, 0606},
      {"the saver's file in a group they are not in", kSomeone, 2000, 0640,
       kSomeone, 0600},
      {"the saver's file in their own group", kSomeone, kSomeone, 02660,
       kSomeone, 02660},
  };
  SLQ_SKIP_UNLESS_REACHABLE_BY(kSomeone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string path = folder.write("matice.txt", "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    ASSERT_EQ(problemOfSaveBy(c.saver, path), "");
    struct stat replaced {};
    ASSERT_EQ(::stat(path.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, c.saver);
    EXPECT_EQ(replaced.st_gid, c.group == c.saver ? c.group : c.saver);
    EXPECT_EQ(replaced.st_mode & 07777, c.saved);
    EXPECT_EQ(readAll(path), "new");
  }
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
  const slq::test::BoundSocket socketEntry(folder.file("zásuvka"));
  ASSERT_TRUE(socketEntry.bound());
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
    m_folder.write("ro/matice.txt", "old");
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

// ---- Access lists ----------------------------------------------------------

// The access list of `path` as getfacl shows it, users and groups by
// number.
std::string accessListOf(const std::string& path) {
  return slq::test::runProgram({"getfacl", "--omit-header", "--numeric", path})
      .value_or("getfacl failed");
}

bool setAccessList(const std::string& path, const std::string& entries) {
  return slq::test::runProgram({"setfacl", "-m", entries, path}).has_value();
}

bool haveAccessListTools() {
  return slq::test::runProgram({"setfacl", "--version"}) &&
         slq::test::runProgram({"getfacl", "--version"});
}

// A replaced file keeps exactly its access list, and gets none where it had
// none; where the saver cannot give it the old group, that group's entry
// grants nothing, as the saver's own group would otherwise take it over.
TEST(ReplaceFile, AReplacedFileKeepsExactlyItsAccessList) {
  if (!haveAccessListTools()) GTEST_SKIP() << "no setfacl and getfacl here";
  SLQ_SKIP_UNLESS_REACHABLE_BY(kSomeone);
  const struct {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    const char* fileEntries;    // empty for none
    const char* folderDefault;  // empty for none
    uid_t saver;
    const char* saved;
  } cases[] = {
      {"an entry that shuts a user out", 0, 0, 0644, "u:65534:---", "", 0,
       "user::rw-\nuser:65534:---\ngroup::r--\nmask::r--\nother::r--\n\n"},
      {"none where the folder's default would give one", 0, 0, 0600, "",
       "u:65534:rw", 0, "user::rw-\ngroup::---\nother::---\n\n"},
      {"a group the saver cannot give the file", kSomeone, 2000, 0640,
       "u:65534:---", "", kSomeone,
       "user::rw-\nuser:65534:---\ngroup::---\nmask::r--\nother::---\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string path = folder.write("matice.txt", "old");
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    if (*c.fileEntries) {
      ASSERT_TRUE(setAccessList(path, c.fileEntries));
    }
    // Given after the file was made, it would go to a new file only.
    if (*c.folderDefault) {
      ASSERT_TRUE(setAccessList(folder.path(), std::string("d:") +
                                                   c.folderDefault));
    }

    EXPECT_EQ(problemOfSaveBy(c.saver, path), "");
    EXPECT_EQ(readAll(path), "new");
    EXPECT_EQ(accessListOf(path), c.saved);
  }
}

TEST(ReplaceFile, AnAccessListThatCannotBeGivenKeepsTheOldFile) {
  if (!haveAccessListTools()) GTEST_SKIP() << "no setfacl and getfacl here";
  TempFolder folder;
  const std::string path = folder.write("matice.txt", "old");
  ASSERT_TRUE(setAccessList(path, "u:65534:---"));
  const std::string before = accessListOf(path);
  EXPECT_EQ(saveWithFaults(path, {{SYS_fsetxattr, 1, EIO}}),
            "not written|Soubor se nepodařilo uložit:\n" + path + "\n\n" +
                kNoAccessList);
  EXPECT_EQ(readAll(path), "old");
  EXPECT_EQ(accessListOf(path), before);
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

// A new name gets what any program's new file gets in its folder: the
// folder's default access list, where it has one, decides, not the user's
// mask.
TEST(ReplaceFile, ANewNameGetsWhatAnyNewFileGetsInItsFolder) {
  if (!haveAccessListTools()) GTEST_SKIP() << "no setfacl and getfacl here";
  const UmaskFor userMask(022);
  for (const char* folderDefault : {"d:o::-", "d:u:65534:r,d:o::-"}) {
    SCOPED_TRACE(folderDefault);
    TempFolder folder;
    ASSERT_TRUE(setAccessList(folder.path(), folderDefault));
    const int reference = ::open(folder.file("jiný program.txt").c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(reference, 0);
    ::close(reference);
    ASSERT_TRUE(slq::replaceFile(folder.file("matice.txt"), "new").written);
    EXPECT_EQ(permissionsOf(folder.file("matice.txt")),
              permissionsOf(folder.file("jiný program.txt")));
    EXPECT_EQ(accessListOf(folder.file("matice.txt")),
              accessListOf(folder.file("jiný program.txt")));
  }
}

// ---- Found before anything is written ---------------------------------

// Marks that only root may set; the rename would trip over each of them,
// and in an append-only folder the temporary file could not even be
// removed again.
TEST(ReplaceFile, ImmutableAndAppendOnlyMarksAreFoundBeforeWriting) {
  const struct {
    const char* name;
    const char* marked;
    int flag;
    const char* cause;
  } cases[] = {
      {"immutable file", "složka/matice.txt", FS_IMMUTABLE_FL,
       "Soubor je označen jako neměnný a nelze ho nahradit."},
      {"append-only file", "složka/matice.txt", FS_APPEND_FL,
       "Soubor je označen jen pro připisování a nelze ho nahradit."},
      {"immutable folder", "složka", FS_IMMUTABLE_FL,
       "Složka je označena jako neměnná, nelze do ní zapisovat."},
      {"append-only folder", "složka", FS_APPEND_FL,
       "Složka je označena jen pro připisování, soubory v ní nelze "
       "nahrazovat ani přejmenovávat."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::filesystem::create_directory(folder.file("složka"));
    const std::string path = folder.write("složka/matice.txt", "old");
    if (!folder.mark(c.marked, c.flag))
      GTEST_SKIP() << "no way to set file marks here";
    const auto result = slq::replaceFile(path, "new");
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.problem,
              "Soubor se nepodařilo uložit:\n" + path + "\n\n" + c.cause);
    EXPECT_EQ(readAll(path), "old");
    EXPECT_EQ(folder.names("složka"), Names{"matice.txt"});
  }
}

// In a folder with the sticky bit, as /tmp, only the owner of a file or of
// the folder may rename over it, however writable both are.
TEST(ReplaceFile, AStickyFolderKeepsAFileForItsOwner) {
  const struct {
    const char* name;
    uid_t folderOwner;
    uid_t fileOwner;
    uid_t saver;
    const char* cause;  // empty where the save goes through
  } cases[] = {
      {"another user's file", kRoot, kRoot, kNobody,
       "Soubor patří jinému uživateli a v této složce ho smí nahradit jen "
       "jeho vlastník."},
      {"the saver's own file", kRoot, kNobody, kNobody, ""},
      {"another user's file in the saver's folder", kNobody, kRoot, kNobody,
       ""},
      {"a saver who may act for any owner", kRoot, kNobody, kRoot, ""},
  };
  SLQ_SKIP_UNLESS_REACHABLE_BY(kNobody);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
    ASSERT_EQ(::chown(folder.path().c_str(), c.folderOwner, c.folderOwner), 0);
    const std::string path = folder.write("matice.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileOwner), 0);
    const std::string cause = c.cause;
    EXPECT_EQ(problemOfSaveBy(c.saver, path),
              cause.empty() ? ""
                            : "Soubor se nepodařilo uložit:\n" + path +
                                  "\n\n" + cause);
    EXPECT_EQ(readAll(path), cause.empty() ? "new" : "old");
    EXPECT_EQ(folder.names(), Names{"matice.txt"});
  }
}

// In a folder that everyone may write, such as /tmp, anyone may plant a
// link under the name a user is about to save to, pointing at one of that
// user's files. Only a link of the saver's own, or of the folder's owner,
// is followed there, whatever the machine's own link protection says.
TEST(ReplaceFile, ALinkPlantedInASharedFolderIsNotFollowed) {
  const std::string planted =
      "Pod tímto názvem je odkaz jiného uživatele. Ve složce, do které smějí "
      "zapisovat všichni, se podle něj neukládá.";
  const struct {
    const char* name;
    mode_t sharedMode;  // of the folder the link is in, owned by root
    uid_t linkOwner;
    uid_t saver;
    bool followed;
  } cases[] = {
      {"planted by another user", 01777, kNobody, kSomeone, false},
      {"planted for root", 01777, kNobody, kRoot, false},
      {"the saver's own link", 01777, kSomeone, kSomeone, true},
      {"the folder owner's link", 01777, kRoot, kSomeone, true},
      {"in a sticky folder others may not write", 01775, kNobody, kSomeone,
       true},
      {"in a folder without the sticky bit", 0777, kNobody, kSomeone, true},
  };
  SLQ_SKIP_UNLESS_REACHABLE_BY(kSomeone);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    std::filesystem::create_directory(folder.file("domov"));
    ASSERT_EQ(::chown(folder.file("domov").c_str(), kSomeone, kSomeone), 0);
    ASSERT_EQ(::chmod(folder.file("domov").c_str(), 0700), 0);
    const std::string important = folder.write("domov/důležité.txt", "secret");
    ASSERT_EQ(::chown(important.c_str(), kSomeone, kSomeone), 0);
    std::filesystem::create_directory(folder.file("sdílená"));
    ASSERT_EQ(::chmod(folder.file("sdílená").c_str(), c.sharedMode), 0);
    const std::string link = folder.file("sdílená/matice.txt");
    std::filesystem::create_symlink(important, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    EXPECT_EQ(problemOfSaveBy(c.saver, link),
              c.followed ? ""
                         : "Soubor se nepodařilo uložit:\n" + link + "\n\n" +
                               planted);
    EXPECT_EQ(readAll(important), c.followed ? "new" : "secret");
    EXPECT_EQ(std::filesystem::read_symlink(link), important);
    EXPECT_EQ(folder.names("sdílená"), Names{"matice.txt"});
    EXPECT_EQ(folder.names("domov"), Names{"důležité.txt"});
  }
}

// ---- Steps that fail ----------------------------------------------------

// Each step's system call made to fail in a child process, as no file
// system fails on demand.
TEST(ReplaceFile, EachFailingStepIsSaidInItsOwnWordsAndKeepsNoTemporaryFile) {
  const std::string notSaved = "Soubor se nepodařilo uložit:\n";
  const auto takenNames = [](int count) {
    std::vector<SystemCallFault> faults;
    for (int attempt = 1; attempt <= count; ++attempt)
      faults.push_back({SYS_openat, 1 + attempt, EEXIST});
    return faults;
  };
  const struct {
    const char* name;
    std::vector<SystemCallFault> faults;
    bool existing;  // a file stands at the name before
    bool written;
    std::string heading;  // before the path; empty where nothing is said
    std::string cause;
  } cases[] = {
      {"the file's sync interrupted", {{SYS_fsync, 1, EINTR}}, true, true,
       "", ""},
      {"the folder's sync interrupted", {{SYS_fsync, 2, EINTR}}, true, true,
       "", ""},
      {"both syncs interrupted, one twice",
       {{SYS_fsync, 1, EINTR}, {SYS_fsync, 2, EINTR}, {SYS_fsync, 4, EINTR}},
       false, true, "", ""},
      // The first opening is the folder's; a name that is taken, even by a
      // link, is never opened but another one tried.
      {"a temporary name that is taken", {{SYS_openat, 2, EEXIST}}, true,
       true, "", ""},
      {"every temporary name taken", takenNames(16), true, false, notSaved,
       "Dočasný soubor pro uložení se nepodařilo vytvořit."},
      // As for a file marked immutable on a file system that does not say
      // so when asked.
      {"writing the file is not permitted", {{SYS_faccessat2, 1, EPERM}},
       true, false, notSaved, "Soubor je chráněn proti zápisu."},
      {"the file cannot be synced", {{SYS_fsync, 1, EIO}}, true, false,
       notSaved, "Chyba při zápisu na zařízení."},
      {"the disk is full", {{SYS_write, 1, ENOSPC}}, true, false, notSaved,
       "Na disku není dost místa."},
      {"the mode fails to be set", {{SYS_fchmod, 1, EIO}}, true, false,
       notSaved, "Chyba při zápisu na zařízení."},
      {"the old access list cannot be read", {{SYS_lgetxattr, 1, EIO}}, true,
       false, notSaved, kNoAccessList},
      {"an access list the folder gave cannot be taken away",
       {{SYS_fremovexattr, 1, EIO}}, true, false, notSaved, kNoAccessList},
      {"a file system without access lists",
       {{SYS_lgetxattr, kEveryCall, EOPNOTSUPP},
        {SYS_fremovexattr, kEveryCall, EOPNOTSUPP}},
       true, true, "", ""},
      {"the rename is not allowed",
       {{SYS_rename, 1, EPERM}, {SYS_renameat, 1, EPERM},
        {SYS_renameat2, 1, EPERM}},
       true, false, notSaved, "Soubor pod tímto názvem nelze nahradit."},
      // The new content stands, but the rename may not survive a crash.
      {"the folder cannot be synced", {{SYS_fsync, 2, EIO}}, true, true,
       "Soubor byl uložen:\n",
       kNotOnDiskYet + "Chyba při zápisu na zařízení."},
      // Such a file system keeps no rename to lose.
      {"a folder the file system cannot sync", {{SYS_fsync, 2, EINVAL}},
       true, true, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.file("matice.txt");
    if (c.existing) folder.write("matice.txt", "old");
    EXPECT_EQ(saveWithFaults(path, c.faults),
              (c.written ? "written|" : "not written|") +
                  (c.heading.empty() ? ""
                                     : c.heading + path + "\n\n" + c.cause));
    EXPECT_EQ(readAll(path), c.written ? "new" : c.existing ? "old" : "");
    EXPECT_EQ(folder.names(), c.written || c.existing ? Names{"matice.txt"}
                                                      : Names{});
  }
}

// vfat, and CIFS or NFS with fixed ids, keep modes and owners of their own
// and refuse to change them. A save goes on there as long as the new file
// grants no one more than the old one did.
TEST(ReplaceFile, AFileSystemThatKeepsItsOwnModesStillTakesSaves) {
  const UmaskFor userMask(022);
  const std::vector<SystemCallFault> modesKept{
      {SYS_fchmod, kEveryCall, EPERM},
      {SYS_fchown, kEveryCall, EPERM},
      {SYS_fchownat, kEveryCall, EPERM}};
  const struct {
    const char* name;
    std::optional<mode_t> before;  // none for a new name
    bool written;
    mode_t after;
  } cases[] = {
      {"a file others may read", 0644, true, 0600},
      {"a private file", 0600, true, 0600},
      {"a new name", std::nullopt, true, 0644},
      // The private temporary file could be read by its owner, the old one
      // could not.
      {"a file only its owner may write", 0200, false, 0200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.file("matice.txt");
    if (c.before) {
      folder.write("matice.txt", "old");
      ASSERT_EQ(::chmod(path.c_str(), *c.before), 0);
    }
    EXPECT_EQ(saveWithFaults(path, modesKept),
              c.written ? "written|"
                        : "not written|Soubor se nepodařilo uložit:\n" + path +
                              "\n\nNovému souboru nelze nastavit oprávnění "
                              "k přístupu.");
    EXPECT_EQ(readAll(path), c.written ? "new" : "old");
    EXPECT_EQ(permissionsOf(path), c.after);
    EXPECT_EQ(folder.names(), Names{"matice.txt"});
  }
}

// Whichever allocation fails, the save either ends or throws, and leaves
// no temporary file behind.
TEST(ReplaceFile, AFailedAllocationLeavesNoTemporaryFile) {
  for (const std::size_t size : {1, 16, 64, 256, 1024, 4096, 8192}) {
    SCOPED_TRACE(size);
    for (const bool existing : {false, true}) {
      TempFolder folder;
      const std::string path = folder.file("matice.txt");
      if (existing) folder.write("matice.txt", "old");
      try {
        const slq::test::FailingAllocation failing(size);
        slq::replaceFile(path, "new");
      } catch (const std::bad_alloc&) {
      }
      EXPECT_EQ(folder.names(),
                existing || readAll(path) == "new" ? Names{"matice.txt"}
                                                   : Names{});
    }
  }
}

// ---- Others and other threads ---------------------------------------------

// Another user watches the folder and looks at every file that appears in
// it, and tries to read it, while a private file is saved again and again.
TEST(ReplaceFile, APrivateFileIsReadableByNoOneElseWhileItIsSaved) {
  const UmaskFor userMask(022);
  TempFolder folder;
  SLQ_SKIP_UNLESS_REACHABLE_BY(kNobody);
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const std::string path = folder.write("matice.txt", "old");
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);

  slq::test::ChildProcess watcher([&] {
    ::close(ready[0]);
    const int events = ::inotify_init1(IN_CLOEXEC);
    const int listing = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (!becomeNobody() || events < 0 || listing < 0 ||
        ::inotify_add_watch(events, folder.path().c_str(), IN_CREATE) < 0)
      return std::string("no watcher");
    if (::write(ready[1], "!", 1) != 1) return std::string("no signal");
    int seen = 0, exposed = 0, opened = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t length = ::read(events, buffer, sizeof buffer);
      if (length <= 0) return std::string("watch broken");
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        const std::string name = event->len ? event->name : "";
        if (name == "konec")
          return std::to_string(seen) + " seen, " + std::to_string(exposed) +
                 " open to others, " + std::to_string(opened) + " opened";
        if (name.rfind(".slq", 0) != 0) continue;
        ++seen;
        struct stat status {};
        if (::fstatat(listing, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) ==
                0 &&
            (status.st_mode & 077) != 0)
          ++exposed;
        const int fd = ::openat(listing, name.c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0) {
          ++opened;
          ::close(fd);
        }
      }
    }
  });
  ::close(ready[1]);
  char signal = 0;
  ASSERT_EQ(::read(ready[0], &signal, 1), 1) << watcher.wait().output;
  ::close(ready[0]);

  constexpr int kSaves = 300;
  for (int n = 0; n < kSaves; ++n)
    ASSERT_TRUE(slq::replaceFile(path, "secret " + std::to_string(n)).written);
  folder.write("konec", "");
  EXPECT_EQ(watcher.wait().output,
            std::to_string(kSaves) + " seen, 0 open to others, 0 opened");
  EXPECT_EQ(permissionsOf(path), 0600u);
}

// A new name takes read and write for all, less whatever the user's mask
// takes away; the temporary file is private only while it is written.
TEST(ReplaceFile, ANewFileTakesTheModeTheUserMaskLeaves) {
  const struct {
    mode_t mask;
    mode_t mode;
  } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}, {0277, 0400}};
  const UmaskFor userMask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mask);
    ::umask(c.mask);
    TempFolder folder;
    ASSERT_TRUE(slq::replaceFile(folder.file("nová.txt"), "new").written);
    EXPECT_EQ(permissionsOf(folder.file("nová.txt")), c.mode);
    EXPECT_EQ(readAll(folder.file("nová.txt")), "new");
  }
}

// Saves from several threads at once, to names of their own and to one
// shared name, each whole; run under ThreadSanitizer too.
TEST(ReplaceFile, SavesFromSeveralThreadsAtOnce) {
  TempFolder folder;
  constexpr int kThreads = 8, kSaves = 25;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      const std::string own = folder.file("vlákno " + std::to_string(t));
      for (int n = 0; n < kSaves; ++n) {
        failures[t] += !slq::replaceFile(own, std::to_string(n)).written;
        failures[t] +=
            !slq::replaceFile(folder.file("společný"), std::string(100, 'a' + t))
                 .written;
      }
    });
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  Names expected{"společný"};
  for (int t = 0; t < kThreads; ++t) {
    const std::string name = "vlákno " + std::to_string(t);
    expected.insert(name);
    EXPECT_EQ(readAll(folder.file(name)), std::to_string(kSaves - 1));
  }
  EXPECT_EQ(folder.names(), expected);
  const std::string shared = readAll(folder.file("společný"));
  EXPECT_EQ(shared, std::string(100, shared.at(0)));
}

}  // namespace
