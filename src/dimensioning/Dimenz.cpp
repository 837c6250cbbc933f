/*
 * Builds and runs the dimensioning frame: six panels in one scrolled window, for the development
 * type, the site rows and rainfall, the measures, two result panels and the cost estimate. The
 * constructor makes the panels, hands their controls to the site and climate helpers, builds the
 * help menu, binds the handlers and loads the reference tables, in that order. Each step uses what
 * the one before it made. Handlers mostly pass the window's members to shared helpers, and the
 * calculation reaches them through workingMembersOf. A run reads the total, corrects the split,
 * reads the rows and measure sizes, then fills panels 4, 5 and 6.
 */
#include "dimensioning/Dimenz.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "common/CompactControls.h"
#include "common/ControlNames.h"
#include "common/ControlBuilders.h"
#include "common/MessageBoxes.h"
#include "common/ScrollBars.h"
#include "common/StatusBar.h"
#include "common/Text.h"
#include "dimensioning/ClimateControls.h"
#include "dimensioning/DimensioningHelp.h"
#include "dimensioning/MeasureControls.h"
#include "dimensioning/ResultDisplay.h"
#include "dimensioning/SiteControls.h"
#include "dimensioning/model/CostEstimate.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/KeySplit.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/ResultTexts.h"
#include "dimensioning/model/StorageCapture.h"
#include "dimensioning/model/WindowRules.h"

// wxNewId gives every control id a distinct value when statics are initialised. The builders
// create controls with these ids, and bindHandlers finds its handlers' controls by them.
const long Dimenz::ID_STATICTEXT1 = wxNewId();
const long Dimenz::ID_STATICTEXT2 = wxNewId();
const long Dimenz::ID_STATICTEXT3 = wxNewId();
const long Dimenz::ID_STATICTEXT4 = wxNewId();
const long Dimenz::ID_STATICTEXT5 = wxNewId();
const long Dimenz::ID_STATICTEXT6 = wxNewId();
const long Dimenz::ID_STATICTEXT7 = wxNewId();
const long Dimenz::ID_STATICTEXT8 = wxNewId();
const long Dimenz::ID_STATICTEXT9 = wxNewId();
const long Dimenz::ID_STATICTEXT10 = wxNewId();
const long Dimenz::ID_STATICTEXT11 = wxNewId();
const long Dimenz::ID_STATICTEXT12 = wxNewId();
const long Dimenz::ID_STATICTEXT13 = wxNewId();
const long Dimenz::ID_STATICTEXT14 = wxNewId();
const long Dimenz::ID_STATICTEXT15 = wxNewId();
const long Dimenz::ID_STATICTEXT16 = wxNewId();
const long Dimenz::ID_STATICTEXT17 = wxNewId();
const long Dimenz::ID_STATICTEXT18 = wxNewId();
const long Dimenz::ID_STATICTEXT19 = wxNewId();
const long Dimenz::ID_STATICTEXT20 = wxNewId();
const long Dimenz::ID_STATICTEXT21 = wxNewId();
const long Dimenz::ID_STATICTEXT22 = wxNewId();
const long Dimenz::ID_STATICTEXT23 = wxNewId();
const long Dimenz::ID_STATICTEXT24 = wxNewId();
const long Dimenz::ID_STATICTEXT25 = wxNewId();
const long Dimenz::ID_STATICTEXT26 = wxNewId();
const long Dimenz::ID_STATICTEXT27 = wxNewId();
const long Dimenz::ID_STATICTEXT28 = wxNewId();
const long Dimenz::ID_STATICTEXT29 = wxNewId();
const long Dimenz::ID_STATICTEXT30 = wxNewId();
const long Dimenz::ID_STATICTEXT31 = wxNewId();
const long Dimenz::ID_STATICTEXT32 = wxNewId();
const long Dimenz::ID_STATICTEXT33 = wxNewId();
const long Dimenz::ID_STATICTEXT34 = wxNewId();
const long Dimenz::ID_STATICTEXT35 = wxNewId();
const long Dimenz::ID_STATICTEXT36 = wxNewId();
const long Dimenz::ID_STATICTEXT37 = wxNewId();
const long Dimenz::ID_STATICTEXT38 = wxNewId();
const long Dimenz::ID_STATICTEXT39 = wxNewId();
const long Dimenz::ID_STATICTEXT40 = wxNewId();
const long Dimenz::ID_STATICTEXT41 = wxNewId();
const long Dimenz::ID_STATICTEXT42 = wxNewId();
const long Dimenz::ID_STATICTEXT43 = wxNewId();
const long Dimenz::ID_STATICTEXT44 = wxNewId();
const long Dimenz::ID_STATICTEXT45 = wxNewId();
const long Dimenz::ID_STATICTEXT46 = wxNewId();
const long Dimenz::ID_STATICTEXT47 = wxNewId();
const long Dimenz::ID_STATICTEXT48 = wxNewId();
const long Dimenz::ID_STATICTEXT49 = wxNewId();
const long Dimenz::ID_STATICTEXT50 = wxNewId();
const long Dimenz::ID_STATICTEXT51 = wxNewId();
const long Dimenz::ID_STATICTEXT52 = wxNewId();
const long Dimenz::ID_STATICTEXT53 = wxNewId();
const long Dimenz::ID_STATICTEXT54 = wxNewId();
const long Dimenz::ID_STATICTEXT55 = wxNewId();
const long Dimenz::ID_STATICTEXT56 = wxNewId();
const long Dimenz::ID_STATICTEXT57 = wxNewId();
const long Dimenz::ID_STATICTEXT58 = wxNewId();
const long Dimenz::ID_STATICTEXT59 = wxNewId();
const long Dimenz::ID_STATICTEXT60 = wxNewId();
const long Dimenz::ID_STATICTEXT61 = wxNewId();
const long Dimenz::ID_STATICTEXT62 = wxNewId();
const long Dimenz::ID_STATICTEXT63 = wxNewId();
const long Dimenz::ID_STATICTEXT64 = wxNewId();
const long Dimenz::ID_STATICTEXT65 = wxNewId();
const long Dimenz::ID_STATICTEXT66 = wxNewId();
const long Dimenz::ID_STATICTEXT67 = wxNewId();
const long Dimenz::ID_STATICTEXT68 = wxNewId();
const long Dimenz::ID_STATICTEXT69 = wxNewId();
const long Dimenz::ID_STATICTEXT70 = wxNewId();
const long Dimenz::ID_STATICTEXT71 = wxNewId();
const long Dimenz::ID_STATICTEXT72 = wxNewId();
const long Dimenz::ID_STATICTEXT73 = wxNewId();
// ID_CHOICE1 is the development type and ID_CHOICE2 the rain station. ID_CHOICE3 to 17 are the
// surface categories of the fifteen rows, and ID_CHOICE18 to 32 their slope classes.
const long Dimenz::ID_CHOICE1 = wxNewId();
const long Dimenz::ID_CHOICE2 = wxNewId();
const long Dimenz::ID_CHOICE3 = wxNewId();
const long Dimenz::ID_CHOICE4 = wxNewId();
const long Dimenz::ID_CHOICE5 = wxNewId();
const long Dimenz::ID_CHOICE6 = wxNewId();
const long Dimenz::ID_CHOICE7 = wxNewId();
const long Dimenz::ID_CHOICE8 = wxNewId();
const long Dimenz::ID_CHOICE9 = wxNewId();
const long Dimenz::ID_CHOICE10 = wxNewId();
const long Dimenz::ID_CHOICE11 = wxNewId();
const long Dimenz::ID_CHOICE12 = wxNewId();
const long Dimenz::ID_CHOICE13 = wxNewId();
const long Dimenz::ID_CHOICE14 = wxNewId();
const long Dimenz::ID_CHOICE15 = wxNewId();
const long Dimenz::ID_CHOICE16 = wxNewId();
const long Dimenz::ID_CHOICE17 = wxNewId();
const long Dimenz::ID_CHOICE18 = wxNewId();
const long Dimenz::ID_CHOICE19 = wxNewId();
const long Dimenz::ID_CHOICE20 = wxNewId();
const long Dimenz::ID_CHOICE21 = wxNewId();
const long Dimenz::ID_CHOICE22 = wxNewId();
const long Dimenz::ID_CHOICE23 = wxNewId();
const long Dimenz::ID_CHOICE24 = wxNewId();
const long Dimenz::ID_CHOICE25 = wxNewId();
const long Dimenz::ID_CHOICE26 = wxNewId();
const long Dimenz::ID_CHOICE27 = wxNewId();
const long Dimenz::ID_CHOICE28 = wxNewId();
const long Dimenz::ID_CHOICE29 = wxNewId();
const long Dimenz::ID_CHOICE30 = wxNewId();
const long Dimenz::ID_CHOICE31 = wxNewId();
const long Dimenz::ID_CHOICE32 = wxNewId();
// ID_BUTTON1 clears the rows, ID_BUTTON2 unlocks preset rows and ID_BUTTON7 runs the calculation.
// Every other button opens a help box.
const long Dimenz::ID_BUTTON1 = wxNewId();
const long Dimenz::ID_BUTTON2 = wxNewId();
const long Dimenz::ID_BUTTON3 = wxNewId();
const long Dimenz::ID_BUTTON4 = wxNewId();
const long Dimenz::ID_BUTTON5 = wxNewId();
const long Dimenz::ID_BUTTON6 = wxNewId();
const long Dimenz::ID_BUTTON7 = wxNewId();
const long Dimenz::ID_BUTTON8 = wxNewId();
const long Dimenz::ID_BUTTON9 = wxNewId();
const long Dimenz::ID_BUTTON10 = wxNewId();
const long Dimenz::ID_BUTTON11 = wxNewId();
const long Dimenz::ID_BUTTON12 = wxNewId();
const long Dimenz::ID_BUTTON13 = wxNewId();
// ID_TEXTCTRL1 to 15 are the area rows, 16 the total and 17 the climate percentage. 18 is the
// rainfall field, kept in member TextCtrl1. 19 to 40 are the measure sizes, and 41 to 53 the
// result, rating and cost fields.
const long Dimenz::ID_TEXTCTRL1 = wxNewId();
const long Dimenz::ID_TEXTCTRL2 = wxNewId();
const long Dimenz::ID_TEXTCTRL3 = wxNewId();
const long Dimenz::ID_TEXTCTRL4 = wxNewId();
const long Dimenz::ID_TEXTCTRL5 = wxNewId();
const long Dimenz::ID_TEXTCTRL6 = wxNewId();
const long Dimenz::ID_TEXTCTRL7 = wxNewId();
const long Dimenz::ID_TEXTCTRL8 = wxNewId();
const long Dimenz::ID_TEXTCTRL9 = wxNewId();
const long Dimenz::ID_TEXTCTRL10 = wxNewId();
const long Dimenz::ID_TEXTCTRL11 = wxNewId();
const long Dimenz::ID_TEXTCTRL12 = wxNewId();
const long Dimenz::ID_TEXTCTRL13 = wxNewId();
const long Dimenz::ID_TEXTCTRL14 = wxNewId();
const long Dimenz::ID_TEXTCTRL15 = wxNewId();
const long Dimenz::ID_TEXTCTRL16 = wxNewId();
const long Dimenz::ID_TEXTCTRL17 = wxNewId();
const long Dimenz::ID_TEXTCTRL18 = wxNewId();
const long Dimenz::ID_TEXTCTRL19 = wxNewId();
const long Dimenz::ID_TEXTCTRL20 = wxNewId();
const long Dimenz::ID_TEXTCTRL21 = wxNewId();
const long Dimenz::ID_TEXTCTRL22 = wxNewId();
const long Dimenz::ID_TEXTCTRL23 = wxNewId();
const long Dimenz::ID_TEXTCTRL24 = wxNewId();
const long Dimenz::ID_TEXTCTRL25 = wxNewId();
const long Dimenz::ID_TEXTCTRL26 = wxNewId();
const long Dimenz::ID_TEXTCTRL27 = wxNewId();
const long Dimenz::ID_TEXTCTRL28 = wxNewId();
const long Dimenz::ID_TEXTCTRL29 = wxNewId();
const long Dimenz::ID_TEXTCTRL30 = wxNewId();
const long Dimenz::ID_TEXTCTRL31 = wxNewId();
const long Dimenz::ID_TEXTCTRL32 = wxNewId();
const long Dimenz::ID_TEXTCTRL33 = wxNewId();
const long Dimenz::ID_TEXTCTRL34 = wxNewId();
const long Dimenz::ID_TEXTCTRL35 = wxNewId();
const long Dimenz::ID_TEXTCTRL36 = wxNewId();
const long Dimenz::ID_TEXTCTRL37 = wxNewId();
const long Dimenz::ID_TEXTCTRL38 = wxNewId();
const long Dimenz::ID_TEXTCTRL39 = wxNewId();
const long Dimenz::ID_TEXTCTRL40 = wxNewId();
const long Dimenz::ID_TEXTCTRL41 = wxNewId();
const long Dimenz::ID_TEXTCTRL42 = wxNewId();
const long Dimenz::ID_TEXTCTRL43 = wxNewId();
const long Dimenz::ID_TEXTCTRL44 = wxNewId();
const long Dimenz::ID_TEXTCTRL45 = wxNewId();
const long Dimenz::ID_TEXTCTRL46 = wxNewId();
const long Dimenz::ID_TEXTCTRL47 = wxNewId();
const long Dimenz::ID_TEXTCTRL48 = wxNewId();
const long Dimenz::ID_TEXTCTRL49 = wxNewId();
const long Dimenz::ID_TEXTCTRL50 = wxNewId();
const long Dimenz::ID_TEXTCTRL51 = wxNewId();
const long Dimenz::ID_TEXTCTRL52 = wxNewId();
const long Dimenz::ID_TEXTCTRL53 = wxNewId();
// One check box for the climate increase. ID_CHECKLISTBOX1 lists the measures and ID_CHECKLISTBOX2
// the surfaces they may replace.
const long Dimenz::ID_CHECKBOX1 = wxNewId();
const long Dimenz::ID_CHECKLISTBOX1 = wxNewId();
const long Dimenz::ID_CHECKLISTBOX2 = wxNewId();
// Panels 1 to 6 hang in ID_SCROLLEDWINDOW1. ID_SCROLLEDWINDOW2 scrolls the area rows inside panel
// 2.
const long Dimenz::ID_PANEL1 = wxNewId();
const long Dimenz::ID_PANEL2 = wxNewId();
const long Dimenz::ID_PANEL3 = wxNewId();
const long Dimenz::ID_PANEL4 = wxNewId();
const long Dimenz::ID_PANEL5 = wxNewId();
const long Dimenz::ID_PANEL6 = wxNewId();
const long Dimenz::ID_SCROLLEDWINDOW1 = wxNewId();
const long Dimenz::ID_SCROLLEDWINDOW2 = wxNewId();
// ID_MENUITEM1 is the module help. ID_MENUITEM2 is the submenu of panel help, and 3 to 7 are its
// five items.
const long Dimenz::ID_MENUITEM1 = wxNewId();
const long Dimenz::ID_MENUITEM2 = wxNewId();
const long Dimenz::ID_MENUITEM3 = wxNewId();
const long Dimenz::ID_MENUITEM4 = wxNewId();
const long Dimenz::ID_MENUITEM5 = wxNewId();
const long Dimenz::ID_MENUITEM6 = wxNewId();
const long Dimenz::ID_MENUITEM7 = wxNewId();
const long Dimenz::ID_STATUSBAR1 = wxNewId();

namespace {
using slq::boldFont;
using slq::colourOf;
using slq::fixedText;
using slq::newButton;
using slq::newChoice;
using slq::newField;
using slq::newInfoButton;
using slq::newLabel;
using slq::numberIn;
using slq::numberedName;
using slq::setBoldLabelFont;
using slq::singleIn;
using slq::translated;
using slq::utf8;
using HelpText = slq::HelpText;

// The window's rule set. The names, measure sizes, retention row factor, climate range and factor,
// and the storage and bonus rows used below all come from it.
const slq::WindowRules& rules() { return slq::dimenzRules(); }
// The item lists for the window's choices and check list.
const slq::ReferenceNames& names() { return rules().names; }

// Labels and fields of panel 3 by member number, for the measure tables.
wxStaticText* Dimenz::*const kStaticTextMembers[] = {
    // clang-format off
    nullptr, &Dimenz::StaticText1, &Dimenz::StaticText2, &Dimenz::StaticText3,
    &Dimenz::StaticText4, &Dimenz::StaticText5, &Dimenz::StaticText6,
    &Dimenz::StaticText7, &Dimenz::StaticText8, &Dimenz::StaticText9,
    &Dimenz::StaticText10, &Dimenz::StaticText11, &Dimenz::StaticText12,
    &Dimenz::StaticText13, &Dimenz::StaticText14, &Dimenz::StaticText15,
    &Dimenz::StaticText16, &Dimenz::StaticText17, &Dimenz::StaticText18,
    &Dimenz::StaticText19, &Dimenz::StaticText20, &Dimenz::StaticText21,
    &Dimenz::StaticText22, &Dimenz::StaticText23, &Dimenz::StaticText24,
    &Dimenz::StaticText25, &Dimenz::StaticText26, &Dimenz::StaticText27,
    &Dimenz::StaticText28, &Dimenz::StaticText29, &Dimenz::StaticText30,
    &Dimenz::StaticText31, &Dimenz::StaticText32, &Dimenz::StaticText33,
    &Dimenz::StaticText34, &Dimenz::StaticText35, &Dimenz::StaticText36,
    &Dimenz::StaticText37, &Dimenz::StaticText38, &Dimenz::StaticText39,
    &Dimenz::StaticText40, &Dimenz::StaticText41, &Dimenz::StaticText42,
    &Dimenz::StaticText43, &Dimenz::StaticText44, &Dimenz::StaticText45,
    &Dimenz::StaticText46, &Dimenz::StaticText47, &Dimenz::StaticText48,
    &Dimenz::StaticText49, &Dimenz::StaticText50, &Dimenz::StaticText51,
    &Dimenz::StaticText52, &Dimenz::StaticText53, &Dimenz::StaticText54,
    &Dimenz::StaticText55, &Dimenz::StaticText56, &Dimenz::StaticText57,
    &Dimenz::StaticText58, &Dimenz::StaticText59, &Dimenz::StaticText60,
    &Dimenz::StaticText61, &Dimenz::StaticText62, &Dimenz::StaticText63,
    &Dimenz::StaticText64, &Dimenz::StaticText65, &Dimenz::StaticText66,
    &Dimenz::StaticText67, &Dimenz::StaticText68, &Dimenz::StaticText69,
    &Dimenz::StaticText70, &Dimenz::StaticText71, &Dimenz::StaticText72,
    &Dimenz::StaticText73
    // clang-format on
};

// Entry n points at TextCtrl n and entry 0 is empty, so a member number indexes it directly. Size
// fields use entries 2 to 15 and 18 to 25, through sizeFieldMember.
wxTextCtrl* Dimenz::*const kTextCtrlMembers[] = {
    // clang-format off
    nullptr, &Dimenz::TextCtrl1, &Dimenz::TextCtrl2, &Dimenz::TextCtrl3,
    &Dimenz::TextCtrl4, &Dimenz::TextCtrl5, &Dimenz::TextCtrl6,
    &Dimenz::TextCtrl7, &Dimenz::TextCtrl8, &Dimenz::TextCtrl9,
    &Dimenz::TextCtrl10, &Dimenz::TextCtrl11, &Dimenz::TextCtrl12,
    &Dimenz::TextCtrl13, &Dimenz::TextCtrl14, &Dimenz::TextCtrl15,
    &Dimenz::TextCtrl16, &Dimenz::TextCtrl17, &Dimenz::TextCtrl18,
    &Dimenz::TextCtrl19, &Dimenz::TextCtrl20, &Dimenz::TextCtrl21,
    &Dimenz::TextCtrl22, &Dimenz::TextCtrl23, &Dimenz::TextCtrl24,
    &Dimenz::TextCtrl25, &Dimenz::TextCtrl26, &Dimenz::TextCtrl27,
    &Dimenz::TextCtrl28, &Dimenz::TextCtrl29, &Dimenz::TextCtrl30,
    &Dimenz::TextCtrl31, &Dimenz::TextCtrl32, &Dimenz::TextCtrl33,
    &Dimenz::TextCtrl34, &Dimenz::TextCtrl35, &Dimenz::TextCtrl36,
    &Dimenz::TextCtrl37, &Dimenz::TextCtrl38
    // clang-format on
};

// Measure titles and field labels of panel 3 (StaticText15..53), in member
// order; each measure's labels run from its title to the next title.
struct MeasureLabel {
  // The UTF-8 literal, shown through the translation lookup by newLabel.
  const char* text;
  // The x and y of the label on panel 3. A size field is placed 120 to the right of its label and
  // 5 higher.
  int x;
  int y;
};
// Entry l of kMeasureLabels is StaticText(15 + l), so entry 0 is StaticText15, the first measure
// title.
constexpr int kFirstMeasureLabel = 15;
// The labels stand in three columns at x 56, 307 and 558, with rows 25 apart. A title's field
// labels follow it directly, which kMeasureTitles and kSizeFieldLabels depend on.
constexpr MeasureLabel kMeasureLabels[] = {
    {u8"Suchá (detenční) nádrž", 56, 200},
    {u8"Plocha:", 56, 225},
    {u8"Retenční objem:", 56, 250},
    {u8"Retenční nádrž", 56, 280},
    {u8"Plocha:", 56, 305},
    {u8"Retenční objem:", 56, 330},
    {u8"Podzemní retenční nádrž", 56, 360},
    {u8"Retenční objem:", 56, 385},
    {u8"Dešťový záhon", 56, 415},
    {u8"Plocha:", 56, 440},
    {u8"Zelené střechy", 56, 470},
    {u8"Extenzivní:", 56, 495},
    {u8"Intenzivní:", 56, 520},
    {u8"Systém plošného vsakování", 307, 200},
    {u8"Plocha:", 307, 225},
    {u8"Vsakovací podélné prvky", 307, 255},
    {u8"Plocha:", 307, 280},
    {u8"Soustředěné povrchové vsakování", 307, 310},
    {u8"Plocha:", 307, 335},
    {u8"Retenční objem:", 307, 360},
    {u8"Vsakovací galerie", 307, 390},
    {u8"Objem:", 307, 415},
    {u8"Vsakovací šachta", 307, 445},
    {u8"Objem:", 307, 470},
    {u8"Podzemní vsakovací drén", 307, 500},
    {u8"Plocha:", 307, 525},
    {u8"Akumulace srážkové vody", 558, 200},
    {u8"Objem:", 558, 225},
    {u8"Tůň / mokřad", 558, 255},
    {u8"Plocha:", 558, 280},
    {u8"Retenční objem:", 558, 305},
    {u8"Bylinné záhony", 558, 335},
    {u8"Plocha:", 558, 360},
    {u8"Zelené fasády", 558, 390},
    {u8"Plocha:", 558, 415},
    {u8"Výsadba stromů a keřů", 558, 445},
    {u8"Plocha:", 558, 470},
    {u8"Vodní prvky", 558, 500},
    {u8"Plocha:", 558, 525},
};
// 39 labels, StaticText15 to StaticText53. labelIds in createMeasurePanel has this length and must
// list its ids in the same order.
constexpr int kMeasureLabelCount =
    static_cast<int>(sizeof kMeasureLabels / sizeof kMeasureLabels[0]);

// Member number of each measure's title; entry 17 closes the last range.
constexpr int kMeasureTitles[slq::kMeasureCount + 1] = {
    15, 18, 21, 23, 25, 28, 30, 32, 35, 37, 39, 41, 43, 46, 48, 50, 52, 54};

// Field labels, in the order of the size fields they stand beside.
constexpr int kSizeFieldLabels[slq::kMeasureSizeFieldCount] = {
    16, 17, 19, 20, 22, 24, 26, 27, 29, 31, 33,
    34, 36, 38, 40, 42, 44, 45, 47, 49, 51, 53};

// The measure whose title or field label StaticText `member` is.
int measureOfLabel(int member) {
  // Counts the titles passed: n stops before the first title number above member, and never goes
  // past kMeasureCount. Member 15 stays at 1. Member 18 moves to 2 and stops before 21. Member 53
  // reaches the cap of 17.
  int n = 1;
  while (n < slq::kMeasureCount && member >= kMeasureTitles[n]) ++n;
  // The measure number under which m_measures groups the label, starting from 1.
  return n;
}

// Size field f is TextCtrl(f + 2), skipping 16 and 17 of panel 2.
int sizeFieldMember(int f) { return f < 14 ? f + 2 : f + 4; }

// O_modulu
constexpr HelpText k_O_modulu{
    u8"Modul \"Dimenzování\" pomáhá uživateli SLQ software s jednoduchým "
    u8"posouzením vlivu zvoleného HDV na hydrologickou situaci v jeho "
    u8"zájmovém území. Uživatel zadává zjednodušenou charakteristiku území a "
    u8"může přidávat i různá opatření HDV. Po stisknutí tlačítka \"Výpočet\" "
    u8"dojde k určení vybraných charakteristik a indexů.\n\nModul se skládá "
    u8"z několika částí - panelů:\n - Panely 1 a 2 slouží k zjednodušenému "
    u8"popisu zájmového území.\n - Panel 3 slouží k aplikaci vybraných "
    u8"opatření HDV.\n - Panely 4 a 5 uvádí vypočtené výsledky.\n\n",
    u8"Nápověda k modulu \"Dimenzování\""};
// i_Panel_1
constexpr HelpText k_i_Panel_1{
    u8"Pokud je zvolena některá z možností, dojde k předvyplnění kategorií "
    u8"ploch v \"Panelu 1\". Po zadání \"Plochy řešeného území v Panelu 2\" "
    u8"dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k "
    u8"procentuálnímu rozdělení je uveden v \"Manuálu k software\". "
    u8"\n\nPokud do okna \"Dimenzování\" přecházíte skrze okno \"Výběr "
    u8"opatření\", je \"Typ rozvojové plochy\" předvyplněn automaticky.",
    u8"Nápověda k Panelu 1"};
// i_Panel_2
constexpr HelpText k_i_Panel_2{
    u8"Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere "
    u8"příslušnou kategorii využití území, vyplní plochu [ m2 ] a zvolí "
    u8"kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií "
    u8"ploch, které spolu tvoří zájmové území.\n\nDále je nutné vyplnit "
    u8"informaci o předpokládaných srážkových poměrech. Je možné zvolit "
    u8"přednastavené hodnoty nebo zvolit místně platné údaje (zadává "
    u8"uživatel).",
    u8"Nápověda k Panelu 2"};
// i_Panel_3
constexpr HelpText k_i_Panel_3{
    u8"Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na "
    u8"definované území (viz. \"Panel 2\") a uveďte jejich plochu [ m2 ] "
    u8"nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které "
    u8"plochy budou opatření HDV nahrazovat.\nSystém automaticky hlídá "
    u8"množství dostupné náhradní plochy.\nPokud chcete aplikovat \"Zelené "
    u8"střechy\", není nutné zaškrtávat žádnou \"Náhradní plochu\". Dostupná "
    u8"plocha je automaticky kontrolována proti celkovým plochám střech "
    u8"zadaným v \"Panelu 2\".",
    u8"Nápověda k Panelu 3"};
// i_Panel_4
constexpr HelpText k_i_Panel_4{
    u8"V modrém panelu jsou uvedeny výsledky, které odpovídají "
    u8"charakteristice území definovaného uživatelem (viz. \"Panel 2\"). "
    u8"\nVýsledky se vztahují na celé zájmové území (všechny odtokové linie "
    u8"v zájmovém území).",
    u8"Nápověda k Panelu 4"};
// i_Panel_5
constexpr HelpText k_i_Panel_5{
    u8"V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po "
    u8"započtení zvolených opatření HDV ( viz. \"Panel 3\" ) na území "
    u8"definovaném uživatelem ( viz. \"Panel 2\"). \nVýsledky se vztahují na "
    u8"celé zájmové území (všechny odtokové linie v zájmovém území).",
    u8"Nápověda k Panelu 5"};
// i_plocha_reseneho_uzemi_Click
constexpr HelpText k_i_plocha_reseneho_uzemi_Click{
    u8"Po zadání celkové plochy řešeného území se vyplní předpokládané "
    u8"využití území automaticky podle obvyklé (průměrné) struktury zástavby "
    u8"daného typu (je vhodné využít, pokud ještě neznáme plán budoucí "
    u8"zástavby). Pokud naopak doplníte rozlohu jednotlivých vybraných "
    u8"kategorií ploch v režimu editace, plocha řešeného území se dopočítá "
    u8"automaticky.",
    u8"Nápověda k položce - Plocha řešeného území"};
// i_srazkomerna_stanice_Click
constexpr HelpText k_i_srazkomerna_stanice_Click{
    u8"Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se "
    u8"Vaše lokalita nachází v nadmořské výšce nad 650 m n.m., zvolte "
    u8"možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, "
    u8"zvolte možnost 'Místní údaje' a vyplňte je do tabulky 'Návrhové úhrny "
    u8"srážek'.\n\nVíce informací naleznete v ČSN 75 9010.",
    u8"Nápověda k položce - Nejbližší srážkoměrná stanice"};
// i_vypln_plochy_kategorie_sklony_Click
constexpr HelpText k_i_vypln_plochy_kategorie_sklony_Click{
    u8"Uveďte plochu dílčí části zájmového území v m2. K této ploše dále "
    u8"vyberte typ ( kategorii ) povrchu dle nabídky. Jako poslední vyberte "
    u8"sklon území. Všechny tyto informace jsou uvedeny v územně plánovací "
    u8"dokumentaci nebo prováděcím projektu. Pokud je zájmové území tvořeno "
    u8"více dílčími plochami, je nutné vyplnit údaje pro každou dílčí plochu "
    u8"území zvlášť. Pokud se v území nachází jeden typ plochy, ale s "
    u8"různými sklony, je možné vložit je do zadání jako samostatné dílčí "
    u8"plochy. Bude tedy 2x vložena položka stejného typu, ale jiného sklonu "
    u8"a rozlohy. Celkově je možné vyplnit až 15 dílčích ploch.   ",
    u8"Nápověda k položkám - Dílčí plochy, kategorie a sklony území"};
// i_klimazmena_Click
constexpr HelpText k_i_klimazmena_Click{
    u8"Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je "
    u8"nutné tuto možnost zaškrtnout.\n\nDostupné studie naznačují, že v "
    u8"budoucnu by měla vzrůst intenzita srážek v průměru o zhruba 15 % "
    u8"oproti současnosti (rozsah odhadu je 10 - 20 %).\nUživateli je proto "
    u8"dána možnost tuto skutečnost zohlednit ve výpočtech.\n\n",
    u8"Nápověda k položce \"Klimatická změna\""};
// i_odhad_cena_Click
constexpr HelpText k_i_odhad_cena_Click{
    u8"Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se "
    u8"počítá jako jednotková cena (Kč) za 1 m2 (případně 1 m3) realizace "
    u8"daného opatření HDV,\nnásobena daným počtem jednotek. V případě volby "
    u8"více opatření se pak jedná o součet cen za realizaci jednotlivých "
    u8"opatření.\nPoužité cenové údaje jsou platné pro rok 2023.",
    u8"Nápověda k položce \"Cena\""};
// i_spec_odtok_Click
constexpr HelpText k_i_spec_odtok_Click{
    u8"Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku "
    u8"času z jednotky plochy povodí (zájmového území).",
    u8"Nápověda k položce \"Specifický odtok\""};
// i_max_odtok_Click
constexpr HelpText k_i_max_odtok_Click{
    u8"Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z "
    u8"řešeného území po/ během srážkové události. Výpočet je realizován dle "
    u8"normy ČSN 75 6101 odst. 5.3.4.7. ",
    u8"Nápověda k položce \"Maximální odtok\""};
// i_objem_Click
constexpr HelpText k_i_objem_Click{
    u8"Jedná se o objem vody [ m3 ], který odteče z řešeného území po/během "
    u8"srážkové události s dobou trvání 15 min. Pro výpočet je použita "
    u8"racionální metoda.",
    u8"Nápověda k položce \"Objem\""};
// i_KMZI_Click
constexpr HelpText k_i_KMZI_Click{
    u8"Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku "
    u8"ploch v území z hlediska ekosystémových funkcí zeleně (např. "
    u8"mikroklima, biodiverzita, pobytové prostředí) a funkcí přirozeného "
    u8"oběhu vody (retence, vsakování, výpar a čištění vody). KMZI "
    u8"zohledňuje i přidané prvky HDV, které pomáhají zlepšit úroveň "
    u8"modro-zelené infrastruktury. Tabelární hodnoty indikovaných úrovní "
    u8"KMZI (nedostatečná, základní, velmi dobrá, výborná) závisí na "
    u8"zvoleném funkčním typu území, a jsou uvedeny v manuálu.\n\n",
    u8"Nápověda k položce \"KMZI\""};
// i_typ_rozvoj_ploch
constexpr HelpText k_i_typ_rozvoj_ploch{
    u8"Volbu typu rozvojové plochy doporučujeme, protože lze potom využít "
    u8"výpočet koeficientu modrozelené infrastruktury ke stanovení úrovně "
    u8"opatření. Volba typu rozvojové plochy také umožní v dalším kroku "
    u8"případně využít předvyplnění využití území automaticky podle obvyklé "
    u8"(průměrné) struktury zástavby daného typu (je vhodné využít, pokud "
    u8"ještě neznáme plán budoucí zástavby).\n\nV obecné terminologii je "
    u8"občanská vybavenost (plochy občanského vybavení) poměrně širokou "
    u8"kategorií. V rámci SLQ je uvažována pouze „Občanská vybavenost – "
    u8"komerční“.",
    u8"Nápověda k položce \"Typ rozvojové plochy\""};

using slq::showHelp;

}  // namespace

// Nahr_Ploch starts at -1, before any development type has been applied, and the other working
// values start at zero. The id argument is ignored, because the frame is created with wxID_ANY.
Dimenz::Dimenz(wxWindow* parent, wxWindowID /*id*/)
    : Ared(0),
      dostupna_plocha_strechy(0),
      Nahr_Ploch(-1),
      celkova_plocha(0),
      Ared_bezHDV(0),
      mistni_udaj_srazky(0) {
  // Two-step creation: the frame window exists before any child is made on it.
  Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  slq::useCompactControls(this);
  SetClientSize(wxSize(1680, 930));
  // The frame opens at the top left corner of the screen.
  Move(wxPoint(0, 0));
  SetBackgroundColour(slq::windowColour());

  // All six panels are children of this scrolled window. Its 1600 by 800 view scrolls over a 1650
  // by 900 area.
  ScrolledWindow1 = new wxScrolledWindow(
      this, ID_SCROLLEDWINDOW1, wxDefaultPosition, wxSize(1600, 800),
      wxHSCROLL | wxVSCROLL, "ID_SCROLLEDWINDOW1");
  // Sets two-pixel scroll steps. The 8 by 8 units would give a 16 by 16 area, but SetVirtualSize
  // replaces it on the next line.
  ScrolledWindow1->SetScrollbars(2, 2, 8, 8);
  ScrolledWindow1->SetVirtualSize(1650, 900);

  // The panels are built first, because the helpers wired below keep pointers to their controls.
  createDevelopmentPanel();
  createInputPanel();
  createMeasurePanel();
  createResultPanels();
  // m_site made its rows in createInputPanel. Here it gets the other controls it works with: the
  // development type, the total, the edit button and the replaceable-surface list.
  m_site.developmentType = Choice1;
  m_site.total = TextCtrl16;
  m_site.edit = Button2;
  m_site.replaceable = CheckListBox2;
  // Station choice, check box, percentage field and its % label, in ClimateControls' member order.
  m_climate = {Choice2, CheckBox1, TextCtrl17, StaticText11};
  createMenus();
  // Without window decorations the frame is all client area; the bars took
  // their room out of it, so give the working area its full size again.
  SetClientSize(wxSize(1680, 930));
  // Handlers are bound only once every control and helper is wired, because they reach into
  // m_site, m_climate and the fields.
  bindHandlers();
  // The tables are loaded last, since CheckListBox1 must exist before the measure names are
  // appended to it.
  fillTables();
}

// The child controls belong to the frame and are destroyed with it, so nothing else is released
// here.
Dimenz::~Dimenz() = default;

void Dimenz::createDevelopmentPanel() {
  Panel1 = new wxPanel(ScrolledWindow1, ID_PANEL1, wxPoint(10, 24),
                       wxSize(810, 52), wxTAB_TRAVERSAL, "ID_PANEL1");
  // Panel colours come from the system palette, except panel 3 and the result panels, which use
  // the model's colours.
  Panel1->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  StaticText1 = newLabel(Panel1, SLQ_NAMED(ID_STATICTEXT1),
                         u8"Typ rozvojové plochy", wxPoint(60, 20));
  setBoldLabelFont(StaticText1, 10);
  Choice1 = newChoice(Panel1, SLQ_NAMED(ID_CHOICE1), wxPoint(445, 15),
                      wxSize(305, 25),
                      slq::translatedItems(names().developmentTypes));
  // SetSelection sends no event, and nothing is bound yet, so nastav_def_ketegorie does not run
  // for this starting choice.
  Choice1->SetSelection(slq::kCustomDevelopmentType);
  // The large bold digit at the top right names the panel, matching the "Panel 1" item of the help
  // menu.
  StaticText2 =
      newLabel(Panel1, SLQ_NAMED(ID_STATICTEXT2), "1", wxPoint(790, 5));
  setBoldLabelFont(StaticText2, 18);
  Button13 = newInfoButton(Panel1, SLQ_NAMED(ID_BUTTON13), wxPoint(17, 16));
}

// Panel 2 holds the fifteen area rows in their own scrolled window, the total area with its mode,
// the rain station, the rainfall depth and the climate increase.
void Dimenz::createInputPanel() {
  Panel2 = new wxPanel(ScrolledWindow1, ID_PANEL2, wxPoint(10, 75),
                       wxSize(810, 500), wxTAB_TRAVERSAL, "ID_PANEL2");
  Panel2->SetBackgroundColour(
      wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
  ScrolledWindow2 = new wxScrolledWindow(
      Panel2, ID_SCROLLEDWINDOW2, wxPoint(70, 90), wxSize(720, 240),
      wxVSCROLL | wxHSCROLL, "ID_SCROLLEDWINDOW2");
  ScrolledWindow2->SetScrollbars(2, 2, 8, 8);
  // The 475-pixel virtual height holds all fifteen rows, far more than the 240 pixels in view.
  ScrolledWindow2->SetVirtualSize(350, 475);
  // Rows 9 to 15 lie below the panel's edge.
  slq::keepVerticalScrollBarVisible(ScrolledWindow2);

  // Gives the x and size of the area field, the category and the slope. With the scrolled window
  // at x 70, the columns start at 75, 195 and 675, under the headings StaticText6, 7 and 8. The
  // three id lists give each row's area field, category choice and slope choice.
  m_site.createRows(
      ScrolledWindow2, {5, wxSize(90, 25), 125, wxSize(450, 25), 605,
                        wxSize(75, 25)},
      {{{SLQ_NAMED(ID_TEXTCTRL1)},  {SLQ_NAMED(ID_TEXTCTRL2)},
        {SLQ_NAMED(ID_TEXTCTRL3)},  {SLQ_NAMED(ID_TEXTCTRL4)},
        {SLQ_NAMED(ID_TEXTCTRL5)},  {SLQ_NAMED(ID_TEXTCTRL6)},
        {SLQ_NAMED(ID_TEXTCTRL7)},  {SLQ_NAMED(ID_TEXTCTRL8)},
        {SLQ_NAMED(ID_TEXTCTRL9)},  {SLQ_NAMED(ID_TEXTCTRL10)},
        {SLQ_NAMED(ID_TEXTCTRL11)}, {SLQ_NAMED(ID_TEXTCTRL12)},
        {SLQ_NAMED(ID_TEXTCTRL13)}, {SLQ_NAMED(ID_TEXTCTRL14)},
        {SLQ_NAMED(ID_TEXTCTRL15)}}},
      {{{SLQ_NAMED(ID_CHOICE3)},  {SLQ_NAMED(ID_CHOICE4)},
        {SLQ_NAMED(ID_CHOICE5)},  {SLQ_NAMED(ID_CHOICE6)},
        {SLQ_NAMED(ID_CHOICE7)},  {SLQ_NAMED(ID_CHOICE8)},
        {SLQ_NAMED(ID_CHOICE9)},  {SLQ_NAMED(ID_CHOICE10)},
        {SLQ_NAMED(ID_CHOICE11)}, {SLQ_NAMED(ID_CHOICE12)},
        {SLQ_NAMED(ID_CHOICE13)}, {SLQ_NAMED(ID_CHOICE14)},
        {SLQ_NAMED(ID_CHOICE15)}, {SLQ_NAMED(ID_CHOICE16)},
        {SLQ_NAMED(ID_CHOICE17)}}},
      {{{SLQ_NAMED(ID_CHOICE18)}, {SLQ_NAMED(ID_CHOICE19)},
        {SLQ_NAMED(ID_CHOICE20)}, {SLQ_NAMED(ID_CHOICE21)},
        {SLQ_NAMED(ID_CHOICE22)}, {SLQ_NAMED(ID_CHOICE23)},
        {SLQ_NAMED(ID_CHOICE24)}, {SLQ_NAMED(ID_CHOICE25)},
        {SLQ_NAMED(ID_CHOICE26)}, {SLQ_NAMED(ID_CHOICE27)},
        {SLQ_NAMED(ID_CHOICE28)}, {SLQ_NAMED(ID_CHOICE29)},
        {SLQ_NAMED(ID_CHOICE30)}, {SLQ_NAMED(ID_CHOICE31)},
        {SLQ_NAMED(ID_CHOICE32)}}},
      names().surfaceCategories, names().slopeClasses);
  slq::nameRowMembers(slq::rowMembersOf(*this), m_site);

  StaticText3 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT3),
                         u8"Předpokládané využití území", wxPoint(16, 15));
  setBoldLabelFont(StaticText3, 10);
  StaticText4 =
      newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT4), "2", wxPoint(790, 5));
  setBoldLabelFont(StaticText4, 18);
  StaticText5 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT5),
                         u8"Plocha řešeného území [m2]", wxPoint(60, 40));
  StaticText6 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT6), "Plocha [m2]",
                         wxPoint(75, 65));
  StaticText7 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT7), "Kategorie povrchu",
                         wxPoint(195, 65));
  StaticText8 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT8), "Sklon [%]",
                         wxPoint(675, 65));
  // "Vymazat" clears the rows, and "Editovat" unlocks rows that a development type preset.
  Button1 = newButton(Panel2, SLQ_NAMED(ID_BUTTON1), "Vymazat",
                      wxPoint(75, 335), wxSize(125, 25));
  Button2 = newButton(Panel2, SLQ_NAMED(ID_BUTTON2), "Editovat",
                      wxPoint(215, 335), wxSize(125, 25));
  // Starts disabled. From the constructor on, m_site holds it as its edit button.
  Button2->Disable();
  // The total starts disabled and shows "[m2]". Disabled is the mode in which the rows are summed
  // into it, so a new window starts by summing.
  TextCtrl16 = newField(Panel2, SLQ_NAMED(ID_TEXTCTRL16), translated("[m2]"),
                        wxPoint(610, 35), wxSize(140, 25));
  TextCtrl16->Disable();

  // Item 0 is local data, and items 1 to kStationCount are table rows 0 onward, as
  // vypln_srazkove_udaje reads them.
  Choice2 = newChoice(Panel2, SLQ_NAMED(ID_CHOICE2), wxPoint(610, 385),
                      wxSize(140, 25),
                      slq::translatedItems(names().stationChoiceItems));
  StaticText9 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT9),
                         u8"Nejbližší srážkoměrná stanice", wxPoint(60, 390));
  // This label changes with the station choice. vypln_srazkove_udaje rewrites it for local data
  // and for a station.
  StaticText10 = newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT10),
                          u8"Návrhový úhrn srážek (t = 15 min, p = 0,2)",
                          wxPoint(60, 420));
  CheckBox1 = new wxCheckBox(
      Panel2, ID_CHECKBOX1, translated(u8"Zahrnout klimatickou změnu"),
      wxPoint(60, 450), wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
  // Unticked at start, so the percentage and its % label start hidden with it.
  CheckBox1->SetValue(false);
  // The percentage field. followTick writes "15" into it again on every tick, so the shown default
  // here is replaced each time.
  TextCtrl17 = newField(Panel2, SLQ_NAMED(ID_TEXTCTRL17), translated("15"),
                        wxPoint(610, 445), wxSize(140, 25), wxTE_PROCESS_ENTER);
  TextCtrl17->Hide();
  StaticText11 =
      newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT11), "%", wxPoint(755, 450));
  StaticText11->Hide();
  // The rainfall depth is stored in TextCtrl1 but carries ID_TEXTCTRL18, and its text event is
  // bound by that id. It is disabled until local data is chosen.
  TextCtrl1 = newField(Panel2, SLQ_NAMED(ID_TEXTCTRL18), translated("---"),
                       wxPoint(610, 415), wxSize(140, 25));
  TextCtrl1->Disable();
  // Info buttons beside the total, the rows, the station and the climate box, placed by their y.
  Button3 = newInfoButton(Panel2, SLQ_NAMED(ID_BUTTON3), wxPoint(17, 35));
  Button4 = newInfoButton(Panel2, SLQ_NAMED(ID_BUTTON4), wxPoint(17, 178));
  Button5 = newInfoButton(Panel2, SLQ_NAMED(ID_BUTTON5), wxPoint(17, 385));
  Button6 = newInfoButton(Panel2, SLQ_NAMED(ID_BUTTON6), wxPoint(17, 445));
  // The unit of the rainfall field, level with it.
  StaticText73 =
      newLabel(Panel2, SLQ_NAMED(ID_STATICTEXT73), "mm", wxPoint(755, 420));
}

// Panel 3 holds the measure list and the replaceable-surface list. For each measure it has a
// title, field labels and size fields, all created disabled.
void Dimenz::createMeasurePanel() {
  Panel3 = new wxPanel(ScrolledWindow1, ID_PANEL3, wxPoint(830, 24),
                       wxSize(810, 551), wxTAB_TRAVERSAL, "ID_PANEL3");
  Panel3->SetBackgroundColour(colourOf(slq::kMeasuresPanelColour));
  // The left list gets the measures in fillTables. The right list is m_site's replaceable list,
  // which listReplaceableSurfaces fills.
  CheckListBox1 = new wxCheckListBox(Panel3, ID_CHECKLISTBOX1, wxPoint(36, 35),
                                     wxSize(350, 150), 0, nullptr, 0,
                                     wxDefaultValidator, "ID_CHECKLISTBOX1");
  CheckListBox2 = new wxCheckListBox(Panel3, ID_CHECKLISTBOX2, wxPoint(424, 35),
                                     wxSize(350, 150), 0, nullptr, 0,
                                     wxDefaultValidator, "ID_CHECKLISTBOX2");
  StaticText12 = newLabel(Panel3, SLQ_NAMED(ID_STATICTEXT12),
                          u8"Plánované prvky HDV", wxPoint(36, 15));
  setBoldLabelFont(StaticText12, 10);
  StaticText13 = newLabel(Panel3, SLQ_NAMED(ID_STATICTEXT13),
                          u8"Náhrada plochy", wxPoint(424, 15));
  setBoldLabelFont(StaticText13, 10);
  StaticText14 =
      newLabel(Panel3, SLQ_NAMED(ID_STATICTEXT14), "3", wxPoint(790, 5));
  setBoldLabelFont(StaticText14, 18);

  // The ids of StaticText15 to 53, in the order of kMeasureLabels.
  const long labelIds[kMeasureLabelCount] = {
      ID_STATICTEXT15, ID_STATICTEXT16, ID_STATICTEXT17, ID_STATICTEXT18,
      ID_STATICTEXT19, ID_STATICTEXT20, ID_STATICTEXT21, ID_STATICTEXT22,
      ID_STATICTEXT23, ID_STATICTEXT24, ID_STATICTEXT25, ID_STATICTEXT26,
      ID_STATICTEXT27, ID_STATICTEXT28, ID_STATICTEXT29, ID_STATICTEXT30,
      ID_STATICTEXT31, ID_STATICTEXT32, ID_STATICTEXT33, ID_STATICTEXT34,
      ID_STATICTEXT35, ID_STATICTEXT36, ID_STATICTEXT37, ID_STATICTEXT38,
      ID_STATICTEXT39, ID_STATICTEXT40, ID_STATICTEXT41, ID_STATICTEXT42,
      ID_STATICTEXT43, ID_STATICTEXT44, ID_STATICTEXT45, ID_STATICTEXT46,
      ID_STATICTEXT47, ID_STATICTEXT48, ID_STATICTEXT49, ID_STATICTEXT50,
      ID_STATICTEXT51, ID_STATICTEXT52, ID_STATICTEXT53};
  // Each label takes its place from the table, is stored through the member pointer for its
  // number, and is handed to m_measures under its measure.
  for (int l = 0; l < kMeasureLabelCount; ++l) {
    const int member = kFirstMeasureLabel + l;
    wxStaticText* label =
        newLabel(Panel3, labelIds[l], numberedName("ID_STATICTEXT", member),
                 kMeasureLabels[l].text,
                 wxPoint(kMeasureLabels[l].x, kMeasureLabels[l].y));
    // A label starts disabled, because a measure's labels are enabled only while it is ticked.
    label->Disable();
    // For example, l = 0 gives member 15, so StaticText15 is set and measureOfLabel(15) files it
    // under measure 1.
    this->*kStaticTextMembers[member] = label;
    m_measures.add(measureOfLabel(member), label);
  }

  // Ids ID_TEXTCTRL19 to 40. The members the fields land in are TextCtrl2 to 15 and 18 to 25,
  // chosen by sizeFieldMember.
  const long fieldIds[slq::kMeasureSizeFieldCount] = {
      ID_TEXTCTRL19, ID_TEXTCTRL20, ID_TEXTCTRL21, ID_TEXTCTRL22, ID_TEXTCTRL23,
      ID_TEXTCTRL24, ID_TEXTCTRL25, ID_TEXTCTRL26, ID_TEXTCTRL27, ID_TEXTCTRL28,
      ID_TEXTCTRL29, ID_TEXTCTRL30, ID_TEXTCTRL31, ID_TEXTCTRL32, ID_TEXTCTRL33,
      ID_TEXTCTRL34, ID_TEXTCTRL35, ID_TEXTCTRL36, ID_TEXTCTRL37, ID_TEXTCTRL38,
      ID_TEXTCTRL39, ID_TEXTCTRL40};
  // For field f, the label it stands beside comes from kSizeFieldLabels, and the placeholder unit
  // from whether its cell in kMeasureSizeCells is the volume column. For example, f = 0 has label
  // 16, "Plocha:" at (56, 225), so its field goes to (176, 220).
  for (int f = 0; f < slq::kMeasureSizeFieldCount; ++f) {
    const MeasureLabel& beside =
        kMeasureLabels[kSizeFieldLabels[f] - kFirstMeasureLabel];
    const bool volume =
        slq::kMeasureSizeCells[f].column == slq::kMeasureVolumeCol;
    // The name follows the id number, f + 19, not the member the field is stored in.
    wxTextCtrl* field =
        newField(Panel3, fieldIds[f], numberedName("ID_TEXTCTRL", f + 19),
                 translated(volume ? "[m3]" : "[m2]"),
                 wxPoint(beside.x + 120, beside.y - 5), wxSize(75, 25));
    // Starts disabled, like the labels, until its measure is ticked.
    field->Disable();
    // For example, f = 13 lands in TextCtrl15 and f = 14 in TextCtrl18.
    this->*kTextCtrlMembers[sizeFieldMember(f)] = field;
    // Registered under f, the same index kMeasureSizeCells uses for the field's cell in the
    // measure table.
    m_measures.addSizeField(f, field);
  }
}

namespace {

// The controls of one result panel, with their ids; panels 4 and 5 are built
// alike and differ only in place, colour, heading and number.
struct ResultPanelControls {
  // Label and Field hold a reference to the window's member pointer. createResultPanel therefore
  // stores each new control straight into Dimenz, even though it takes the set as const.
  struct Label {
    wxStaticText*& member;
    long id;
    // The control's name, passed to the builder beside its id.
    const char* name;
  };
  struct Field {
    wxTextCtrl*& member;
    long id;
    const char* name;
  };
  // The heading, the four row labels and the panel's number digit.
  Label heading, peak, specific, volume, kmzi, number;
  // The four value fields in row order, then the rating field under KMZI.
  Field peakField, specificField, volumeField, kmziField, ratingField;
};

// Builds one result panel, 510 by 163, at (x, 675). It has a bold heading, four labelled rows with
// a value field each, and an unlabelled rating field under them.
wxPanel* createResultPanel(wxWindow* parent, long id, const char* name,
                           int x, const wxColour& colour, const char* heading,
                           const char* number, const ResultPanelControls& c) {
  auto* panel = new wxPanel(parent, id, wxPoint(x, 675), wxSize(510, 163),
                            wxTAB_TRAVERSAL, name);
  panel->SetBackgroundColour(colour);
  // Creates one label from its entry and writes it into the window's member through the reference.
  const auto label = [panel](const ResultPanelControls::Label& l,
                             const char* text, const wxPoint& pos) {
    l.member = newLabel(panel, l.id, l.name, text, pos);
  };
  label(c.heading, heading, wxPoint(10, 5));
  setBoldLabelFont(c.heading.member, 10);
  label(c.peak, u8"Maximální odtok dešťových vod - Q [m3/s]", wxPoint(20, 30));
  label(c.specific, u8"Maximální specifický odtok - q [l/s/ha]",
        wxPoint(20, 55));
  label(c.volume, u8"Objem srážkové vody ke zpracování - V [m3]",
        wxPoint(20, 80));
  label(c.kmzi, u8"Koeficient modrozelené infrastruktury (KMZI)",
        wxPoint(20, 105));
  // The panel number at the top right, as on panels 1 to 3.
  label(c.number, number, wxPoint(490, 1));
  setBoldLabelFont(c.number.member, 18);

  const wxSize fieldSize(140, 25);
  // Each field sits 5 pixels above its label: labels are at y 30, 55, 80 and 105, fields at 25,
  // 50, 75 and 100.
  int y = 25;
  for (const ResultPanelControls::Field* f :
       {&c.peakField, &c.specificField, &c.volumeField, &c.kmziField}) {
    f->member = newField(panel, f->id, f->name, translated("-"),
                         wxPoint(340, y), fieldSize);
    y += 25;
  }
  // y is 125 after the loop, so the rating field sits under the KMZI field.
  c.ratingField.member =
      newField(panel, c.ratingField.id, c.ratingField.name, wxString(),
               wxPoint(340, y), fieldSize);
  // The rating field is empty and coloured like the panel, so it blends in until a run writes into
  // it.
  c.ratingField.member->SetBackgroundColour(colour);
  return panel;
}

}  // namespace

void Dimenz::createResultPanels() {
  // Blue marks the results without measures and green the results with them. Panel 6 shares the
  // green.
  const wxColour blue = colourOf(slq::kResultsWithoutMeasuresColour);
  const wxColour green = colourOf(slq::kResultsWithMeasuresColour);
  // Panels 4 and 5 sit side by side at x 290 and 850, each 510 wide. This leaves x 800 to 850 for
  // the info buttons at 812. Entries follow ResultPanelControls: six labels, then the peak,
  // specific, volume, KMZI and rating fields.
  Panel4 = createResultPanel(
      ScrolledWindow1, SLQ_NAMED(ID_PANEL4), 290, blue, u8"Výsledky bez HDV",
      "4",
      {{StaticText54, SLQ_NAMED(ID_STATICTEXT54)},
       {StaticText55, SLQ_NAMED(ID_STATICTEXT55)},
       {StaticText56, SLQ_NAMED(ID_STATICTEXT56)},
       {StaticText57, SLQ_NAMED(ID_STATICTEXT57)},
       {StaticText58, SLQ_NAMED(ID_STATICTEXT58)},
       {StaticText59, SLQ_NAMED(ID_STATICTEXT59)},
       {TextCtrl26, SLQ_NAMED(ID_TEXTCTRL41)},
       {TextCtrl27, SLQ_NAMED(ID_TEXTCTRL42)},
       {TextCtrl28, SLQ_NAMED(ID_TEXTCTRL43)},
       {TextCtrl29, SLQ_NAMED(ID_TEXTCTRL44)},
       {TextCtrl37, SLQ_NAMED(ID_TEXTCTRL52)}});
  // Same layout as panel 4. Its fields TextCtrl30 to 33 and TextCtrl38 form the with-measures
  // group in resultFields.
  Panel5 = createResultPanel(
      ScrolledWindow1, SLQ_NAMED(ID_PANEL5), 850, green,
      u8"Výsledky po přidání HDV", "5",
      {{StaticText60, SLQ_NAMED(ID_STATICTEXT60)},
       {StaticText61, SLQ_NAMED(ID_STATICTEXT61)},
       {StaticText62, SLQ_NAMED(ID_STATICTEXT62)},
       {StaticText63, SLQ_NAMED(ID_STATICTEXT63)},
       {StaticText64, SLQ_NAMED(ID_STATICTEXT64)},
       {StaticText65, SLQ_NAMED(ID_STATICTEXT65)},
       {TextCtrl30, SLQ_NAMED(ID_TEXTCTRL45)},
       {TextCtrl31, SLQ_NAMED(ID_TEXTCTRL46)},
       {TextCtrl32, SLQ_NAMED(ID_TEXTCTRL47)},
       {TextCtrl33, SLQ_NAMED(ID_TEXTCTRL48)},
       {TextCtrl38, SLQ_NAMED(ID_TEXTCTRL53)}});

  // Panel 6 shows the cost estimate as minimum, maximum and average, each in Kč. TextCtrl34, 35
  // and 36 are the cost group of resultFields.
  Panel6 = new wxPanel(ScrolledWindow1, ID_PANEL6, wxPoint(1380, 675),
                       wxSize(260, 138), wxTAB_TRAVERSAL, "ID_PANEL6");
  Panel6->SetBackgroundColour(green);
  StaticText66 = newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT66),
                          u8"Odhad ekonomické náročnosti", wxPoint(50, 30));
  StaticText67 =
      newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT67), "Min.", wxPoint(50, 55));
  StaticText68 =
      newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT68), "Max.", wxPoint(50, 80));
  StaticText69 = newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT69), u8"Průměr",
                          wxPoint(50, 105));
  StaticText70 =
      newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT70), u8"Kč", wxPoint(220, 55));
  StaticText71 =
      newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT71), u8"Kč", wxPoint(220, 80));
  StaticText72 =
      newLabel(Panel6, SLQ_NAMED(ID_STATICTEXT72), u8"Kč", wxPoint(220, 105));
  // Each cost field sits 5 pixels above its row label, as on the result panels.
  const wxSize costSize(115, 25);
  TextCtrl34 = newField(Panel6, SLQ_NAMED(ID_TEXTCTRL49), translated("-"),
                        wxPoint(100, 50), costSize);
  TextCtrl35 = newField(Panel6, SLQ_NAMED(ID_TEXTCTRL50), translated("-"),
                        wxPoint(100, 75), costSize);
  TextCtrl36 = newField(Panel6, SLQ_NAMED(ID_TEXTCTRL51), translated("-"),
                        wxPoint(100, 100), costSize);
  Button12 = newInfoButton(Panel6, SLQ_NAMED(ID_BUTTON12), wxPoint(15, 25));

  // The calculation button spans x 552 to 1102, between the input panels above and the result
  // panels below.
  Button7 = newButton(ScrolledWindow1, SLQ_NAMED(ID_BUTTON7), u8"Výpočet",
                      wxPoint(552, 600), wxSize(550, 50));
  Button7->SetFont(boldFont(14));
  // Each info button lines up with a row of panel 4. 675 + 25 = 700 is the peak field's y, and
  // each next button is 25 lower, for specific runoff, volume and KMZI.
  Button8 =
      newInfoButton(ScrolledWindow1, SLQ_NAMED(ID_BUTTON8), wxPoint(812, 700));
  Button9 =
      newInfoButton(ScrolledWindow1, SLQ_NAMED(ID_BUTTON9), wxPoint(812, 725));
  Button10 =
      newInfoButton(ScrolledWindow1, SLQ_NAMED(ID_BUTTON10), wxPoint(812, 750));
  Button11 =
      newInfoButton(ScrolledWindow1, SLQ_NAMED(ID_BUTTON11), wxPoint(812, 775));
}

// createHelpMenu builds the menu and installs it, and its parts are copied into the members.
// MenuItem2 receives the submenu itself, not an item.
void Dimenz::createMenus() {
  const slq::HelpMenu help = slq::createHelpMenu(
      this, ID_MENUITEM1, ID_MENUITEM2,
      {ID_MENUITEM3, ID_MENUITEM4, ID_MENUITEM5, ID_MENUITEM6, ID_MENUITEM7});
  MenuBar1 = help.bar;
  Menu1 = help.menu;
  MenuItem1 = help.module;
  MenuItem2 = help.parts;
  MenuItem3 = help.panels[0];
  MenuItem4 = help.panels[1];
  MenuItem5 = help.panels[2];
  MenuItem6 = help.panels[3];
  MenuItem7 = help.panels[4];
  StatusBar1 = slq::attachStatusBar(this, ID_STATUSBAR1, -10);
}

// Every handler is bound by control id. The area and category handlers are bound row by row from
// m_site's lists, so all rows share one handler of each kind.
void Dimenz::bindHandlers() {
  Bind(wxEVT_CHOICE, &Dimenz::Typ_rozvojive_plochy_Select, this, ID_CHOICE1);
  Bind(wxEVT_BUTTON, &Dimenz::i_typ_rozvoj_ploch, this, ID_BUTTON13);
  // A change in any area row sums the rows into the total through sumRowsIntoTotal.
  for (const wxTextCtrl* area : m_site.areas)
    Bind(wxEVT_TEXT, &Dimenz::secti_plochu_kategorii, this, area->GetId());
  // A category change rereads the rows and rebuilds the list of replaceable surfaces.
  for (const wxChoice* category : m_site.categories)
    Bind(wxEVT_CHOICE, &Dimenz::Kategorie_Select, this, category->GetId());
  Bind(wxEVT_BUTTON, &Dimenz::Vymazat_Click, this, ID_BUTTON1);
  Bind(wxEVT_BUTTON, &Dimenz::Editovat_Click, this, ID_BUTTON2);
  // The total's text event splits it across the rows. A SetValue on this field from code raises
  // the same event.
  Bind(wxEVT_TEXT, &Dimenz::rozpocti_plochu_dle_klice, this, ID_TEXTCTRL16);
  Bind(wxEVT_CHOICE, &Dimenz::srazkomerna_stanice_Select, this, ID_CHOICE2);
  Bind(wxEVT_CHECKBOX, &Dimenz::Klima_zmena_Check, this, ID_CHECKBOX1);
  // The percentage's text event recomputes the raised rainfall. followTick's "15" and
  // readPercent's fallback both arrive here.
  Bind(wxEVT_TEXT, &Dimenz::klimazmena_text_enter, this, ID_TEXTCTRL17);
  // The rainfall field TextCtrl1, created with ID_TEXTCTRL18.
  Bind(wxEVT_TEXT, &Dimenz::mistni_srazkove_udaje_enter, this, ID_TEXTCTRL18);
  Bind(wxEVT_BUTTON, &Dimenz::i_plocha_reseneho_uzemi_Click, this, ID_BUTTON3);
  Bind(wxEVT_BUTTON, &Dimenz::i_vypln_plochy_kategorie_sklony_Click, this,
       ID_BUTTON4);
  Bind(wxEVT_BUTTON, &Dimenz::i_srazkomerna_stanice_Click, this, ID_BUTTON5);
  Bind(wxEVT_BUTTON, &Dimenz::i_klimazmena_Click, this, ID_BUTTON6);
  Bind(wxEVT_CHECKLISTBOX, &Dimenz::OnCheckListBox1Toggled, this,
       ID_CHECKLISTBOX1);
  Bind(wxEVT_BUTTON, &Dimenz::i_odhad_cena_Click, this, ID_BUTTON12);
  Bind(wxEVT_BUTTON, &Dimenz::Vypocet_Click, this, ID_BUTTON7);
  Bind(wxEVT_BUTTON, &Dimenz::i_max_odtok_Click, this, ID_BUTTON8);
  Bind(wxEVT_BUTTON, &Dimenz::i_spec_odtok_Click, this, ID_BUTTON9);
  Bind(wxEVT_BUTTON, &Dimenz::i_objem_Click, this, ID_BUTTON10);
  Bind(wxEVT_BUTTON, &Dimenz::i_KMZI_Click, this, ID_BUTTON11);
  // Nothing is bound to ID_MENUITEM2, the submenu.
  Bind(wxEVT_MENU, &Dimenz::O_modulu, this, ID_MENUITEM1);
  Bind(wxEVT_MENU, &Dimenz::i_Panel_1, this, ID_MENUITEM3);
  Bind(wxEVT_MENU, &Dimenz::i_Panel_2, this, ID_MENUITEM4);
  Bind(wxEVT_MENU, &Dimenz::i_Panel_3, this, ID_MENUITEM5);
  Bind(wxEVT_MENU, &Dimenz::i_Panel_4, this, ID_MENUITEM6);
  Bind(wxEVT_MENU, &Dimenz::i_Panel_5, this, ID_MENUITEM7);
}

void Dimenz::fillTables() {
  // set_size gives the two area matrices their shape but not their values. The values come from
  // the row reads and from the calculation run.
  mat_Ared.set_size(slq::kAreaRowCount, slq::kAreaColumnCount);
  mat_Ared_HDV.set_size(slq::kAreaRowCount, slq::kAreaColumnCount);
  // The key that splits a total over the rows for each development type.
  mat_Naplo = slq::areaSplitKey();
  helsinki_green_factor = slq::greenFactorTable();
  soucinitel_odtoku = slq::runoffCoefficientTable();
  Uhrn_Srazek_Mat = slq::stationRainfallTable();
  // The measure table is built with the window's retention row factor. napln_mat_HDV later writes
  // the entered sizes into it.
  mat_HDV = slq::measureTable(rules().retentionRowFactor);
  LimKMZI = slq::kmziLimits();
  // Measure names in list order. poradi_opatreni, loaded next, is passed with this list to
  // followMeasureTicks.
  CheckListBox1->Append(slq::utf8Items(names().measures));
  poradi_opatreni = slq::measureOrder();
  mat_ceny = slq::priceTable();
}

// ---------------------------------------------------------------------------
// Development type and replaceable surfaces

void Dimenz::Typ_rozvojive_plochy_Select(wxCommandEvent&) {
  // Choosing a development type presets the rows through applyDevelopmentType.
  nastav_def_ketegorie();
}

void Dimenz::Kategorie_Select(wxCommandEvent&) { nastav_kategorie(); }

void Dimenz::nastav_def_ketegorie() {
  // applyDevelopmentType gets Nahr_Ploch and two callbacks. One splits the total by the key, and
  // the other rereads the rows and relists the replaceable surfaces.
  m_site.applyDevelopmentType(
      Nahr_Ploch, [this] { rozpocti_plochu(); },
      [this] { nastav_kategorie(); });
}

void Dimenz::nastav_kategorie() {
  // The area matrix is refreshed before the replaceable-surface list is rebuilt.
  Nacti_data_Ared();
  m_site.listReplaceableSurfaces(Nahrady);
}

void Dimenz::Nacti_data_Ared() {
  // workingMembersOf binds references to this window's members, so readAreaRows can write mat_Ared
  // and the roof area directly.
  slq::readAreaRows(slq::workingMembersOf(*this), m_site);
}

void Dimenz::napln_mat_HDV() {
  // fillTable returns a copy of the table with the entered sizes in the cells the sizes rule
  // names. That copy replaces mat_HDV.
  mat_HDV = m_measures.fillTable(mat_HDV, rules().sizes);
}

// ---------------------------------------------------------------------------
// Area rows, clearing and editing

void Dimenz::Vymazat_Click(wxCommandEvent&) { vymaz_zadani(); }

void Dimenz::vymaz_zadani() {
  m_site.clearRows();
  // The field is disabled before the placeholder is written, so the text event that SetValue
  // raises meets it already in sum mode.
  TextCtrl16->Disable();
  TextCtrl16->SetValue(translated("[m2]"));
}

// The edit button lets the user change rows that a development type preset.
void Dimenz::Editovat_Click(wxCommandEvent&) { m_site.unlockPresetRows(); }

int Dimenz::kontrola_zadani_sklonu() {
  // Counts the rows of the current area matrix that incompleteRowCount finds incomplete, such as a
  // row without a slope.
  return slq::incompleteRowCount(
      slq::areaMatrixOf(slq::workingMembersOf(*this), m_site));
}

// ---------------------------------------------------------------------------
// Total area, key split, row sum and rounding correction. The enabled state
// of the total-area field is the mode: enabled splits, disabled sums.

void Dimenz::rozpocti_plochu_dle_klice(wxCommandEvent&) { rozpocti_plochu(); }

void Dimenz::rozpocti_plochu() {
  // Splits celkova_plocha over the rows by mat_Naplo for type Nahr_Ploch.
  m_site.splitTotal(mat_Naplo, Nahr_Ploch, celkova_plocha);
}

void Dimenz::secti_plochu_kategorii(wxCommandEvent&) {
  // Sums the area rows into the total field.
  m_site.sumRowsIntoTotal();
}

void Dimenz::kontrola_rozpocti_plochu() {
  // Only in split mode. A total summed from the rows needs no correction.
  if (!TextCtrl16->IsEnabled()) return;
  // Without a development type nothing was split, so there is nothing to
  // correct; the calculation reports the rows that do not meet the total.
  const int selection = Choice1->GetSelection();
  // A negative selection is no choice at all. Types from kKeyedTypeCount on have no split key.
  if (selection < 0 || selection >= slq::kKeyedTypeCount) return;
  // The preset rows as numbers, one for each row the key fills.
  const std::array<double, slq::kSplitRowCount> rows = m_site.presetRowAreas();
  // Found in one step; a total the rows cannot meet leaves row 5 closest
  // to it, and the calculation then shows its mismatch warning.
  const slq::SplitCorrection correction =
      slq::correctSplit(celkova_plocha, rows);
  // SetValue raises that row's text event, just as typing into the row would.
  if (correction.changed)
    m_site.areas[slq::kSplitCorrectionRow]->SetValue(
        utf8(correction.row5Text));
}

// ---------------------------------------------------------------------------
// Design rainfall and climate change

void Dimenz::mistni_srazkove_udaje_enter(wxCommandEvent&) {}

void Dimenz::srazkomerna_stanice_Select(wxCommandEvent&) {
  // The station's depth is written first and the increase dropped after, so a new station always
  // starts unraised.
  vypln_srazkove_udaje();
  // dropIncrease unticks the box without a check box event. Klima_zmena_Check therefore does not
  // run, and the saved rainfall is not written back.
  m_climate.dropIncrease();
}

void Dimenz::vypln_srazkove_udaje() {
  const int volba_stanice = Choice2->GetSelection();
  // Local data opens the field for typing. It keeps whatever it shows, and only the label changes.
  if (volba_stanice == 0) {
    TextCtrl1->Enable();
    StaticText10->SetLabel(utf8(
        u8"Zde doplňte místně příslušný údaj - Návrhový úhrn srážek (t = 15 "
        u8"min, p = 0,2)"));
    return;
  }
  // No selection, or one past the table, leaves the field and label as they are.
  if (volba_stanice < 1 || volba_stanice > slq::kStationCount) return;
  // Station n reads table row n − 1 of the design rainfall column, written with one decimal. For
  // example, selection 1 reads row 0.
  TextCtrl1->SetValue(fixedText(
      Uhrn_Srazek_Mat(volba_stanice - 1, slq::kDesignRainfallColumn), 1));
  StaticText10->SetLabel(
      utf8(u8"Návrhové úhrny srážek pro zvolenou stanici (t = 15 min, p = "
           u8"0,2)"));
}

void Dimenz::Klima_zmena_Check(wxCommandEvent&) {
  // A tick saves the shown rainfall in mistni_udaj_srazky before "15" raises it, and an untick
  // writes the saved value back. For example, 20.0 becomes 23.0 when ticked and returns to 20.0
  // when unticked.
  m_climate.followTick(
      [this] { mistni_udaj_srazky = singleIn(TextCtrl1); },
      [this] { TextCtrl1->SetValue(fixedText(mistni_udaj_srazky, 1)); });
}

void Dimenz::klimazmena_text_enter(wxCommandEvent&) {
  // For a station this rewrites the table depth, so the field holds the plain rainfall before a
  // factor is applied. For local data it changes nothing.
  vypln_srazkove_udaje();
  // A station's depth was just written again, so the increase starts from
  // it. Local rainfall has no table depth: the increase starts from the
  // rainfall saved at the tick, so it is never raised twice.
  const bool local = Choice2->GetSelection() == 0 && CheckBox1->IsChecked();
  // A value out of range brings an error box and resets the field to "0". That reset re-enters
  // this handler with the kind None.
  const slq::PercentInForce percent = m_climate.readPercent(
      rules(), u8"Zadaná hodnota je mimo uvažovaný rozsah.", "0");
  // For example, with a station depth of 20.0 and "15", the depth is rewritten as 20.0 and then
  // raised by 1.15 to 23.0. Changing the percentage to "20" rewrites 20.0 again and gives 24.0,
  // not 27.6.
  switch (percent.kind) {
    case slq::ClimatePercent::Apply:
      // Local rainfall is raised from the value saved at the tick, because the field already shows
      // a raised one.
      if (local)
        writeRaisedRainfall(mistni_udaj_srazky, percent.factor);
      else
        nasob_klimazmena(percent.factor);
      return;
    case slq::ClimatePercent::None:
      // For a station the plain depth is already in the field, because vypln_srazkove_udaje ran
      // above.
      if (local) writeRaisedRainfall(mistni_udaj_srazky, 1.0f);
      return;
    case slq::ClimatePercent::OutOfRange:
      return;  // the fallback has been applied in its own text event
  }
}

void Dimenz::nasob_klimazmena(float nasobek) {
  // Raises the value the field shows at the moment of the call.
  writeRaisedRainfall(singleIn(TextCtrl1), nasobek);
}

// Writes rainfall × factor with one decimal. For example, 20.0 and 1.15 give "23.0".
void Dimenz::writeRaisedRainfall(float rainfall, float factor) {
  // A negative rainfall is left as the field shows it.
  if (const auto raised = slq::raiseRainfall(rainfall, factor))
    TextCtrl1->SetValue(fixedText(*raised, 1));
}

// ---------------------------------------------------------------------------
// Kernels of the calculation, each reading its field at the moment it runs

float Dimenz::Vypocet_max_odtoku(arma::mat mat_Ared) {
  Ared = 0;
  // The parameter mat_Ared hides the member, so the copy passed in is the one used. The rainfall
  // is read from TextCtrl1 now.
  const slq::PeakRunoff runoff = slq::peakRunoff(mat_Ared, numberIn(TextCtrl1));
  // Ared is left as the reduced area peakRunoff found, for later steps of the run.
  Ared = runoff.reducedArea;
  return runoff.peak;
}

float Dimenz::Vypocet_obemu_srazkove_vody(arma::mat mat_Ared) {
  // The runoff volume from the given areas and the rainfall now in TextCtrl1.
  return slq::runoffVolume(mat_Ared, numberIn(TextCtrl1));
}

float Dimenz::Vypocet_KMZI(arma::mat mat_Ared) {
  // KMZI takes the area from the total field, not from celkova_plocha.
  return slq::kmzi(mat_Ared, numberIn(TextCtrl16));
}

float Dimenz::Bonus_KMZI(float kmzi) {
  // The bonus uses the measure table, the enabled state of the volume fields, the total area and
  // the window's bonus rows.
  return slq::kmziBonus(kmzi, mat_HDV,
                        m_measures.volumeFieldsEnabled(),
                        numberIn(TextCtrl16), rules().bonusRows);
}

float Dimenz::objem_nadrzi_HDV() {
  // Storage of the measures in the window's storage rows, counting the enabled volume fields.
  return slq::storageVolume(mat_HDV,
                            m_measures.volumeFieldsEnabled(),
                            rules().storageRows);
}

float Dimenz::Odecti_objem_HDV(float objem) {
  // objem less the storage that subtractStorage finds in the same rows.
  return slq::subtractStorage(objem, mat_HDV,
                              m_measures.volumeFieldsEnabled(),
                              rules().storageRows);
}

arma::mat Dimenz::zachyceno_v_nadrzi(arma::mat mat_Ared_HDV,
                                     float objem_nadrzi) {
  // When captureInStorage gives no result, the areas come back unchanged.
  return slq::captureInStorage(mat_Ared_HDV, objem_nadrzi, numberIn(TextCtrl1))
      .value_or(mat_Ared_HDV);
}

void Dimenz::investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny) {
  // The estimate goes into the three cost fields of panel 6.
  slq::showCostEstimate(mat_HDV, mat_ceny, resultFields().costs);
}

wxString Dimenz::oddelovac_tisicu(float cena) {
  // groupThousands gives UTF-8 text, which is turned into a wxString.
  return utf8(slq::groupThousands(cena));
}

// ---------------------------------------------------------------------------
// The calculation run

void Dimenz::vymaz_vysledky() {
  // Empties eight result fields and three cost fields before a run, so no figure from an earlier
  // run stands beside the new ones.
  for (wxTextCtrl* field :
       {TextCtrl26, TextCtrl27, TextCtrl28, TextCtrl29, TextCtrl30, TextCtrl31,
        TextCtrl32, TextCtrl33, TextCtrl34, TextCtrl35, TextCtrl36})
    field->Clear();
}

void Dimenz::Vypocet_Click(wxCommandEvent&) {
  // The total is read first, because kontrola_rozpocti_plochu corrects the split against
  // celkova_plocha.
  celkova_plocha = singleIn(TextCtrl16);
  vymaz_vysledky();
  // The correction comes before the rows are read, so the corrected row is already in the text
  // when Nacti_data_Ared reads it.
  kontrola_rozpocti_plochu();
  Nacti_data_Ared();
  // The measure sizes go into mat_HDV after the rows, and both are in place before the input is
  // built.
  napln_mat_HDV();

  const slq::DimensioningMembers members = slq::workingMembersOf(*this);
  // The input takes the station choice, the rainfall now shown and the enabled state of the volume
  // fields.
  const slq::CalculationInput input =
      slq::calculationInput(members, m_site, Choice2, numberIn(TextCtrl1),
                            m_measures.volumeFieldsEnabled());
  // Computes both scenarios and writes panels 4, 5 and 6 through resultFields.
  slq::runAndShow(members, input, rules(), resultFields());
}

slq::ResultFields Dimenz::resultFields() const {
  // Three groups in the order createResultPanel made them. The first two are without and with
  // measures, each with peak, specific, volume, KMZI and rating. The last is the costs: minimum,
  // maximum and average.
  return {{TextCtrl26, TextCtrl27, TextCtrl28, TextCtrl29, TextCtrl37},
          {TextCtrl30, TextCtrl31, TextCtrl32, TextCtrl33, TextCtrl38},
          {TextCtrl34, TextCtrl35, TextCtrl36}};
}

// ---------------------------------------------------------------------------
// Measure field switch: a measure's title, field labels and size fields are
// enabled exactly while its item of the measure list is ticked.

void Dimenz::OnCheckListBox1Toggled(wxCommandEvent&) {
  // Calls back with each measure's number and tick state. poradi_opatreni is passed along with the
  // list.
  slq::followMeasureTicks(CheckListBox1, poradi_opatreni,
                          [this](int n, bool on) {
                            // A ticked measure is switched on and an unticked one off.
                            on ? zapni_tlacitko(n) : vypni_tlacitko(n);
                          });
}

void Dimenz::zapni_tlacitko(int n) {
  // switchMeasure reports failure with false, and an error box follows.
  if (!m_measures.switchMeasure(n, true))
    slq::showErrorBox(u8"Něco se stalo... V zapínači");
}

void Dimenz::vypni_tlacitko(int n) {
  if (!m_measures.switchMeasure(n, false))
    slq::showErrorBox(u8"Něco se stalo... Ve vypínači");
}

// ---------------------------------------------------------------------------
// Help boxes

void Dimenz::O_modulu(wxCommandEvent&) { showHelp(k_O_modulu); }
// Each panel item of the help menu opens that panel's help box.
void Dimenz::i_Panel_1(wxCommandEvent&) { showHelp(k_i_Panel_1); }
void Dimenz::i_Panel_2(wxCommandEvent&) { showHelp(k_i_Panel_2); }
void Dimenz::i_Panel_3(wxCommandEvent&) { showHelp(k_i_Panel_3); }
void Dimenz::i_Panel_4(wxCommandEvent&) { showHelp(k_i_Panel_4); }
void Dimenz::i_Panel_5(wxCommandEvent&) { showHelp(k_i_Panel_5); }
// Each info button opens the help box for the item it stands beside.
void Dimenz::i_plocha_reseneho_uzemi_Click(wxCommandEvent&) {
  showHelp(k_i_plocha_reseneho_uzemi_Click);
}
void Dimenz::i_srazkomerna_stanice_Click(wxCommandEvent&) {
  showHelp(k_i_srazkomerna_stanice_Click);
}
void Dimenz::i_vypln_plochy_kategorie_sklony_Click(wxCommandEvent&) {
  showHelp(k_i_vypln_plochy_kategorie_sklony_Click);
}
void Dimenz::i_klimazmena_Click(wxCommandEvent&) {
  showHelp(k_i_klimazmena_Click);
}
void Dimenz::i_odhad_cena_Click(wxCommandEvent&) {
  showHelp(k_i_odhad_cena_Click);
}
void Dimenz::i_spec_odtok_Click(wxCommandEvent&) {
  showHelp(k_i_spec_odtok_Click);
}
void Dimenz::i_max_odtok_Click(wxCommandEvent&) {
  showHelp(k_i_max_odtok_Click);
}
void Dimenz::i_objem_Click(wxCommandEvent&) { showHelp(k_i_objem_Click); }
void Dimenz::i_KMZI_Click(wxCommandEvent&) { showHelp(k_i_KMZI_Click); }
// The info button of panel 1, for the development type.
void Dimenz::i_typ_rozvoj_ploch(wxCommandEvent&) {
  showHelp(k_i_typ_rozvoj_ploch);
}

// The frame dispatches nothing through its static table; every handler is
// bound in the constructor.
// clang-format off
wxBEGIN_EVENT_TABLE(Dimenz, wxFrame)
wxEND_EVENT_TABLE()
// clang-format on
