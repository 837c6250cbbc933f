/*
 * Builds and drives the Dimenzovani frame. The constructor places each control at a fixed point,
 * on the frame or, for the area rows, inside a scrolled window, hands the controls to the site,
 * measure and climate groups, binds the handlers and loads the reference tables from the slq
 * model. After that the window only reacts to events. The development type and the total area
 * split or sum the area rows through m_site. The station choice fills the rainfall grid from
 * Uhrn_Srazek_Mat or from the depths typed for the site, and the climate inputs raise them. The
 * calculate button gathers everything into a slq::CalculationInput, and slq::runAndShow writes
 * into the fields that resultFields lists.
 */
#include "dimensioning/Dimenzovani.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <optional>

#include "common/CompactControls.h"
#include "common/ControlBuilders.h"
#include "common/MessageBoxes.h"
#include "common/ScrollBars.h"
#include "common/StatusBar.h"
#include "common/Text.h"
#include "common/model/NumberText.h"
#include "dimensioning/DimensioningHelp.h"
#include "dimensioning/ResultDisplay.h"
#include "dimensioning/model/CostEstimate.h"
#include "dimensioning/model/DimensioningKernels.h"
#include "dimensioning/model/DimensioningRun.h"
#include "dimensioning/model/KeySplit.h"
#include "dimensioning/model/RainfallGrid.h"
#include "dimensioning/model/ReferenceTables.h"
#include "dimensioning/model/WindowRules.h"

// Each identifier comes from wxNewId while statics are initialized, so the values differ from one
// another. Controls are created with these ids, and bindHandlers routes events by them.
const long Dimenzovani::ID_STATICBOX3 = wxNewId();
const long Dimenzovani::ID_STATICBOX7 = wxNewId();
const long Dimenzovani::ID_STATICBOX5 = wxNewId();
const long Dimenzovani::ID_STATICBOX4 = wxNewId();
const long Dimenzovani::ID_STATICBOX2 = wxNewId();
const long Dimenzovani::ID_STATICBOX1 = wxNewId();
const long Dimenzovani::ID_STATICTEXT2 = wxNewId();
const long Dimenzovani::ID_STATICTEXT3 = wxNewId();
const long Dimenzovani::ID_STATICTEXT5 = wxNewId();
const long Dimenzovani::ID_STATICTEXT6 = wxNewId();
const long Dimenzovani::ID_STATICTEXT7 = wxNewId();
const long Dimenzovani::ID_STATICTEXT8 = wxNewId();
const long Dimenzovani::ID_STATICTEXT9 = wxNewId();
const long Dimenzovani::ID_STATICTEXT10 = wxNewId();
const long Dimenzovani::ID_STATICTEXT11 = wxNewId();
const long Dimenzovani::ID_STATICTEXT12 = wxNewId();
const long Dimenzovani::ID_STATICTEXT13 = wxNewId();
const long Dimenzovani::ID_STATICTEXT14 = wxNewId();
const long Dimenzovani::ID_STATICTEXT15 = wxNewId();
const long Dimenzovani::ID_STATICTEXT16 = wxNewId();
const long Dimenzovani::ID_STATICTEXT17 = wxNewId();
const long Dimenzovani::ID_STATICTEXT18 = wxNewId();
const long Dimenzovani::ID_STATICTEXT19 = wxNewId();
const long Dimenzovani::ID_STATICTEXT20 = wxNewId();
const long Dimenzovani::ID_STATICTEXT21 = wxNewId();
const long Dimenzovani::ID_STATICTEXT22 = wxNewId();
const long Dimenzovani::ID_STATICTEXT23 = wxNewId();
const long Dimenzovani::ID_STATICTEXT24 = wxNewId();
const long Dimenzovani::ID_STATICTEXT25 = wxNewId();
const long Dimenzovani::ID_STATICTEXT26 = wxNewId();
const long Dimenzovani::ID_STATICTEXT27 = wxNewId();
const long Dimenzovani::ID_STATICTEXT28 = wxNewId();
const long Dimenzovani::ID_STATICTEXT29 = wxNewId();
const long Dimenzovani::ID_STATICTEXT30 = wxNewId();
const long Dimenzovani::ID_STATICTEXT31 = wxNewId();
const long Dimenzovani::ID_STATICTEXT32 = wxNewId();
const long Dimenzovani::ID_STATICTEXT33 = wxNewId();
const long Dimenzovani::ID_STATICTEXT34 = wxNewId();
const long Dimenzovani::ID_STATICTEXT35 = wxNewId();
const long Dimenzovani::ID_STATICTEXT36 = wxNewId();
const long Dimenzovani::ID_STATICTEXT37 = wxNewId();
const long Dimenzovani::ID_STATICTEXT38 = wxNewId();
const long Dimenzovani::ID_STATICTEXT39 = wxNewId();
const long Dimenzovani::ID_STATICTEXT40 = wxNewId();
const long Dimenzovani::ID_STATICTEXT41 = wxNewId();
const long Dimenzovani::ID_STATICTEXT42 = wxNewId();
const long Dimenzovani::ID_STATICTEXT43 = wxNewId();
const long Dimenzovani::ID_STATICTEXT44 = wxNewId();
const long Dimenzovani::ID_STATICTEXT45 = wxNewId();
const long Dimenzovani::ID_STATICTEXT46 = wxNewId();
const long Dimenzovani::ID_STATICTEXT47 = wxNewId();
const long Dimenzovani::ID_STATICTEXT48 = wxNewId();
const long Dimenzovani::ID_STATICTEXT49 = wxNewId();
const long Dimenzovani::ID_STATICTEXT50 = wxNewId();
const long Dimenzovani::ID_STATICTEXT51 = wxNewId();
const long Dimenzovani::ID_STATICTEXT52 = wxNewId();
const long Dimenzovani::ID_STATICTEXT53 = wxNewId();
const long Dimenzovani::ID_STATICTEXT54 = wxNewId();
const long Dimenzovani::ID_STATICTEXT55 = wxNewId();
const long Dimenzovani::ID_STATICTEXT56 = wxNewId();
const long Dimenzovani::ID_STATICTEXT57 = wxNewId();
const long Dimenzovani::ID_STATICTEXT58 = wxNewId();
const long Dimenzovani::ID_STATICTEXT59 = wxNewId();
const long Dimenzovani::ID_STATICTEXT60 = wxNewId();
const long Dimenzovani::ID_STATICTEXT61 = wxNewId();
const long Dimenzovani::ID_STATICTEXT62 = wxNewId();
const long Dimenzovani::ID_STATICTEXT63 = wxNewId();
const long Dimenzovani::ID_STATICTEXT64 = wxNewId();
const long Dimenzovani::ID_STATICTEXT65 = wxNewId();
const long Dimenzovani::ID_STATICTEXT66 = wxNewId();
const long Dimenzovani::ID_STATICTEXT67 = wxNewId();
const long Dimenzovani::ID_STATICTEXT68 = wxNewId();
const long Dimenzovani::ID_STATICTEXT69 = wxNewId();
const long Dimenzovani::ID_STATICTEXT70 = wxNewId();
const long Dimenzovani::ID_STATICTEXT71 = wxNewId();
const long Dimenzovani::ID_STATICTEXT72 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL1 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL2 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL3 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL4 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL5 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL6 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL7 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL8 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL9 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL10 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL11 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL12 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL13 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL14 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL16 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL17 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL18 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL19 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL20 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL21 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL22 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL23 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL24 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL25 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL26 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL27 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL28 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL29 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL30 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL31 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL32 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL33 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL34 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL35 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL36 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL37 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL38 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL39 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL40 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL41 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL42 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL43 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL44 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL45 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL46 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL47 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL48 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL49 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL50 = wxNewId();
const long Dimenzovani::ID_TEXTCTRL51 = wxNewId();
const long Dimenzovani::ID_CHOICE1 = wxNewId();
const long Dimenzovani::ID_CHOICE3 = wxNewId();
const long Dimenzovani::ID_CHOICE4 = wxNewId();
const long Dimenzovani::ID_CHOICE5 = wxNewId();
const long Dimenzovani::ID_CHOICE6 = wxNewId();
const long Dimenzovani::ID_CHOICE7 = wxNewId();
const long Dimenzovani::ID_CHOICE8 = wxNewId();
const long Dimenzovani::ID_CHOICE9 = wxNewId();
const long Dimenzovani::ID_CHOICE10 = wxNewId();
const long Dimenzovani::ID_CHOICE11 = wxNewId();
const long Dimenzovani::ID_CHOICE12 = wxNewId();
const long Dimenzovani::ID_CHOICE13 = wxNewId();
const long Dimenzovani::ID_CHOICE14 = wxNewId();
const long Dimenzovani::ID_CHOICE15 = wxNewId();
const long Dimenzovani::ID_CHOICE16 = wxNewId();
const long Dimenzovani::ID_CHOICE17 = wxNewId();
const long Dimenzovani::ID_CHOICE18 = wxNewId();
const long Dimenzovani::ID_CHOICE19 = wxNewId();
const long Dimenzovani::ID_CHOICE20 = wxNewId();
const long Dimenzovani::ID_CHOICE21 = wxNewId();
const long Dimenzovani::ID_CHOICE22 = wxNewId();
const long Dimenzovani::ID_CHOICE23 = wxNewId();
const long Dimenzovani::ID_CHOICE24 = wxNewId();
const long Dimenzovani::ID_CHOICE25 = wxNewId();
const long Dimenzovani::ID_CHOICE26 = wxNewId();
const long Dimenzovani::ID_CHOICE27 = wxNewId();
const long Dimenzovani::ID_CHOICE28 = wxNewId();
const long Dimenzovani::ID_CHOICE29 = wxNewId();
const long Dimenzovani::ID_CHOICE30 = wxNewId();
const long Dimenzovani::ID_CHOICE31 = wxNewId();
const long Dimenzovani::ID_CHOICE32 = wxNewId();
const long Dimenzovani::ID_CHOICE33 = wxNewId();
const long Dimenzovani::ID_BUTTON1 = wxNewId();
const long Dimenzovani::ID_BUTTON2 = wxNewId();
const long Dimenzovani::ID_BUTTON3 = wxNewId();
const long Dimenzovani::ID_BUTTON4 = wxNewId();
const long Dimenzovani::ID_BUTTON5 = wxNewId();
const long Dimenzovani::ID_BUTTON6 = wxNewId();
const long Dimenzovani::ID_BUTTON7 = wxNewId();
const long Dimenzovani::ID_BUTTON8 = wxNewId();
const long Dimenzovani::ID_BUTTON9 = wxNewId();
const long Dimenzovani::ID_BUTTON11 = wxNewId();
const long Dimenzovani::ID_BUTTON12 = wxNewId();
const long Dimenzovani::ID_BUTTON13 = wxNewId();
const long Dimenzovani::ID_CHECKBOX1 = wxNewId();
const long Dimenzovani::ID_CHECKLISTBOX1 = wxNewId();
const long Dimenzovani::ID_CHECKLISTBOX2 = wxNewId();
const long Dimenzovani::ID_GRID2 = wxNewId();
const long Dimenzovani::ID_SCROLLEDWINDOW1 = wxNewId();
const long Dimenzovani::ID_MENUITEM1 = wxNewId();
const long Dimenzovani::ID_MENUITEM2 = wxNewId();
const long Dimenzovani::ID_MENUITEM3 = wxNewId();
const long Dimenzovani::ID_MENUITEM4 = wxNewId();
const long Dimenzovani::ID_MENUITEM5 = wxNewId();
const long Dimenzovani::ID_MENUITEM6 = wxNewId();
const long Dimenzovani::ID_MENUITEM7 = wxNewId();
const long Dimenzovani::ID_STATUSBAR1 = wxNewId();

namespace {

using slq::fixedText;
using slq::newButton;
using slq::newChoice;
using slq::newField;
using slq::newInfoButton;
using slq::newLabel;
using slq::numberIn;
using slq::singleIn;
using slq::swissFont;
using slq::translated;
using slq::utf8;

// Every rule lookup in this file goes through rules(), so the window reads the single set that
// slq::dimenzovaniRules returns. names() narrows that set to the item names that fill the choices,
// the rows and the measure list.
const slq::WindowRules& rules() { return slq::dimenzovaniRules(); }
const slq::ReferenceNames& names() { return rules().names; }

// Backgrounds of the panels and of the labels inside them.
wxColour menuColour() { return wxSystemSettings::GetColour(wxSYS_COLOUR_MENU); }
// Both system colours are fetched on each call rather than stored, so a control gets the platform
// colour in force when it is created.
wxColour workspaceColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE);
}
// Built once, during static initialization, from the slq colour constants. They paint the measures
// frame, the frame of results without measures, and the frames of results with measures and of
// costs.
const wxColour kMeasuresGrey = slq::colourOf(slq::kMeasuresPanelColour);
const wxColour kWithoutBlue = slq::colourOf(slq::kResultsWithoutMeasuresColour);
const wxColour kWithGreen = slq::colourOf(slq::kResultsWithMeasuresColour);

// Every label in the window is made here. The background is set after newLabel so the label
// matches the frame drawn behind it, and the pointer is returned for the caller to keep in its
// member.
wxStaticText* colouredLabel(wxWindow* parent, long id, const wxString& name,
                            const char* text, const wxPoint& pos,
                            const wxColour& background) {
  wxStaticText* label = newLabel(parent, id, name, text, pos);
  label->SetBackgroundColour(background);
  return label;
}

// A result field: written by the calculation only, "-" until then.
wxTextCtrl* newResultField(wxWindow* parent, long id, const wxString& name,
                           const wxPoint& pos,
                           const wxSize& size = wxSize(140, 25)) {
  // The default 140 by 25 size fits the Q, q, V and KMZI fields; only the three cost fields pass
  // the narrower costSize of 115 by 25.
  return newField(parent, id, name, translated("-"), pos, size,
                  wxBORDER_SIMPLE);
}

// One label per grid column, in column order: createRainfallControls gives column c the label at
// index c. The initializer may not list more entries than kRainfallGridColumns. With fewer
// entries, the rest would be null pointers handed to translated.
const char* const kGridColumnLabels[slq::kRainfallGridColumns] = {
    "[min]", "5",  "10", "15", "20", "30", "40", "60", "120", "[hod]",
    "4",     "6",  "8",  "10", "12", "18", "24", "48", "72"};
// Put in the two unit columns at creation and again after each ClearGrid.
const char* const kUnitCell = "   ---";
// StaticText9 starts with this caption; vypln_grid_srazky later switches it to the station caption
// or the local one.
const char* const kGridCaption = u8"Návrhové úhrny srážek (p = 0,2)";
const char* const kStationCaption =
    u8"Návrhové úhrny srážek pro zvolenou stanici (p = 0,2)";
const char* const kLocalCaption =
    u8"Zde doplňte místně příslušné údaje - Návrhové úhrny srážek (p = 0,2)";

// The help boxes, in the order of the window's layout.
enum HelpBox {
  // The enumerators index kHelp, so their order must match its entries. kHelpBoxCount stays last
  // as the count that sizes kHelp.
  kTotalAreaHelp,
  kAreaRowsHelp,
  kStationHelp,
  kClimateHelp,
  kPeakHelp,
  kSpecificHelp,
  kVolumeHelp,
  kKmziHelp,
  kCostHelp,
  kModuleHelp,
  kPanel1Help,
  kPanel2Help,
  kPanel3Help,
  kPanel4Help,
  kPanel5Help,
  kHelpBoxCount
};

// Each entry is a pair of strings, the text first and the caption second; the numbered notes name
// the handler that shows each. An entry added here needs its enumerator at the same position in
// HelpBox.
const slq::HelpText kHelp[kHelpBoxCount] = {
    // 1: OnButton1Click1
    {u8"Zadejte celkovou plochu řešeného území [m2]. Tato hodnota bude "
    u8"použita jako referenční pro plochu jednotlyvých typů "
    u8"odvodňovaných ploch.",
    u8"Nápověda k položce - Plocha řešeného území"},
    // 2: OnButton2Click
    {u8"Uveďte plochu dílčí části zájmového území v m2. K této ploše dále "
    u8"vyberte typ ( kategorii ) území dle nabídky. Jako poslední "
    u8"vyberte sklon území.Všechny tyto informace by jste měli dohledat "
    u8"v územě plánovací dokumentaci nebo prováděcím projektu.Pokud je "
    u8"zájmové území tvořeno více dílčími plochymi, je nutné vyplnit "
    u8"údaje pro každou dílčí plochu území zvlášť. Pokud se v území "
    u8"nacházíjeden typ plochy ale s různými sklony, je možné vložit je "
    u8"do zadání jako samostatné dílčí plochy. Bude tedy 2x vložena "
    u8"položka stejného typu ale jiného sklonu a rozlohy. Celkově je "
    u8"možné vyplnit až 15 dílčích ploch.   ",
    u8"Nápověda k položkám - Dílčí plochy, kategorie a sklony území"},
    // 3: OnButton12Click
    {u8"Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že "
    u8"se Vaše lokalita nachází v nadmořské výšce nad 650 m n.m., zvolte "
    u8"možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši "
    u8"lokalitu, zvolte možnost 'Místní údaje' a vyplňte je do tabulky "
    u8"'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 "
    u8"9010.",
    u8"Nápověda k položce - Nejbližší srážkoměrná stanice"},
    // 4: On_KlimaZmena_Click
    {u8"Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je "
    u8"nutné tuto možnost zaškrtnout.\n\nDostupné studie (Cite 1, Cite "
    u8"2, .. ) naznačují, že v budoucnu by měla vzrůst intenzita srážek "
    u8"v průměru o zhruba 15 % oproti současnosti (rozsah odhadu je 10 - "
    u8"20 %).\nUživateli je ptoto dána možnost tuto skutečnost zohlednit "
    u8"ve výpočtech.\n\nStudie 1, ksdfbhskdfjskdfbksdfbskdfb\n\nStudie "
    u8"2, ksdfbhskdfjskdfbksdfbskdfb\n\n",
    u8"Nápověda k položce \"Klimatická změna\""},
    // 5: On_i_max_odtok_Click
    {u8"Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z "
    u8"řešeného území po/ behem srázkové události. Výpočer je realizován "
    u8"dle normy ČSN 75 6101 odst. 5.3.4.7. ",
    u8"Nápověda k položce \"Maximální odtok\""},
    // 6: On_i_spec_odtok_Click
    {u8"Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku "
    u8"času z jednotky plochy povodí (zájmového území).",
    u8"Nápověda k položce \"Specifický odtok\""},
    // 7: On_i_objem_Click
    {u8"Jedná se o objem vody [ m3 ], který odtéká z řešeného uzemí "
    u8"po/během srážkové události. Výpočet je realizován dle normy ČSN "
    u8"75 9010 odst 6.2.5.",
    u8"Nápověda k položce \"Objem\""},
    // 8: On_i_KMZI_Click
    {u8"Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku "
    u8"ploch v území z hlediska ekosystémových funkcí zeleně(např. "
    u8"mikroklima, biodiverzita, pobytové prostředí) a funkcí "
    u8"přirozeného oběhu vody (retence, vsakování, výpar a čištění "
    u8"vody).KMZI zohledňuje i přidané prvky HDV, které pomáhají zlepšit "
    u8"úroveň modro-zelené infrastruktury. Tabelární hodnoty "
    u8"indikovaných úrovníKMZI (nedostatečná, základní, velmi dobrá, "
    u8"výborná) závisí na zvoleném funkčním typu území a jsou uvedeny v "
    u8"manuálu.\n\n",
    u8"Nápověda k položce \"KMZI\""},
    // 9: On_i_cena_Click
    {u8"Jedná se o orientační cenu za realizaci daných opatření HDV. Cena "
    u8"se počítá jako jednotková cena (Kč) za 1 m2 (případně 1 m3) "
    u8"realizace daného opatření HDV násobena daným počtem jednotek. V "
    u8"případě volby více opatření se pak jedná o součet cen za "
    u8"realizaci jednotlivých opatření.",
    u8"Nápověda k položce \"Cena\""},
    // 10: On_O_modulu_Selected
    {u8"Tento modul pomáhá uživateli s jednoduchým posouzením vlivu "
    u8"zvoleného HDV na hydrologickou situaci v jeho zájmovém ůzemí. "
    u8"Uživatel zadává zjednodušenou charakteristiku území a může "
    u8"přidávat i různá opatření HDV. Po stisknutí tlačítka \"Výpočet\" "
    u8"dojde k určení vybraných charakteristik a indexů.\n\nModul se "
    u8"skládá z několika částí - panelů:\n - Panely 1 a 2 slouží k "
    u8"zjednodušenému popisu zájmového území.\n - Panel 3 slouží k "
    u8"aplikaci vybraných opatření HDV.\n - Panely 4 a 5 jsou uvedeny "
    u8"výsledky.\n\n",
    u8"Nápověda k modulu \"Dimenzování\""},
    // 11: On_Light_Gray_Selected
    {u8"Pokud je zvolena některá z možností, dojde k předvyplnění "
    u8"kategorií ploch v \"Panelu 1\". Po zadání \"Plochy řešeného území "
    u8"v Panelu 2\" dojde k rozdělení této plochy mezi jednotlivé "
    u8"kategorie. Klíč k procentuálnímu rozdělení je uveden v \"Manuálu "
    u8"k software\". \n\nPokud do okna \"Dimenzování\" přecházíte skrze "
    u8"okno \"Výběr opatření\" je \"Typ rozvojové plochy\" předvyplněn "
    u8"automaticky.",
    u8"Nápověda k Panelu 1"},
    // 12: On_Gray_MenuItem3Selected
    {u8"Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere "
    u8"příslušnou kategorii využití území, vyplní plochu [ m2 ] a zvolí "
    u8"kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií "
    u8"ploch, které spolu tvoří zájmové území.\n\nDále je nutné vyplnit "
    u8"informace i propustnosi (vsakovací schopnosti) území a "
    u8"předpokládané srážkové poměry. Pro obě tyto možnosti je možné "
    u8"zvolit přednastavené hodnoty, nebo zvolit místně platné údaje "
    u8"(zadává uživatel).",
    u8"Nápověda k Panelu 2"},
    // 13: On_White_Selected
    {u8" Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na "
    u8"definované území (viz. \"Panel 2\") a uveďte jejich plochu [ m2 ] "
    u8"nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které "
    u8"plochy budou opatření HDV nahrazovat.\nSystém automaticky hlídá "
    u8"množství dotupné náhradní plochy.\nPokud chcete aplikovat "
    u8"\"Zelené střechy\", není nutné zaškrtávat žádnou \"Náhradní "
    u8"plochu\". Dostupná plocha je automaticky kontrolována proti "
    u8"celkovým plochám střech zadaným v \"Panelu 2\".",
    u8"Nápověda k Panelu 3"},
    // 14: On_Blue_Selected
    {u8"V modrém panelu jsou uvedeny výsledky, které odpovídají "
    u8"charakteristice území definovaného uživatelem (viz. \"Panel 2\"). ",
    u8"Nápověda k Panelu 4"},
    // 15: On_Green_Selected
    {u8"V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po "
    u8"započtení zvolených opatření HDV ( viz. \"Panel 3\" ) na území "
    u8"definovaném uživatelem ( viz. \"Panel 2\"). ",
    u8"Nápověda k Panelu 5"},
};

// Indexes kHelp directly, so box must be a HelpBox value below kHelpBoxCount.
void showHelp(HelpBox box) { slq::showHelp(kHelp[box]); }

}  // namespace

// Ignores its id, position and size arguments: the frame always gets wxID_ANY, a 1650 by 900
// client area and the point 20,20. Nahr_Ploch starts at -1, and Ared, Ared_bezHDV, the roof area
// and the total area start at zero.
Dimenzovani::Dimenzovani(wxWindow* parent, wxWindowID /*id*/,
                         const wxPoint& /*pos*/, const wxSize& /*size*/)
    : Ared(0),
      Ared_bezHDV(0),
      dostupna_plocha_strechy(0),
      celkova_plocha(0),
      Nahr_Ploch(-1) {
  // Two-step creation: the base frame is default-constructed, and this call makes it a real
  // window. No child control can exist before it.
  Create(parent, wxID_ANY, translated(u8"Dimenzování opatření HDV"),
         wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  slq::useCompactControls(this);
  SetClientSize(wxSize(1650, 900));
  Move(wxPoint(20, 20));
  SetBackgroundColour(slq::windowColour());

  // The frames come first. Every control made afterwards, apart from the area rows, is a sibling
  // on the frame itself and never a child of a box, so the boxes only mark out the panels.
  createFrames();
  createSiteLabels();
  // Result fields are placed in columns by x (630 without measures, 1190 with them, 1480 for
  // costs) and in rows by y (690 peak runoff Q, 720 specific runoff q, 750 volume V, 780 KMZI).
  // Each sits five pixels above its label.
  TextCtrl12 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL12), wxPoint(630, 780));
  TextCtrl11 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL11), wxPoint(630, 750));
  TextCtrl14 =
      newResultField(this, SLQ_NAMED(ID_TEXTCTRL14), wxPoint(1190, 750));
  createResultLabels();
  createRainfallControls();
  // Bound to OnButton11Click, which clears the rows and returns the development type and the total
  // area to their starting state.
  Button11 = newButton(this, SLQ_NAMED(ID_BUTTON11), "Vymazat",
                       wxPoint(75, 395), wxSize(125, 25));
  Button1 = newInfoButton(this, SLQ_NAMED(ID_BUTTON1), wxPoint(17, 95));
  // Bound to OnButtonVypocetClick, the only place in this file that runs the calculation.
  Button13 = newButton(this, SLQ_NAMED(ID_BUTTON13), u8"Výpočet",
                       wxPoint(552, 600), wxSize(550, 50));
  Button13->SetFont(swissFont(14, wxFONTWEIGHT_BOLD, "Arial"));
  // Created empty. fillTables appends the measure names, and each tick runs
  // OnCheckListBox1Toggled.
  CheckListBox1 = new wxCheckListBox(this, ID_CHECKLISTBOX1, wxPoint(866, 45),
                                     wxSize(350, 150), 0, nullptr,
                                     wxBORDER_SIMPLE, wxDefaultValidator,
                                     "ID_CHECKLISTBOX1");
  // These three register labels, size fields and area rows with m_measures and m_site. They must
  // run before bindHandlers, which reaches the rows through m_site.areas and m_site.categories.
  createMeasureLabels();
  createAreaRows();
  createMeasureFields();
  const wxSize costSize(115, 25);
  // Member numbers and id numbers do not line up, for example TextCtrl29 carries ID_TEXTCTRL44.
  // Anything bound or looked up by id must use the id in the creating call, not the member's
  // number.
  TextCtrl29 =
      newResultField(this, SLQ_NAMED(ID_TEXTCTRL44), wxPoint(1190, 780));
  // The cost fields match the labels beside them: TextCtrl30 at y 720 is the minimum, TextCtrl34
  // at 750 the maximum and TextCtrl33 at 780 the average. resultFields passes them on in that
  // order.
  TextCtrl33 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL48),
                              wxPoint(1480, 780), costSize);
  TextCtrl34 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL49),
                              wxPoint(1480, 750), costSize);
  TextCtrl30 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL45),
                              wxPoint(1480, 720), costSize);
  StaticText15 = colouredLabel(
      this, SLQ_NAMED(ID_STATICTEXT15),
      u8"Koeficient modrozelené infrastruktury (KMZI)", wxPoint(870, 785),
      kWithGreen);
  // Choice1 carries ID_CHOICE33, the id that bindHandlers ties to OnPlochaAllText, and it starts
  // on the custom development type.
  Choice1 = newChoice(this, SLQ_NAMED(ID_CHOICE33), wxPoint(445, 40),
                      wxSize(305, 24),
                      slq::translatedItems(names().developmentTypes),
                      wxBORDER_SIMPLE);
  Choice1->SetSelection(slq::kCustomDevelopmentType);
  TextCtrl21 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL36), wxPoint(630, 720));
  TextCtrl31 =
      newResultField(this, SLQ_NAMED(ID_TEXTCTRL46), wxPoint(1190, 720));
  StaticText16 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT16),
                               u8"Specifický odtok - q [l/s/ha]",
                               wxPoint(310, 725), kWithoutBlue);
  StaticText17 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT17),
                               u8"Specifický odtok - q [l/s/ha]",
                               wxPoint(870, 725), kWithGreen);
  StaticText18 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT18),
                               u8"Typ rozvojové plochy", wxPoint(60, 45),
                               menuColour());
  slq::setLabelFont(StaticText18, swissFont(10, wxFONTWEIGHT_BOLD));
  TextCtrl10 = newResultField(this, SLQ_NAMED(ID_TEXTCTRL10), wxPoint(630, 690));
  TextCtrl13 =
      newResultField(this, SLQ_NAMED(ID_TEXTCTRL13), wxPoint(1190, 690));
  StaticText19 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT19),
                               u8"Náhrada plochy", wxPoint(1252, 26),
                               kMeasuresGrey);
  slq::setLabelFont(StaticText19, swissFont(10, wxFONTWEIGHT_BOLD));
  // The replaceable surfaces list starts empty. It goes to m_site as replaceable, and
  // nastav_kategorie refills it through listReplaceableSurfaces.
  CheckListBox2 = new wxCheckListBox(this, ID_CHECKLISTBOX2, wxPoint(1252, 45),
                                     wxSize(350, 150), 0, nullptr,
                                     wxBORDER_SIMPLE, wxDefaultValidator,
                                     "ID_CHECKLISTBOX2");
  StaticText43 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT43),
                               u8"Odhad ekonomické náročnosti",
                               wxPoint(1430, 695), kWithGreen);
  // Info buttons next to the result rows; bindHandlers ties Button3 to Button7 to the help for Q,
  // q, V, KMZI and the costs, in that order.
  Button3 = newInfoButton(this, SLQ_NAMED(ID_BUTTON3), wxPoint(812, 690));
  Button4 = newInfoButton(this, SLQ_NAMED(ID_BUTTON4), wxPoint(812, 720));
  Button5 = newInfoButton(this, SLQ_NAMED(ID_BUTTON5), wxPoint(812, 750));
  Button6 = newInfoButton(this, SLQ_NAMED(ID_BUTTON6), wxPoint(812, 780));
  Button7 = newInfoButton(this, SLQ_NAMED(ID_BUTTON7), wxPoint(1390, 690));
  // Creates TextCtrl32, CheckBox1, Button8 and StaticText58, all of which m_climate receives a few
  // lines below.
  createClimateControls();
  StaticText59 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT59),
                               u8"Plánované prvky HDV", wxPoint(866, 26),
                               kMeasuresGrey);
  slq::setLabelFont(StaticText59, swissFont(10, wxFONTWEIGHT_BOLD));
  createPanelNumbers();
  createCostLabels();
  // Bound to Editovat_Button_Click, which calls m_site.unlockPresetRows. It is also handed to
  // m_site as its edit button.
  Button9 = newButton(this, SLQ_NAMED(ID_BUTTON9), "Editovat",
                      wxPoint(215, 395), wxSize(125, 25));

  // The groups keep copies of these pointers, so each named control must exist first. A control
  // replaced later would not reach the group unless the group is updated too.
  m_site.developmentType = Choice1;
  m_site.total = TextCtrl1;
  m_site.edit = Button9;
  m_site.replaceable = CheckListBox2;
  // The braced values fill ClimateControls in its member order, so this list must follow that
  // type's declaration.
  m_climate = {Choice3, CheckBox1, TextCtrl32, StaticText58};
  createMenus();
  // Without window decorations the frame is all client area; the bars took
  // their room out of it, so give the working area its full size again.
  SetClientSize(wxSize(1650, 900));
  // Binding waits until every control exists, because bindHandlers dereferences Plocha_1,
  // Kategorie_1 to Kategorie_3 and the row pointers held in m_site.
  bindHandlers();
  // The tables load last, and fillTables also appends to CheckListBox1, so that list must already
  // exist.
  fillTables();
}

// The child controls are destroyed with the frame by the toolkit, and the Armadillo members free
// their own storage, so nothing is left to release here.
Dimenzovani::~Dimenzovani() = default;

// ---------------------------------------------------------------------------
// Construction

void Dimenzovani::createFrames() {
  // A font size of 0 keeps the control's default font.
  struct Frame {
    // A reference to the member pointer, so the loop stores each new box straight into its member
    // even though it walks the array through a const reference.
    wxStaticBox*& member;
    long id;
    const char* name;
    const char* caption;
    wxPoint position;
    wxSize size;
    wxColour background;
    int fontPoints;
    const char* face;
    long style;
  };
  // Six boxes: the panel 1 strip and panel 2 on the left, the measures panel 3 on the right, the
  // frames of results without and with measures below them, and the cost frame at the far right.
  const Frame frames[] = {
      {StaticBox3, SLQ_NAMED(ID_STATICBOX3), "", {1380, 675}, {260, 138},
       kWithGreen, 0, "", 0},
      {StaticBox7, SLQ_NAMED(ID_STATICBOX7), "", {10, 24}, {810, 50},
       menuColour(), 0, "", 0},
      {StaticBox5, SLQ_NAMED(ID_STATICBOX5), "", {10, 75}, {810, 500},
       workspaceColour(), 10, "Arial", wxBORDER_NONE},
      {StaticBox4, SLQ_NAMED(ID_STATICBOX4), u8"Výsledky bez HDV", {290, 675},
       {510, 138}, kWithoutBlue, 10, "", 0},
      {StaticBox2, SLQ_NAMED(ID_STATICBOX2), u8"Výsledky po přidání HDV",
       {850, 675}, {510, 138}, kWithGreen, 10, "", 0},
      {StaticBox1, SLQ_NAMED(ID_STATICBOX1), "", {830, 24}, {810, 551},
       kMeasuresGrey, 10, "", 0},
  };
  for (const Frame& f : frames) {
    // A caption that starts with the terminator skips translated, and the box gets no title.
    const wxString caption = *f.caption ? translated(f.caption) : wxString();
    f.member = new wxStaticBox(this, f.id, caption, f.position, f.size,
                               f.style, f.name);
    f.member->SetBackgroundColour(f.background);
    // Where a size is given the font is always bold. An empty face string is passed to swissFont
    // unchanged.
    if (f.fontPoints)
      f.member->SetFont(swissFont(f.fontPoints, wxFONTWEIGHT_BOLD, f.face));
  }
}

// OnButton11Click later puts the total area field back into exactly this state: disabled and
// showing the "[m2]" hint.
void Dimenzovani::createSiteLabels() {
  StaticText21 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT21),
                               u8"Plocha řešeného území  [m2]",
                               wxPoint(60, 100), workspaceColour());
  StaticText6 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT6),
                              u8"Nejbližší srážkoměrná stanice",
                              wxPoint(60, 430), workspaceColour());
  StaticText9 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT9), kGridCaption,
                              wxPoint(28, 471), workspaceColour());
  TextCtrl1 = newField(this, SLQ_NAMED(ID_TEXTCTRL1), translated("[m2]"),
                       wxPoint(610, 95), wxSize(140, 25), wxBORDER_SIMPLE);
  TextCtrl1->Disable();
}

void Dimenzovani::createResultLabels() {
  StaticText23 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT23),
                               u8"Maximální odtok dešťových vod - Q [m3/s]",
                               wxPoint(310, 695), kWithoutBlue);
  StaticText20 = colouredLabel(
      this, SLQ_NAMED(ID_STATICTEXT20),
      u8"Koeficient modrozelené infrastruktury (KMZI)", wxPoint(310, 785),
      kWithoutBlue);
  StaticText24 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT24),
                               u8"Objem srážkové vody k likvidaci - V [m3]",
                               wxPoint(310, 755), kWithoutBlue);
  StaticText25 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT25),
                               u8"Maximální odtok dešťových vod - Q [m3/s]",
                               wxPoint(870, 695), kWithGreen);
  StaticText10 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT10),
                               u8"Objem srážkové vody k likvidaci - V [m3]",
                               wxPoint(870, 755), kWithGreen);
}

void Dimenzovani::createRainfallControls() {
  // Index 0 of Choice3 stands for site depths and the stations follow it; see vypln_grid_srazky.
  // Changes go to OnChoice3Select.
  Choice3 = newChoice(this, SLQ_NAMED(ID_CHOICE3), wxPoint(610, 425),
                      wxSize(140, 25),
                      slq::translatedItems(names().stationChoiceItems),
                      wxBORDER_SIMPLE);
  Choice3->SetFont(swissFont(8, wxFONTWEIGHT_NORMAL));

  // A one-row grid. BeginBatch holds back repaints until EndBatch, after every setting is made.
  // The grid starts disabled, and only choosing index 0 in Choice3 enables it for typing.
  Grid2 = new wxGrid(this, ID_GRID2, wxPoint(28, 495), wxSize(772, 40), 0,
                     "ID_GRID2");
  Grid2->CreateGrid(1, slq::kRainfallGridColumns, wxGrid::wxGridSelectCells);
  Grid2->BeginBatch();
  Grid2->Disable();
  Grid2->SetFont(swissFont(8, wxFONTWEIGHT_NORMAL, "Arial"));
  Grid2->EnableDragColSize(false);
  Grid2->EnableDragRowSize(false);
  Grid2->EnableScrolling(false, false);
  // The grid is laid out to show every cell; no scroll bar may take room.
  Grid2->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
  // The two unit columns are read-only and hold kUnitCell rather than a depth.
  for (int column : {slq::kMinuteUnitColumn, slq::kHourUnitColumn}) {
    Grid2->SetReadOnly(0, column);
    Grid2->SetCellValue(0, column, translated(kUnitCell));
  }
  // Editing is on for the grid as a whole; whether the user can type depends on the Enable and
  // Disable calls in vypln_grid_srazky.
  Grid2->EnableEditing(true);
  Grid2->EnableGridLines(true);
  Grid2->SetColLabelSize(20);
  Grid2->SetRowLabelSize(50);
  Grid2->SetDefaultRowSize(20, true);
  Grid2->SetDefaultColSize(38, true);
  for (int column = 0; column < slq::kRainfallGridColumns; ++column)
    Grid2->SetColLabelValue(column, translated(kGridColumnLabels[column]));
  Grid2->SetRowLabelValue(0, translated("[mm]"));
  // The labels in the grid's own font: the default bold one cuts "[min]"
  // and "[hod]" at the column edges.
  Grid2->SetLabelFont(Grid2->GetFont());
  Grid2->SetDefaultCellFont(Grid2->GetFont());
  Grid2->SetDefaultCellTextColour(Grid2->GetForegroundColour());
  Grid2->EndBatch();

  // Info button for the station help, bound to OnButton12Click.
  Button12 = newInfoButton(this, SLQ_NAMED(ID_BUTTON12), wxPoint(17, 425));
}

// Each label carries a measure number from 1 to 17, and m_measures.add files the label under that
// number. Several labels can share one number: measures 1, 2, 5, 8 and 13 have three each.
void Dimenzovani::createMeasureLabels() {
  // Titles and row labels of the measure blocks, in creation order.
  struct Label {
    wxStaticText*& member;
    long id;
    const char* name;
    int measure;
    const char* text;
    wxPoint position;
  };
  const Label labels[] = {
      {StaticText2, SLQ_NAMED(ID_STATICTEXT2), 1, u8"Suchá (detenční) nádrž",
       {886, 225}},
      {StaticText3, SLQ_NAMED(ID_STATICTEXT3), 1, "Plocha:", {886, 250}},
      {StaticText69, SLQ_NAMED(ID_STATICTEXT69), 13, u8"Retenční objem:",
       {1388, 330}},
      {StaticText68, SLQ_NAMED(ID_STATICTEXT68), 8, u8"Retenční objem:",
       {1137, 385}},
      {StaticText5, SLQ_NAMED(ID_STATICTEXT5), 1, u8"Retenční objem:",
       {886, 275}},
      {StaticText7, SLQ_NAMED(ID_STATICTEXT7), 2, u8"Retenční nádrž",
       {886, 305}},
      {StaticText8, SLQ_NAMED(ID_STATICTEXT8), 2, "Plocha:", {886, 330}},
      {StaticText22, SLQ_NAMED(ID_STATICTEXT22), 2, u8"Retenční objem:",
       {886, 355}},
      {StaticText26, SLQ_NAMED(ID_STATICTEXT26), 3,
       u8"Podzemní retenční nádrž", {886, 385}},
      {StaticText27, SLQ_NAMED(ID_STATICTEXT27), 3, u8"Retenční objem:",
       {886, 410}},
      {StaticText28, SLQ_NAMED(ID_STATICTEXT28), 5, "Intenziv:", {886, 545}},
      {StaticText29, SLQ_NAMED(ID_STATICTEXT29), 4, u8"Dešťový záhon",
       {886, 440}},
      {StaticText30, SLQ_NAMED(ID_STATICTEXT30), 4, "Plocha:", {886, 465}},
      {StaticText31, SLQ_NAMED(ID_STATICTEXT31), 5, u8"Zelené střechy",
       {886, 495}},
      {StaticText32, SLQ_NAMED(ID_STATICTEXT32), 5, "Extenziv:", {886, 520}},
      {StaticText33, SLQ_NAMED(ID_STATICTEXT33), 6,
       u8"Systém plošného vsakování", {1137, 225}},
      {StaticText34, SLQ_NAMED(ID_STATICTEXT34), 6, "Plocha:", {1137, 250}},
      {StaticText35, SLQ_NAMED(ID_STATICTEXT35), 7,
       u8"Vsakovací podélné prvky", {1137, 280}},
      {StaticText36, SLQ_NAMED(ID_STATICTEXT36), 7, "Plocha:", {1137, 305}},
      {StaticText37, SLQ_NAMED(ID_STATICTEXT37), 8,
       u8"Soustředěné povrchové vsakování", {1137, 335}},
      {StaticText38, SLQ_NAMED(ID_STATICTEXT38), 8, "Plocha:", {1137, 360}},
      {StaticText39, SLQ_NAMED(ID_STATICTEXT39), 9, u8"Vsakovací galerie",
       {1137, 415}},
      {StaticText40, SLQ_NAMED(ID_STATICTEXT40), 9, "Objem:", {1137, 440}},
      {StaticText41, SLQ_NAMED(ID_STATICTEXT41), 10, u8"Vsakovacé šachta",
       {1137, 470}},
      {StaticText42, SLQ_NAMED(ID_STATICTEXT42), 10, "Objem:", {1137, 495}},
      {StaticText44, SLQ_NAMED(ID_STATICTEXT44), 11,
       u8"Podzemní vsakovací drén", {1137, 525}},
      {StaticText45, SLQ_NAMED(ID_STATICTEXT45), 11, "Plocha:", {1137, 550}},
      {StaticText46, SLQ_NAMED(ID_STATICTEXT46), 12,
       u8"Akumulace srážkové vody", {1388, 225}},
      {StaticText47, SLQ_NAMED(ID_STATICTEXT47), 12, "Objem:", {1388, 250}},
      {StaticText48, SLQ_NAMED(ID_STATICTEXT48), 13, u8"Tůň / mokřad",
       {1388, 280}},
      {StaticText49, SLQ_NAMED(ID_STATICTEXT49), 13, "Plocha:", {1388, 305}},
      {StaticText50, SLQ_NAMED(ID_STATICTEXT50), 14, u8"Bylinné záhony",
       {1388, 360}},
      {StaticText51, SLQ_NAMED(ID_STATICTEXT51), 14, "Plocha:", {1388, 385}},
      {StaticText52, SLQ_NAMED(ID_STATICTEXT52), 15, u8"Zelené fasády",
       {1388, 415}},
      {StaticText53, SLQ_NAMED(ID_STATICTEXT53), 15, "Plocha:", {1388, 440}},
      {StaticText54, SLQ_NAMED(ID_STATICTEXT54), 16,
       u8"Výsadba stromů a keřů", {1388, 470}},
      {StaticText55, SLQ_NAMED(ID_STATICTEXT55), 16, "Plocha:", {1388, 495}},
      {StaticText56, SLQ_NAMED(ID_STATICTEXT56), 17, u8"Vodní prvky",
       {1388, 525}},
      {StaticText57, SLQ_NAMED(ID_STATICTEXT57), 17, "Plocha:", {1388, 550}},
  };
  for (const Label& l : labels) {
    l.member = colouredLabel(this, l.id, l.name, l.text, l.position,
                             kMeasuresGrey);
    // Every label starts disabled; a tick reaches m_measures through zapni_tlacitko with the
    // measure's number.
    l.member->Disable();
    m_measures.add(l.measure, l.member);
  }
}

// The area rows are children of a scrolled window, not of the frame, so their positions are
// relative to it. A virtual height of 475 pixels over a 240-pixel view gives the scroll room.
void Dimenzovani::createAreaRows() {
  ScrolledWindow1 = new wxScrolledWindow(this, ID_SCROLLEDWINDOW1,
                                         wxPoint(70, 150), wxSize(740, 240),
                                         wxVSCROLL, "ID_SCROLLEDWINDOW1");
  ScrolledWindow1->SetBackgroundColour(workspaceColour());
  ScrolledWindow1->SetScrollRate(2, 2);
  ScrolledWindow1->SetVirtualSize(350, 475);
  // Only 8 of the 15 rows fit the panel.
  slq::keepVerticalScrollBarVisible(ScrolledWindow1);
  // The layout gives an x and a size for each of the three row controls: 5 and 90 wide, 110 and
  // 475 wide, 605 and 75 wide. Then come fifteen text-field ids and two lists of fifteen choice
  // ids. A list's position is the row, so the first row uses ID_TEXTCTRL16, ID_CHOICE4 and
  // ID_CHOICE5, out of numeric order.
  m_site.createRows(
      ScrolledWindow1, {5, wxSize(90, 25), 110, wxSize(475, 25), 605,
                        wxSize(75, 25)},
      {{{SLQ_NAMED(ID_TEXTCTRL16)}, {SLQ_NAMED(ID_TEXTCTRL2)},
        {SLQ_NAMED(ID_TEXTCTRL3)},  {SLQ_NAMED(ID_TEXTCTRL4)},
        {SLQ_NAMED(ID_TEXTCTRL5)},  {SLQ_NAMED(ID_TEXTCTRL6)},
        {SLQ_NAMED(ID_TEXTCTRL7)},  {SLQ_NAMED(ID_TEXTCTRL8)},
        {SLQ_NAMED(ID_TEXTCTRL9)},  {SLQ_NAMED(ID_TEXTCTRL17)},
        {SLQ_NAMED(ID_TEXTCTRL18)}, {SLQ_NAMED(ID_TEXTCTRL19)},
        {SLQ_NAMED(ID_TEXTCTRL20)}, {SLQ_NAMED(ID_TEXTCTRL21)},
        {SLQ_NAMED(ID_TEXTCTRL22)}}},
      {{{SLQ_NAMED(ID_CHOICE4)},  {SLQ_NAMED(ID_CHOICE1)},
        {SLQ_NAMED(ID_CHOICE6)},  {SLQ_NAMED(ID_CHOICE7)},
        {SLQ_NAMED(ID_CHOICE8)},  {SLQ_NAMED(ID_CHOICE9)},
        {SLQ_NAMED(ID_CHOICE10)}, {SLQ_NAMED(ID_CHOICE11)},
        {SLQ_NAMED(ID_CHOICE12)}, {SLQ_NAMED(ID_CHOICE13)},
        {SLQ_NAMED(ID_CHOICE14)}, {SLQ_NAMED(ID_CHOICE15)},
        {SLQ_NAMED(ID_CHOICE16)}, {SLQ_NAMED(ID_CHOICE17)},
        {SLQ_NAMED(ID_CHOICE18)}}},
      {{{SLQ_NAMED(ID_CHOICE5)},  {SLQ_NAMED(ID_CHOICE19)},
        {SLQ_NAMED(ID_CHOICE20)}, {SLQ_NAMED(ID_CHOICE21)},
        {SLQ_NAMED(ID_CHOICE22)}, {SLQ_NAMED(ID_CHOICE23)},
        {SLQ_NAMED(ID_CHOICE24)}, {SLQ_NAMED(ID_CHOICE25)},
        {SLQ_NAMED(ID_CHOICE26)}, {SLQ_NAMED(ID_CHOICE27)},
        {SLQ_NAMED(ID_CHOICE28)}, {SLQ_NAMED(ID_CHOICE29)},
        {SLQ_NAMED(ID_CHOICE30)}, {SLQ_NAMED(ID_CHOICE31)},
        {SLQ_NAMED(ID_CHOICE32)}}},
      names().surfaceCategories, names().slopeClasses);
  // bindHandlers, run later, dereferences Plocha_1 and Kategorie_1 to Kategorie_3, so these
  // members must point at live controls by then.
  slq::nameRowMembers(slq::rowMembersOf(*this), m_site);

  Button2 = newInfoButton(this, SLQ_NAMED(ID_BUTTON2), wxPoint(17, 240));
  StaticText11 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT11),
                               u8"Předpokládané využití území",
                               wxPoint(16, 75), workspaceColour());
  slq::setLabelFont(StaticText11, swissFont(10, wxFONTWEIGHT_BOLD, "Arial"));
  // The headers sit on the frame at x 75, 180 and 675: the scrolled window's x of 70 plus the row
  // offsets 5, 110 and 605, so each header lines up with its column.
  StaticText12 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT12),
                               "Plocha [m2]", wxPoint(75, 125),
                               workspaceColour());
  StaticText13 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT13), "Kategorie",
                               wxPoint(180, 125), workspaceColour());
  StaticText14 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT14), "Sklon [%]",
                               wxPoint(675, 125), workspaceColour());
}

// The sizeField values cover 0 to 21 once each, but not in array order. For example, the sixth
// entry, TextCtrl7, feeds 7, and TextCtrl8 after it feeds 5.
void Dimenzovani::createMeasureFields() {
  // Size fields in creation order, with the size field of the measure
  // table each one feeds (kMeasureSizeCells).
  struct Field {
    wxTextCtrl*& member;
    long id;
    const char* name;
    int sizeField;
    wxPoint position;
  };
  const Field fields[] = {
      {TextCtrl2, SLQ_NAMED(ID_TEXTCTRL23), 0, {1006, 245}},
      {TextCtrl3, SLQ_NAMED(ID_TEXTCTRL24), 1, {1006, 270}},
      {TextCtrl4, SLQ_NAMED(ID_TEXTCTRL25), 2, {1006, 325}},
      {TextCtrl5, SLQ_NAMED(ID_TEXTCTRL26), 3, {1006, 350}},
      {TextCtrl6, SLQ_NAMED(ID_TEXTCTRL27), 4, {1006, 405}},
      {TextCtrl7, SLQ_NAMED(ID_TEXTCTRL28), 7, {1006, 540}},
      {TextCtrl8, SLQ_NAMED(ID_TEXTCTRL29), 5, {1006, 460}},
      {TextCtrl9, SLQ_NAMED(ID_TEXTCTRL30), 6, {1006, 515}},
      {TextCtrl16, SLQ_NAMED(ID_TEXTCTRL31), 8, {1257, 245}},
      {TextCtrl17, SLQ_NAMED(ID_TEXTCTRL32), 9, {1257, 300}},
      {TextCtrl36, SLQ_NAMED(ID_TEXTCTRL51), 11, {1257, 380}},
      {TextCtrl18, SLQ_NAMED(ID_TEXTCTRL33), 10, {1257, 355}},
      {TextCtrl19, SLQ_NAMED(ID_TEXTCTRL34), 12, {1257, 435}},
      {TextCtrl20, SLQ_NAMED(ID_TEXTCTRL35), 13, {1257, 490}},
      {TextCtrl22, SLQ_NAMED(ID_TEXTCTRL37), 14, {1257, 545}},
      {TextCtrl23, SLQ_NAMED(ID_TEXTCTRL38), 15, {1508, 245}},
      {TextCtrl35, SLQ_NAMED(ID_TEXTCTRL50), 17, {1508, 325}},
      {TextCtrl24, SLQ_NAMED(ID_TEXTCTRL39), 16, {1508, 300}},
      {TextCtrl25, SLQ_NAMED(ID_TEXTCTRL40), 18, {1508, 370}},
      {TextCtrl26, SLQ_NAMED(ID_TEXTCTRL41), 19, {1508, 435}},
      {TextCtrl27, SLQ_NAMED(ID_TEXTCTRL42), 20, {1508, 490}},
      {TextCtrl28, SLQ_NAMED(ID_TEXTCTRL43), 21, {1508, 545}},
  };
  for (const Field& f : fields) {
    // A field whose target cell lies in the volume column gets the "[m3]" hint, any other "[m2]".
    // The hint therefore follows the measure table, not the label beside the field.
    const bool volume =
        slq::kMeasureSizeCells[f.sizeField].column == slq::kMeasureVolumeCol;
    f.member = newField(this, f.id, f.name,
                        translated(volume ? "[m3]" : "[m2]"), f.position,
                        wxSize(75, 25), wxBORDER_SIMPLE);
    f.member->SetBackgroundColour(
        wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    // Disabled, like the labels, until its measure is ticked.
    f.member->Disable();
    m_measures.addSizeField(f.sizeField, f.member);
  }
}

// The percentage field and its "%" label start hidden, with 15 as the field's text;
// raiseByPercentage hands the same "15" to readPercent as the fallback. The check box starts
// unticked.
void Dimenzovani::createClimateControls() {
  TextCtrl32 = newField(this, SLQ_NAMED(ID_TEXTCTRL47), translated("15"),
                        wxPoint(760, 468), wxSize(40, 25), wxBORDER_SIMPLE);
  TextCtrl32->Hide();
  CheckBox1 = new wxCheckBox(this, ID_CHECKBOX1,
                             translated(u8"Zahrnout klimatickou změnu:"),
                             wxPoint(530, 471), wxDefaultSize, 0,
                             wxDefaultValidator, "ID_CHECKBOX1");
  CheckBox1->SetValue(false);
  // GTK draws a check box on what lies behind it, the panel's own colour;
  // a colour of its own would also fill the box and hide the tick.
  Button8 = newInfoButton(this, SLQ_NAMED(ID_BUTTON8), wxPoint(500, 468));
  StaticText58 = colouredLabel(this, SLQ_NAMED(ID_STATICTEXT58), "%",
                               wxPoint(802, 471), workspaceColour());
  StaticText58->Hide();
}

// Large bold digits 1 to 5 near the top right corner of each panel, each on the background of the
// panel it numbers.
void Dimenzovani::createPanelNumbers() {
  struct Number {
    wxStaticText*& member;
    long id;
    const char* name;
    const char* digit;
    wxPoint position;
    wxColour background;
  };
  const Number numbers[] = {
      {StaticText61, SLQ_NAMED(ID_STATICTEXT61), "1", {796, 35}, menuColour()},
      {StaticText60, SLQ_NAMED(ID_STATICTEXT60), "2", {796, 86},
       workspaceColour()},
      {StaticText63, SLQ_NAMED(ID_STATICTEXT63), "3", {1616, 35},
       kMeasuresGrey},
      {StaticText64, SLQ_NAMED(ID_STATICTEXT64), "4", {777, 685},
       kWithoutBlue},
      {StaticText62, SLQ_NAMED(ID_STATICTEXT62), "5", {1337, 685}, kWithGreen},
  };
  for (const Number& n : numbers) {
    n.member = colouredLabel(this, n.id, n.name, n.digit, n.position,
                             n.background);
    slq::setLabelFont(n.member, swissFont(18, wxFONTWEIGHT_BOLD, "Arial"));
  }
}

// The Min., Max. and average labels sit at y 725, 755 and 785, five pixels below the cost fields
// they name, each with a currency label at x 1600.
void Dimenzovani::createCostLabels() {
  struct Label {
    wxStaticText*& member;
    long id;
    const char* name;
    const char* text;
    wxPoint position;
  };
  const Label labels[] = {
      {StaticText70, SLQ_NAMED(ID_STATICTEXT70), "Min.", {1430, 725}},
      {StaticText71, SLQ_NAMED(ID_STATICTEXT71), u8"Kč", {1600, 725}},
      {StaticText72, SLQ_NAMED(ID_STATICTEXT72), u8"Kč", {1600, 755}},
      {StaticText65, SLQ_NAMED(ID_STATICTEXT65), u8"Kč", {1600, 785}},
      {StaticText66, SLQ_NAMED(ID_STATICTEXT66), "Max.", {1430, 755}},
      {StaticText67, SLQ_NAMED(ID_STATICTEXT67), u8"Průměr", {1430, 785}},
  };
  for (const Label& l : labels)
    l.member =
        colouredLabel(this, l.id, l.name, l.text, l.position, kWithGreen);
}

// The module item takes ID_MENUITEM1 and the five panel items take ID_MENUITEM2 to ID_MENUITEM6 in
// panel order. bindHandlers ties these to the module help and the help for panels 1 to 5.
void Dimenzovani::createMenus() {
  const slq::HelpMenu help = slq::createHelpMenu(
      this, ID_MENUITEM1, ID_MENUITEM7,
      {ID_MENUITEM2, ID_MENUITEM3, ID_MENUITEM4, ID_MENUITEM5, ID_MENUITEM6});
  MenuBar1 = help.bar;
  Menu1 = help.menu;
  MenuItem1 = help.module;
  MenuItem7 = help.parts;
  MenuItem2 = help.panels[0];
  MenuItem3 = help.panels[1];
  MenuItem4 = help.panels[2];
  MenuItem5 = help.panels[3];
  MenuItem6 = help.panels[4];
  StatusBar1 = slq::attachStatusBar(this, ID_STATUSBAR1, -10);
}

// Command events travel up from the controls to the frame, where these Bind calls match them by
// event type and id.
void Dimenzovani::bindHandlers() {
  // wxEVT_TEXT follows every change of the total area, whether typed or set by SetValue, so each
  // edit reruns the split, and so does the reset in OnButton11Click.
  Bind(wxEVT_TEXT, &Dimenzovani::Rozpocti_plochu_dle_klice, this,
       ID_TEXTCTRL1);
  Bind(wxEVT_CHOICE, &Dimenzovani::OnChoice3Select, this, ID_CHOICE3);
  // Fires after a cell edit is accepted; OnGrid2CellChange checks the typed depth and stores it.
  Bind(wxEVT_GRID_CELL_CHANGED, &Dimenzovani::OnGrid2CellChange, this,
       ID_GRID2);
  Bind(wxEVT_BUTTON, &Dimenzovani::OnButton12Click, this, ID_BUTTON12);
  Bind(wxEVT_BUTTON, &Dimenzovani::OnButton11Click, this, ID_BUTTON11);
  Bind(wxEVT_BUTTON, &Dimenzovani::OnButton1Click1, this, ID_BUTTON1);
  Bind(wxEVT_BUTTON, &Dimenzovani::OnButtonVypocetClick, this, ID_BUTTON13);
  Bind(wxEVT_CHECKLISTBOX, &Dimenzovani::OnCheckListBox1Toggled, this,
       ID_CHECKLISTBOX1);
  // Plocha_1 is bound on its own, and the loop takes m_site.areas from index 1. Every row's text
  // changes end in Secti_plochu_kategorii.
  Bind(wxEVT_TEXT, &Dimenzovani::Secti_plochu_kategorii, this,
       Plocha_1->GetId());
  Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this,
       Kategorie_1->GetId());
  for (int r = 1; r < slq::kAreaRowCount; ++r)
    Bind(wxEVT_TEXT, &Dimenzovani::Secti_plochu_kategorii, this,
         m_site.areas[r]->GetId());
  // Rows 2 and 3, then 15 down to 4.
  Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this,
       Kategorie_2->GetId());
  Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this,
       Kategorie_3->GetId());
  for (int r = slq::kAreaRowCount - 1; r >= 3; --r)
    Bind(wxEVT_CHOICE, &Dimenzovani::OnKategorie_Select, this,
         m_site.categories[r]->GetId());
  Bind(wxEVT_BUTTON, &Dimenzovani::OnButton2Click, this, ID_BUTTON2);
  // ID_CHOICE33 belongs to Choice1, the development type.
  Bind(wxEVT_CHOICE, &Dimenzovani::OnPlochaAllText, this, ID_CHOICE33);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_i_max_odtok_Click, this, ID_BUTTON3);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_i_spec_odtok_Click, this, ID_BUTTON4);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_i_objem_Click, this, ID_BUTTON5);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_i_KMZI_Click, this, ID_BUTTON6);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_i_cena_Click, this, ID_BUTTON7);
  // Bound to wxEVT_TEXT, so every change in the percentage field, each keystroke included, refills
  // and raises the grid.
  Bind(wxEVT_TEXT, &Dimenzovani::On_Klimazmena_TextEnter, this,
       ID_TEXTCTRL47);
  Bind(wxEVT_CHECKBOX, &Dimenzovani::On_KlimaZmena_Check, this, ID_CHECKBOX1);
  Bind(wxEVT_BUTTON, &Dimenzovani::On_KlimaZmena_Click, this, ID_BUTTON8);
  Bind(wxEVT_BUTTON, &Dimenzovani::Editovat_Button_Click, this, ID_BUTTON9);
  Bind(wxEVT_MENU, &Dimenzovani::On_O_modulu_Selected, this, ID_MENUITEM1);
  Bind(wxEVT_MENU, &Dimenzovani::On_Light_Gray_Selected, this, ID_MENUITEM2);
  Bind(wxEVT_MENU, &Dimenzovani::On_Gray_MenuItem3Selected, this,
       ID_MENUITEM3);
  Bind(wxEVT_MENU, &Dimenzovani::On_White_Selected, this, ID_MENUITEM4);
  Bind(wxEVT_MENU, &Dimenzovani::On_Blue_Selected, this, ID_MENUITEM5);
  Bind(wxEVT_MENU, &Dimenzovani::On_Green_Selected, this, ID_MENUITEM6);
}

void Dimenzovani::fillTables() {
  // set_size only shapes mat_Ared, mat_obem_srazky and mat_Ared_HDV. Armadillo leaves their
  // elements uninitialised, so each element must be written before it is read.
  mat_Ared.set_size(slq::kAreaRowCount, slq::kAreaColumnCount);
  mat_obem_srazky.set_size(5, slq::kRainDurationCount);
  mat_Ared_HDV.set_size(slq::kAreaRowCount, slq::kAreaColumnCount);
  // The other tables are assigned whole from the slq model, replacing whatever they held.
  LimKMZI = slq::kmziLimits();
  mat_Naplo = slq::areaSplitKey();
  poradi_opatreni = slq::measureOrder();
  Uhrn_Srazek_Mat = slq::stationRainfallTable();
  soucinitel_odtoku = slq::runoffCoefficientTable();
  // The ticks that OnCheckListBox1Toggled follows are on these entries, read together with
  // poradi_opatreni loaded above.
  CheckListBox1->Append(slq::utf8Items(names().measures));
  helsinki_green_factor = slq::greenFactorTable();
  // mat_HDV starts from the measure table built with the rules' retention row factor;
  // napln_mat_HDV later assigns its result back into this same member.
  mat_HDV = slq::measureTable(rules().retentionRowFactor);
  mat_ceny = slq::priceTable();
}

// ---------------------------------------------------------------------------
// Development type, total area and area split. The enabled state of the
// total-area field is the mode: enabled splits, disabled sums.

void Dimenzovani::OnPlochaAllText(wxCommandEvent&) { nastav(); }

// Hands m_site two callbacks, one that splits the total area and one that refreshes the
// replaceable surfaces, so the site group can run this window's work without knowing the window.
// Nahr_Ploch goes with them.
void Dimenzovani::nastav() {
  m_site.applyDevelopmentType(
      Nahr_Ploch, [this] { rozpocti_plochu(); },
      [this] { nastav_kategorie(); });
}

// Runs on every text change of the total area field, including the reset in OnButton11Click.
void Dimenzovani::Rozpocti_plochu_dle_klice(wxCommandEvent&) {
  rozpocti_plochu();
}

void Dimenzovani::rozpocti_plochu() {
  // When splitTotal returns false the call ends before any message box.
  if (!m_site.splitTotal(mat_Naplo, Nahr_Ploch, celkova_plocha)) return;
  // The shares are rounded one by one and nothing corrects them: the boxes
  // tell how the rows meet the total.
  slq::showErrorBox("Kontrola");
  // Matches adds nothing more. Each of the other two cases adds one box saying which way the rows
  // miss celkova_plocha.
  switch (slq::splitBalance(celkova_plocha, m_site.presetRowAreas())) {
    case slq::SplitBalance::BelowTotal:
      slq::showErrorBox("Kontrola je mensi");
      break;
    case slq::SplitBalance::AboveTotal:
      slq::showErrorBox("Kontrola je vetsi");
      break;
    case slq::SplitBalance::Matches:
      break;
  }
}

void Dimenzovani::Editovat_Button_Click(wxCommandEvent&) {
  m_site.unlockPresetRows();
}

// The order matters: SetValue raises wxEVT_TEXT and so runs Rozpocti_plochu_dle_klice, which must
// find the field already disabled, the summing mode.
void Dimenzovani::OnButton11Click(wxCommandEvent&) {
  m_site.clearRows();
  Choice1->SetSelection(slq::kCustomDevelopmentType);
  TextCtrl1->Disable();
  TextCtrl1->SetValue(translated("[m2]"));
}

// ---------------------------------------------------------------------------
// Area rows and replaceable surfaces

void Dimenzovani::Secti_plochu_kategorii(wxCommandEvent&) {
  // Runs on each text change in any area row, so the total follows the rows while they are typed.
  m_site.sumRowsIntoTotal();
}

// Every category choice refreshes the replaceable surfaces list.
void Dimenzovani::OnKategorie_Select(wxCommandEvent&) { nastav_kategorie(); }

void Dimenzovani::nastav_kategorie() {
  m_site.listReplaceableSurfaces(Nahrady);
}

// ---------------------------------------------------------------------------
// Design rainfall and climate change. The grid's cells are the only store
// of the depths the calculation reads; typed local depths are kept besides,
// so that no refill loses them and every increase starts from them.

void Dimenzovani::vypln_grid_srazky() {
  // Selection 0 means site depths. Selections 1 to kStationCount read row selection minus one of
  // Uhrn_Srazek_Mat, so selection 1 reads row 0. Any other value, such as wxNOT_FOUND, leaves the
  // grid as it is.
  const int station = Choice3->GetSelection();
  if (station == 0) {
    Grid2->Enable();
    // ClearGrid empties every cell, the unit cells included, hence kUnitCell is written again
    // before the depths go back in.
    Grid2->ClearGrid();
    for (int column : {slq::kMinuteUnitColumn, slq::kHourUnitColumn})
      Grid2->SetCellValue(0, column, translated(kUnitCell));
    // Depths come back from m_localDepths, never from the grid, so a refill after a climate
    // increase shows the plain typed values again.
    for (int d = 0; d < slq::kRainDurationCount; ++d)
      Grid2->SetCellValue(0, slq::gridColumnOfDuration(d), m_localDepths[d]);
    StaticText9->SetLabel(utf8(kLocalCaption));
    return;
  }
  if (station < 1 || station > slq::kStationCount) return;
  // Station depths are written with one decimal place, then the grid is disabled so they cannot be
  // edited. The unit cells are not touched on this path.
  for (int d = 0; d < slq::kRainDurationCount; ++d)
    Grid2->SetCellValue(0, slq::gridColumnOfDuration(d),
                        fixedText(Uhrn_Srazek_Mat(station - 1, d), 1));
  Grid2->Disable();
  StaticText9->SetLabel(utf8(kStationCaption));
}

void Dimenzovani::OnChoice3Select(wxCommandEvent&) {
  // A new choice starts over: depths typed for the site go with it.
  m_localDepths.fill(wxString());
  vypln_grid_srazky();
  m_climate.dropIncrease();
}

void Dimenzovani::OnGrid2CellChange(wxGridEvent&) {
  // The edited column is taken from the grid cursor, and only columns that durationOfGridColumn
  // maps to a duration are checked and stored.
  const int column = Grid2->GetGridCursorCol();
  const std::optional<int> duration = slq::durationOfGridColumn(column);
  if (!duration) return;
  const wxString typed = Grid2->GetCellValue(0, column);
  // The negated comparison also rejects a reading of NaN, since every comparison with NaN is
  // false. Zero and negative depths are refused too. In every refused case the cell and the stored
  // value both become "0".
  if (!(slq::readNumber(slq::bytesOf(typed)) > 0)) {
    slq::showErrorBox(u8"Musí být číselná hodntota");
    Grid2->SetCellValue(0, column, "0");
    m_localDepths[*duration] = "0";
  } else {
    m_localDepths[*duration] = typed;
  }
  // The grid shows the depths raised by the percentage in force; a typed
  // depth is a plain one and is raised as well.
  if (CheckBox1->IsChecked() && TextCtrl32->IsShown()) raiseByPercentage();
}

// Reads row 0, the grid's only row.
double Dimenzovani::depthInGrid(int column) const {
  return slq::readNumber(slq::bytesOf(Grid2->GetCellValue(0, column)));
}

// Reads the grid as it is shown at the moment of the call, so any climate increase already written
// to the cells is part of the design depth.
double Dimenzovani::designDepth() const {
  return depthInGrid(slq::kDesignDepthGridColumn);
}

// Copies each duration's depth into row 1 of mat_obem_srazky and returns missingDepthCount of that
// row. The caller stores the count in input.missingDepths rather than stopping here.
int Dimenzovani::Nacti_srazkova_data() {
  for (int d = 0; d < slq::kRainDurationCount; ++d)
    mat_obem_srazky(1, d) = depthInGrid(slq::gridColumnOfDuration(d));
  return slq::missingDepthCount(mat_obem_srazky.row(1));
}

void Dimenzovani::On_KlimaZmena_Check(wxCommandEvent&) {
  // The first callback does nothing. The second refills the grid from the station or from the
  // typed depths, which removes any increase shown.
  m_climate.followTick([] {}, [this] { vypln_grid_srazky(); });
}

void Dimenzovani::On_Klimazmena_TextEnter(wxCommandEvent&) {
  raiseByPercentage();
}

void Dimenzovani::raiseByPercentage() {
  // Refilled first, so an increase never lands on an increase.
  vypln_grid_srazky();
  // readPercent gets the out-of-range message and "15" as the fallback text. Only the Apply kind
  // multiplies; any other kind leaves the plain depths that were just refilled.
  const slq::PercentInForce percent = m_climate.readPercent(
      rules(), u8"Zadaná hodnota je mimo povolený rozsah", "15");
  if (percent.kind == slq::ClimatePercent::Apply)
    nasob_klimazmena(percent.factor);
}

// Multiplies each duration's depth in place and writes it back with one decimal place. When
// raiseRainfall yields nothing, the cell keeps its current text.
void Dimenzovani::nasob_klimazmena(float nasobek) {
  for (int d = 0; d < slq::kRainDurationCount; ++d) {
    const int column = slq::gridColumnOfDuration(d);
    const float depth =
        slq::readSingle(slq::bytesOf(Grid2->GetCellValue(0, column)));
    if (const auto raised = slq::raiseRainfall(depth, nasobek))
      Grid2->SetCellValue(0, column, fixedText(*raised, 1));
  }
}

// ---------------------------------------------------------------------------
// Measures panel and calculation

void Dimenzovani::OnCheckListBox1Toggled(wxCommandEvent&) {
  // followMeasureTicks receives the list, poradi_opatreni and a callback taking a measure number
  // and its tick state. The callback forwards to zapni_tlacitko or vypni_tlacitko.
  slq::followMeasureTicks(CheckListBox1, poradi_opatreni,
                          [this](int n, bool on) {
                            on ? zapni_tlacitko(n) : vypni_tlacitko(n);
                          });
}

// Both this and vypni_tlacitko pass the number straight to m_measures.switchMeasure, with true or
// false.
void Dimenzovani::zapni_tlacitko(int pripad) {
  m_measures.switchMeasure(pripad, true);
}

void Dimenzovani::vypni_tlacitko(int pripad) {
  m_measures.switchMeasure(pripad, false);
}

void Dimenzovani::napln_mat_HDV() {
  // fillTable receives the current table and its result replaces it, so each run starts from the
  // table the previous run left.
  mat_HDV = m_measures.fillTable(mat_HDV, rules().sizes);
}

void Dimenzovani::Nacti_data_Ared() {
  // Reads the area rows through m_site and a view of this window's working members.
  slq::readAreaRows(slq::workingMembersOf(*this), m_site);
}

int Dimenzovani::kontrola_zadani_sklonu() {
  // Counts the rows that incompleteRowCount finds in the area matrix built from the current rows.
  return slq::incompleteRowCount(
      slq::areaMatrixOf(slq::workingMembersOf(*this), m_site));
}

void Dimenzovani::vymaz_vysledky() {
  // All eleven result fields: four without measures, four with them and three costs. Clear leaves
  // them empty rather than showing "-" again.
  for (wxTextCtrl* field :
       {TextCtrl10, TextCtrl11, TextCtrl12, TextCtrl13, TextCtrl14, TextCtrl21,
        TextCtrl29, TextCtrl31, TextCtrl30, TextCtrl34, TextCtrl33})
    field->Clear();
}

// The parameter mat_Ared hides the member of that name, so the model works on the copy passed in.
// The reduced area is kept in the member Ared as a side effect.
float Dimenzovani::Vypocet_max_odtoku(arma::mat mat_Ared) {
  const slq::PeakRunoff runoff = slq::peakRunoff(mat_Ared, designDepth());
  Ared = runoff.reducedArea;
  return runoff.peak;
}

// The unnamed first float is ignored; the volume depends only on the area matrix and the design
// depth.
float Dimenzovani::Vypocet_obemu_srazkove_vody(float, arma::mat mat_Ared) {
  return slq::runoffVolume(mat_Ared, designDepth());
}

// Reads the total area from TextCtrl1 at the time of the call, whatever the field holds then.
float Dimenzovani::Vypocet_KMZI(arma::mat mat_Ared) {
  return slq::kmzi(mat_Ared, numberIn(TextCtrl1));
}

float Dimenzovani::Odecti_objem_HDV(float objem) {
  // Passes mat_HDV with the enabled state of the volume fields and the storage rows from the
  // rules; the volume to reduce comes in as objem.
  return slq::subtractStorage(objem, mat_HDV, m_measures.volumeFieldsEnabled(),
                              rules().storageRows);
}

void Dimenzovani::investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny) {
  // The estimate is written into the three cost fields that resultFields lists.
  slq::showCostEstimate(mat_HDV, mat_ceny, resultFields().costs);
}

wxString Dimenzovani::oddelovac_tisicu(float cena) {
  // The grouping is done in the model; the result is turned into a wxString as UTF-8.
  return utf8(slq::groupThousands(cena));
}

// The depths of the rainfall grid are read with the other inputs; a missing
// one stops the run only after Q, q and both KMZI are on screen.
void Dimenzovani::OnButtonVypocetClick(wxCommandEvent&) {
  // The total is read and the old results cleared before any other input is read, so fields the
  // run does not reach stay empty instead of showing an earlier result.
  celkova_plocha = singleIn(TextCtrl1);
  vymaz_vysledky();
  // The rows and the measure table must be current before workingMembersOf and calculationInput
  // read them.
  Nacti_data_Ared();
  napln_mat_HDV();

  const slq::DimensioningMembers members = slq::workingMembersOf(*this);
  slq::CalculationInput input =
      slq::calculationInput(members, m_site, Choice3, designDepth(),
                            m_measures.volumeFieldsEnabled());
  // The missing-depth count travels inside the input, and runAndShow decides what to do with it.
  input.missingDepths = Nacti_srazkova_data();
  slq::runAndShow(members, input, rules(), resultFields());
}

// The rating shows as the colour of the KMZI fields alone.
slq::ResultFields Dimenzovani::resultFields() const {
  // The slots follow the screen rows: Q, q, V, KMZI, then an empty fifth slot. The cost group is
  // minimum, maximum, average.
  return {{TextCtrl10, TextCtrl21, TextCtrl11, TextCtrl12, nullptr},
          {TextCtrl13, TextCtrl31, TextCtrl14, TextCtrl29, nullptr},
          {TextCtrl30, TextCtrl34, TextCtrl33}};
}

// ---------------------------------------------------------------------------
// Help boxes

void Dimenzovani::OnButton1Click1(wxCommandEvent&) {
  // Each help handler only shows its box. The HelpBox value picks the text, so moving an entry in
  // kHelp changes what the matching button or menu item shows.
  showHelp(kTotalAreaHelp);
}
void Dimenzovani::OnButton2Click(wxCommandEvent&) { showHelp(kAreaRowsHelp); }
void Dimenzovani::OnButton12Click(wxCommandEvent&) { showHelp(kStationHelp); }
void Dimenzovani::On_KlimaZmena_Click(wxCommandEvent&) {
  showHelp(kClimateHelp);
}
void Dimenzovani::On_i_max_odtok_Click(wxCommandEvent&) {
  showHelp(kPeakHelp);
}
void Dimenzovani::On_i_spec_odtok_Click(wxCommandEvent&) {
  showHelp(kSpecificHelp);
}
void Dimenzovani::On_i_objem_Click(wxCommandEvent&) { showHelp(kVolumeHelp); }
void Dimenzovani::On_i_KMZI_Click(wxCommandEvent&) { showHelp(kKmziHelp); }
void Dimenzovani::On_i_cena_Click(wxCommandEvent&) { showHelp(kCostHelp); }
// The menu handlers follow the same pattern: ID_MENUITEM1 shows the module help, and ID_MENUITEM2
// to ID_MENUITEM6 show the help for panels 1 to 5.
void Dimenzovani::On_O_modulu_Selected(wxCommandEvent&) {
  showHelp(kModuleHelp);
}
void Dimenzovani::On_Light_Gray_Selected(wxCommandEvent&) {
  showHelp(kPanel1Help);
}
void Dimenzovani::On_Gray_MenuItem3Selected(wxCommandEvent&) {
  showHelp(kPanel2Help);
}
void Dimenzovani::On_White_Selected(wxCommandEvent&) { showHelp(kPanel3Help); }
void Dimenzovani::On_Blue_Selected(wxCommandEvent&) { showHelp(kPanel4Help); }
void Dimenzovani::On_Green_Selected(wxCommandEvent&) { showHelp(kPanel5Help); }

// The frame dispatches nothing through its static table; every handler is
// bound in the constructor.
// clang-format off
wxBEGIN_EVENT_TABLE(Dimenzovani, wxFrame)
wxEND_EVENT_TABLE()
// clang-format on
