// The help boxes of both ranking windows: one per info button and one per
// help menu entry, each with its exact text and caption. A box changes
// nothing in its window, however often it opens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "support/HelpBoxes.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::HelpCase;

// The caption of every info-button box and of the "O preferenční matici" box; only the two "O
// modulu" entries carry a caption of their own.
constexpr const char* kItemCaption = "Nápověda k položce";

// Info buttons 1 to 11, then "O preferenční matici" and "O modulu".
const HelpCase kMeasureHelp[] = {
    {"Preferované téma",
     "Zvolte, co zájmovou lokalitu nejvíce trápí, popřípadě vyberte vhodnou "
     "kombinaci. Pokud vyberete přehřívání, preferovaným opatřením bude "
     "zapojení více zeleně a vodní plochy do prostoru. Pro akumulaci dešťové "
     "vody se nabízí akumulační nádrže na jímání vody. Pokud chcete zabránit "
     "rychlému odtoku, aplikace nabídne širokou paletu retenčních opatření.",
     kItemCaption},
    {"Funkční typ rozvojové plochy",
     "Zvolte, pro jaký typ funkční plochy hledáte vhodná opatření. Každý typ "
     "má své specifikace, některá opatření mohou být u každého typu různě "
     "efektivní. \n\nV obecné terminologii je občanská vybavenost (plochy "
     "občanského vybavení) poměrně širokou kategorií. V rámci SLQ je "
     "uvažována pouze „Občanská vybavenost – komerční“.",
     kItemCaption},
    {"Prostor pro realizaci HDV",
     "Zvolte, jaký je převládající charakter území, na které mají být "
     "opatření HDV aplikována.",
     kItemCaption},
    {"Poměr nepropustných a vsakovacích ploch",
     "Zvolte, jaký je přibližně poměr mezi nepropustnými a vsakovacími "
     "plochami v řešené lokalitě (Avsak/Ared - TVN 75 9011). Vsakovací plochy "
     "jsou takové, kde může docházet k vsakování dešťové vody (tráva, záhon, "
     "keře, ...), ostatní plochy jsou nepropustné (chodník, asfaltová cesta, "
     "střecha, ...). Pokud se jedná o stávající plochu, do které budou "
     "přidána opatření HDV, můžete využít fotosnímků např. na mapy.cz. Pokud "
     "se jedná o nově vznikající lokalitu, je nutné nahlédnout do plánovací "
     "dokumentace.",
     kItemCaption},
    {"Propustnost půd",
     "Zvolte propustnost půd v zájmovém území. Čím vyšší je propustnost půd, "
     "tím je lokalita vhodnější pro zasakování srážkové vody a naopak. "
     "Vysokou propustnost mají zejména štěrkové nebo písčité půdy. Střední "
     "propustnost mají hnědé nebo černé hlíny. Nízkou propustnost mají půdy "
     "s vysokým obsahem jílu. Více o propustnosti půd je možné najít zde: "
     "https://portal.vumop.cz. ",
     kItemCaption},
    {"Sklon terénu",
     "Zvolte kategorii sklonu terénu. U lokalit se sklonem větším než 5 % je "
     "povrchové vsakování (zejména plošné) často nevhodné či nemožné. Sklon "
     "5 % odpovídá převýšení 1:20 (1 m převýšení na délce 20 m). Pro "
     "zjištění hodnoty sklonu v zájmovém území lze využít webové aplikace "
     "Analýza výškopisu ČÚZK (https://ags.cuzk.cz/av/).",
     kItemCaption},
    {"Výška hladiny podzemní vody",
     "Zvolte, jaká je přibližně vzdálenost mezi hladinou podzemní vody a "
     "povrchem terénu. Tuto vzdálenost můžete změřit například v nejbližší "
     "studni. Případně může být uvedena ve výsledcích hydrogeologického "
     "průzkumu.",
     kItemCaption},
    {"Ekologická zátěz",
     "Za ekologickou zátěž považujeme závažnou kontaminaci horninového "
     "prostředí, podzemních nebo povrchových vod, ke které v minulosti došlo "
     "nevhodným nakládáním s rizikovými látkami, jako např. ropnými látkami, "
     "pesticidy, PCB, chlorovanými a aromatickými uhlovodíky, těžkými kovy "
     "apod. V těchto místech je vsakování dešťových vod zakázáno normou TNV "
     "75 9011. Více o ekologické zátěži je možné dohledat zde: "
     "https://www.mzp.cz/cz/stare_ekologicke_zateze.",
     kItemCaption},
    {"Přítomnost recipientu",
     "Nachází se v zájmové lokalitě nebo v její blízkosti vodní tok nebo "
     "dešťová kanalizace, do které je možné v případě potřeby přebytečnou "
     "srážkovou vodu odvádět?",
     kItemCaption},
    {"Potřeba údržby",
     "Jaká jsou očekávání správce lokality týkající se budoucí náročnosti "
     "údržby nově navrhovaných opatření HDV?",
     kItemCaption},
    {"Cena opatření Kč/m2",
     "Hraje roli při rozhodování o volbě opatření HDV cena jeho realizace? "
     "Technická opatření, jako jsou akumulačné nádrže, zasakovací galerie "
     "nebo tvorba vodních ploch, jsou cenově náročnější na realizaci.",
     kItemCaption},
    {"O preferenční matici",
     "Preferenční matice v sobě nese specifické nastavení parametrů, které "
     "přímo ovlivňují výpočet vhodnosti jednotlivých prvků HDV.\n\nVýpočet "
     "vhodnosti je realizován na základě multikriteriální analýzy, která "
     "vyžaduje definování preferenční matice. Položky v preferenční matici "
     "jsou škálovány od 1 (nejméně vhodné) do 5 (nejvíce vhodné). Nastavením "
     "hodnoty 0 se daná položka z hodnocení vylučuje. Pokud se uživatel "
     "rozhodne měnit preferenční matici, musí počítat s tím, že jeho "
     "nastavení není automaticky uloženo a po zavření programu se hodnoty "
     "vrátí do továrního nastavení. Vlastní matici je ale možné manuálně "
     "uložit a v případě potřeby později nahrát.\n\nPřednastavené hodnoty "
     "jsou výsledkem široké diskuze řešitelského týmu, který se skládal z "
     "mnoha odborníků, proto se nedoporučuje uživatelům z řad laické "
     "veřejnosti tyto hodnoty měnit.",
     kItemCaption},
    {"O modulu",
     "Tento modul pomáhá uživateli s výběrem vhodného opatření HDV pro jeho "
     "potřebu. Uživatel vybírá odpovědi na specifické otázky. Na základě "
     "těchto odpovědí je mu doporučováno nejvhodnejší opatření. Po přidání / "
     "změně odpovědi dojde k vyhodnocení. Ikony, které představují "
     "jednotlivá opatření HDV jsou pak řazeny sestupně. Pod ikonami je také "
     "uvedeno jejich skóre (0 % - 100 %, kde 100 % označuje maximální možnou "
     "vhodnost). Pokud uživatel na ikonu najede kurzorem myši, zobrazí se "
     "název daného opatření. Na ikony je také možné kliknout a tím přejít k "
     "detailnímu popisu daného opatření HDV.\n\nPo stisknutí tlačítka "
     "\"Přejít k dimenzování\" se otevře modul \"Dimenzování opatření\". "
     "Dojde také k přenosu některých informací (pořadí opatření dle "
     "dosaženého skóre, sklon terénu, funkční typ rozvojové plochy) mezi "
     "těmito dvěma moduly.",
     "Nápověda k modulu \"Výběr opatření\""},
};

// Info buttons 1 to 4, then "Nápověda" > "O modulu".
const HelpCase kToolHelp[] = {
    {"Úroveň zavádění nástrojů",
     "Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte vhodné "
     "nástroje prosazování.",
     kItemCaption},
    {"Přímo ovlivněný subjekt",
     "Zvolte subjekt, na který mají být prioritní zacílené nástroje "
     "prosazování.",
     kItemCaption},
    {"Procesní fáze uplatnení",
     "Vyberte fázi zavádění systému HDV, při které se mají nástroje "
     "především uplatňovat.",
     kItemCaption},
    // A second paragraph after an empty line, Czech quotation marks and an
    // en dash.
    {"Typ rozvojových ploch",
     "Vyberte převládající kategorii funkčního typu rozvojové plochy, např. "
     "určenou územním plánem.\n\nV obecné terminologii je občanská "
     "vybavenost (plochy občanského vybavení) poměrně širokou kategorií. V "
     "rámci SLQ je uvažována pouze \u201EObčanská vybavenost \u2013 "
     "komerční\u201C.",
     kItemCaption},
    // The window's title between straight double quotation marks.
    {"O modulu",
     "Modul slouží k výběru vhodných nástrojů, kterými je doporučeno "
     "prosazovat efektivní opatření HDV.",
     "O modulu \"Nástroje prosazování\""},
};

// Declared but never defined, so only the two specializations below exist, and instantiating the
// suite for any other window type fails to compile.
template <typename Window>
struct Help;

template <>
struct Help<Vyber> {
  // Returns a reference to the whole array, so its element type and length, 13 cases, stay part of
  // the type handed to expectHelpBoxes.
  static const auto& cases() { return kMeasureHelp; }
  // The order must match the last two cases: MenuItem3 is paired with "O preferenční matici" and
  // MenuItem2 with "O modulu", after the 11 info buttons.
  static std::vector<wxMenuItem*> menuItems(Vyber* w) {
    return {w->MenuItem3, w->MenuItem2};
  }
  // "Přehřívání", "Ano" of "Ekologická zátěz", and a matrix the editor
  // might have handed over.
  static void rank(Vyber* w) {
    // Criterion 1, option 0, then criterion 8, option 0; each pick goes through the choice as a
    // user would, so the window ranks again.
    pick(w, 1, 0);
    pick(w, 8, 0);
    // Written straight into the matrix without ranking again, so the snapshot taken later holds a
    // matrix no choice produced; a box that reloaded or reset the matrix would show up as a
    // difference.
    w->ParamMat(0, 0) = 4;
  }
};

template <>
struct Help<prosazovani> {
  // Five cases: info buttons 1 to 4, then the single menu entry.
  static const auto& cases() { return kToolHelp; }
  static std::vector<wxMenuItem*> menuItems(prosazovani* w) {
    // One entry only, so the triggers built from this list number 4 + 1, matching kToolHelp.
    return {w->MenuItem1};
  }
  // "Městské / obecní" and "Rekreace - parky".
  static void rank(prosazovani* w) {
    // Option 2 of criterion 1 and option 4 of criterion 4, both 0-based as pick takes them.
    pick(w, 1, 2);
    pick(w, 4, 4);
  }
};

// Shared by both windows through the typed suite; Help<Window> supplies the cases, menu entries
// and ranking that differ.
template <typename Window>
class RankingHelp : public slq::test::WindowTest {
 protected:
  // Info buttons in criterion order, then the menu entries.
  static void expectEveryBox(Window* w) {
    // Triggers are collected first and run by expectHelpBoxes, which pairs trigger i with case i;
    // for Vyber that is 11 buttons plus 2 menu entries against 13 cases, for prosazovani 4 plus 1
    // against 5.
    std::vector<std::function<void()>> triggers;
    for (wxButton* button : infoButtons(w))
      triggers.push_back([button] { click(button); });
    // The window pointer and the item are captured by value, so each lambda stays valid after this
    // loop's vectors are gone.
    for (wxMenuItem* item : Help<Window>::menuItems(w))
      triggers.push_back([w, item] { menu(w, item); });
    slq::test::expectHelpBoxes(triggers, Help<Window>::cases());
  }
};

// WindowName turns the type into the traits' name, so the instantiations are reported as Vyber and
// Prosazovani rather than by index.
TYPED_TEST_SUITE(RankingHelp, RankingWindows, WindowName);

// Run on a freshly opened window, so the checks after the boxes also pin the window's untouched
// state.
TYPED_TEST(RankingHelp, EveryBoxShowsItsTextAndCaptionBeforeAnyChoice) {
  TypeParam* w = openWindow<TypeParam>();
  // Every box is opened and checked before any criterion has a selection.
  this->expectEveryBox(w);
  // With nothing chosen, each picture button stays disabled even after all the boxes were shown.
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_FALSE(button->IsEnabled());
  // Each score label holds a bare "%": 17 labels for Vyber and 18 for prosazovani, per
  // Traits::itemCount.
  EXPECT_EQ(labelsShown(w),
            std::vector<std::string>(Traits<TypeParam>::itemCount, "%"));
  // wxNOT_FOUND (-1) means no box selected an option on the user's behalf.
  for (wxChoice* choice : choices(w))
    EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
}

// Ranks first, snapshots everything the grid and the model hold, opens every box twice, then
// compares.
TYPED_TEST(RankingHelp, BoxesOpenAgainAndAgainAndChangeNothing) {
  TypeParam* w = openWindow<TypeParam>();
  Help<TypeParam>::rank(w);
  // Item numbers read back from the pictures, so the comparison covers what is drawn as well as
  // the model.
  const std::vector<int> items = itemsShown(w);
  const std::vector<std::string> labels = labelsShown(w);
  const std::vector<std::string> tips = tooltipsShown(w);
  // Stored as value copies of the Armadillo objects, so later changes to the window's members
  // cannot alter the snapshot.
  const arma::rowvec scores = w->SumVec;
  const arma::mat values = w->EvaluMat;
  const arma::mat matrix = w->ParamMat;
  std::vector<int> chosen;
  // The selection of each criterion, in criterion order, to compare index by index later.
  for (wxChoice* choice : choices(w)) chosen.push_back(choice->GetSelection());

  // Two full rounds show that each box opens again after being closed and that repeated showing
  // still changes nothing.
  for (int round = 0; round < 2; ++round) this->expectEveryBox(w);

  EXPECT_EQ(itemsShown(w), items);
  EXPECT_EQ(labelsShown(w), labels);
  EXPECT_EQ(tooltipsShown(w), tips);
  // A tolerance of 0 with "absdiff" demands that every element be exactly equal.
  EXPECT_TRUE(arma::approx_equal(w->SumVec, scores, "absdiff", 0));
  EXPECT_TRUE(arma::approx_equal(w->EvaluMat, values, "absdiff", 0));
  EXPECT_TRUE(arma::approx_equal(w->ParamMat, matrix, "absdiff", 0));
  // The streamed n + 1 names the failing criterion in the 1-based numbering the window uses.
  for (std::size_t n = 0; n < chosen.size(); ++n)
    EXPECT_EQ(choices(w)[n]->GetSelection(), chosen[n]) << n + 1;
  // An empty myFILE shows that no trigger reached the document-opening path, which records the
  // file name there.
  EXPECT_TRUE(w->myFILE.empty());
  // The ranking done above enables the picture buttons, and the boxes leave them enabled.
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_TRUE(button->IsEnabled());
}

}  // namespace
