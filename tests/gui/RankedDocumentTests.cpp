// Picture button k of a ranking window opens the document of the item at
// rank position k from the window's catalogue folder, asking for the folder
// when it is missing. Both ranking windows do this alike; their facts say
// where their items differ.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>

#include <string>
#include <utility>
#include <vector>

#include "RankingWindowDriver.h"
#include "common/Text.h"
#include "support/Dialogs.h"
#include "support/FileNames.h"
#include "support/RecordingLauncher.h"
#include "support/ScratchFolder.h"
#include "support/Windows.h"

namespace {

using slq::utf8;
using slq::test::ExpectFolderDialog;
using slq::test::ExpectMessage;
using slq::test::RecordingLauncher;
using slq::test::ScratchFolder;
using namespace slq::test::ranking;

// Both windows report a missing document alike.
constexpr const char* kNotFound = "Zvolené opatření HDV nebylo nalezeno.";

// A button whose item a second pick replaces.
struct WatchedButton {
  int button;  // 1 for the first
  const char* before;
  const char* after;
};

template <typename Window>
struct Facts;

template <>
struct Facts<Vyber> {
  // "Přehřívání": measure 2 first, measure 13 fourth, measure 12 last.
  static void rank(Vyber* w) { pick(w, 1, 0); }
  // "Záplavy": measure 1 first.
  static void rerank(Vyber* w) { pick(w, 1, 2); }
  // Documents on known buttons, with the names this window writes.
  static std::vector<std::pair<int, const char*>> known() {
    return {{1, "Retenční nádrž"}, {4, "Tůň, mokřad v urbanizované krajině"}};
  }
  static constexpr WatchedButton watched = {1, "Retenční nádrž",
                                            "Suchá (detenční) nádrž"};
};

template <>
struct Facts<prosazovani> {
  // "Národní": tool 1 first, "Poplatky" sixth, tool 11 last.
  static void rank(prosazovani* w) { pick(w, 1, 1); }
  // "Lokální": tool 7 first, tool 3 sixth.
  static void rerank(prosazovani* w) { pick(w, 1, 3); }
  static std::vector<std::pair<int, const char*>> known() {
    return {{1, "Technické normy a právní předpisy"},
            {6, "Poplatky"},
            {8, "Strategické plány"},
            {18, "Spolupráce se soukromým sektorem"}};  // at 0 %
  }
  static constexpr WatchedButton watched = {6, "Poplatky", "Územní plánování"};
};

template <typename Window>
class RankedDocuments : public slq::test::WindowTest {
 protected:
  using F = Facts<Window>;
  static constexpr int count = Traits<Window>::itemCount;

  static wxString documentOf(int item) {
    return utf8(Traits<Window>::itemName(item)) + ".pdf";
  }

  static std::vector<wxString> allDocuments() {
    std::vector<wxString> documents;
    for (int item = 1; item <= count; ++item)
      documents.push_back(documentOf(item));
    return documents;
  }

  // A shown window with `folder`, ranked.
  static Window* openRanked(const wxString& folder) {
    Window* w = openWindow<Window>();
    w->myDIRPath = folder;
    F::rank(w);
    return w;
  }

  static wxString notFound() { return utf8(kNotFound); }

  const std::vector<wxString>& opened() const { return launcher.opened(); }

  ScratchFolder scratch;
  RecordingLauncher launcher;
};

TYPED_TEST_SUITE(RankedDocuments, RankingWindows, WindowName);

TYPED_TEST(RankedDocuments, EachButtonOpensTheDocumentNamedByItsTooltip) {
  using F = Facts<TypeParam>;
  const wxString folder = this->scratch.makeFolder(
      utf8("katalog HDV; č. 2 $(rm -rf x)"), this->allDocuments());
  TypeParam* w = this->openRanked(folder);

  const auto buttons = pictureButtons(w);
  for (wxBitmapButton* button : buttons) click(button);

  const std::vector<int> ranked = itemsShown(w);
  ASSERT_EQ(this->opened().size(), std::size_t(this->count));
  for (int k = 0; k < this->count; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(this->opened()[k], folder + "/" + this->documentOf(ranked[k]));
    EXPECT_EQ(this->opened()[k],
              folder + "/" + buttons[k]->GetToolTipText() + ".pdf");
  }
  for (const auto& [button, name] : F::known())
    EXPECT_EQ(this->opened()[button - 1], folder + "/" + utf8(name) + ".pdf");
  EXPECT_EQ(w->myFILE, "/" + this->documentOf(ranked.back()));
  EXPECT_EQ(w->myPath, folder + "/" + this->documentOf(ranked.back()));
  EXPECT_EQ(w->myDIRPath, folder);
}

// The main window's default folder, HDV in the working directory (the
// scratch folder), exists and holds the document; a window that was handed
// no folder must still ask for one instead of looking anywhere on its own.
TYPED_TEST(RankedDocuments, AFrameHandedNoFolderAsksForOneAtItsFirstDocument) {
  TypeParam* w = openWindow<TypeParam>();
  pick(w, 1, 0);
  wxBitmapButton* first = pictureButtons(w)[0];
  this->scratch.makeFolder("HDV", {first->GetToolTipText() + ".pdf"});

  wxTEST_DIALOG(click(first), ExpectFolderDialog::cancel(),
                ExpectMessage(this->notFound()));
  EXPECT_TRUE(this->opened().empty());
}

// The folder handed over before the window is shown is the one looked in.
TYPED_TEST(RankedDocuments, TheFolderAssignedBeforeShowingIsLookedIn) {
  using F = Facts<TypeParam>;
  const wxString folder =
      this->scratch.makeFolder(utf8("předaný katalog"), this->allDocuments());
  auto* w = new TypeParam(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  w->myDIRPath = folder;
  w->Show(true);
  F::rank(w);

  click(pictureButtons(w)[0]);
  ASSERT_EQ(this->opened().size(), 1u);
  EXPECT_EQ(this->opened()[0],
            folder + "/" + this->documentOf(itemsShown(w)[0]));
}

TYPED_TEST(RankedDocuments, AfterANewPickTheSameButtonOpensAnother) {
  using F = Facts<TypeParam>;
  const wxString folder = this->scratch.makeFolder("HDV", this->allDocuments());
  TypeParam* w = this->openRanked(folder);
  wxBitmapButton* button = pictureButtons(w)[F::watched.button - 1];

  click(button);
  F::rerank(w);
  click(button);

  ASSERT_EQ(this->opened().size(), 2u);
  EXPECT_EQ(this->opened()[0], folder + "/" + utf8(F::watched.before) + ".pdf");
  EXPECT_EQ(this->opened()[1], folder + "/" + utf8(F::watched.after) + ".pdf");
}

TYPED_TEST(RankedDocuments, AMissingDocumentIsReportedWithoutAskingForAFolder) {
  TypeParam* w = this->openRanked("");
  const std::vector<int> ranked = itemsShown(w);
  const wxString folder =
      this->scratch.makeFolder("HDV", {this->documentOf(ranked[1])});
  w->myDIRPath = folder;

  wxTEST_DIALOG(click(pictureButtons(w)[0]), ExpectMessage(this->notFound()));
  EXPECT_TRUE(this->opened().empty());
  EXPECT_EQ(w->myPath, folder + "/" + this->documentOf(ranked[0]));
  click(pictureButtons(w)[1]);  // this one is there
  EXPECT_EQ(this->opened(),
            std::vector<wxString>{folder + "/" + this->documentOf(ranked[1])});
  EXPECT_EQ(w->myDIRPath, folder);
}

TYPED_TEST(RankedDocuments, AMissingFolderIsAskedForOnceAndThenKept) {
  const wxString chosen = this->scratch.makeFolder(
      utf8("zvolený katalog $HOME"), this->allDocuments());
  TypeParam* w = this->openRanked(this->scratch.path() + "/HDV");
  const std::vector<int> ranked = itemsShown(w);

  wxTEST_DIALOG(click(pictureButtons(w)[0]),
                ExpectFolderDialog::confirm(chosen));
  EXPECT_EQ(w->myDIRPath, chosen);
  click(pictureButtons(w)[1]);  // no dialog now
  ASSERT_EQ(this->opened().size(), 2u);
  EXPECT_EQ(this->opened()[0], chosen + "/" + this->documentOf(ranked[0]));
  EXPECT_EQ(this->opened()[1], chosen + "/" + this->documentOf(ranked[1]));
}

// The folder as the main window hands it on from a working directory named
// in Latin-2, and so not UTF-8.
TYPED_TEST(RankedDocuments, AFolderNameThatIsNotUtf8IsLookedInUnderItsBytes) {
  const wxString folder = this->scratch.makeFolder(
      slq::test::pathFromBytes("katalog \xE8. 2"), this->allDocuments());
  TypeParam* w = this->openRanked(folder);

  click(pictureButtons(w)[0]);  // no "not found" box
  ASSERT_EQ(this->opened().size(), 1u);
  EXPECT_EQ(std::string(this->opened()[0].fn_str()),
            this->scratch.path().utf8_string() + "/katalog \xE8. 2/" +
                this->documentOf(itemsShown(w)[0]).utf8_string());
}

// Without a folder the document part alone is looked up.
TYPED_TEST(RankedDocuments, ACancelledFolderDialogLeavesNoFolderAndAsksAgain) {
  TypeParam* w = this->openRanked(this->scratch.path() + "/HDV");
  const wxString first = this->documentOf(itemsShown(w)[0]);

  wxTEST_DIALOG(click(pictureButtons(w)[0]), ExpectFolderDialog::cancel(),
                ExpectMessage(this->notFound()));
  EXPECT_EQ(w->myDIRPath, "");
  EXPECT_EQ(w->myFILE, "/" + first);
  EXPECT_EQ(w->myPath, "/" + first);
  wxTEST_DIALOG(click(pictureButtons(w)[0]), ExpectFolderDialog::cancel(),
                ExpectMessage(this->notFound()));
  EXPECT_TRUE(this->opened().empty());
}

TYPED_TEST(RankedDocuments, AConfirmedFolderWithoutTheDocumentIsKept) {
  const wxString empty = this->scratch.makeFolder("empty");
  TypeParam* w = this->openRanked(this->scratch.path() + "/HDV");

  wxTEST_DIALOG(click(pictureButtons(w)[0]), ExpectFolderDialog::confirm(empty),
                ExpectMessage(this->notFound()));
  // The folder exists now: no dialog, only the notice.
  wxTEST_DIALOG(click(pictureButtons(w)[0]), ExpectMessage(this->notFound()));
  EXPECT_EQ(w->myDIRPath, empty);
  EXPECT_TRUE(this->opened().empty());
}

TYPED_TEST(RankedDocuments, WindowsKeepTheirOwnFolders) {
  const wxString chosen = this->scratch.makeFolder("HDV", this->allDocuments());
  const wxString missing = this->scratch.path() + "/missing";
  TypeParam* first = this->openRanked(missing);
  TypeParam* second = this->openRanked(missing);

  wxTEST_DIALOG(click(pictureButtons(first)[0]),
                ExpectFolderDialog::confirm(chosen));
  EXPECT_EQ(first->myDIRPath, chosen);
  EXPECT_EQ(second->myDIRPath, missing);
  EXPECT_TRUE(second->DirDialog1->GetPath().empty());
}

}  // namespace
