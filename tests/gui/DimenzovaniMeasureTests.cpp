// What only the second dimensioning window has in its measures panel and
// beside it: the texts of its measure blocks, its help boxes, and bad input
// in its rainfall grid, driven through the real controls. What both windows
// share is in DimensioningMeasureTests.cpp.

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
#include "dimensioning/Dimenzovani.h"
#include "gui/DimenzovaniDriver.h"
#include "support/Dialogs.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::dimenzovani;
using slq::test::ExpectMessage;
using Texts = std::vector<std::string>;
using W = Dimenzovani;

// Fixture for the measures-panel tests; every test gets its window through open() and drives it
// only through the controls and the driver helpers.
class DimenzovaniMeasures : public slq::test::WindowTest {
 protected:
  // Builds the window with no parent and 1 as its second argument. Only the last test destroys
  // what it opens, calling destroyNow before its loop opens the next window.
  W* open() { return new W(nullptr, 1); }
};

// ---------------------------------------------------------------------------
// Measures panel

TEST_F(DimenzovaniMeasures, TheBlocksShowTheirOwnTexts) {
  // The labels are read straight after construction with no input, so they are the texts the
  // window starts with.
  W* w = open();
  // Labels with non-ASCII letters are compared through slq::utf8, while plain ASCII labels are
  // compared with literals directly.
  EXPECT_EQ(w->StaticText37->GetLabel(),
            slq::utf8("Soustředěné povrchové vsakování"));
  EXPECT_EQ(w->StaticText41->GetLabel(), slq::utf8("Vsakovacé šachta"));
  EXPECT_EQ(w->StaticText48->GetLabel(), slq::utf8("Tůň / mokřad"));
  EXPECT_EQ(w->StaticText32->GetLabel(), "Extenziv:");
  EXPECT_EQ(w->StaticText28->GetLabel(), "Intenziv:");
  EXPECT_EQ(w->StaticText69->GetLabel(), slq::utf8("Retenční objem:"));
  EXPECT_EQ(w->StaticText47->GetLabel(), "Objem:");
}

// ---------------------------------------------------------------------------
// Help boxes

struct HelpCase {
  // Name of the handler the box belongs to; it serves only as the trace label, so a failure names
  // the box.
  const char* handler;
  // Expected message body, compared after conversion by slq::utf8.
  const char* text;
  // Expected caption of the same box, also converted by slq::utf8.
  const char* caption;
};

// One entry per help box. The test below pairs these with its triggers by index, so the two lists
// must keep the same order; the size check there catches a wrong count but not a swapped pair.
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
  // Each trigger is a button click or a menu selection on this one window, so both rounds reuse
  // the same controls.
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
  // This is an ASSERT and not an EXPECT because the loop reads kHelpCases at the triggers' index,
  // and a shorter array would be read past its end.
  ASSERT_EQ(triggers.size(), std::size(kHelpCases));
  // Each box twice: once in a new window, once on a site with input.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      SCOPED_TRACE(kHelpCases[i].handler);
      // The trigger runs inside wxTEST_DIALOG, which expects exactly this message box. A trigger
      // that shows no box, or a box with another text or caption, fails the case.
      wxTEST_DIALOG(triggers[i](),
                    ExpectMessage(slq::utf8(kHelpCases[i].text),
                                  slq::utf8(kHelpCases[i].caption)));
    }
    // After each round the site gets input: category item 1, an area of 500, station item 1 and
    // the fourth item of CheckListBox1 ticked. The second round therefore shows every box again
    // over a filled-in site.
    choose(w->Kategorie_2, 1);
    type(w->Plocha_2, "500");
    choose(w->Choice3, 1);
    setTick(w->CheckListBox1, 3, true);
  }
  // The boxes changed nothing.
  EXPECT_EQ(textOf(w->TextCtrl1), "500");
  EXPECT_EQ(itemsOf(w->CheckListBox2), Texts{"Komunikace - zpevněné"});
  // Column 3 holds the 15-minute depth of the station chosen with item 1; 16.5 is the value the
  // rainfall tests expect for that station.
  EXPECT_EQ(w->Grid2->GetCellValue(0, 3), "16.5");
  EXPECT_TRUE(w->TextCtrl8->IsEnabled());
  // Every result field still reads "-", so no help box started a calculation.
  for (wxTextCtrl* field : resultFields(w)) EXPECT_EQ(textOf(field), "-");
  // The submenu entry itself shows nothing (any box would fail the test).
  wxCommandEvent event(wxEVT_MENU, w->Menu1->FindItemByPosition(1)->GetId());
  // Sends a menu event for the item at position 1 of Menu1 straight to the window. No
  // wxTEST_DIALOG surrounds it, so any box shown here fails the test.
  w->ProcessWindowEvent(event);
}

// ---------------------------------------------------------------------------
// Bad input in the rainfall grid

bool gridShowsNonFinite(W* w) {
  // Each depth cell's text is lowered first, so "NaN", "Inf" and "-INF" all match the checks
  // below.
  for (const std::string& depth : depths(w)) {
    wxString text = slq::utf8(depth).Lower();
    // Returns at the first cell holding "nan" or "inf" anywhere in its text, for example "-inf".
    if (text.Contains("nan") || text.Contains("inf")) return true;
  }
  // Also returns false when depths yields no cells at all.
  return false;
}

// Two local depths and the percentage of the increase, all holding the same
// text. A depth must read above 0 and survive single precision to count.
TEST_F(DimenzovaniMeasures, BadRainfallTextsShowNoNonFiniteNumber) {
  struct Case {
    const char* text;
    // The count Nacti_srazkova_data is expected to return for this case.
    int missingDepths;  // of the 17
  };
  // Only "12,5" and "  7abc" give 15: both are read by their leading number, so the two edited
  // cells count and 17 - 2 = 15. Every other text yields no depth above 0 that fits in single
  // precision; 3.5e38 is beyond the float maximum, and 1e-400 underflows.
  const Case cases[] = {
      {"1e999", 17},  {"inf", 17},    {"0x10", 17},   {"nan", 17},
      {"-inf", 17},   {"-5", 17},     {"", 17},       {"12,5", 15},
      {"  7abc", 15}, {"3.5e38", 17}, {"-1e300", 17}, {"1e-400", 17},
  };
  W* w = open();
  // Item 0 is the local-data choice, which opens the grid for typing.
  choose(w->Choice3, 0);
  // Ticking first means every typed text then goes through the increase as well.
  setTick(w->CheckBox1, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    boxesOf([&] {
      // The same text goes into the percentage field and into two depth cells: column 3, the
      // 15-minute depth, and column 18, the last one, for 72 hours.
      type(w->TextCtrl32, c.text);
      editCell(w->Grid2, 3, c.text);
      editCell(w->Grid2, 18, c.text);
    });
    // No field may show a non-finite value after this text.
    EXPECT_EQ(fieldShowingNonFinite(w, c.text), nullptr);
    EXPECT_FALSE(gridShowsNonFinite(w));
    // All cases share one window. Every other depth cell stays empty, and the two edited cells are
    // rewritten in each case, so the count reflects only this case's text.
    EXPECT_EQ(w->Nacti_srazkova_data(), c.missingDepths);
    // Row 1 of mat_obem_srazky must stay finite whatever text was typed.
    EXPECT_TRUE(w->mat_obem_srazky.row(1).is_finite());
  }
}

// Overflow, infinity and hexadecimal are no numbers: a depth reads as 0 and
// is refused, a percentage reads as 0 and leaves the depths plain.
TEST_F(DimenzovaniMeasures, NumbersBeyondTheReaderReadAsZero) {
  // Each text gets a fresh window, so nothing carries over between the three texts.
  for (const char* text : {"1e999", "inf", "0x10"}) {
    SCOPED_TRACE(text);
    W* w = open();
    choose(w->Choice3, 0);
    // Reading overflows, infinity and hexadecimal as 0 makes the depth fail the above-zero check,
    // so the refusal box shows and the cell is reset to "0".
    wxTEST_DIALOG(editCell(w->Grid2, 3, text),
                  ExpectMessage(slq::utf8("Musí být číselná hodntota")));
    EXPECT_EQ(w->Grid2->GetCellValue(0, 3), "0");
    // A plain 20 is typed here; ticking then raises it by the default 15 %, giving 20 x 1.15 =
    // 23.0.
    editCell(w->Grid2, 4, "20");
    setTick(w->CheckBox1, true);
    EXPECT_EQ(w->Grid2->GetCellValue(0, 4), "23.0");
    // The same unreadable text typed as the percentage reads as 0 %. Column 4 drops back to 20.0,
    // now written with one decimal and not as the "20" that was typed.
    type(w->TextCtrl32, text);
    EXPECT_EQ(w->Grid2->GetCellValue(0, 4), "20.0");
    // Destroys the window now, before the next iteration opens another one.
    slq::test::destroyNow(w);
  }
}

}  // namespace
