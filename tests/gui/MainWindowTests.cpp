/*
 * Checks the main window as a user meets it: its fixed layout and painting, its two menus, the
 * module windows its picture buttons and File entries open, and the search for the measures
 * catalogue. Each test makes a shown frame with makeFrame and drives it by sending button and menu
 * command events straight to the handlers, so no real input or screen focus is needed. Module
 * windows are counted by type before and after each action, because earlier ones stay open.
 * Catalogue tests build folders under a ScratchFolder, record what would be opened with a
 * RecordingLauncher, and answer each expected folder dialog or message box in order through
 * wxTEST_DIALOG.
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include "common/Text.h"
#include "dimensioning/Dimenz.h"
#include "enforcement/prosazovani.h"
#include "selection/Vyber.h"
#include "shell/OrvenaMain.h"
#include "support/Dialogs.h"
#include "support/RecordingLauncher.h"
#include "support/Rendering.h"
#include "support/ScratchFolder.h"
#include "support/Windows.h"

namespace {

using slq::test::ExpectFolderDialog;
using slq::test::ExpectMessage;
using slq::test::renderContainerOf;
using slq::test::ScratchFolder;
using slq::test::topLevelWindows;
using slq::test::windowsOf;
using slq::utf8;

// File name of the catalogue, held as UTF-8 bytes: it goes through utf8 before being compared with
// a wxString, but is used as raw bytes when a path is built for std::ofstream.
const char* const kCatalogueName = "00_Katalog_opatření.pdf";
// Text of the box shown whenever the catalogue file is missing from the folder in use.
const char* const kNotFound =
    "Katalog opatření nebyl v přiložené složce (HDV) nalezen.";

// Helpers find children by their window names and raise events directly on their handlers, which
// run synchronously before the helper returns.
class MainWindowTest : public slq::test::WindowTest {
 protected:
  // The frame has no parent and is shown; the tests keep only the raw pointer and never delete it
  // themselves.
  OrvenaFrame* makeFrame() {
    auto* frame = new OrvenaFrame(nullptr, wxID_ANY);
    frame->Show();
    return frame;
  }

  // FindWindowByName searches the frame and its descendants; a missing name fails the test without
  // stopping it, reports the name and yields null.
  static wxWindow* child(wxWindow* frame, const char* name) {
    wxWindow* window = wxWindow::FindWindowByName(name, frame);
    EXPECT_NE(window, nullptr) << name;
    return window;
  }

  // For n = 2 the name is "ID_BITMAPBUTTON2". The event goes through the button's own handler
  // chain, so the frame's handler runs just as it would for a click.
  static void clickButton(wxWindow* frame, int n) {
    const std::string name = "ID_BITMAPBUTTON" + std::to_string(n);
    wxWindow* button = child(frame, name.c_str());
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
  }

  static int fileMenuId(wxFrame* frame, int position) {
    wxMenu* menu = frame->GetMenuBar()->GetMenu(0);
    return menu->FindItemByPosition(position - 1)->GetId();
  }

  // Position counts from 1, as the entries appear on screen, and FindItemByPosition counts from 0;
  // chooseMenu(frame, 0, 5) picks the fifth File entry.
  static void chooseMenu(wxFrame* frame, int menuIndex, int position) {
    wxMenu* menu = frame->GetMenuBar()->GetMenu(menuIndex);
    wxCommandEvent pick(wxEVT_MENU,
                        menu->FindItemByPosition(position - 1)->GetId());
    pick.SetEventObject(frame);
    // The frame's window event processing reaches the frame's menu handlers, the same route a real
    // menu selection takes.
    frame->ProcessWindowEvent(pick);
  }
};

TEST_F(MainWindowTest, StartsWithTitleBackgroundAndFixedSize) {
  OrvenaFrame* frame = makeFrame();
  EXPECT_EQ(frame->GetTitle(), "Stillmere (SLQ)");
  EXPECT_EQ(frame->GetParent(), nullptr);

  // The background fills the client area between menu bar and status bar.
  auto* background =
      dynamic_cast<wxStaticBitmap*>(child(frame, "ID_STATICBITMAP1"));
  ASSERT_NE(background, nullptr);
  // The bitmap, the control and the client area are all 925 x 660, so the picture exactly fills
  // the space with nothing stretched or left bare.
  EXPECT_EQ(background->GetPosition(), wxPoint(0, 0));
  EXPECT_EQ(background->GetSize(), wxSize(925, 660));
  EXPECT_EQ(background->GetBitmap().GetSize(), wxSize(925, 660));
  EXPECT_EQ(frame->GetClientSize(), wxSize(925, 660));
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 1);

  // Minimum equals maximum: no other size can be given to the frame.
  const wxSize outer = frame->GetSize();
  // With minimum and maximum both equal to the outer size, every SetSize below is clamped back to
  // it.
  EXPECT_EQ(frame->GetMinSize(), outer);
  EXPECT_EQ(frame->GetMaxSize(), outer);
  // A larger request and a smaller one both leave the size unchanged, covering both the maximum
  // and the minimum bound.
  frame->SetSize(wxSize(1200, 900));
  EXPECT_EQ(frame->GetSize(), outer);
  frame->SetSize(wxSize(400, 300));
  EXPECT_EQ(frame->GetSize(), outer);
}

TEST_F(MainWindowTest, PictureButtonsStandSideBySideOverTheBackground) {
  OrvenaFrame* frame = makeFrame();
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "ID_BITMAPBUTTON" + std::to_string(n);
    auto* button = dynamic_cast<wxBitmapButton*>(child(frame, name.c_str()));
    ASSERT_NE(button, nullptr) << name;
    // Left edges step by the button width: n = 1 gives x = 62 and n = 4 gives x = 662, so the
    // right edge is 862, inside the 925 wide background, and neighbours touch without a gap.
    EXPECT_EQ(button->GetPosition(), wxPoint(62 + 200 * (n - 1), 192)) << name;
    EXPECT_EQ(button->GetSize(), wxSize(200, 275)) << name;
    EXPECT_EQ(button->GetBitmapLabel().GetSize(), wxSize(200, 275)) << name;
    EXPECT_EQ(button->GetBitmapPressed().GetSize(), wxSize(200, 275)) << name;
    // The buttons carry no text; the picture alone tells them apart.
    EXPECT_TRUE(button->GetLabel().empty()) << name;
  }
}

TEST_F(MainWindowTest, ButtonsArePaintedAboveTheBackground) {
  OrvenaFrame* frame = makeFrame();
  // Painted off screen: other test processes share the virtual display and
  // their windows may cover this one.
  const wxImage image = renderContainerOf(child(frame, "ID_BITMAPBUTTON1"));
  ASSERT_TRUE(image.IsOk());
  // The whole container is rendered, so the buttons are checked against the background at their
  // real positions.
  ASSERT_EQ(image.GetSize(), wxSize(925, 660));
  // The caption bands: green, blue, red and yellow, in button order.
  const auto dominant = [&](int x, int y) {
    const int r = image.GetRed(x, y), g = image.GetGreen(x, y),
              b = image.GetBlue(x, y);
    // Yellow is tested first because it has both red and green high, and the comparisons below
    // would otherwise call it red or green.
    if (r > 150 && g > 120 && b < 100) return 'y';
    if (g > r && g > b) return 'g';
    if (b > r && b > g) return 'b';
    if (r > g && r > b) return 'r';
    return '?';
  };
  const char expected[] = {'g', 'b', 'r', 'y'};
  for (int n = 1; n <= 4; ++n) {
    // Samples 12 pixels inside the lower left corner of each button, where the caption band lies:
    // for n = 1 the point is (74, 455).
    const int x = 62 + 200 * (n - 1) + 12, y = 192 + 275 - 12;
    EXPECT_EQ(dominant(x, y), expected[n - 1]) << "button " << n;
  }
}

TEST_F(MainWindowTest, MenusHoldTheModuleEntriesAndTheAboutBoxes) {
  OrvenaFrame* frame = makeFrame();
  wxMenuBar* bar = frame->GetMenuBar();
  // Exactly two menus; any extra menu would fail here before the item checks run.
  ASSERT_EQ(bar->GetMenuCount(), 2u);
  EXPECT_EQ(bar->GetMenuLabel(0), "&File");
  EXPECT_EQ(bar->GetMenuLabel(1), utf8("Nápověda"));

  const struct {
    int menu;
    const char* label;
    const char* help;
  } entries[] = {
      {0, "Výběr opatření", "Access to measure selection"},
      {0, "Dimenzování opatření", "Access to dimensioning"},
      {0, "Katalog prosazování", "Access to the enforcement selection"},
      {0, "Katalog opatření", "catalog of measures"},
      {0, "Ukončit\tAlt-F4", "Quit the application"},
      {1, "O Programu\tF1", "Show info about this application"},
      {1, "O Projektu", "Show info about the project"},
  };
  // One running position per menu, so the entries of each menu are checked in table order
  // whichever menu the previous row named.
  int position[2] = {0, 0};
  for (const auto& e : entries) {
    wxMenu* menu = bar->GetMenu(e.menu);
    wxMenuItem* item = menu->FindItemByPosition(position[e.menu]++);
    // bytesOf turns the label into UTF-8 bytes so it can be compared with the narrow literals; the
    // label keeps its accelerator text, such as "\tAlt-F4".
    EXPECT_EQ(slq::bytesOf(item->GetItemLabel()), e.label);
    EXPECT_EQ(slq::bytesOf(item->GetHelp()), e.help);
    EXPECT_FALSE(item->IsSeparator());
  }
  // The counts make sure no extra items, separators included, lie after the ones in the table.
  EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 5u);
  EXPECT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 2u);

  // F1 is the accelerator of the program description.
  std::unique_ptr<wxAcceleratorEntry> f1(
      bar->GetMenu(1)->FindItemByPosition(0)->GetAccel());
  ASSERT_TRUE(f1);
  EXPECT_EQ(f1->GetKeyCode(), WXK_F1);
  EXPECT_EQ(f1->GetFlags(), wxACCEL_NORMAL);
}

TEST_F(MainWindowTest, PictureButtonAndFileEntryOpenTheSameModule) {
  OrvenaFrame* frame = makeFrame();
  // Counts are returned in the order Vyber, Dimenz, prosazovani, which matches buttons and File
  // entries 1 to 3.
  const auto count = [] {
    return std::array<size_t, 3>{windowsOf<Vyber>().size(),
                                 windowsOf<Dimenz>().size(),
                                 windowsOf<prosazovani>().size()};
  };
  // Windows from earlier rounds stay open, so only differences are compared. For n = 2 the button
  // and then the entry must each add {0, 1, 0}.
  for (int n = 1; n <= 3; ++n) {
    auto before = count();
    clickButton(frame, n);
    auto afterButton = count();
    chooseMenu(frame, 0, n);
    auto afterMenu = count();
    for (int k = 0; k < 3; ++k) {
      const size_t expected = (k == n - 1) ? 1 : 0;
      EXPECT_EQ(afterButton[k] - before[k], expected) << "button " << n;
      EXPECT_EQ(afterMenu[k] - afterButton[k], expected) << "entry " << n;
    }
  }
}

TEST_F(MainWindowTest, ModuleWindowsAreIndependentAndOutliveTheMainWindow) {
  OrvenaFrame* frame = makeFrame();
  // Three clicks give three separate selection windows: an open one is not reused or raised.
  for (int i = 0; i < 3; ++i) clickButton(frame, 1);
  clickButton(frame, 2);
  clickButton(frame, 3);

  const auto selections = windowsOf<Vyber>();
  ASSERT_EQ(selections.size(), 3u);
  std::vector<wxTopLevelWindow*> modules(selections.begin(), selections.end());
  modules.push_back(windowsOf<Dimenz>().at(0));
  modules.push_back(windowsOf<prosazovani>().at(0));
  for (wxTopLevelWindow* module : modules) {
    // No module window has the main window as its parent, so closing the main window cannot take
    // them with it.
    EXPECT_EQ(module->GetParent(), nullptr);
    EXPECT_TRUE(module->IsShown());
  }

  EXPECT_TRUE(frame->Close());
  // Close only schedules the frame's destruction; flushing the events lets it happen before the
  // checks.
  slq::test::flushEvents();
  EXPECT_TRUE(windowsOf<OrvenaFrame>().empty());
  for (wxTopLevelWindow* module : modules) {
    // The list is taken again for each module, after the main window has gone.
    const auto open = topLevelWindows();
    EXPECT_NE(std::find(open.begin(), open.end(), module), open.end());
    EXPECT_TRUE(module->IsShown());
  }
}

TEST_F(MainWindowTest, QuitClosesOnlyTheMainWindow) {
  OrvenaFrame* frame = makeFrame();
  clickButton(frame, 2);
  // Only the main window closes; the Dimenz window opened just before stays open.
  chooseMenu(frame, 0, 5);  // "Ukončit"
  slq::test::flushEvents();
  EXPECT_TRUE(windowsOf<OrvenaFrame>().empty());
  EXPECT_EQ(windowsOf<Dimenz>().size(), 1u);
}

TEST_F(MainWindowTest, CatalogueFolderIsTheWorkingDirectoryFollowedByHdv) {
  ScratchFolder scratch;
  const wxString folder = scratch.makeFolder("HDV");
  OrvenaFrame* frame = makeFrame();
  clickButton(frame, 1);
  clickButton(frame, 3);
  // The selection window and the enforcement window both receive this folder in myDIRPath.
  EXPECT_EQ(windowsOf<Vyber>().at(0)->myDIRPath, folder);
  EXPECT_EQ(windowsOf<prosazovani>().at(0)->myDIRPath, folder);
}

TEST_F(MainWindowTest, FoundCatalogueGoesToTheOpenerUnchanged) {
  ScratchFolder scratch;
  const wxString folder = scratch.makeFolder("HDV", {utf8(kCatalogueName)});
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();

  // Button 4 and File entry 4 each open the catalogue once, so two paths are recorded.
  clickButton(frame, 4);
  chooseMenu(frame, 0, 4);
  ASSERT_EQ(launcher.opened().size(), 2u);
  for (const wxString& opened : launcher.opened())
    EXPECT_EQ(opened, folder + "/" + utf8(kCatalogueName));
}

// Started in a folder named in Latin-2, and so not UTF-8: the toolkit holds
// that byte of the working directory as a private-use character.
TEST_F(MainWindowTest, AWorkingDirectoryThatIsNotUtf8HoldsTheCatalogue) {
  ScratchFolder scratch;  // puts the working directory back
  const std::string start =
      scratch.path().utf8_string() + "/pracovn\xED slo\xBEka";
  // The HDV folder and an empty catalogue file are made under the start folder; the unnamed
  // ofstream creates the file and closes it at once.
  std::filesystem::create_directories(start + "/HDV");
  std::ofstream(start + "/HDV/" + kCatalogueName);
  // The frame is made only after the change of directory, so it is this directory it searches.
  ASSERT_EQ(::chdir(start.c_str()), 0);
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();

  clickButton(frame, 4);  // no "not found" box
  ASSERT_EQ(launcher.opened().size(), 1u);
  // fn_str converts the recorded path back to file-system bytes, so it can be compared byte for
  // byte with the path that was created.
  EXPECT_EQ(std::string(launcher.opened()[0].fn_str()),
            start + "/HDV/" + kCatalogueName);
}

TEST_F(MainWindowTest, MissingCatalogueFileShowsTheNotFoundBox) {
  ScratchFolder scratch;
  // The folder exists but holds no catalogue file, so no folder dialog is shown, only the "not
  // found" box.
  scratch.makeFolder("HDV");
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();
  wxTEST_DIALOG(clickButton(frame, 4), ExpectMessage(utf8(kNotFound)));
  EXPECT_TRUE(launcher.opened().empty());
}

TEST_F(MainWindowTest, MissingFolderAsksOnceAndKeepsTheConfirmedFolder) {
  ScratchFolder scratch;  // holds no HDV folder
  // The folder name has non-ASCII characters and a space, and it holds the catalogue file.
  const wxString chosen =
      scratch.makeFolder(utf8("katalog č. 2"), {utf8(kCatalogueName)});
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();

  // With no HDV folder present, the first request asks for a folder, and the confirmed one is used
  // at once to open the file.
  wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::confirm(chosen));
  clickButton(frame, 4);  // no dialog: the confirmed folder exists
  ASSERT_EQ(launcher.opened().size(), 2u);
  EXPECT_EQ(launcher.opened()[1], chosen + "/" + utf8(kCatalogueName));

  // Handed to module windows opened from now on.
  clickButton(frame, 1);
  // A module window opened after the confirmation receives the confirmed folder.
  EXPECT_EQ(windowsOf<Vyber>().at(0)->myDIRPath, chosen);
}

TEST_F(MainWindowTest, ConfirmedFolderWithoutTheFileIsKeptAndReported) {
  ScratchFolder scratch;
  const wxString chosen = scratch.makeFolder("empty");
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();
  clickButton(frame, 3);  // opened before the folder changes

  // The confirmed folder lacks the file: the dialog is answered first, then the "not found" box
  // appears.
  wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::confirm(chosen),
                ExpectMessage(utf8(kNotFound)));
  // The confirmed folder exists, so the second request shows no dialog, only the "not found" box
  // again.
  wxTEST_DIALOG(clickButton(frame, 4), ExpectMessage(utf8(kNotFound)));
  EXPECT_TRUE(launcher.opened().empty());

  clickButton(frame, 3);
  const auto tools = windowsOf<prosazovani>();
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0]->myDIRPath, scratch.path() + "/HDV");
  // Only a window opened after the confirmation receives the confirmed folder.
  EXPECT_EQ(tools[1]->myDIRPath, chosen);
}

TEST_F(MainWindowTest, CancelledFirstDialogLeavesAnEmptyFolderAndAsksAgain) {
  ScratchFolder scratch;
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();

  // The path becomes the bare "/00_Katalog_opatření.pdf", which is tested
  // like any other and not found.
  wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::cancel(),
                ExpectMessage(utf8(kNotFound)));
  clickButton(frame, 1);
  // Cancelling leaves the folder as the empty string, and windows opened after that receive it.
  EXPECT_EQ(windowsOf<Vyber>().at(0)->myDIRPath, "");

  // An empty folder counts as missing, so the next request asks again.
  wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::cancel(),
                ExpectMessage(utf8(kNotFound)));
  EXPECT_TRUE(launcher.opened().empty());
}

TEST_F(MainWindowTest, CancelAfterAConfirmedFolderUsesThatFolderAgain) {
  ScratchFolder scratch;
  const wxString first = scratch.makeFolder("first");
  slq::test::RecordingLauncher launcher;
  OrvenaFrame* frame = makeFrame();

  wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::confirm(first),
                ExpectMessage(utf8(kNotFound)));
  // The folder disappears; the dialog shows again and is cancelled. It still
  // reports the folder confirmed before.
  ASSERT_TRUE(wxFileName::Rmdir(first));
  const auto request = [&] {
    wxTEST_DIALOG(clickButton(frame, 4), ExpectFolderDialog::cancel(),
                  ExpectMessage(utf8(kNotFound)));
  };
  request();
  clickButton(frame, 1);
  // The cancelled dialog still reports the earlier path, so the folder in use stays the one
  // confirmed before.
  EXPECT_EQ(windowsOf<Vyber>().at(0)->myDIRPath, first);
  EXPECT_TRUE(launcher.opened().empty());
}

TEST_F(MainWindowTest, AboutBoxesShowTheirTextsAndCaptions) {
  OrvenaFrame* frame = makeFrame();
  const wxString program = utf8(
      "Stillmere (SLQ) slouží jako podpora při rozhodování o volbě "
      "konkrétního opatření pro hospodaření se srážkovou vodou (opatření "
      "HDV).\n"
      "Software se skládá ze čtyř základních modulů:\n\n"
      "\"Výběr opatření\"\n"
      "Modul pomáhá uživateli s volbou vhodného opatření HDV\n\n"
      "\"Dimenzování opatření\"\n"
      "Modul pomáhá uživateli s orientačním dimenzováním konkrétního opatření "
      "HDV a hodnocením jeho efektivity\n\n"
      "\"Nástroje prosazování\"\n"
      "Modul pomáhá uživateli s volbou vhodného legislativního postupu, jak je "
      "možné realizaci opatření HDV prosadit\n\n"
      "\"Katalog opatření\"\n"
      "Odkaz do katalog opatření HDV. V tomto katalogu jsou detailně popsána "
      "jednotlivá opatření HDV a další užitečné informace\n\n");
  // Help entry 1 shows the program description, which ends in two line breaks, under the caption
  // "O programu...".
  wxTEST_DIALOG(chooseMenu(frame, 1, 1),
                ExpectMessage(program, "O programu..."));

  // The project description's structure: a paragraph ending in a space, an
  // empty line and the closing line without a line break.
  class ProjectBox : public wxExpectModalBase<wxMessageDialog> {
   protected:
    int OnInvoked(wxMessageDialog* dialog) const override {
      EXPECT_EQ(dialog->GetCaption(), "O projektu...");
      const std::string text = slq::bytesOf(dialog->GetMessage());
      const std::string closing =
          "Jedním z výstupů projektu je také software \"Stillmere (SLQ)\".";
      // The paragraph ends at the first line break; whatever follows it is checked as a whole.
      const size_t paragraphEnd = text.find('\n');
      // The rest must be exactly two line breaks and the closing line: exactly one empty line, and
      // nothing after the closing line.
      EXPECT_EQ(text.substr(paragraphEnd), "\n\n" + closing);
      const std::string paragraph = text.substr(0, paragraphEnd);
      // rfind with start 0 is a prefix test: it yields 0 only if the paragraph begins with
      // "Projekt ".
      EXPECT_EQ(paragraph.rfind("Projekt ", 0), 0u);
      EXPECT_NE(paragraph.find(" – se zabývá problematikou hospodaření se "
                               "srážkovou vodou v nově vznikajících "
                               "lokalitách. "),
                std::string::npos);
      const std::string tail =
          "Představuje paletu možných opatření pro hospodaření se stážkovou "
          "vodou (opatření HDV), podmínky jejich aplikace/realizace a jejich "
          "legislativní ukotvení. ";
      // A suffix test: the paragraph must end with this sentence, its final space included.
      EXPECT_EQ(paragraph.substr(paragraph.size() - tail.size()), tail);
      return wxID_OK;
    }
  };
  wxTEST_DIALOG(chooseMenu(frame, 1, 2), ProjectBox());
}

}  // namespace
