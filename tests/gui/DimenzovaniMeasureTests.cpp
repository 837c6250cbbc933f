// The second dimensioning window's measures panel, its help boxes, and bad
// input in every field it reads, driven through the real controls.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/Text.h"
#include "common/model/NumberText.h"
#include "dimensioning/Dimenzovani.h"
#include "gui/DimenzovaniDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenzovani;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;
using W = Dimenzovani;

class DimenzovaniMeasures : public slq::test::WindowTest {
 protected:
  W* open() { return new W(nullptr, 1); }
};

// ---------------------------------------------------------------------------
// Measure field switch

// The title, row labels and size fields of each measure, by measure number.
struct MeasureBlock {
  std::vector<wxStaticText* W::*> labels;
  std::vector<wxTextCtrl* W::*> fields;
};

const MeasureBlock kBlocks[17] = {
    {{&W::StaticText2, &W::StaticText3, &W::StaticText5},
     {&W::TextCtrl2, &W::TextCtrl3}},
    {{&W::StaticText7, &W::StaticText8, &W::StaticText22},
     {&W::TextCtrl4, &W::TextCtrl5}},
    {{&W::StaticText26, &W::StaticText27}, {&W::TextCtrl6}},
    {{&W::StaticText29, &W::StaticText30}, {&W::TextCtrl8}},
    {{&W::StaticText31, &W::StaticText32, &W::StaticText28},
     {&W::TextCtrl9, &W::TextCtrl7}},
    {{&W::StaticText33, &W::StaticText34}, {&W::TextCtrl16}},
    {{&W::StaticText35, &W::StaticText36}, {&W::TextCtrl17}},
    {{&W::StaticText37, &W::StaticText38, &W::StaticText68},
     {&W::TextCtrl18, &W::TextCtrl36}},
    {{&W::StaticText39, &W::StaticText40}, {&W::TextCtrl19}},
    {{&W::StaticText41, &W::StaticText42}, {&W::TextCtrl20}},
    {{&W::StaticText44, &W::StaticText45}, {&W::TextCtrl22}},
    {{&W::StaticText46, &W::StaticText47}, {&W::TextCtrl23}},
    {{&W::StaticText48, &W::StaticText49, &W::StaticText69},
     {&W::TextCtrl24, &W::TextCtrl35}},
    {{&W::StaticText50, &W::StaticText51}, {&W::TextCtrl25}},
    {{&W::StaticText52, &W::StaticText53}, {&W::TextCtrl26}},
    {{&W::StaticText54, &W::StaticText55}, {&W::TextCtrl27}},
    {{&W::StaticText56, &W::StaticText57}, {&W::TextCtrl28}},
};

// Whether every control of measure m is enabled exactly when `on`.
void expectBlock(W* w, int m, bool on) {
  for (auto label : kBlocks[m].labels)
    EXPECT_EQ((w->*label)->IsEnabled(), on)
        << "measure " << m + 1 << " " << (w->*label)->GetName();
  for (auto field : kBlocks[m].fields)
    EXPECT_EQ((w->*field)->IsEnabled(), on)
        << "measure " << m + 1 << " " << (w->*field)->GetName();
}

TEST_F(DimenzovaniMeasures, TheBlocksShowTheirOwnTexts) {
  W* w = open();
  EXPECT_EQ(w->StaticText37->GetLabel(),
            slq::utf8("Soustředěné povrchové vsakování"));
  EXPECT_EQ(w->StaticText41->GetLabel(), slq::utf8("Vsakovacé šachta"));
  EXPECT_EQ(w->StaticText48->GetLabel(), slq::utf8("Tůň / mokřad"));
  EXPECT_EQ(w->StaticText32->GetLabel(), "Extenziv:");
  EXPECT_EQ(w->StaticText28->GetLabel(), "Intenziv:");
  EXPECT_EQ(w->StaticText69->GetLabel(), slq::utf8("Retenční objem:"));
  EXPECT_EQ(w->StaticText47->GetLabel(), "Objem:");
  for (int m = 0; m < 17; ++m) expectBlock(w, m, false);
  const std::vector<wxTextCtrl*> sizes = sizeFields(w);
  for (int f = 0; f < 22; ++f) {
    const bool volume = slq::kMeasureSizeCells[f].column == 1;
    EXPECT_EQ(textOf(sizes[f]), volume ? "[m3]" : "[m2]") << f;
  }
  EXPECT_TRUE(w->StaticText59->IsEnabled());
  EXPECT_TRUE(w->CheckListBox2->IsEnabled());
}

TEST_F(DimenzovaniMeasures, TickingAMeasureEnablesExactlyItsControls) {
  W* w = open();
  for (int n = 0; n < 17; ++n) {
    SCOPED_TRACE(n + 1);
    setTick(w->CheckListBox1, n, true);
    for (int m = 0; m < 17; ++m) expectBlock(w, m, m == n);
    setTick(w->CheckListBox1, n, false);
    expectBlock(w, n, false);
  }
}

TEST_F(DimenzovaniMeasures, EveryToggleReappliesAllTicks) {
  W* w = open();
  // Ticks set without an event take effect at the next toggle.
  w->CheckListBox1->Check(4);
  w->CheckListBox1->Check(12);
  expectBlock(w, 4, false);
  setTick(w->CheckListBox1, 0, true);
  expectBlock(w, 0, true);
  expectBlock(w, 4, true);
  expectBlock(w, 12, true);
  setTick(w->CheckListBox1, 4, false);
  expectBlock(w, 4, false);
  expectBlock(w, 12, true);
  // The switch leaves the texts and ignores numbers that are no measure.
  type(w->TextCtrl2, "120");
  setTick(w->CheckListBox1, 0, false);
  EXPECT_EQ(textOf(w->TextCtrl2), "120");
  w->zapni_tlacitko(0);
  w->zapni_tlacitko(18);
  expectBlock(w, 0, false);
}

// Every size field reaches its cell, ticked or not.
TEST_F(DimenzovaniMeasures, EverySizeFieldFillsItsCell) {
  W* w = open();
  w->napln_mat_HDV();
  EXPECT_EQ(arma::accu(arma::abs(w->mat_HDV.cols(0, 1))), 0.0);
  const std::vector<wxTextCtrl*> sizes = sizeFields(w);
  for (int f = 0; f < 22; ++f)
    type(sizes[f], std::to_string(10 * (f + 1)).c_str());
  w->napln_mat_HDV();
  for (int f = 0; f < 22; ++f) {
    const slq::MeasureSizeCell& cell = slq::kMeasureSizeCells[f];
    EXPECT_EQ(w->mat_HDV(cell.row, cell.column), 10.0 * (f + 1)) << f;
  }
  EXPECT_EQ(w->mat_HDV(4, 0), 70.0);   // "Extenziv:"
  EXPECT_EQ(w->mat_HDV(17, 0), 80.0);  // "Intenziv:"
  EXPECT_EQ(w->mat_HDV(2, 0), 0.0);    // no area field
  EXPECT_EQ(w->mat_HDV(18, 1), 0.0);
  EXPECT_EQ(w->mat_HDV(19, 5), 0.8);   // constants stay
  // A size of a measure unticked after typing still reaches its cell.
  setTick(w->CheckListBox1, 1, true);
  type(w->TextCtrl5, "30");
  setTick(w->CheckListBox1, 1, false);
  w->napln_mat_HDV();
  EXPECT_EQ(w->mat_HDV(1, 1), 30.0);
}

TEST_F(DimenzovaniMeasures, SizesAreReadTheWindowsWay) {
  struct Case {
    const char* typed;
    double read;
  };
  const Case cases[] = {
      {"12,5", 12},  {"  40", 40}, {"1e3", 1000},   {"abc", 0}, {"[m2]", 0},
      {"-25", -25},  {"1e999", 0}, {"inf", 0},      {"0x10", 0}, {"nan", 0},
      {"", 0},       {"7abc", 7},  {"1e300", 1e300},
  };
  W* w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type(w->TextCtrl8, c.typed);
    w->napln_mat_HDV();
    EXPECT_EQ(w->mat_HDV(3, 0), c.read);
  }
}

// ---------------------------------------------------------------------------
// Help boxes

struct HelpCase {
  const char* handler;
  const char* text;
  const char* caption;
};

const HelpCase kHelpCases[] = {
    {"OnButton1Click1",
     "Zadejte celkovou plochu řešeného území [m2]. Tato hodnota bude "
     "použita jako referenční pro plochu jednotlyvých typů "
     "odvodňovaných ploch.",
     "Nápověda k položce - Plocha řešeného území"},
    {"OnButton2Click",
     "Uveďte plochu dílčí části zájmového území v m2. K této ploše "
     "dále vyberte typ ( kategorii ) území dle nabídky. Jako poslední "
     "vyberte sklon území.Všechny tyto informace by jste měli "
     "dohledat v územě plánovací dokumentaci nebo prováděcím "
     "projektu.Pokud je zájmové území tvořeno více dílčími plochymi, "
     "je nutné vyplnit údaje pro každou dílčí plochu území zvlášť. "
     "Pokud se v území nacházíjeden typ plochy ale s různými sklony, "
     "je možné vložit je do zadání jako samostatné dílčí plochy. Bude "
     "tedy 2x vložena položka stejného typu ale jiného sklonu a "
     "rozlohy. Celkově je možné vyplnit až 15 dílčích ploch.   ",
     "Nápověda k položkám - Dílčí plochy, kategorie a sklony území"},
    {"OnButton12Click",
     "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, "
     "že se Vaše lokalita nachází v nadmořské výšce nad 650 m n.m., "
     "zvolte možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši "
     "lokalitu, zvolte možnost 'Místní údaje' a vyplňte je do tabulky "
     "'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 "
     "9010.",
     "Nápověda k položce - Nejbližší srážkoměrná stanice"},
    {"On_KlimaZmena_Click",
     "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny "
     "je nutné tuto možnost zaškrtnout.\n\nDostupné studie (Cite 1, "
     "Cite 2, .. ) naznačují, že v budoucnu by měla vzrůst intenzita "
     "srážek v průměru o zhruba 15 % oproti současnosti (rozsah "
     "odhadu je 10 - 20 %).\nUživateli je ptoto dána možnost tuto "
     "skutečnost zohlednit ve výpočtech.\n\nStudie 1, "
     "ksdfbhskdfjskdfbksdfbskdfb\n\nStudie 2, "
     "ksdfbhskdfjskdfbksdfbskdfb\n\n",
     "Nápověda k položce \"Klimatická změna\""},
    {"On_i_max_odtok_Click",
     "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká "
     "z řešeného území po/ behem srázkové události. Výpočer je "
     "realizován dle normy ČSN 75 6101 odst. 5.3.4.7. ",
     "Nápověda k položce \"Maximální odtok\""},
    {"On_i_spec_odtok_Click",
     "Specifický odtok vyjadřuje, jaké množství vody odtéká za "
     "jednotku času z jednotky plochy povodí (zájmového území).",
     "Nápověda k položce \"Specifický odtok\""},
    {"On_i_objem_Click",
     "Jedná se o objem vody [ m3 ], který odtéká z řešeného uzemí "
     "po/během srážkové události. Výpočet je realizován dle normy ČSN "
     "75 9010 odst 6.2.5.",
     "Nápověda k položce \"Objem\""},
    {"On_i_KMZI_Click",
     "Koeficient modro-zelené infrastruktury (KMZI) hodnotí "
     "statistiku ploch v území z hlediska ekosystémových funkcí "
     "zeleně(např. mikroklima, biodiverzita, pobytové prostředí) a "
     "funkcí přirozeného oběhu vody (retence, vsakování, výpar a "
     "čištění vody).KMZI zohledňuje i přidané prvky HDV, které "
     "pomáhají zlepšit úroveň modro-zelené infrastruktury. Tabelární "
     "hodnoty indikovaných úrovníKMZI (nedostatečná, základní, velmi "
     "dobrá, výborná) závisí na zvoleném funkčním typu území a jsou "
     "uvedeny v manuálu.\n\n",
     "Nápověda k položce \"KMZI\""},
    {"On_i_cena_Click",
     "Jedná se o orientační cenu za realizaci daných opatření HDV. "
     "Cena se počítá jako jednotková cena (Kč) za 1 m2 (případně 1 "
     "m3) realizace daného opatření HDV násobena daným počtem "
     "jednotek. V případě volby více opatření se pak jedná o součet "
     "cen za realizaci jednotlivých opatření.",
     "Nápověda k položce \"Cena\""},
    {"On_O_modulu_Selected",
     "Tento modul pomáhá uživateli s jednoduchým posouzením vlivu "
     "zvoleného HDV na hydrologickou situaci v jeho zájmovém ůzemí. "
     "Uživatel zadává zjednodušenou charakteristiku území a může "
     "přidávat i různá opatření HDV. Po stisknutí tlačítka "
     "\"Výpočet\" dojde k určení vybraných charakteristik a "
     "indexů.\n\nModul se skládá z několika částí - panelů:\n - "
     "Panely 1 a 2 slouží k zjednodušenému popisu zájmového území.\n "
     "- Panel 3 slouží k aplikaci vybraných opatření HDV.\n - Panely "
     "4 a 5 jsou uvedeny výsledky.\n\n",
     "Nápověda k modulu \"Dimenzování\""},
    {"On_Light_Gray_Selected",
     "Pokud je zvolena některá z možností, dojde k předvyplnění "
     "kategorií ploch v \"Panelu 1\". Po zadání \"Plochy řešeného "
     "území v Panelu 2\" dojde k rozdělení této plochy mezi "
     "jednotlivé kategorie. Klíč k procentuálnímu rozdělení je uveden "
     "v \"Manuálu k software\". \n\nPokud do okna \"Dimenzování\" "
     "přecházíte skrze okno \"Výběr opatření\" je \"Typ rozvojové "
     "plochy\" předvyplněn automaticky.",
     "Nápověda k Panelu 1"},
    {"On_Gray_MenuItem3Selected",
     "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere "
     "příslušnou kategorii využití území, vyplní plochu [ m2 ] a "
     "zvolí kategorii sklonu. Celkem je možné zadat až 15 dílčích "
     "kategorií ploch, které spolu tvoří zájmové území.\n\nDále je "
     "nutné vyplnit informace i propustnosi (vsakovací schopnosti) "
     "území a předpokládané srážkové poměry. Pro obě tyto možnosti je "
     "možné zvolit přednastavené hodnoty, nebo zvolit místně platné "
     "údaje (zadává uživatel).",
     "Nápověda k Panelu 2"},
    {"On_White_Selected",
     " Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na "
     "definované území (viz. \"Panel 2\") a uveďte jejich plochu [ m2 "
     "] nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, "
     "které plochy budou opatření HDV nahrazovat.\nSystém automaticky "
     "hlídá množství dotupné náhradní plochy.\nPokud chcete aplikovat "
     "\"Zelené střechy\", není nutné zaškrtávat žádnou \"Náhradní "
     "plochu\". Dostupná plocha je automaticky kontrolována proti "
     "celkovým plochám střech zadaným v \"Panelu 2\".",
     "Nápověda k Panelu 3"},
    {"On_Blue_Selected",
     "V modrém panelu jsou uvedeny výsledky, které odpovídají "
     "charakteristice území definovaného uživatelem (viz. \"Panel "
     "2\"). ",
     "Nápověda k Panelu 4"},
    {"On_Green_Selected",
     "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo "
     "po započtení zvolených opatření HDV ( viz. \"Panel 3\" ) na "
     "území definovaném uživatelem ( viz. \"Panel 2\"). ",
     "Nápověda k Panelu 5"},
};

TEST_F(DimenzovaniMeasures, EveryHelpBoxShowsItsTextAndCaption) {
  W* w = open();
  // In the order of kHelpCases.
  const std::vector<std::function<void()>> triggers = {
      [w] { click(w->Button1); },     [w] { click(w->Button2); },
      [w] { click(w->Button12); },    [w] { click(w->Button8); },
      [w] { click(w->Button3); },     [w] { click(w->Button4); },
      [w] { click(w->Button5); },     [w] { click(w->Button6); },
      [w] { click(w->Button7); },     [w] { menu(w, w->MenuItem1); },
      [w] { menu(w, w->MenuItem2); }, [w] { menu(w, w->MenuItem3); },
      [w] { menu(w, w->MenuItem4); }, [w] { menu(w, w->MenuItem5); },
      [w] { menu(w, w->MenuItem6); },
  };
  ASSERT_EQ(triggers.size(), std::size(kHelpCases));
  // Each box twice: once in a new window, once on a site with input.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      SCOPED_TRACE(kHelpCases[i].handler);
      wxTEST_DIALOG(triggers[i](),
                    ExpectMessage(slq::utf8(kHelpCases[i].text),
                                  slq::utf8(kHelpCases[i].caption)));
    }
    choose(w->Kategorie_2, 1);
    type(w->Plocha_2, "500");
    choose(w->Choice3, 1);
    setTick(w->CheckListBox1, 3, true);
  }
  // The boxes changed nothing.
  EXPECT_EQ(textOf(w->TextCtrl1), "500");
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
  EXPECT_EQ(w->Grid2->GetCellValue(0, 3), "16.5");
  EXPECT_TRUE(w->TextCtrl8->IsEnabled());
  for (wxTextCtrl* field : resultFields(w)) EXPECT_EQ(textOf(field), "-");
  // The submenu entry itself shows nothing (any box would fail the test).
  wxCommandEvent event(wxEVT_MENU, w->Menu1->FindItemByPosition(1)->GetId());
  w->ProcessWindowEvent(event);
}

// ---------------------------------------------------------------------------
// Bad input in every field

// Texts that must never show as "nan" or "inf" anywhere but where they were
// typed; "1e999", "inf" and "0x10" read as no number, 0.
const char* const kBadTexts[] = {"1e999", "inf",    "0x10",   "nan",
                                 "-inf",  "-5",     "",       "12,5",
                                 "  7abc", "3.5e38", "-1e300", "1e-400"};

bool gridShowsNonFinite(W* w) {
  for (const std::string& depth : depths(w)) {
    wxString text = slq::utf8(depth).Lower();
    if (text.Contains("nan") || text.Contains("inf")) return true;
  }
  return false;
}

TEST_F(DimenzovaniMeasures, BadTextsInEveryFieldShowNoNonFiniteNumber) {
  // A window splitting its total, on local rainfall with the increase, and
  // one summing its rows.
  W* split = open();
  chooseType(split, 0);
  choose(split->Choice3, 0);
  setTick(split->CheckBox1, true);
  for (int item = 0; item < 17; ++item) setTick(split->CheckListBox1, item, true);
  W* sum = open();
  for (const char* text : kBadTexts) {
    SCOPED_TRACE(text);
    Texts shown;
    wxTEST_DIALOG(
        {
          type(split->TextCtrl1, text);
          type(split->TextCtrl32, text);
          editCell(split->Grid2, 3, text);
          editCell(split->Grid2, 18, text);
          for (wxTextCtrl* field : sizeFields(split)) type(field, text);
          for (wxTextCtrl* field : areaFields(sum)) type(field, text);
        },
        RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
        RecordMessage(&shown).Optional(), RecordMessage(&shown).Optional(),
        RecordMessage(&shown).Optional());
    EXPECT_EQ(fieldShowingNonFinite(split, text), nullptr);
    EXPECT_EQ(fieldShowingNonFinite(sum, text), nullptr);
    EXPECT_FALSE(gridShowsNonFinite(split));
    split->napln_mat_HDV();
    EXPECT_TRUE(split->mat_HDV.is_finite());
    EXPECT_TRUE(split->Nacti_srazkova_data() >= 0);
    EXPECT_TRUE(split->mat_obem_srazky.row(1).is_finite());
    // The rows of the split and the sum of the rows are whole numbers.
    for (int r = 0; r < 7; ++r)
      EXPECT_EQ(textOf(areaFields(split)[r]).find_first_not_of("-0123456789"),
                std::string::npos)
          << textOf(areaFields(split)[r]);
    // Fifteen rows of 3.5e38 or of -1e300 add up beyond single precision:
    // the total is then left empty rather than showing "inf", and reads as 0.
    const std::string total = textOf(sum->TextCtrl1);
    const bool overflows =
        std::string(text) == "3.5e38" || std::string(text) == "-1e300";
    EXPECT_EQ(total.empty(), overflows) << total;
    EXPECT_EQ(total.find_first_not_of("-0123456789"), std::string::npos)
        << total;
  }
}

// Overflow, infinity and hexadecimal are no numbers: they read as 0.
TEST_F(DimenzovaniMeasures, NumbersBeyondTheReaderReadAsZero) {
  for (const char* text : {"1e999", "inf", "0x10"}) {
    SCOPED_TRACE(text);
    W* w = open();
    chooseType(w, 0);
    wxTEST_DIALOG(type(w->TextCtrl1, text), ExpectMessage("Kontrola"));
    EXPECT_EQ(textOf(w->Plocha_1), "0");
    EXPECT_EQ(textOf(w->Plocha_5), "0");
    // The rows of a custom site sum to 0.
    W* custom = open();
    for (wxTextCtrl* field : areaFields(custom)) type(field, text);
    EXPECT_EQ(textOf(custom->TextCtrl1), "0");
    // A depth of 0 is refused.
    choose(w->Choice3, 0);
    wxTEST_DIALOG(editCell(w->Grid2, 3, text),
                  ExpectMessage(slq::utf8("Musí být číselná hodntota")));
    EXPECT_EQ(w->Grid2->GetCellValue(0, 3), "0");
    // A percentage of 0 leaves the depths plain.
    editCell(w->Grid2, 4, "20");
    setTick(w->CheckBox1, true);
    EXPECT_EQ(w->Grid2->GetCellValue(0, 4), "23.0");
    type(w->TextCtrl32, text);
    EXPECT_EQ(w->Grid2->GetCellValue(0, 4), "20.0");
    // A size reads as 0.
    type(w->TextCtrl8, text);
    w->napln_mat_HDV();
    EXPECT_EQ(w->mat_HDV(3, 0), 0.0);
    w->Destroy();
    custom->Destroy();
  }
}

}  // namespace
