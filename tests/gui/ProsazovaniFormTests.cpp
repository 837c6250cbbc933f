// The enforcement-tools window as its constructor leaves it: the criteria
// form, the disabled picture grid in catalogue order, the menu and tables.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>

#include <set>
#include <string>
#include <vector>

#include "ProsazovaniDriver.h"
#include "common/Text.h"
#include "enforcement/model/EnforcementTools.h"
#include "support/Windows.h"

#include "NP_01.xpm"
#include "NP_02.xpm"
#include "NP_03.xpm"
#include "NP_04.xpm"
#include "NP_05.xpm"
#include "NP_06.xpm"
#include "NP_07.xpm"
#include "NP_08.xpm"
#include "NP_09.xpm"
#include "NP_10.xpm"
#include "NP_11.xpm"
#include "NP_12.xpm"
#include "NP_13.xpm"
#include "NP_14.xpm"
#include "NP_15.xpm"
#include "NP_16.xpm"
#include "NP_17.xpm"
#include "NP_18.xpm"

namespace {

using namespace slq::test::tools;
using slq::utf8;

// The control ids are the window's own; a subclass may read them.
struct IdsOf : prosazovani {
  // Returns the ids in declaration order: three boxes, four criterion labels, four info buttons,
  // four choices, eighteen picture buttons, eighteen score labels, then the menu item and the
  // status bar, 53 in all. ControlKHasIdKAndTheNameOfItsId pairs entry i with the i-th control it
  // builds, so reordering this list breaks that test.
  static std::vector<long> all() {
    return {ID_STATICBOX1,     ID_STATICBOX2,     ID_STATICBOX3,
            ID_STATICTEXT1,    ID_STATICTEXT2,    ID_STATICTEXT3,
            ID_STATICTEXT4,    ID_BUTTON1,        ID_BUTTON2,
            ID_BUTTON3,        ID_BUTTON4,        ID_CHOICE1,
            ID_CHOICE2,        ID_CHOICE3,        ID_CHOICE4,
            ID_BITMAPBUTTON1,  ID_BITMAPBUTTON2,  ID_BITMAPBUTTON3,
            ID_BITMAPBUTTON4,  ID_BITMAPBUTTON5,  ID_BITMAPBUTTON6,
            ID_BITMAPBUTTON7,  ID_BITMAPBUTTON8,  ID_BITMAPBUTTON9,
            ID_BITMAPBUTTON10, ID_BITMAPBUTTON11, ID_BITMAPBUTTON12,
            ID_BITMAPBUTTON13, ID_BITMAPBUTTON14, ID_BITMAPBUTTON15,
            ID_BITMAPBUTTON16, ID_BITMAPBUTTON17, ID_BITMAPBUTTON18,
            ID_TEXTPROC1,      ID_TEXTPROC2,      ID_TEXTPROC3,
            ID_TEXTPROC4,      ID_TEXTPROC5,      ID_TEXTPROC6,
            ID_TEXTPROC7,      ID_TEXTPROC8,      ID_TEXTPROC9,
            ID_TEXTPROC10,     ID_TEXTPROC11,     ID_TEXTPROC12,
            ID_TEXTPROC13,     ID_TEXTPROC14,     ID_TEXTPROC15,
            ID_TEXTPROC16,     ID_TEXTPROC17,     ID_TEXTPROC18,
            ID_MENUITEM1,      ID_STATUSBAR1};
  }
};

// The fixture supplies w, the window under test; each test below reads it as the constructor left
// it.
class ProsazovaniForm : public slq::test::NewWindowTest<prosazovani> {};

TEST_F(ProsazovaniForm, OpensWithTheToolPicturesOnDisabledButtonsAndNoChoice) {
  // Catalogue pictures in tool order: index k holds the picture of tool k+1, which is also what
  // button k must show before any ranking.
  const char* const* const pictures[] = {
      NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
      NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
      NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};
  slq::test::ranking::expectCatalogueUnranked(pictureButtons(w), scoreLabels(w),
                                              pictures);
  for (int k = 0; k < 18; ++k) {
    wxBitmapButton* button = pictureButtons(w)[k];
    // Drawn at the buttons' size and never rescaled.
    EXPECT_EQ(button->GetBitmapLabel().GetSize(), wxSize(100, 100));
    // toolsShown reads rank positions back through the window's own arrayOfXpm, so this check ties
    // that table to the grid order.
    EXPECT_TRUE(showsPicture(button, w->arrayOfXpm[k]));
  }
  // wxNOT_FOUND means no option is selected, so the ranking handler has not run yet.
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

TEST_F(ProsazovaniForm, HoldsTheEnforcementMatrixAndEmptyResults) {
  // Tolerance 0 with "absdiff" demands the exact values, not a near match.
  EXPECT_TRUE(
      arma::approx_equal(w->ParamMat, slq::enforcementMatrix(), "absdiff", 0));
  EXPECT_EQ(w->SumVec.n_elem, 18u);
  EXPECT_TRUE(arma::all(w->SumVec == 0));
  EXPECT_EQ(w->EvaluMat.n_rows, 18u);
  EXPECT_EQ(w->EvaluMat.n_cols, 4u);
  // -1 marks a criterion with nothing chosen; once a ranking runs, such a column reads 0.
  EXPECT_TRUE(arma::all(arma::vectorise(w->EvaluMat) == -1));
  // ASSERT, because the loop below reads indices 0 to 17 of both vectors.
  ASSERT_EQ(w->poradi_opatreni.n_elem, 18u);
  EXPECT_EQ(w->poradi_opatreni_.n_elem, 18u);
  for (int k = 0; k < 18; ++k) {
    // poradi_opatreni keeps the catalogue order 1..18. The ranking writes its order into
    // poradi_opatreni_ and leaves this vector unchanged.
    EXPECT_EQ(w->poradi_opatreni(k), k + 1);
    EXPECT_EQ(w->nazvy_opatreni[k], utf8(slq::kToolNames[k]));
    // The ranked names stay empty until the first choice.
    EXPECT_TRUE(w->nazvy_opatreni_[k].empty());
  }
  // A literal spot check that does not depend on kToolNames, so a wrong encoding shared by both
  // would still show up.
  EXPECT_EQ(w->nazvy_opatreni[9], utf8("Řízení projektů"));
}

TEST_F(ProsazovaniForm, CriterionRowsAskTheirQuestionsWithTheirOptions) {
  const auto& criteria = slq::enforcementCriteria();
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(criteria[n].label);
    // Rows are 30 px apart from y = 40, so criterion 1 is at 40 and criterion 4 at 130. The label
    // sits 5 px below its row's info button and choice.
    const int y = 40 + 30 * n;
    wxStaticText* label = criterionLabels(w)[n];
    EXPECT_EQ(label->GetLabel(), utf8(criteria[n].label));
    EXPECT_EQ(label->GetPosition(), wxPoint(30, y + 5));
    // The label must be at least as wide as its rendered text, so no part of the question is cut
    // off.
    EXPECT_GE(label->GetSize().x, label->GetTextExtent(label->GetLabel()).x);
    EXPECT_TRUE(w->StaticBox1->GetRect().Contains(label->GetRect()));

    wxButton* info = infoButtons(w)[n];
    EXPECT_EQ(info->GetLabel(), "i");
    EXPECT_EQ(info->GetPosition(), wxPoint(336, y));
    EXPECT_EQ(info->GetSize(), wxSize(25, 25));

    wxChoice* choice = choices(w)[n];
    EXPECT_EQ(choice->GetPosition(), wxPoint(373, y));
    EXPECT_EQ(choice->GetSize(), wxSize(160, 25));
    // ASSERT, so the loop never asks for a string past the option count.
    ASSERT_EQ(choice->GetCount(), criteria[n].options.size());
    for (unsigned s = 0; s < choice->GetCount(); ++s)
      EXPECT_EQ(choice->GetString(s), utf8(criteria[n].options[s]));
  }
  // Literal spot checks that do not go through enforcementCriteria(), in case that table and the
  // window are wrong in the same way.
  EXPECT_EQ(w->StaticText3->GetLabel(), utf8("Procesní fáze uplatnení"));
  EXPECT_EQ(w->Choice4->GetString(4), utf8("Rekreace - parky"));
}

TEST_F(ProsazovaniForm, EveryOptionFitsItsChoice) {
  slq::test::ranking::expectEveryOptionFits(choices(w));
}

TEST_F(ProsazovaniForm, ThreeFramesWithoutCaptionsHoldTheCriterionColumns) {
  struct Frame {
    wxStaticBox* box;
    wxPoint position;
    wxSize size;
  };
  // Neighbouring frames overlap by one pixel: the first ends at x = 330 (10 + 320) and the second
  // starts at 329; the second ends at 369 and the third starts at 368.
  const Frame frames[] = {{w->StaticBox1, {10, 30}, {320, 130}},
                          {w->StaticBox2, {329, 30}, {40, 130}},
                          {w->StaticBox3, {368, 30}, {170, 130}}};
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.box->GetName().utf8_string());
    // An empty label means the frame has no caption.
    EXPECT_EQ(f.box->GetLabel(), "");
    EXPECT_EQ(f.box->GetPosition(), f.position);
    EXPECT_EQ(f.box->GetSize(), f.size);
  }
  for (int n = 0; n < 4; ++n) {
    // An info button spans x 336..361, which lies inside the middle frame's 329..369. A choice
    // spans 373..533, which lies inside 368..538.
    EXPECT_TRUE(
        w->StaticBox2->GetRect().Contains(infoButtons(w)[n]->GetRect()));
    EXPECT_TRUE(w->StaticBox3->GetRect().Contains(choices(w)[n]->GetRect()));
  }
}

TEST_F(ProsazovaniForm, PictureGridHasThreeRowsOfSixCells) {
  slq::test::ranking::expectGridOfCells(pictureButtons(w), scoreLabels(w));
  // Every picture button must keep the wxBU_AUTODRAW style.
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_TRUE(button->HasFlag(wxBU_AUTODRAW));
  // The last row's labels stay inside the form.
  EXPECT_LE(w->text_procenta18->GetRect().GetBottom(), 495);
}

TEST_F(ProsazovaniForm, ControlKHasIdKAndTheNameOfItsId) {
  // Holds each expected id name with its control, in the order ids are declared, so index i lines
  // up with IdsOf::all()[i].
  std::vector<std::pair<std::string, wxWindow*>> controls;
  wxStaticBox* const boxes[] = {w->StaticBox1, w->StaticBox2, w->StaticBox3};
  for (int b = 1; b <= 3; ++b)
    controls.push_back({"ID_STATICBOX" + std::to_string(b), boxes[b - 1]});
  for (int n = 1; n <= 4; ++n)
    controls.push_back(
        {"ID_STATICTEXT" + std::to_string(n), criterionLabels(w)[n - 1]});
  for (int n = 1; n <= 4; ++n)
    controls.push_back(
        {"ID_BUTTON" + std::to_string(n), infoButtons(w)[n - 1]});
  for (int n = 1; n <= 4; ++n)
    controls.push_back({"ID_CHOICE" + std::to_string(n), choices(w)[n - 1]});
  for (int k = 1; k <= 18; ++k)
    controls.push_back(
        {"ID_BITMAPBUTTON" + std::to_string(k), pictureButtons(w)[k - 1]});
  for (int k = 1; k <= 18; ++k)
    controls.push_back(
        {"ID_TEXTPROC" + std::to_string(k), scoreLabels(w)[k - 1]});

  // The ids in the order they are declared; the menu item and the status
  // bar close the list.
  const std::vector<long> ids = IdsOf::all();
  // ASSERT, because ids[51] and ids[52] are read below. 53 = 3 + 4 + 4 + 4 + 18 + 18 + 1 + 1.
  ASSERT_EQ(ids.size(), 53u);
  // The set has as many elements as the list only if no two ids are equal.
  EXPECT_EQ(std::set<long>(ids.begin(), ids.end()).size(), 53u);
  // controls has 51 entries, so the loop never reaches the last two ids, which belong to the menu
  // item and the status bar.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto& [name, control] = controls[i];
    SCOPED_TRACE(name);
    EXPECT_EQ(control->GetId(), ids[i]);
    EXPECT_EQ(control->GetName(), name);
    // Searching by name from w must return this very control and not some other window with the
    // same name.
    EXPECT_EQ(wxWindow::FindWindowByName(name, w), control);
  }
  EXPECT_EQ(w->MenuItem1->GetId(), ids[51]);
  EXPECT_EQ(w->StatusBar1->GetId(), ids[52]);
  EXPECT_EQ(w->StatusBar1->GetName(), "ID_STATUSBAR1");
}

// Creation order is also the keyboard order.
TEST_F(ProsazovaniForm, ControlsAreCreatedStepByStep) {
  // The expected child order: every control group in declaration order, with the status bar and
  // the directory dialog last.
  std::vector<wxWindow*> expected = {w->StaticBox1, w->StaticBox2,
                                     w->StaticBox3};
  for (wxStaticText* label : criterionLabels(w)) expected.push_back(label);
  for (wxButton* button : infoButtons(w)) expected.push_back(button);
  for (wxChoice* choice : choices(w)) expected.push_back(choice);
  for (wxBitmapButton* button : pictureButtons(w)) expected.push_back(button);
  for (wxStaticText* label : scoreLabels(w)) expected.push_back(label);
  expected.push_back(w->StatusBar1);
  expected.push_back(w->DirDialog1);

  // The child list is copied into a vector, so the whole sequence is compared in one expectation.
  const std::vector<wxWindow*> children(w->GetChildren().begin(),
                                        w->GetChildren().end());
  EXPECT_EQ(children, expected);
}

TEST_F(ProsazovaniForm, HelpMenuAndAnEmptyStatusBar) {
  // ASSERT, because the lines below dereference MenuBar1 and Menu1.
  ASSERT_EQ(w->GetMenuBar(), w->MenuBar1);
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), 1u);
  EXPECT_EQ(w->MenuBar1->GetMenu(0), w->Menu1);
  EXPECT_EQ(w->MenuBar1->GetMenuLabel(0), utf8("Nápověda"));
  ASSERT_EQ(w->Menu1->GetMenuItemCount(), 1u);
  EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem1);
  EXPECT_EQ(w->MenuItem1->GetItemLabel(), "O modulu");
  EXPECT_EQ(w->MenuItem1->GetHelp(), "");
  // A null accelerator means the item has no keyboard shortcut.
  EXPECT_EQ(w->MenuItem1->GetAccel(), nullptr);
  EXPECT_EQ(w->MenuItem1->GetKind(), wxITEM_NORMAL);

  ASSERT_EQ(w->GetStatusBar(), w->StatusBar1);
  ASSERT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  // In wxWidgets a negative field width is proportional, so this single field takes the whole bar.
  EXPECT_EQ(w->StatusBar1->GetStatusWidth(0), -10);
  EXPECT_EQ(w->StatusBar1->GetStatusStyle(0), wxSB_NORMAL);
  EXPECT_EQ(w->StatusBar1->GetStatusText(0), "");
}

}  // namespace
