// The thirteen help boxes of the measure-selection window: eleven info
// buttons and two menu entries, each with its exact text and caption.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RankingWindowDriver.h"
#include "common/Text.h"
#include "support/HelpBoxes.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::ranking;
using slq::test::HelpCase;

// The caption shared by the eleven info-button boxes; only "O modulu" uses its own caption.
constexpr const char* kItemCaption = "Nápověda k položce";

// Info buttons 1 to 11, then "O preferenční matici" and "O modulu".
const HelpCase kHelpCases[] = {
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

// Each test opens its own selection window through openWindow<Vyber>.
class VyberHelp : public slq::test::WindowTest {};

// The trigger order must match kHelpCases: Button1..Button11, then MenuItem3 ("O preferenční
// matici"), then MenuItem2 ("O modulu"). Each lambda captures its pointer by value.
std::vector<std::function<void()>> helpTriggers(Vyber* w) {
  std::vector<std::function<void()>> triggers;
  for (wxButton* button : infoButtons(w))
    triggers.push_back([button] { click(button); });
  triggers.push_back([w] { menu(w, w->MenuItem3); });
  triggers.push_back([w] { menu(w, w->MenuItem2); });
  return triggers;
}

// Pairs the thirteen triggers with the thirteen cases by position.
void expectEveryBox(Vyber* w) {
  slq::test::expectHelpBoxes(helpTriggers(w), kHelpCases);
}

// Before any choice, the boxes open while the picture grid is still disabled and every score label
// reads "%".
TEST_F(VyberHelp, EveryBoxShowsItsTextAndCaptionBeforeAnyChoice) {
  Vyber* w = openWindow<Vyber>();
  expectEveryBox(w);
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(labelsShown(w), std::vector<std::string>(17, "%"));
}

TEST_F(VyberHelp, BoxesChangeNothingAfterARankingOrAMatrixEdit) {
  // Two picks produce a ranking, which enables the pictures and fills the scores.
  Vyber* w = openWindow<Vyber>();
  pick(w, 1, 0);
  pick(w, 8, 0);
  // ParamMat is edited directly, with no choice afterwards, so the grid still shows the ranking
  // from the picks. The value 4 must survive every box.
  w->ParamMat(0, 0) = 4;
  const std::vector<int> measures = itemsShown(w);
  const std::vector<std::string> labels = labelsShown(w);
  const std::vector<std::string> tips = tooltipsShown(w);
  // Copied and compared exactly afterwards, so a box that recomputed the scores with the edited
  // matrix would show here.
  const arma::rowvec scores = w->SumVec;

  expectEveryBox(w);

  EXPECT_EQ(itemsShown(w), measures);
  EXPECT_EQ(labelsShown(w), labels);
  EXPECT_EQ(tooltipsShown(w), tips);
  EXPECT_TRUE(arma::approx_equal(w->SumVec, scores, "absdiff", 0));
  EXPECT_EQ(w->ParamMat(0, 0), 4);
  EXPECT_EQ(w->Choice1->GetSelection(), 0);
  EXPECT_EQ(w->Choice8->GetSelection(), 0);
  // The pictures that the ranking enabled stay enabled after all thirteen boxes.
  for (wxBitmapButton* button : pictureButtons(w))
    EXPECT_TRUE(button->IsEnabled());
}

}  // namespace
