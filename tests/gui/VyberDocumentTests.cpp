// Picture button k opens the document of the measure at rank position k from
// the window's catalogue folder, asking for the folder when it is missing.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/filename.h>

#include <vector>

#include "VyberDriver.h"
#include "common/Text.h"
#include "support/Dialogs.h"
#include "support/RecordingLauncher.h"
#include "support/ScratchFolder.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::vyber;
using slq::utf8;
using slq::test::ExpectFolderDialog;
using slq::test::ExpectMessage;
using slq::test::RecordingLauncher;
using slq::test::ScratchFolder;

// The message shown whenever the document for a clicked rank position cannot be found, whether the
// folder lacks the file or no folder was chosen.
const char* const kNotFound = "Zvolené opatření HDV nebylo nalezeno.";

// Measures are numbered from 1 here while selectionMeasureName takes a 0-based index; for example,
// 2 gives the second name plus ".pdf".
wxString documentOf(int measure) {
  return utf8(slq::selectionMeasureName(measure - 1)) + ".pdf";
}

// One document per measure, measures 1 to kMeasureCount, so a folder made from this list has every
// file a button could ask for.
std::vector<wxString> allDocuments() {
  std::vector<wxString> documents;
  for (int m = 1; m <= slq::kMeasureCount; ++m)
    documents.push_back(documentOf(m));
  return documents;
}

class VyberDocuments : public slq::test::WindowTest {
 protected:
  // A window opened with `folder`, ranked by "Přehřívání" alone: measure 2
  // first, measure 13 fourth, measure 12 last.
  static Vyber* openRanked(const wxString& folder) {
    // myDIRPath is set before the pick, so the ranking runs with the folder already in place, as a
    // window opened from the main window would have it.
    Vyber* w = openWindow();
    w->myDIRPath = folder;
    pick(w, 1, 0);
    return w;
  }

  // The folder each test's catalogue is written into.
  ScratchFolder scratch;
  // Records each path the window asks to open instead of opening it; the tests compare paths
  // against this list.
  RecordingLauncher launcher;
};

TEST_F(VyberDocuments, EachButtonOpensTheDocumentOfItsRankPosition) {
  // The folder name contains spaces, a semicolon, a "č" and a $(...) sequence, so an exact match
  // below shows the path reaches the launcher as written.
  const wxString folder =
      scratch.makeFolder(utf8("katalog HDV; č. 2 $(rm -rf x)"), allDocuments());
  Vyber* w = openRanked(folder);

  // Clicks each button in rank order, so the launcher's list is indexed by rank position.
  for (wxBitmapButton* button : pictureButtons(w)) click(button);

  // Measures read back from the pictures; launch k must be the document of the measure drawn at
  // rank k + 1.
  const std::vector<int> ranked = measuresShown(w);
  ASSERT_EQ(launcher.opened().size(), ranked.size());
  for (std::size_t k = 0; k < ranked.size(); ++k)
    EXPECT_EQ(launcher.opened()[k], folder + "/" + documentOf(ranked[k]));
  EXPECT_EQ(launcher.opened()[0], folder + "/" + utf8("Retenční nádrž.pdf"));
  EXPECT_EQ(launcher.opened()[3],
            folder + "/" + utf8("Tůň, mokřad v urbanizované krajině.pdf"));
  // After the last click the window still holds the last document: myFILE keeps the leading
  // separator and myPath is the folder plus myFILE.
  EXPECT_EQ(w->myFILE, "/" + documentOf(12));
  EXPECT_EQ(w->myPath, folder + "/" + documentOf(12));
  EXPECT_EQ(w->myDIRPath, folder);
}

TEST_F(VyberDocuments, AfterTheRankingChangesTheSameButtonOpensAnother) {
  const wxString folder = scratch.makeFolder("HDV", allDocuments());
  Vyber* w = openRanked(folder);
  click(w->BitmapButton1);
  // Picking again re-ranks, and the same button then opens the new first measure.
  pick(w, 1, 2);  // "Záplavy": measure 1 first
  click(w->BitmapButton1);
  ASSERT_EQ(launcher.opened().size(), 2u);
  EXPECT_EQ(launcher.opened()[0], folder + "/" + documentOf(2));
  EXPECT_EQ(launcher.opened()[1],
            folder + "/" + utf8("Suchá (detenční) nádrž.pdf"));
}

TEST_F(VyberDocuments, AMissingDocumentIsReportedWithoutAskingForTheFolder) {
  // The folder exists but holds only measure 4's file, so the folder dialog must not appear.
  const wxString folder = scratch.makeFolder("HDV", {documentOf(4)});
  Vyber* w = openRanked(folder);

  wxTEST_DIALOG(click(w->BitmapButton1), ExpectMessage(utf8(kNotFound)));
  EXPECT_TRUE(launcher.opened().empty());
  // The path is built and stored even though the file is missing.
  EXPECT_EQ(w->myPath, folder + "/" + documentOf(2));
  click(w->BitmapButton2);  // measure 4 is there
  EXPECT_EQ(launcher.opened(),
            std::vector<wxString>{folder + "/" + documentOf(4)});
  EXPECT_EQ(w->myDIRPath, folder);
}

TEST_F(VyberDocuments, AMissingFolderIsAskedForOnceAndThenKept) {
  const wxString chosen =
      scratch.makeFolder(utf8("zvolený katalog"), allDocuments());
  // The folder does not exist, so the first click must ask for one.
  Vyber* w = openRanked(scratch.path() + "/HDV");

  wxTEST_DIALOG(click(w->BitmapButton1), ExpectFolderDialog::confirm(chosen));
  EXPECT_EQ(w->myDIRPath, chosen);
  // The confirmed folder was stored in myDIRPath, so this click opens directly without asking.
  click(w->BitmapButton2);  // no dialog now
  ASSERT_EQ(launcher.opened().size(), 2u);
  EXPECT_EQ(launcher.opened()[0], chosen + "/" + documentOf(2));
  EXPECT_EQ(launcher.opened()[1], chosen + "/" + documentOf(4));
}

TEST_F(VyberDocuments, ACancelledFolderDialogLeavesNoFolderAndAsksAgain) {
  // The folder is missing and the dialog is cancelled, which leaves no folder at all.
  Vyber* w = openRanked(scratch.path() + "/HDV");

  wxTEST_DIALOG(click(w->BitmapButton1), ExpectFolderDialog::cancel(),
                ExpectMessage(utf8(kNotFound)));
  // The cancelled dialog empties the folder, so the path becomes "/" plus the file name and cannot
  // be found.
  EXPECT_EQ(w->myDIRPath, "");
  EXPECT_EQ(w->myFILE, "/" + documentOf(2));
  EXPECT_EQ(w->myPath, "/" + documentOf(2));
  // An empty folder counts as missing, so the dialog appears again on the next click.
  wxTEST_DIALOG(click(w->BitmapButton1), ExpectFolderDialog::cancel(),
                ExpectMessage(utf8(kNotFound)));
  EXPECT_TRUE(launcher.opened().empty());
}

// A confirmed folder is kept even when it lacks the document; the second click reports the missing
// file without asking again.
TEST_F(VyberDocuments, AConfirmedFolderWithoutTheDocumentIsKeptAndReported) {
  const wxString empty = scratch.makeFolder("empty");
  Vyber* w = openRanked(scratch.path() + "/HDV");

  wxTEST_DIALOG(click(w->BitmapButton1), ExpectFolderDialog::confirm(empty),
                ExpectMessage(utf8(kNotFound)));
  wxTEST_DIALOG(click(w->BitmapButton1), ExpectMessage(utf8(kNotFound)));
  EXPECT_EQ(w->myDIRPath, empty);
  EXPECT_TRUE(launcher.opened().empty());
}

// Two windows opened with the same missing folder: confirming in the first changes nothing in the
// second.
TEST_F(VyberDocuments, WindowsKeepTheirOwnFolders) {
  const wxString chosen = scratch.makeFolder("HDV", allDocuments());
  const wxString missing = scratch.path() + "/missing";
  Vyber* first = openRanked(missing);
  Vyber* second = openRanked(missing);

  wxTEST_DIALOG(click(first->BitmapButton1),
                ExpectFolderDialog::confirm(chosen));
  EXPECT_EQ(first->myDIRPath, chosen);
  EXPECT_EQ(second->myDIRPath, missing);
  // The second window's dialog was never used, so its path is still empty.
  EXPECT_TRUE(second->DirDialog1->GetPath().empty());
}

}  // namespace
