// The measure-selection window as its constructor leaves it: the criteria
// form, the disabled picture grid in catalogue order, menus and tables.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

#include "VyberDriver.h"
#include "common/Text.h"
#include "selection/model/PreferenceMatrix.h"
#include "selection/model/SelectionCriteria.h"
#include "support/Windows.h"

#include "01_Retencni_nadrz_bez_zasobniho_prostoru.xpm"
#include "02_Povrchova_retencni_nadrz_se_zasobnim_prostorem.xpm"
#include "03_Podzemni_retencni_nadrz.xpm"
#include "04_Destove_zahony.xpm"
#include "05_Zelene_strechy.xpm"
#include "06_Systemy_plosneho_vsakovani.xpm"
#include "07_Vsakovaci_podelne_prvky.xpm"
#include "08_Soustredne_povrchove_vsakovani.xpm"
#include "09_Podzemni_prostory_vyplnene_sterkem_nebo_bloky.xpm"
#include "10_Vsakovaci_sachta.xpm"
#include "11_Podzemni_vsakovaci_dren.xpm"
#include "12_Akumulacni_nadrz_pro_uzivani_vody.xpm"
#include "13_Tun_Mokrad_v_UK.xpm"
#include "14_Bylinne_zahony.xpm"
#include "15_Zelene_fasady.xpm"
#include "16_Stromy_a_kere.xpm"
#include "17_Vodni_prvky.xpm"

namespace {

using namespace slq::test::vyber;
using slq::utf8;

// Reads the system inactive-caption colour when the test runs. That colour is expected as the
// background of every criterion choice and of the frames marked windowColoured below, so the check
// follows the platform theme.
wxColour windowColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
}

// Every test in this fixture works on the window `w` that the base fixture supplies, before any
// choice has been made in it.
class VyberForm : public slq::test::NewWindowTest<Vyber> {};

TEST_F(VyberForm, OpensWithTheCatalogueOnDisabledPicturesAndNothingChosen) {
  // One picture per measure, in catalogue order 1 to 17. expectCatalogueUnranked pairs them by
  // index with the picture buttons and score labels, so this order must match BitmapButton1..17.
  const char* const* const pictures[] = {
      _01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
      _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
      _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};
  slq::test::ranking::expectCatalogueUnranked(pictureButtons(w),
                                              scoreLabels(w), pictures);
  // No criterion is preselected. All eleven choices report wxNOT_FOUND, so no ranking has been
  // computed yet.
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  // The hand-over button is enabled even with nothing chosen. Its label carries an explicit line
  // break.
  EXPECT_TRUE(w->Button12->IsEnabled());
  EXPECT_EQ(w->Button12->GetLabel(), utf8("Přejít k \ndimenzování"));
}

TEST_F(VyberForm, HoldsTheBuiltInMatrixAndEmptyResults) {
  // "absdiff" with a tolerance of 0 makes this an exact, element-by-element comparison.
  EXPECT_TRUE(arma::approx_equal(w->ParamMat, slq::builtInPreferenceMatrix(),
                                 "absdiff", 0));
  // Default_Mat starts equal to ParamMat, so both hold the built-in matrix until the editor
  // changes ParamMat.
  EXPECT_TRUE(arma::approx_equal(w->Default_Mat, w->ParamMat, "absdiff", 0));
  EXPECT_EQ(w->SumVec.n_elem, 17u);
  EXPECT_TRUE(arma::all(w->SumVec == 0));
  EXPECT_EQ(w->EvaluMat.n_rows, 17u);
  EXPECT_EQ(w->EvaluMat.n_cols, 11u);
  // EvaluMat holds one row per measure and one column per criterion. Every cell is -1 before any
  // choice.
  EXPECT_TRUE(arma::all(arma::vectorise(w->EvaluMat) == -1));
  ASSERT_EQ(w->poradi_opatreni.n_elem, 17u);
  // poradi_opatreni starts as 1..17, catalogue order. Only the size of poradi_opatreni_ is pinned.
  for (int k = 0; k < 17; ++k) EXPECT_EQ(w->poradi_opatreni(k), k + 1);
  EXPECT_EQ(w->poradi_opatreni_.n_elem, 17u);
  // nazvy_opatreni follows selectionMeasureName index for index, while nazvy_opatreni_ starts
  // empty.
  for (int k = 0; k < 17; ++k) {
    EXPECT_EQ(w->nazvy_opatreni[k], utf8(slq::selectionMeasureName(k)));
    EXPECT_TRUE(w->nazvy_opatreni_[k].empty());
  }
  // Two names are spelled out literally, so a change to the shared name table fails here too, not
  // only in the loop above.
  EXPECT_EQ(w->nazvy_opatreni[0], utf8("Suchá (detenční) nádrž"));
  EXPECT_EQ(w->nazvy_opatreni[12], utf8("Tůň, mokřad v urbanizované krajině"));
}

TEST_F(VyberForm, CriteriaAskTheirQuestionsWithTheirOptions) {
  // Index n addresses both the criteria table and the eleven controls, so the table order must
  // match Choice1..Choice11 and StaticText1..StaticText11.
  const auto& criteria = slq::selectionCriteria();
  for (std::size_t n = 0; n < criteria.size(); ++n) {
    SCOPED_TRACE(criteria[n].label);
    EXPECT_EQ(criterionLabels(w)[n]->GetLabel(), utf8(criteria[n].label));
    wxChoice* choice = choices(w)[n];
    // A failing ASSERT inside the loop returns from the whole test body, so the criteria after it
    // go unchecked.
    ASSERT_EQ(choice->GetCount(), criteria[n].options.size());
    for (unsigned s = 0; s < choice->GetCount(); ++s)
      EXPECT_EQ(choice->GetString(s), utf8(criteria[n].options[s]));
    EXPECT_EQ(choice->GetBackgroundColour(), windowColour());
    EXPECT_EQ(infoButtons(w)[n]->GetLabel(), "i");
    EXPECT_TRUE(infoButtons(w)[n]->HasFlag(wxBORDER_NONE));
  }
  // Choice6 is "Sklon terénu". Its first option is pinned verbatim, including the spaces around
  // the sign.
  EXPECT_EQ(w->Choice6->GetString(0), utf8("< 5 %"));
}

TEST_F(VyberForm, EveryOptionFitsItsChoice) {
  // One option is pinned literally, trailing space included, so the fit check above runs on the
  // text exactly as the form holds it.
  slq::test::ranking::expectEveryOptionFits(choices(w));
  EXPECT_EQ(w->Choice4->GetString(2), utf8("> 15 "));
}

TEST_F(VyberForm, CriterionRowsStandWhereTheFormPutsThem) {
  // Per-row y coordinates. Each label sits 0 to 10 px lower than its choice and info button; for
  // example, row 1 has its label at 50 and its controls at 40.
  const int labelY[] = {50, 75, 120, 145, 190, 215, 240, 285, 310, 355, 380};
  const int controlY[] = {40, 70, 110, 140, 180, 210, 240, 275, 305, 345, 375};
  for (int n = 0; n < 11; ++n) {
    SCOPED_TRACE(n + 1);
    // Three columns: labels at x 30, info buttons at x 336, choices at x 373.
    EXPECT_EQ(criterionLabels(w)[n]->GetPosition(), wxPoint(30, labelY[n]));
    EXPECT_EQ(choices(w)[n]->GetPosition(), wxPoint(373, controlY[n]));
    EXPECT_EQ(choices(w)[n]->GetSize(), wxSize(160, 25));
    EXPECT_EQ(infoButtons(w)[n]->GetPosition(), wxPoint(336, controlY[n]));
    EXPECT_EQ(infoButtons(w)[n]->GetSize(), wxSize(25, 25));
  }
}

TEST_F(VyberForm, GroupFramesCarryBoldCaptionsAroundTheirColumns) {
  struct Frame {
    wxStaticBox* box;
    const char* caption;
    wxPoint position;
    wxSize size;
    bool windowColoured;
  };
  // The five captioned frames stack at x 10, each top being the previous top plus its height:
  // 30+70=100, 100+70=170, 170+95=265, 265+70=335. The two uncaptioned frames are tall columns
  // behind the info buttons and the choices.
  const std::vector<Frame> frames = {
      {w->StaticBox3, "Tématické zaměření", {10, 30}, {320, 70}, false},
      {w->StaticBox4, "Využití prostoru", {10, 100}, {320, 70}, false},
      {w->StaticBox5, "Přírodní podmínky", {10, 170}, {320, 95}, false},
      {w->StaticBox6, "Lokální omezení", {10, 265}, {320, 70}, true},
      {w->StaticBox7, "Náklady", {10, 335}, {320, 70}, true},
      {w->StaticBox1, "", {329, 30}, {40, 375}, true},
      {w->StaticBox2, "", {368, 30}, {170, 375}, false},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.box->GetName().utf8_string());
    EXPECT_EQ(f.box->GetLabel(), utf8(f.caption));
    EXPECT_EQ(f.box->GetPosition(), f.position);
    EXPECT_EQ(f.box->GetSize(), f.size);
    const wxFont font = f.box->GetFont();
    EXPECT_EQ(font.GetPointSize(), 10);
    // The toolkit reports the family it finds for a named face.
    if (f.box == w->StaticBox1) {
      EXPECT_EQ(font.GetFaceName(), "Arial");
    } else {
      EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    }
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());
    // Frames marked false have no background expectation at all.
    if (f.windowColoured) {
      EXPECT_EQ(f.box->GetBackgroundColour(), windowColour());
    }
  }
  // Each label stands whole inside its frame, clear of the info buttons.
  const std::vector<wxStaticBox*> frameOf = {
      w->StaticBox3, w->StaticBox3, w->StaticBox4, w->StaticBox4,
      w->StaticBox5, w->StaticBox5, w->StaticBox5, w->StaticBox6,
      w->StaticBox6, w->StaticBox7, w->StaticBox7};
  // frameOf maps each criterion to its group frame: two, two, three, two and two criteria.
  for (int n = 0; n < 11; ++n) {
    wxStaticText* label = criterionLabels(w)[n];
    SCOPED_TRACE(label->GetLabel().utf8_string());
    // Each label must lie inside its frame, be at least as wide as its text so nothing is clipped,
    // and end left of StaticBox1 (x 329), where the info buttons stand.
    EXPECT_TRUE(frameOf[n]->GetRect().Contains(label->GetRect()));
    EXPECT_GE(label->GetSize().x, label->GetTextExtent(label->GetLabel()).x);
    EXPECT_LT(label->GetRect().GetRight(), w->StaticBox1->GetPosition().x);
  }
}

// The shared driver checks the 17 picture cells. Button12 takes a fixed 100×100 spot beside them.
TEST_F(VyberForm, PictureGridHasThreeRowsOfSixCells) {
  slq::test::ranking::expectGridOfCells(pictureButtons(w), scoreLabels(w));
  EXPECT_EQ(w->Button12->GetPosition(), wxPoint(1250, 310));
  EXPECT_EQ(w->Button12->GetSize(), wxSize(100, 100));
}

// Each control must carry its ID_ name. FindWindowByName under `w` must also return that very
// control, which fails if two children share a name.
TEST_F(VyberForm, EveryControlCarriesTheNameOfItsId) {
  std::vector<std::pair<std::string, wxWindow*>> controls;
  for (int n = 1; n <= 11; ++n) {
    const std::string number = std::to_string(n);
    controls.push_back({"ID_STATICTEXT" + number, criterionLabels(w)[n - 1]});
    controls.push_back({"ID_CHOICE" + number, choices(w)[n - 1]});
    controls.push_back({"ID_BUTTON" + number, infoButtons(w)[n - 1]});
  }
  for (int k = 1; k <= 17; ++k) {
    const std::string number = std::to_string(k);
    controls.push_back({"ID_BITMAPBUTTON" + number, pictureButtons(w)[k - 1]});
    controls.push_back({"ID_TEXTPROC" + number, scoreLabels(w)[k - 1]});
  }
  controls.push_back({"ID_BUTTON12", w->Button12});
  controls.push_back({"ID_STATUSBAR1", w->StatusBar1});
  wxStaticBox* const boxes[] = {w->StaticBox1, w->StaticBox2, w->StaticBox3,
                                w->StaticBox4, w->StaticBox5, w->StaticBox6,
                                w->StaticBox7};
  for (int b = 1; b <= 7; ++b)
    controls.push_back({"ID_STATICBOX" + std::to_string(b), boxes[b - 1]});
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control->GetName(), name);
    EXPECT_EQ(wxWindow::FindWindowByName(name, w), control);
  }
}

// The expected child order as the constructor creates the controls: choices 6, 7, 8, 5, 11, 10 and
// 9 come before the labels, and choices 1 to 4 come after them.
TEST_F(VyberForm, ControlsAreCreatedInTheFormsOrder) {
  std::vector<wxWindow*> expected = {
      w->StaticBox7, w->StaticBox6, w->StaticBox5, w->StaticBox4,
      w->StaticBox3, w->StaticBox1, w->StaticBox2};
  for (int n : {6, 7, 8, 5, 11, 10, 9}) expected.push_back(choices(w)[n - 1]);
  for (int n : {2, 1, 3, 4, 5, 6, 8, 9, 7, 10, 11})
    expected.push_back(criterionLabels(w)[n - 1]);
  for (int n : {1, 2, 3, 4}) expected.push_back(choices(w)[n - 1]);
  for (int n : {4, 5, 11, 10, 9, 8, 7, 6, 3, 2, 1})
    expected.push_back(infoButtons(w)[n - 1]);
  for (wxStaticText* label : scoreLabels(w)) expected.push_back(label);
  for (wxBitmapButton* button : pictureButtons(w)) expected.push_back(button);
  expected.push_back(w->Button12);
  expected.push_back(w->StatusBar1);

  // DirDialog1 is skipped wherever it appears among the children, so only form controls are
  // compared.
  std::vector<wxWindow*> children;
  for (wxWindow* child : w->GetChildren())
    if (child != w->DirDialog1) children.push_back(child);
  EXPECT_EQ(children, expected);
}

TEST_F(VyberForm, MenusAndStatusBar) {
  ASSERT_EQ(w->GetMenuBar(), w->MenuBar1);
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), 2u);
  EXPECT_EQ(w->MenuBar1->GetMenu(0), w->Menu1);
  EXPECT_EQ(w->MenuBar1->GetMenuLabel(0), utf8("Preferenční matice"));
  EXPECT_EQ(w->MenuBar1->GetMenu(1), w->Menu2);
  EXPECT_EQ(w->MenuBar1->GetMenuLabel(1), utf8("Nápověda"));

  ASSERT_EQ(w->Menu1->GetMenuItemCount(), 2u);
  // By position, MenuItem3 comes first and MenuItem1 second, so item numbers do not follow menu
  // order.
  EXPECT_EQ(w->Menu1->FindItemByPosition(0), w->MenuItem3);
  EXPECT_EQ(w->MenuItem3->GetItemLabel(), utf8("O preferenční matici"));
  EXPECT_EQ(w->MenuItem3->GetHelp(), "");
  EXPECT_EQ(w->Menu1->FindItemByPosition(1), w->MenuItem1);
  EXPECT_EQ(w->MenuItem1->GetItemLabel(), utf8("Změna parametrů"));
  EXPECT_EQ(w->MenuItem1->GetHelp(), "");
  ASSERT_EQ(w->Menu2->GetMenuItemCount(), 1u);
  EXPECT_EQ(w->Menu2->FindItemByPosition(0), w->MenuItem2);
  EXPECT_EQ(w->MenuItem2->GetItemLabel(), "O modulu");
  EXPECT_EQ(w->MenuItem2->GetHelp(), "Show info about this application");
  for (wxMenuItem* item : {w->MenuItem1, w->MenuItem2, w->MenuItem3})
    EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);

  ASSERT_EQ(w->GetStatusBar(), w->StatusBar1);
  ASSERT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  // A negative width makes the single field variable-width, so it takes the whole bar.
  EXPECT_EQ(w->StatusBar1->GetStatusWidth(0), -10);
  EXPECT_EQ(w->StatusBar1->GetStatusText(0), "");
}

}  // namespace
