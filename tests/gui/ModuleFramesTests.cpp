// The measure-selection and enforcement-tools frames as the main window
// opens them: hidden, fixed geometry whatever is requested, and a folder
// dialog of their own.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/settings.h>

#include "common/Text.h"
#include "enforcement/prosazovani.h"
#include "selection/Vyber.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

// What differs between the two module frames.
template <typename Frame>
struct FrameFacts;

// The selection frame has this title and is placed at the screen origin.
template <>
struct FrameFacts<Vyber> {
  static constexpr const char* title = "Výběr opatření HDV";
  static constexpr bool movedToOrigin = true;
};

// The enforcement frame's position is left unchecked.
template <>
struct FrameFacts<prosazovani> {
  static constexpr const char* title = "Nástroje prosazování";
  static constexpr bool movedToOrigin = false;
};

template <typename Frame>
class ModuleFrameTest : public slq::test::WindowTest {
 protected:
  // Opened the way the main window opens it.
  Frame* openAsMainWindowDoes() {
    // Id 1 with the default position and size, and no parent; the tests below show the id and the
    // geometry are not kept.
    return new Frame(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  }
};

using ModuleFrames = ::testing::Types<Vyber, prosazovani>;
// Each typed test below runs once for Vyber and once for prosazovani.
TYPED_TEST_SUITE(ModuleFrameTest, ModuleFrames);

TYPED_TEST(ModuleFrameTest, OpensHiddenWithItsTitleSizeAndColour) {
  TypeParam* frame = this->openAsMainWindowDoes();

  EXPECT_FALSE(frame->IsShown());
  EXPECT_EQ(frame->GetParent(), nullptr);
  EXPECT_EQ(frame->GetTitle(), slq::utf8(FrameFacts<TypeParam>::title));
  // The client size is fixed at 1380 x 495, whatever size is asked for.
  EXPECT_EQ(frame->GetClientSize(), wxSize(1380, 495));
  EXPECT_EQ(frame->GetBackgroundColour(),
            wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));
  // The window name is the literal text "wxID_ANY", not the name of an id.
  EXPECT_EQ(frame->GetName(), "wxID_ANY");
  // Every bit of the default frame style is set; extra style bits are allowed.
  EXPECT_EQ(frame->GetWindowStyleFlag() & wxDEFAULT_FRAME_STYLE,
            long(wxDEFAULT_FRAME_STYLE));
  if (FrameFacts<TypeParam>::movedToOrigin) {
    EXPECT_EQ(frame->GetPosition(), wxPoint(0, 0));
  }
}

TYPED_TEST(ModuleFrameTest, IgnoresRequestedIdPositionAndSize) {
  // Two frames are made with the same requested id, so a kept id would show up as a duplicate.
  auto* frame = new TypeParam(nullptr, 1, wxPoint(321, 123), wxSize(200, 100));
  auto* other = new TypeParam(nullptr, 1, wxPoint(321, 123), wxSize(200, 100));

  // Any id: the toolkit hands out its own, so two windows never share one.
  EXPECT_NE(frame->GetId(), 1);
  // The ids differ even though both frames asked for 1.
  EXPECT_NE(frame->GetId(), other->GetId());
  EXPECT_EQ(frame->GetClientSize(), wxSize(1380, 495));
  // The requested position is not used; for the selection frame it becomes the origin.
  EXPECT_NE(frame->GetPosition(), wxPoint(321, 123));
  if (FrameFacts<TypeParam>::movedToOrigin) {
    EXPECT_EQ(frame->GetPosition(), wxPoint(0, 0));
  }
}

TYPED_TEST(ModuleFrameTest, TakesTheGivenParent) {
  // The owner is never shown; the frame takes it as parent and stays hidden itself.
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  auto* frame = new TypeParam(owner);

  EXPECT_EQ(frame->GetParent(), owner);
  EXPECT_FALSE(frame->IsShown());
}

TYPED_TEST(ModuleFrameTest, ShowingKeepsTheFixedClientSize) {
  TypeParam* frame = this->openAsMainWindowDoes();

  frame->Show(true);
  slq::test::flushEvents();

  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(frame->GetClientSize(), wxSize(1380, 495));
}

TYPED_TEST(ModuleFrameTest, OwnsAHiddenFolderDialogWithAnEmptyPath) {
  TypeParam* frame = this->openAsMainWindowDoes();
  wxDirDialog* dialog = frame->DirDialog1;

  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetParent(), frame);
  EXPECT_FALSE(dialog->IsShown());
  EXPECT_EQ(dialog->GetMessage(),
            slq::utf8("Zvolte složku s katalogem opatření HDV"));
  EXPECT_TRUE(dialog->GetPath().empty());
  EXPECT_EQ(dialog->GetName(), "wxDirDialog");
}

// Opened from a shown main window, the dialog must still belong to the
// module window: the main window may close first.
TYPED_TEST(ModuleFrameTest, FolderDialogBelongsToItsWindowNotTheShownOpener) {
  auto* opener = new wxFrame(nullptr, wxID_ANY, "opener");
  opener->Show(true);
  // The opener is the application's top window only while the frame is built, then cleared again
  // so later windows do not pick it up.
  wxTheApp->SetTopWindow(opener);
  TypeParam* frame = this->openAsMainWindowDoes();
  wxTheApp->SetTopWindow(nullptr);

  EXPECT_EQ(frame->DirDialog1->GetParent(), frame);
  EXPECT_NE(frame->GetChildren().Find(frame->DirDialog1), nullptr);
  // The dialog is a child of the module frame and not of the top window that was current during
  // construction.
  EXPECT_EQ(opener->GetChildren().Find(frame->DirDialog1), nullptr);

  // The opener is destroyed before the dialog is used, to show that the dialog works without it.
  opener->Destroy();
  slq::test::flushEvents();
  frame->Show(true);
  frame->myDIRPath = "/nonexistent";
  // A nonexistent starting path does not stop the dialog from running and returning the confirmed
  // folder.
  wxTEST_DIALOG(frame->DirDialog1->ShowModal(),
                slq::test::ExpectFolderDialog::confirm("/tmp"));
  EXPECT_EQ(frame->DirDialog1->GetPath(), "/tmp");
}

TYPED_TEST(ModuleFrameTest, ClosingTheWindowDestroysItsFolderDialog) {
  TypeParam* frame = this->openAsMainWindowDoes();
  bool dialogDestroyed = false;
  frame->DirDialog1->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
    // Counts only the dialog's own destruction, not that of a window inside it whose event reaches
    // this handler.
    if (event.GetEventObject() == event.GetWindow()) dialogDestroyed = true;
    event.Skip();
  });
  frame->Show(true);

  frame->Close();
  slq::test::flushEvents();

  EXPECT_TRUE(dialogDestroyed);
  // No top-level window remains, the folder dialog included.
  EXPECT_TRUE(slq::test::topLevelWindows().empty());
}

}  // namespace
