/*
 * A wxWidgets frame that ranks the 18 enforcement tools: four choices each pick one option of a
 * criterion, and every change ranks the tools through the shared ranking code and rearranges the
 * picture grid and its score labels. Clicking a picture passes its rank position to the shared
 * document opener; info buttons and the menu show help boxes. The constructor builds the controls,
 * menu and status bar, then binds handlers and fills the tables, so the grid exists before
 * pictures go into it. Numbered member fields are reached through tables of member pointers, so
 * loops can create and bind them.
 */
#include "enforcement/prosazovani.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <vector>

#include "common/CompactControls.h"
#include "common/ControlBuilders.h"
#include "common/ControlNames.h"
#include "common/FolderDialog.h"
#include "common/MessageBoxes.h"
#include "common/StatusBar.h"
#include "common/Text.h"
#include "ranking/RankedPictureGrid.h"
#include "ranking/RankingWindow.h"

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

// Each id is drawn from wxNewId during static initialisation, so ids are unique within the process
// but may differ between runs.
const long prosazovani::ID_STATICBOX1 = wxNewId();
const long prosazovani::ID_STATICBOX2 = wxNewId();
const long prosazovani::ID_STATICBOX3 = wxNewId();
const long prosazovani::ID_STATICTEXT1 = wxNewId();
const long prosazovani::ID_STATICTEXT2 = wxNewId();
const long prosazovani::ID_STATICTEXT3 = wxNewId();
const long prosazovani::ID_STATICTEXT4 = wxNewId();
const long prosazovani::ID_BUTTON1 = wxNewId();
const long prosazovani::ID_BUTTON2 = wxNewId();
const long prosazovani::ID_BUTTON3 = wxNewId();
const long prosazovani::ID_BUTTON4 = wxNewId();
const long prosazovani::ID_CHOICE1 = wxNewId();
const long prosazovani::ID_CHOICE2 = wxNewId();
const long prosazovani::ID_CHOICE3 = wxNewId();
const long prosazovani::ID_CHOICE4 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON1 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON2 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON3 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON4 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON5 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON6 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON7 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON8 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON9 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON10 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON11 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON12 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON13 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON14 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON15 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON16 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON17 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON18 = wxNewId();
const long prosazovani::ID_TEXTPROC1 = wxNewId();
const long prosazovani::ID_TEXTPROC2 = wxNewId();
const long prosazovani::ID_TEXTPROC3 = wxNewId();
const long prosazovani::ID_TEXTPROC4 = wxNewId();
const long prosazovani::ID_TEXTPROC5 = wxNewId();
const long prosazovani::ID_TEXTPROC6 = wxNewId();
const long prosazovani::ID_TEXTPROC7 = wxNewId();
const long prosazovani::ID_TEXTPROC8 = wxNewId();
const long prosazovani::ID_TEXTPROC9 = wxNewId();
const long prosazovani::ID_TEXTPROC10 = wxNewId();
const long prosazovani::ID_TEXTPROC11 = wxNewId();
const long prosazovani::ID_TEXTPROC12 = wxNewId();
const long prosazovani::ID_TEXTPROC13 = wxNewId();
const long prosazovani::ID_TEXTPROC14 = wxNewId();
const long prosazovani::ID_TEXTPROC15 = wxNewId();
const long prosazovani::ID_TEXTPROC16 = wxNewId();
const long prosazovani::ID_TEXTPROC17 = wxNewId();
const long prosazovani::ID_TEXTPROC18 = wxNewId();
const long prosazovani::ID_MENUITEM1 = wxNewId();
const long prosazovani::ID_STATUSBAR1 = wxNewId();

// The table stays empty; bindHandlers connects every handler with Bind.
wxBEGIN_EVENT_TABLE(prosazovani, wxFrame)
wxEND_EVENT_TABLE()

namespace {
using slq::numberedName;
using slq::translated;
using slq::utf8;
using Grid = slq::RankedPictureGrid;

// Criterion N is asked by the members numbered N, in the row of its choice.
wxStaticText* prosazovani::*const kLabelMembers[] = {
    &prosazovani::StaticText1, &prosazovani::StaticText2,
    &prosazovani::StaticText3, &prosazovani::StaticText4};
// Index n is criterion n + 1; these must list the members in the same order as kLabelMembers.
wxButton* prosazovani::*const kInfoButtonMembers[] = {
    &prosazovani::Button1, &prosazovani::Button2, &prosazovani::Button3,
    &prosazovani::Button4};
// Filled in createCriteria and copied into m_choices in the same order.
wxChoice* prosazovani::*const kChoiceMembers[] = {
    &prosazovani::Choice1, &prosazovani::Choice2, &prosazovani::Choice3,
    &prosazovani::Choice4};
// Criterion row n (from 0) sits at y = 40 + 30 n, its label 5 px lower: row 2 is at 100 with its
// label at 105.
constexpr int kFirstRowY = 40;
constexpr int kRowHeight = 30;
constexpr int kLabelX = 30;
constexpr int kLabelBelowControl = 5;
// Both x positions fall inside their boxes: 336 within box 2 (329 to 369) and 373 within box 3
// (368 to 538).
constexpr int kInfoButtonX = 336;
constexpr int kChoiceX = 373;

// Rank position k is shown by the members numbered k.
wxBitmapButton* prosazovani::*const kPictureButtonMembers[] = {
    &prosazovani::BitmapButton1,  &prosazovani::BitmapButton2,
    &prosazovani::BitmapButton3,  &prosazovani::BitmapButton4,
    &prosazovani::BitmapButton5,  &prosazovani::BitmapButton6,
    &prosazovani::BitmapButton7,  &prosazovani::BitmapButton8,
    &prosazovani::BitmapButton9,  &prosazovani::BitmapButton10,
    &prosazovani::BitmapButton11, &prosazovani::BitmapButton12,
    &prosazovani::BitmapButton13, &prosazovani::BitmapButton14,
    &prosazovani::BitmapButton15, &prosazovani::BitmapButton16,
    &prosazovani::BitmapButton17, &prosazovani::BitmapButton18};
// Score label k belongs to rank position k, like picture button k.
wxStaticText* prosazovani::*const kScoreLabelMembers[] = {
    &prosazovani::text_procenta1,  &prosazovani::text_procenta2,
    &prosazovani::text_procenta3,  &prosazovani::text_procenta4,
    &prosazovani::text_procenta5,  &prosazovani::text_procenta6,
    &prosazovani::text_procenta7,  &prosazovani::text_procenta8,
    &prosazovani::text_procenta9,  &prosazovani::text_procenta10,
    &prosazovani::text_procenta11, &prosazovani::text_procenta12,
    &prosazovani::text_procenta13, &prosazovani::text_procenta14,
    &prosazovani::text_procenta15, &prosazovani::text_procenta16,
    &prosazovani::text_procenta17, &prosazovani::text_procenta18};

// Picture k belongs to tool k + 1; fillTables hands them to the grid in tool order, before any
// ranking.
const char* const* const kToolPictures[slq::kToolCount] = {
    NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
    NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
    NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};

constexpr char kItemHelpCaption[] = u8"Nápověda k položce";

// Boxes 1 to 4 explain criteria 1 to 4.
constexpr const char* kCriterionHelp[slq::kEnforcementCriterionCount] = {
    u8"Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte "
    u8"vhodné nástroje prosazování.",
    u8"Zvolte subjekt, na který mají být prioritní zacílené nástroje "
    u8"prosazování.",
    u8"Vyberte fázi zavádění systému HDV, při které se mají nástroje "
    u8"především uplatňovat.",
    u8"Vyberte převládající kategorii funkčního typu rozvojové plochy, např. "
    u8"určenou územním plánem.\n\nV obecné terminologii je občanská "
    u8"vybavenost (plochy občanského vybavení) poměrně širokou kategorií. V "
    u8"rámci SLQ je uvažována pouze „Občanská vybavenost – komerční“.",
};

constexpr char kModuleHelp[] =
    u8"Modul slouží k výběru vhodných nástrojů, kterými je doporučeno "
    u8"prosazovat efektivní opatření HDV.";
constexpr char kModuleHelpCaption[] = u8"O modulu \"Nástroje prosazování\"";

// criterion is 1-based and must be 1 to 4, the four texts of kCriterionHelp.
void showCriterionHelp(int criterion) {
  slq::showHelpBox(kCriterionHelp[criterion - 1], kItemHelpCaption);
}

constexpr char kDocumentNotFound[] = u8"Zvolené opatření HDV nebylo nalezeno.";

}  // namespace

// Every window is opened the same way, so the requested id, position and
// size are ignored.
prosazovani::prosazovani(wxWindow* parent, wxWindowID, const wxPoint&,
                         const wxSize&) {
  // The frame always uses a fresh id and the default position and size; only the parent is taken
  // from the caller.
  Create(parent, wxID_ANY, translated("Nástroje prosazování"),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  slq::useCompactControls(this);
  // The form is laid out in fixed pixels, so its client area is fixed first.
  SetClientSize(wxSize(1380, 495));
  SetBackgroundColour(slq::windowColour());

  // Criteria, grid and bars must exist before bindHandlers reads their ids and fillTables sets the
  // grid's pictures.
  createCriteria();
  createPictureGrid();
  createBars();
  // Without window decorations the frame is all client area; the bars took
  // their room out of it, so give the form its full size again.
  SetClientSize(wxSize(1380, 495));
  // The dialog is kept in DirDialog1 for choosing the folder of the tool documents later.
  DirDialog1 = slq::createFolderDialog(
      this, translated("Zvolte složku s katalogem opatření HDV"));

  bindHandlers();
  fillTables();
}

prosazovani::~prosazovani() = default;

void prosazovani::createCriteria() {
  // The columns of criterion labels, info buttons and choices; the middle
  // one overlaps each neighbour by a pixel.
  StaticBox1 =
      new wxStaticBox(this, ID_STATICBOX1, wxEmptyString, wxPoint(10, 30),
                      wxSize(320, 130), 0, "ID_STATICBOX1");
  StaticBox2 =
      new wxStaticBox(this, ID_STATICBOX2, wxEmptyString, wxPoint(329, 30),
                      wxSize(40, 130), 0, "ID_STATICBOX2");
  StaticBox3 =
      new wxStaticBox(this, ID_STATICBOX3, wxEmptyString, wxPoint(368, 30),
                      wxSize(170, 130), 0, "ID_STATICBOX3");

  // Id arrays are indexed like the member tables: entry n serves criterion n + 1.
  const long labelIds[] = {ID_STATICTEXT1, ID_STATICTEXT2, ID_STATICTEXT3,
                           ID_STATICTEXT4};
  const long infoIds[] = {ID_BUTTON1, ID_BUTTON2, ID_BUTTON3, ID_BUTTON4};
  const long choiceIds[] = {ID_CHOICE1, ID_CHOICE2, ID_CHOICE3, ID_CHOICE4};
  const auto& criteria = slq::enforcementCriteria();
  // y of criterion row n, shared by the label, info button and choice of that row.
  const auto rowY = [](int n) { return kFirstRowY + kRowHeight * n; };

  for (int n = 0; n < slq::kEnforcementCriterionCount; ++n)
    this->*kLabelMembers[n] =
        slq::newLabel(this, labelIds[n], numberedName("ID_STATICTEXT", n + 1),
                      criteria[n].label,
                      wxPoint(kLabelX, rowY(n) + kLabelBelowControl));
  for (int n = 0; n < slq::kEnforcementCriterionCount; ++n)
    this->*kInfoButtonMembers[n] =
        slq::newInfoButton(this, infoIds[n], numberedName("ID_BUTTON", n + 1),
                           wxPoint(kInfoButtonX, rowY(n)));
  for (int n = 0; n < slq::kEnforcementCriterionCount; ++n) {
    auto* choice = new wxChoice(
        this, choiceIds[n], wxPoint(kChoiceX, rowY(n)), wxSize(160, 25), 0,
        nullptr, 0, wxDefaultValidator, numberedName("ID_CHOICE", n + 1));
    // Options go in the criterion's order, so a choice's selected index matches its option's place
    // in the criterion.
    for (const char* option : criteria[n].options)
      choice->Append(translated(option));
    // One step below the theme's font, the longest option fits whole.
    choice->SetFont(choice->GetFont().Smaller());
    this->*kChoiceMembers[n] = choice;
    // m_choices holds the same four choices in criterion order for binding and for reading the
    // chosen options.
    m_choices[n] = choice;
  }
}

// Builds 18 picture buttons and 18 score labels in rank-position order and gives them to the grid,
// which shows pictures and labels by position.
void prosazovani::createPictureGrid() {
  const long buttonIds[] = {
      ID_BITMAPBUTTON1,  ID_BITMAPBUTTON2,  ID_BITMAPBUTTON3,
      ID_BITMAPBUTTON4,  ID_BITMAPBUTTON5,  ID_BITMAPBUTTON6,
      ID_BITMAPBUTTON7,  ID_BITMAPBUTTON8,  ID_BITMAPBUTTON9,
      ID_BITMAPBUTTON10, ID_BITMAPBUTTON11, ID_BITMAPBUTTON12,
      ID_BITMAPBUTTON13, ID_BITMAPBUTTON14, ID_BITMAPBUTTON15,
      ID_BITMAPBUTTON16, ID_BITMAPBUTTON17, ID_BITMAPBUTTON18};
  const long labelIds[] = {
      ID_TEXTPROC1,  ID_TEXTPROC2,  ID_TEXTPROC3,  ID_TEXTPROC4,  ID_TEXTPROC5,
      ID_TEXTPROC6,  ID_TEXTPROC7,  ID_TEXTPROC8,  ID_TEXTPROC9,  ID_TEXTPROC10,
      ID_TEXTPROC11, ID_TEXTPROC12, ID_TEXTPROC13, ID_TEXTPROC14, ID_TEXTPROC15,
      ID_TEXTPROC16, ID_TEXTPROC17, ID_TEXTPROC18};

  // Each button is also stored in its numbered member so handlers can be bound to it by id.
  std::vector<wxBitmapButton*> buttons;
  for (int k = 0; k < slq::kToolCount; ++k) {
    buttons.push_back(Grid::createButton(this, buttonIds[k], k, wxBU_AUTODRAW));
    this->*kPictureButtonMembers[k] = buttons.back();
  }
  std::vector<wxStaticText*> labels;
  for (int k = 0; k < slq::kToolCount; ++k) {
    labels.push_back(Grid::createLabel(this, labelIds[k], k));
    this->*kScoreLabelMembers[k] = labels.back();
  }
  // The tool pictures are drawn at the buttons' size and shown as drawn.
  m_grid = std::make_unique<Grid>(std::move(buttons), std::move(labels),
                                  wxDefaultSize);
  // Every score label reads "%" until the first ranking writes its scores.
  for (int k = 0; k < slq::kToolCount; ++k)
    m_grid->setLabel(k, translated("%"));
}

void prosazovani::createBars() {
  MenuBar1 = new wxMenuBar();
  Menu1 = new wxMenu();
  MenuItem1 = new wxMenuItem(Menu1, ID_MENUITEM1, translated("O modulu"),
                             wxEmptyString, wxITEM_NORMAL);
  Menu1->Append(MenuItem1);
  MenuBar1->Append(Menu1, translated("Nápověda"));
  SetMenuBar(MenuBar1);

  // The status bar is attached after the menu bar, and the constructor restores the client size
  // afterwards.
  StatusBar1 = slq::attachStatusBar(this, ID_STATUSBAR1, -10);
}

void prosazovani::bindHandlers() {
  using Handler = void (prosazovani::*)(wxCommandEvent&);
  // Info button n gets its own handler, so each shows the help of its criterion.
  const Handler infoHandlers[] = {
      &prosazovani::OnButton1Click, &prosazovani::OnButton2Click,
      &prosazovani::OnButton3Click, &prosazovani::OnButton4Click};
  for (int n = 0; n < slq::kEnforcementCriterionCount; ++n)
    Bind(wxEVT_BUTTON, infoHandlers[n], this,
         (this->*kInfoButtonMembers[n])->GetId());

  // All four choices share one handler, which reads every choice anew.
  for (wxChoice* choice : m_choices)
    Bind(wxEVT_CHOICE, &prosazovani::OnChoiceSelect, this, choice->GetId());

  // Picture handler k opens the document shown at rank position k.
  const Handler pictureHandlers[] = {
      &prosazovani::OnBitmapButton1Click,  &prosazovani::OnBitmapButton2Click,
      &prosazovani::OnBitmapButton3Click,  &prosazovani::OnBitmapButton4Click,
      &prosazovani::OnBitmapButton5Click,  &prosazovani::OnBitmapButton6Click,
      &prosazovani::OnBitmapButton7Click,  &prosazovani::OnBitmapButton8Click,
      &prosazovani::OnBitmapButton9Click,  &prosazovani::OnBitmapButton10Click,
      &prosazovani::OnBitmapButton11Click, &prosazovani::OnBitmapButton12Click,
      &prosazovani::OnBitmapButton13Click, &prosazovani::OnBitmapButton14Click,
      &prosazovani::OnBitmapButton15Click, &prosazovani::OnBitmapButton16Click,
      &prosazovani::OnBitmapButton17Click, &prosazovani::OnBitmapButton18Click};
  for (int k = 0; k < slq::kToolCount; ++k)
    Bind(wxEVT_BUTTON, pictureHandlers[k], this,
         (this->*kPictureButtonMembers[k])->GetId());

  Bind(wxEVT_MENU, &prosazovani::On_O_modulu_Selected, this, ID_MENUITEM1);
}

// Resets the ranking state: sums 0, every criterion marked kNotChosen, and the built-in points
// copied in.
void prosazovani::fillTables() {
  SumVec.zeros(slq::kToolCount);
  EvaluMat.set_size(slq::kToolCount, slq::kEnforcementCriterionCount);
  EvaluMat.fill(slq::kNotChosen);
  poradi_opatreni.zeros(slq::kToolCount);
  poradi_opatreni_.zeros(slq::kToolCount);
  ParamMat = slq::enforcementMatrix();
  for (int k = 0; k < slq::kToolCount; ++k) {
    // arrayOfXpm keeps the pictures in tool order; arrayOfXpm_ starts with no pictures.
    arrayOfXpm[k] = kToolPictures[k];
    arrayOfXpm_[k] = nullptr;
  }
  // Rank position k shows tool k + 1 until the first ranking, e.g. position 0 holds tool 1.
  poradi_opatreni = arma::regspace<arma::vec>(1, slq::kToolCount);
  for (int k = 0; k < slq::kToolCount; ++k)
    m_grid->setPicture(k, arrayOfXpm[k]);
  // Names are kept as wxString in tool order, like the pictures.
  for (int k = 0; k < slq::kToolCount; ++k)
    nazvy_opatreni[k] = utf8(slq::kToolNames[k]);
}

// ---------------------------------------------------------------------------
// Ranked evaluation

void prosazovani::OnChoiceSelect(wxCommandEvent&) {
  // Ranks all 18 tools by the points of the chosen options, blocked by criterion, under two points
  // per chosen criterion.
  const auto ranking =
      slq::rankItems(ParamMat, slq::kToolCount,
                     slq::optionBlocksOf(slq::enforcementCriteria()),
                     slq::chosenOptions(m_choices), slq::kToolRankingRules);
  // Only a ranking that comes back is stored and shown; otherwise the grid and the stored order
  // stay as they were.
  if (ranking)
    slq::keepAndShowRanking(slq::rankingMembersOf(*this), *ranking, *m_grid);
}

// ---------------------------------------------------------------------------
// Tool documents

void prosazovani::zobraz_opatreni(int opatreni) {
  // opatreni is a rank position from 0, not a tool number; the shared opener resolves it through
  // the stored order.
  slq::openRankedDocument(slq::rankingMembersOf(*this), opatreni,
                          utf8(kDocumentNotFound));
}

// clang-format off
void prosazovani::OnBitmapButton1Click(wxCommandEvent&) { zobraz_opatreni(0); }
// Button k + 1 passes position k, so button 1 opens position 0.
void prosazovani::OnBitmapButton2Click(wxCommandEvent&) { zobraz_opatreni(1); }
void prosazovani::OnBitmapButton3Click(wxCommandEvent&) { zobraz_opatreni(2); }
void prosazovani::OnBitmapButton4Click(wxCommandEvent&) { zobraz_opatreni(3); }
void prosazovani::OnBitmapButton5Click(wxCommandEvent&) { zobraz_opatreni(4); }
void prosazovani::OnBitmapButton6Click(wxCommandEvent&) { zobraz_opatreni(5); }
void prosazovani::OnBitmapButton7Click(wxCommandEvent&) { zobraz_opatreni(6); }
void prosazovani::OnBitmapButton8Click(wxCommandEvent&) { zobraz_opatreni(7); }
void prosazovani::OnBitmapButton9Click(wxCommandEvent&) { zobraz_opatreni(8); }
void prosazovani::OnBitmapButton10Click(wxCommandEvent&) { zobraz_opatreni(9); }
void prosazovani::OnBitmapButton11Click(wxCommandEvent&) { zobraz_opatreni(10); }
void prosazovani::OnBitmapButton12Click(wxCommandEvent&) { zobraz_opatreni(11); }
void prosazovani::OnBitmapButton13Click(wxCommandEvent&) { zobraz_opatreni(12); }
void prosazovani::OnBitmapButton14Click(wxCommandEvent&) { zobraz_opatreni(13); }
void prosazovani::OnBitmapButton15Click(wxCommandEvent&) { zobraz_opatreni(14); }
void prosazovani::OnBitmapButton16Click(wxCommandEvent&) { zobraz_opatreni(15); }
void prosazovani::OnBitmapButton17Click(wxCommandEvent&) { zobraz_opatreni(16); }
void prosazovani::OnBitmapButton18Click(wxCommandEvent&) { zobraz_opatreni(17); }
// clang-format on

// ---------------------------------------------------------------------------
// Help

void prosazovani::OnButton1Click(wxCommandEvent&) { showCriterionHelp(1); }
// Help boxes are numbered from 1, unlike rank positions.
void prosazovani::OnButton2Click(wxCommandEvent&) { showCriterionHelp(2); }
void prosazovani::OnButton3Click(wxCommandEvent&) { showCriterionHelp(3); }
void prosazovani::OnButton4Click(wxCommandEvent&) { showCriterionHelp(4); }
// The menu item shows the module's help box.
void prosazovani::On_O_modulu_Selected(wxCommandEvent&) {
  slq::showHelpBox(kModuleHelp, kModuleHelpCaption);
}
