// The two ranking windows as their constructors leave them: the criteria
// form, the disabled picture grid in catalogue order, the menus, the status
// bar and the tables. What both share is one typed suite; what one window
// has alone stays in a suite of its own.

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/statusbr.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RankingWindowDriver.h"
#include "common/Text.h"
#include "enforcement/model/EnforcementTools.h"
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

using namespace slq::test::ranking;
using slq::utf8;

wxColour windowColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
}

// The fields hold the static box, the caption it must show, and where it must stand and how big it
// must be. FramesStandWithTheirCaptions compares every field. EveryControlCarriesTheNameOfItsId
// names box b as ID_STATICBOX(b+1) from its index, so each frames() list must stay in box-number
// order.
struct Frame {
  wxStaticBox* box;
  const char* caption;  // UTF-8
  wxPoint position;
  wxSize size;
};

// A text the window shows, and how it must read (UTF-8).
using Sample = std::pair<wxString, const char*>;

// The label goes through utf8 before it is compared, but the help text is compared with GetHelp as
// it stands.
struct MenuEntry {
  wxMenuItem* item;
  const char* label;  // UTF-8
  const char* help;
};

// A menu bar's menus are listed in bar order, and each menu's entries in position order.
// MenusHoldTheirEntries checks both through GetMenu and FindItemByPosition.
struct Menu {
  wxMenu* menu;
  const char* label;  // UTF-8
  std::vector<MenuEntry> entries;
};

// What each window's form holds and where.
template <typename Window>
struct Form;

// The measure-selection window has 17 pictures and 11 criteria in five captioned groups, plus two
// caption-less columns for info buttons and choices.
template <>
struct Form<Vyber> {
  // The pictures are in catalogue order: index k is the picture that rank k+1 shows before any
  // choice is made. Button k is compared with this list and with the window's arrayOfXpm at the
  // same k.
  static std::vector<const char* const*> pictures() {
    return {_01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
            _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
            _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};
  }
  // Criterion labels and choice options are compared with this table, criterion by criterion and
  // option by option.
  static const std::vector<slq::RankingCriterion>& criteria() {
    return slq::selectionCriteria();
  }
  // Label n stands at (30, labelY[n-1]). Its info button and its choice share controlY[n-1] at x
  // 336 and x 373.
  static std::vector<int> labelY() {
    return {50, 75, 120, 145, 190, 215, 240, 285, 310, 355, 380};
  }
  static std::vector<int> controlY() {
    return {40, 70, 110, 140, 180, 210, 240, 275, 305, 345, 375};
  }
  // StaticBox1, StaticBox2, ... in number order.
  static std::vector<Frame> frames(Vyber* w) {
    // The first two boxes are the caption-less info and choice columns. The captioned groups below
    // are the frames that labelFrames assigns each label to.
    return {{w->StaticBox1, "", {329, 30}, {40, 375}},
            {w->StaticBox2, "", {368, 30}, {170, 375}},
            {w->StaticBox3, "Tématické zaměření", {10, 30}, {320, 70}},
            {w->StaticBox4, "Využití prostoru", {10, 100}, {320, 70}},
            {w->StaticBox5, "Přírodní podmínky", {10, 170}, {320, 95}},
            {w->StaticBox6, "Lokální omezení", {10, 265}, {320, 70}},
            {w->StaticBox7, "Náklady", {10, 335}, {320, 70}}};
  }
  // The frame around the label of each criterion.
  static std::vector<wxStaticBox*> labelFrames(Vyber* w) {
    // Entry n is the box that must wholly contain the label of criterion n+1. For example,
    // criteria 5 to 7 fall in StaticBox5. The list must have one entry per criterion, which the
    // row test asserts.
    return {w->StaticBox3, w->StaticBox3, w->StaticBox4, w->StaticBox4,
            w->StaticBox5, w->StaticBox5, w->StaticBox5, w->StaticBox6,
            w->StaticBox6, w->StaticBox7, w->StaticBox7};
  }
  static wxStaticBox* infoColumn(Vyber* w) { return w->StaticBox1; }
  static wxStaticBox* choiceColumn(Vyber* w) { return w->StaticBox2; }
  // Vyber's picture buttons must lack wxBU_AUTODRAW, while prosazovani's must have it.
  // PictureGridHasThreeRowsOfSixCells compares the flag with this value.
  static constexpr bool autodrawPictures = false;
  // Texts read as written, beside the tables the window fills its controls
  // from.
  static std::vector<Sample> samples(Vyber* w) {
    // Indices are 0-based, so Choice4's option 2 is its third option and nazvy_opatreni[12] is the
    // thirteenth item. The trailing space in "> 15 " is part of the expected text.
    return {{w->Choice4->GetString(2), "> 15 "},
            {w->Choice6->GetString(0), "< 5 %"},
            {w->nazvy_opatreni[0], "Suchá (detenční) nádrž"},
            {w->nazvy_opatreni[12], "Tůň, mokřad v urbanizované krajině"}};
  }
  // These controls have names the per-criterion and per-item patterns do not produce. Button12 is
  // ID_BUTTON12, though the info buttons only run to ID_BUTTON11.
  static std::vector<std::pair<std::string, wxWindow*>> otherNamedControls(
      Vyber* w) {
    return {{"ID_BUTTON12", w->Button12}};
  }
  static std::vector<Menu> menus(Vyber* w) {
    // Two menus, in bar order. Only the last entry carries help text; an empty string means the
    // entry has none.
    return {{w->Menu1,
             "Preferenční matice",
             {{w->MenuItem3, "O preferenční matici", ""},
              {w->MenuItem1, "Změna parametrů", ""}}},
            {w->Menu2,
             "Nápověda",
             {{w->MenuItem2, "O modulu", "Show info about this application"}}}};
  }
  // The form's creation order, which is also the keyboard order.
  static std::vector<wxWindow*> creationOrder(Vyber* w) {
    // GetChildren must match this list exactly, order included. The frames come first, from 7 down
    // to 3 and then 1 and 2. The numbers in the loops below are 1-based criterion numbers, hence
    // the n - 1.
    std::vector<wxWindow*> order = {w->StaticBox7, w->StaticBox6,
                                    w->StaticBox5, w->StaticBox4,
                                    w->StaticBox3, w->StaticBox1,
                                    w->StaticBox2};
    // Choices 6 to 11 are created before the labels, and choices 1 to 4 after them.
    for (int n : {6, 7, 8, 5, 11, 10, 9}) order.push_back(choices(w)[n - 1]);
    for (int n : {2, 1, 3, 4, 5, 6, 8, 9, 7, 10, 11})
      order.push_back(criterionLabels(w)[n - 1]);
    for (int n : {1, 2, 3, 4}) order.push_back(choices(w)[n - 1]);
    for (int n : {4, 5, 11, 10, 9, 8, 7, 6, 3, 2, 1})
      order.push_back(infoButtons(w)[n - 1]);
    // Score labels and picture buttons follow in rank order, all labels first and then all
    // buttons.
    for (wxStaticText* label : scoreLabels(w)) order.push_back(label);
    for (wxBitmapButton* button : pictureButtons(w)) order.push_back(button);
    // Button12, the status bar and the directory dialog close the child list. The menus are not
    // children, so they do not appear here.
    order.push_back(w->Button12);
    order.push_back(w->StatusBar1);
    order.push_back(w->DirDialog1);
    return order;
  }
};

// The enforcement-tools window has 18 pictures and 4 criteria in one label frame, beside the info
// and choice columns.
template <>
struct Form<prosazovani> {
  static std::vector<const char* const*> pictures() {
    return {NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
            NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
            NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};
  }
  static const std::vector<slq::RankingCriterion>& criteria() {
    return slq::enforcementCriteria();
  }
  // In every row the label stands 5 pixels lower than its info button and choice.
  static std::vector<int> labelY() { return {45, 75, 105, 135}; }
  static std::vector<int> controlY() { return {40, 70, 100, 130}; }
  // Three columns without captions: labels, info buttons, choices.
  static std::vector<Frame> frames(prosazovani* w) {
    // All three frames are 130 high, for four rows, where Vyber's columns are 375 high. Their
    // order gives them ID_STATICBOX1 to 3.
    return {{w->StaticBox1, "", {10, 30}, {320, 130}},
            {w->StaticBox2, "", {329, 30}, {40, 130}},
            {w->StaticBox3, "", {368, 30}, {170, 130}}};
  }
  static std::vector<wxStaticBox*> labelFrames(prosazovani* w) {
    // All four criterion labels lie inside the first frame.
    return std::vector<wxStaticBox*>(4, w->StaticBox1);
  }
  static wxStaticBox* infoColumn(prosazovani* w) { return w->StaticBox2; }
  static wxStaticBox* choiceColumn(prosazovani* w) { return w->StaticBox3; }
  static constexpr bool autodrawPictures = true;
  // StaticText3 is the third criterion's label, option 4 of Choice4 is its fifth option, and
  // nazvy_opatreni[9] is the tenth item.
  static std::vector<Sample> samples(prosazovani* w) {
    return {{w->StaticText3->GetLabel(), "Procesní fáze uplatnení"},
            {w->Choice4->GetString(4), "Rekreace - parky"},
            {w->nazvy_opatreni[9], "Řízení projektů"}};
  }
  static std::vector<std::pair<std::string, wxWindow*>> otherNamedControls(
      prosazovani*) {
    // This window has no control outside the per-criterion and per-item name patterns.
    return {};
  }
  static std::vector<Menu> menus(prosazovani* w) {
    // One menu with one entry, which has no help text.
    return {{w->Menu1, "Nápověda", {{w->MenuItem1, "O modulu", ""}}}};
  }
  // Step by step: frames, labels, info buttons, choices, pictures, scores.
  // The window both creates these and numbers their ids in this order.
  static std::vector<wxWindow*> controls(prosazovani* w) {
    // There are 3 frames, 4 labels, 4 info buttons, 4 choices, 18 pictures and 18 score labels, 51
    // windows in all. ControlKHasIdK asserts that count and pairs each window with the id at the
    // same index.
    std::vector<wxWindow*> order = {w->StaticBox1, w->StaticBox2,
                                    w->StaticBox3};
    for (wxStaticText* label : criterionLabels(w)) order.push_back(label);
    for (wxButton* button : infoButtons(w)) order.push_back(button);
    for (wxChoice* choice : choices(w)) order.push_back(choice);
    for (wxBitmapButton* button : pictureButtons(w)) order.push_back(button);
    for (wxStaticText* label : scoreLabels(w)) order.push_back(label);
    return order;
  }
  static std::vector<wxWindow*> creationOrder(prosazovani* w) {
    // The status bar and the directory dialog follow the numbered controls. The menu item is not a
    // child window, so it appears only in the id list.
    std::vector<wxWindow*> order = controls(w);
    order.push_back(w->StatusBar1);
    order.push_back(w->DirDialog1);
    return order;
  }
};

// w comes from NewWindowTest. count and criteria size the per-item and per-criterion loops of
// every test below.
template <typename Window>
class RankingForm : public slq::test::NewWindowTest<Window> {
 protected:
  static constexpr int count = Traits<Window>::itemCount;
  static constexpr int criteria = Traits<Window>::criterionCount;
};

// Each typed test runs once for every type in RankingWindows, so each such type needs a Form
// specialisation and Traits.
TYPED_TEST_SUITE(RankingForm, RankingWindows, WindowName);

TYPED_TEST(RankingForm, OpensWithTheCatalogueOnDisabledPicturesAndNoChoice) {
  TypeParam* w = this->w;
  const auto pictures = Form<TypeParam>::pictures();
  const auto buttons = pictureButtons(w);
  const auto labels = scoreLabels(w);
  // The sizes are asserted first, so that the loop can index pictures, buttons and labels alike.
  ASSERT_EQ(pictures.size(), std::size_t(this->count));
  ASSERT_EQ(buttons.size(), pictures.size());
  ASSERT_EQ(labels.size(), pictures.size());
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "rank " << k + 1);
    EXPECT_TRUE(showsPicture(buttons[k], pictures[k]));
    // The window's own catalogue list is in the same order.
    EXPECT_TRUE(showsPicture(buttons[k], w->arrayOfXpm[k]));
    EXPECT_EQ(buttons[k]->GetBitmapLabel().GetSize(), wxSize(100, 100));
    EXPECT_FALSE(buttons[k]->IsEnabled());
    EXPECT_EQ(buttons[k]->GetToolTip(), nullptr);
    EXPECT_EQ(labels[k]->GetLabel(), "%");
    // A label narrower than the text extent of "%" would clip it.
    EXPECT_GE(labels[k]->GetSize().x, labels[k]->GetTextExtent("%").x);
  }
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// Before any choice, SumVec is all zeros and EvaluMat, count × criteria, holds -1 throughout.
// TwoWindowsRankIndependently checks that this -1 fill stays in a window that has not been picked.
TYPED_TEST(RankingForm, HoldsItsMatrixAndEmptyResults) {
  TypeParam* w = this->w;
  const int count = this->count;
  EXPECT_TRUE(arma::approx_equal(w->ParamMat, Traits<TypeParam>::matrix(),
                                 "absdiff", 0));
  EXPECT_EQ(w->SumVec.n_elem, arma::uword(count));
  EXPECT_TRUE(arma::all(w->SumVec == 0));
  EXPECT_EQ(w->EvaluMat.n_rows, arma::uword(count));
  EXPECT_EQ(w->EvaluMat.n_cols, arma::uword(this->criteria));
  EXPECT_TRUE(arma::all(arma::vectorise(w->EvaluMat) == -1));
  // The size of poradi_opatreni is asserted because the loop indexes it. poradi_opatreni_ is only
  // sized here, so a plain expectation is enough.
  ASSERT_EQ(w->poradi_opatreni.n_elem, arma::uword(count));
  EXPECT_EQ(w->poradi_opatreni_.n_elem, arma::uword(count));
  for (int k = 0; k < count; ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(w->poradi_opatreni(k), k + 1);
    EXPECT_EQ(w->nazvy_opatreni[k], utf8(Traits<TypeParam>::itemName(k + 1)));
    // nazvy_opatreni_ starts empty for every item, beside the catalogue names in nazvy_opatreni.
    EXPECT_TRUE(w->nazvy_opatreni_[k].empty());
  }
}

TYPED_TEST(RankingForm, CriteriaAskTheirQuestionsWithTheirOptions) {
  TypeParam* w = this->w;
  const auto& criteria = Form<TypeParam>::criteria();
  ASSERT_EQ(criteria.size(), std::size_t(this->criteria));
  for (std::size_t n = 0; n < criteria.size(); ++n) {
    SCOPED_TRACE(criteria[n].label);
    EXPECT_EQ(criterionLabels(w)[n]->GetLabel(), utf8(criteria[n].label));
    wxChoice* choice = choices(w)[n];
    // The option count is asserted before options[s] is read, so that a shorter table cannot be
    // read past its end.
    ASSERT_EQ(choice->GetCount(), criteria[n].options.size());
    for (unsigned s = 0; s < choice->GetCount(); ++s)
      EXPECT_EQ(choice->GetString(s), utf8(criteria[n].options[s]));
    EXPECT_EQ(infoButtons(w)[n]->GetLabel(), "i");
  }
  // A few shown texts are checked against literal spellings. A table and a window that agreed on
  // the same wrong text would still fail here.
  for (const auto& [shown, written] : Form<TypeParam>::samples(w))
    EXPECT_EQ(shown, utf8(written));
}

TYPED_TEST(RankingForm, EveryOptionFitsItsChoice) {
  // This width is kept for the drop-down arrow and margins. With a 160-pixel choice, every
  // option's text may be at most 130 pixels wide.
  constexpr int kArrowAndPadding = 30;
  for (wxChoice* choice : choices(this->w)) {
    for (unsigned s = 0; s < choice->GetCount(); ++s) {
      const wxString option = choice->GetString(s);
      EXPECT_LE(choice->GetTextExtent(option).x,
                choice->GetSize().x - kArrowAndPadding)
          << option.utf8_string();
    }
  }
}

// Each criterion's label stands whole inside its frame, clear of the column
// of info buttons; its info button and choice stand in their columns.
TYPED_TEST(RankingForm, CriterionRowsStandWhereTheFormPutsThem) {
  TypeParam* w = this->w;
  const std::vector<int> labelY = Form<TypeParam>::labelY();
  const std::vector<int> controlY = Form<TypeParam>::controlY();
  const std::vector<wxStaticBox*> labelFrames = Form<TypeParam>::labelFrames(w);
  const wxRect infoColumn = Form<TypeParam>::infoColumn(w)->GetRect();
  const wxRect choiceColumn = Form<TypeParam>::choiceColumn(w)->GetRect();
  ASSERT_EQ(labelY.size(), std::size_t(this->criteria));
  ASSERT_EQ(controlY.size(), labelY.size());
  ASSERT_EQ(labelFrames.size(), labelY.size());
  for (int n = 0; n < this->criteria; ++n) {
    SCOPED_TRACE(n + 1);
    wxStaticText* label = criterionLabels(w)[n];
    // Every label starts at x 30, and its y comes from the form's list for that window.
    EXPECT_EQ(label->GetPosition(), wxPoint(30, labelY[n]));
    EXPECT_GE(label->GetSize().x, label->GetTextExtent(label->GetLabel()).x);
    EXPECT_TRUE(labelFrames[n]->GetRect().Contains(label->GetRect()));
    // GetRight is x + width - 1, so the label must end before the info column's first pixel. In
    // Vyber that column spans x 329 to 368.
    EXPECT_LT(label->GetRect().GetRight(), infoColumn.GetLeft());

    wxButton* info = infoButtons(w)[n];
    // A 25 × 25 button at x 336 spans x 336 to 360, inside Vyber's info column from 329 to 368.
    EXPECT_EQ(info->GetPosition(), wxPoint(336, controlY[n]));
    EXPECT_EQ(info->GetSize(), wxSize(25, 25));
    EXPECT_TRUE(infoColumn.Contains(info->GetRect()));

    wxChoice* choice = choices(w)[n];
    // A choice 160 wide at x 373 spans x 373 to 532, inside a choice column from 368 to 537.
    EXPECT_EQ(choice->GetPosition(), wxPoint(373, controlY[n]));
    EXPECT_EQ(choice->GetSize(), wxSize(160, 25));
    EXPECT_TRUE(choiceColumn.Contains(choice->GetRect()));
  }
}

TYPED_TEST(RankingForm, FramesStandWithTheirCaptions) {
  for (const Frame& f : Form<TypeParam>::frames(this->w)) {
    SCOPED_TRACE(f.box->GetName().utf8_string());
    // A caption-less column is expected to show an empty label.
    EXPECT_EQ(f.box->GetLabel(), utf8(f.caption));
    EXPECT_EQ(f.box->GetPosition(), f.position);
    EXPECT_EQ(f.box->GetSize(), f.size);
  }
}

// Rank position k stands in row k div 6 and column k mod 6 of cells 120
// pixels wide and 140 high from (650, 30): a 100 x 100 button with its score
// label under it in bold 12-point sans-serif, inside the form.
TYPED_TEST(RankingForm, PictureGridHasThreeRowsOfSixCells) {
  const auto buttons = pictureButtons(this->w);
  const auto labels = scoreLabels(this->w);
  ASSERT_EQ(buttons.size(), labels.size());
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "rank " << k + 1);
    // For k = 7 this gives row 1, column 1, so the cell is at (770, 170). The 18th position, k =
    // 17, is (1250, 310).
    const wxPoint cell(650 + 120 * int(k % 6), 30 + 140 * int(k / 6));
    EXPECT_EQ(buttons[k]->GetPosition(), cell);
    EXPECT_EQ(buttons[k]->GetSize(), wxSize(100, 100));
    EXPECT_EQ(buttons[k]->HasFlag(wxBU_AUTODRAW),
              Form<TypeParam>::autodrawPictures);
    // Each score label stands directly under its 100-pixel button.
    EXPECT_EQ(labels[k]->GetPosition(), cell + wxPoint(0, 100));
    // Third-row labels start at y 410, so this bound allows them at most 86 pixels of height.
    EXPECT_LE(labels[k]->GetRect().GetBottom(), 495);
    const wxFont font = labels[k]->GetFont();
    EXPECT_EQ(font.GetPointSize(), 12);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());
  }
}

// Names are built per criterion as ID_STATICTEXTn, ID_CHOICEn and ID_BUTTONn, per item as
// ID_BITMAPBUTTONk and ID_TEXTPROCk, and for frames by list index. FindWindowByName must return
// this very control, not another with the same name.
TYPED_TEST(RankingForm, EveryControlCarriesTheNameOfItsId) {
  TypeParam* w = this->w;
  std::vector<std::pair<std::string, wxWindow*>> controls =
      Form<TypeParam>::otherNamedControls(w);
  for (int n = 1; n <= this->criteria; ++n) {
    const std::string number = std::to_string(n);
    controls.push_back({"ID_STATICTEXT" + number, criterionLabels(w)[n - 1]});
    controls.push_back({"ID_CHOICE" + number, choices(w)[n - 1]});
    controls.push_back({"ID_BUTTON" + number, infoButtons(w)[n - 1]});
  }
  for (int k = 1; k <= this->count; ++k) {
    const std::string number = std::to_string(k);
    controls.push_back({"ID_BITMAPBUTTON" + number, pictureButtons(w)[k - 1]});
    controls.push_back({"ID_TEXTPROC" + number, scoreLabels(w)[k - 1]});
  }
  const std::vector<Frame> frames = Form<TypeParam>::frames(w);
  for (std::size_t b = 0; b < frames.size(); ++b)
    controls.push_back({"ID_STATICBOX" + std::to_string(b + 1), frames[b].box});
  controls.push_back({"ID_STATUSBAR1", w->StatusBar1});
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(control->GetName(), name);
    EXPECT_EQ(wxWindow::FindWindowByName(name, w), control);
  }
}

// Creation order is also the keyboard order.
TYPED_TEST(RankingForm, ControlsAreCreatedInTheFormsOrder) {
  // The child list is copied into a vector so that one equality compares both the members and
  // their order.
  const std::vector<wxWindow*> children(this->w->GetChildren().begin(),
                                        this->w->GetChildren().end());
  EXPECT_EQ(children, Form<TypeParam>::creationOrder(this->w));
}

TYPED_TEST(RankingForm, MenusHoldTheirEntries) {
  TypeParam* w = this->w;
  const std::vector<Menu> menus = Form<TypeParam>::menus(w);
  // Menus are checked only on the bar the frame actually uses.
  ASSERT_EQ(w->GetMenuBar(), w->MenuBar1);
  ASSERT_EQ(w->MenuBar1->GetMenuCount(), menus.size());
  for (std::size_t m = 0; m < menus.size(); ++m) {
    SCOPED_TRACE(menus[m].label);
    EXPECT_EQ(w->MenuBar1->GetMenu(m), menus[m].menu);
    EXPECT_EQ(w->MenuBar1->GetMenuLabel(m), utf8(menus[m].label));
    const std::vector<MenuEntry>& entries = menus[m].entries;
    ASSERT_EQ(menus[m].menu->GetMenuItemCount(), entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
      SCOPED_TRACE(entries[e].label);
      wxMenuItem* item = entries[e].item;
      // Entry e must sit at position e, so entries cannot be reordered without failing.
      EXPECT_EQ(menus[m].menu->FindItemByPosition(e), item);
      EXPECT_EQ(item->GetItemLabel(), utf8(entries[e].label));
      EXPECT_EQ(item->GetHelp(), entries[e].help);
      // A null accelerator means the entry has no keyboard shortcut.
      EXPECT_EQ(item->GetAccel(), nullptr);
      EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    }
  }
}

TYPED_TEST(RankingForm, StatusBarHasOneEmptyField) {
  TypeParam* w = this->w;
  ASSERT_EQ(w->GetStatusBar(), w->StatusBar1);
  ASSERT_EQ(w->StatusBar1->GetFieldsCount(), 1);
  // A negative width makes the field variable-width, so the single field fills the bar.
  EXPECT_EQ(w->StatusBar1->GetStatusWidth(0), -10);
  EXPECT_EQ(w->StatusBar1->GetStatusStyle(0), wxSB_NORMAL);
  EXPECT_EQ(w->StatusBar1->GetStatusText(0), "");
}

// ---------------------------------------------------------------------------
// The measure-selection window alone

class VyberForm : public slq::test::NewWindowTest<Vyber> {};

// (1250, 310) is the grid cell of the 18th rank position. With only 17 pictures, Vyber leaves that
// cell free for this button, whose label holds a line break.
TEST_F(VyberForm, HandOverButtonStandsInTheCellAfterTheLastPicture) {
  EXPECT_TRUE(w->Button12->IsEnabled());
  EXPECT_EQ(w->Button12->GetLabel(), utf8("Přejít k \ndimenzování"));
  EXPECT_EQ(w->Button12->GetPosition(), wxPoint(1250, 310));
  EXPECT_EQ(w->Button12->GetSize(), wxSize(100, 100));
}

// Default_Mat must equal the built-in matrix even though ParamMat is what a loaded case replaces.
TEST_F(VyberForm, KeepsTheBuiltInMatrixBesideTheCurrentOne) {
  EXPECT_TRUE(arma::approx_equal(w->Default_Mat, slq::builtInPreferenceMatrix(),
                                 "absdiff", 0));
}

// The choices' background is compared with the system inactive-caption colour, so the test follows
// the theme it runs under.
TEST_F(VyberForm, ChoicesTakeTheWindowColourAndInfoButtonsHaveNoBorder) {
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetBackgroundColour(), windowColour());
  for (wxButton* info : infoButtons(w))
    EXPECT_TRUE(info->HasFlag(wxBORDER_NONE));
}

TEST_F(VyberForm, FramesCarryBoldCaptionsAndTheLowerOnesTheWindowColour) {
  for (const Frame& f : Form<Vyber>::frames(w)) {
    SCOPED_TRACE(f.box->GetName().utf8_string());
    const wxFont font = f.box->GetFont();
    // Every frame caption is 10-point bold. The branch below only selects which property
    // identifies the font.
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
  }
  // Only these three boxes must take the window colour as their background.
  for (wxStaticBox* box : {w->StaticBox6, w->StaticBox7, w->StaticBox1})
    EXPECT_EQ(box->GetBackgroundColour(), windowColour())
        << box->GetName().utf8_string();
}

// ---------------------------------------------------------------------------
// The enforcement-tools window alone

// The control ids are the window's own; a subclass may read them.
struct IdsOf : prosazovani {
  // The ids are listed in their declaration order: 51 control ids, then the menu item, then the
  // status bar.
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

// The fixture supplies w, a prosazovani window, for the id test.
class ProsazovaniForm : public slq::test::NewWindowTest<prosazovani> {};

// In the order the ids are declared; the menu item and the status bar close
// the list.
TEST_F(ProsazovaniForm, ControlKHasIdK) {
  const std::vector<wxWindow*> controls = Form<prosazovani>::controls(w);

  const std::vector<long> ids = IdsOf::all();
  ASSERT_EQ(ids.size(), 53u);
  // Building a set checks that the 53 ids are distinct, so no two controls share an id.
  EXPECT_EQ(std::set<long>(ids.begin(), ids.end()).size(), 53u);
  ASSERT_EQ(controls.size(), 51u);
  for (std::size_t i = 0; i < controls.size(); ++i)
    EXPECT_EQ(controls[i]->GetId(), ids[i])
        << controls[i]->GetName().utf8_string();
  // The two ids after the 51 controls belong to the menu item and the status bar, in that order.
  // The directory dialog takes none.
  EXPECT_EQ(w->MenuItem1->GetId(), ids[51]);
  EXPECT_EQ(w->StatusBar1->GetId(), ids[52]);
}

}  // namespace
