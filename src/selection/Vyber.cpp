/*
 * Builds and runs the measure-selection window: eleven criterion choices on the left, a grid of
 * seventeen measure pictures with score labels, a button into dimensioning, and menus for the
 * preference matrix and for help. Every choice change ranks the measures from ParamMat and all
 * chosen options and shows the ranking through m_grid. A picture click passes its rank position to
 * openRankedDocument. The hand-over button opens a Dimenz window preset from two criteria, and the
 * matrix menu item runs SetPatMat on copies and takes its result as the new ParamMat. The
 * constructor creates the controls, then the bars, then binds handlers, then fills the tables.
 */
#include "selection/Vyber.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "common/CompactControls.h"
#include "common/ControlBuilders.h"
#include "common/ControlNames.h"
#include "common/FolderDialog.h"
#include "common/MessageBoxes.h"
#include "common/StatusBar.h"
#include "common/Text.h"
#include "dimensioning/Dimenz.h"
#include "ranking/RankedPictureGrid.h"
#include "ranking/RankingWindow.h"
#include "ranking/model/Ranking.h"
#include "selection/SetPatMat.h"
#include "selection/model/PreferenceMatrix.h"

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

// One id per control. The create and bind loops look ids up in arrays indexed by the number in the
// name minus one.
const long Vyber::ID_STATICBOX1 = wxNewId();
const long Vyber::ID_STATICBOX2 = wxNewId();
const long Vyber::ID_STATICBOX3 = wxNewId();
const long Vyber::ID_STATICBOX4 = wxNewId();
const long Vyber::ID_STATICBOX5 = wxNewId();
const long Vyber::ID_STATICBOX6 = wxNewId();
const long Vyber::ID_STATICBOX7 = wxNewId();
const long Vyber::ID_CHOICE1 = wxNewId();
const long Vyber::ID_CHOICE2 = wxNewId();
const long Vyber::ID_CHOICE3 = wxNewId();
const long Vyber::ID_CHOICE4 = wxNewId();
const long Vyber::ID_CHOICE5 = wxNewId();
const long Vyber::ID_CHOICE6 = wxNewId();
const long Vyber::ID_CHOICE7 = wxNewId();
const long Vyber::ID_CHOICE8 = wxNewId();
const long Vyber::ID_CHOICE9 = wxNewId();
const long Vyber::ID_CHOICE10 = wxNewId();
const long Vyber::ID_CHOICE11 = wxNewId();
const long Vyber::ID_STATICTEXT1 = wxNewId();
const long Vyber::ID_STATICTEXT2 = wxNewId();
const long Vyber::ID_STATICTEXT3 = wxNewId();
const long Vyber::ID_STATICTEXT4 = wxNewId();
const long Vyber::ID_STATICTEXT5 = wxNewId();
const long Vyber::ID_STATICTEXT6 = wxNewId();
const long Vyber::ID_STATICTEXT7 = wxNewId();
const long Vyber::ID_STATICTEXT8 = wxNewId();
const long Vyber::ID_STATICTEXT9 = wxNewId();
const long Vyber::ID_STATICTEXT10 = wxNewId();
const long Vyber::ID_STATICTEXT11 = wxNewId();
const long Vyber::ID_BUTTON1 = wxNewId();
const long Vyber::ID_BUTTON2 = wxNewId();
const long Vyber::ID_BUTTON3 = wxNewId();
const long Vyber::ID_BUTTON4 = wxNewId();
const long Vyber::ID_BUTTON5 = wxNewId();
const long Vyber::ID_BUTTON6 = wxNewId();
const long Vyber::ID_BUTTON7 = wxNewId();
const long Vyber::ID_BUTTON8 = wxNewId();
const long Vyber::ID_BUTTON9 = wxNewId();
const long Vyber::ID_BUTTON10 = wxNewId();
const long Vyber::ID_BUTTON11 = wxNewId();
const long Vyber::ID_BUTTON12 = wxNewId();
const long Vyber::ID_TEXTPROC1 = wxNewId();
const long Vyber::ID_TEXTPROC2 = wxNewId();
const long Vyber::ID_TEXTPROC3 = wxNewId();
const long Vyber::ID_TEXTPROC4 = wxNewId();
const long Vyber::ID_TEXTPROC5 = wxNewId();
const long Vyber::ID_TEXTPROC6 = wxNewId();
const long Vyber::ID_TEXTPROC7 = wxNewId();
const long Vyber::ID_TEXTPROC8 = wxNewId();
const long Vyber::ID_TEXTPROC9 = wxNewId();
const long Vyber::ID_TEXTPROC10 = wxNewId();
const long Vyber::ID_TEXTPROC11 = wxNewId();
const long Vyber::ID_TEXTPROC12 = wxNewId();
const long Vyber::ID_TEXTPROC13 = wxNewId();
const long Vyber::ID_TEXTPROC14 = wxNewId();
const long Vyber::ID_TEXTPROC15 = wxNewId();
const long Vyber::ID_TEXTPROC16 = wxNewId();
const long Vyber::ID_TEXTPROC17 = wxNewId();
const long Vyber::ID_BITMAPBUTTON1 = wxNewId();
const long Vyber::ID_BITMAPBUTTON2 = wxNewId();
const long Vyber::ID_BITMAPBUTTON3 = wxNewId();
const long Vyber::ID_BITMAPBUTTON4 = wxNewId();
const long Vyber::ID_BITMAPBUTTON5 = wxNewId();
const long Vyber::ID_BITMAPBUTTON6 = wxNewId();
const long Vyber::ID_BITMAPBUTTON7 = wxNewId();
const long Vyber::ID_BITMAPBUTTON8 = wxNewId();
const long Vyber::ID_BITMAPBUTTON9 = wxNewId();
const long Vyber::ID_BITMAPBUTTON10 = wxNewId();
const long Vyber::ID_BITMAPBUTTON11 = wxNewId();
const long Vyber::ID_BITMAPBUTTON12 = wxNewId();
const long Vyber::ID_BITMAPBUTTON13 = wxNewId();
const long Vyber::ID_BITMAPBUTTON14 = wxNewId();
const long Vyber::ID_BITMAPBUTTON15 = wxNewId();
const long Vyber::ID_BITMAPBUTTON16 = wxNewId();
const long Vyber::ID_BITMAPBUTTON17 = wxNewId();
const long Vyber::ID_STATUSBAR1 = wxNewId();
const long Vyber::Info_Param = wxNewId();
const long Vyber::Zmen_Param = wxNewId();
const long Vyber::ID_MENUITEM1 = wxNewId();

// Empty: bindHandlers attaches every handler.
wxBEGIN_EVENT_TABLE(Vyber, wxFrame)
wxEND_EVENT_TABLE()

namespace {
using slq::numberedName;
using slq::translated;
using slq::windowColour;
using slq::utf8;

// Criterion N is shown by the members numbered N.
wxStaticText* Vyber::*const kLabelMembers[] = {
    &Vyber::StaticText1,  &Vyber::StaticText2, &Vyber::StaticText3,
    &Vyber::StaticText4,  &Vyber::StaticText5, &Vyber::StaticText6,
    &Vyber::StaticText7,  &Vyber::StaticText8, &Vyber::StaticText9,
    &Vyber::StaticText10, &Vyber::StaticText11};
// Pointer-to-member tables let one loop create and bind the numbered members: index n - 1 holds
// criterion n's member, so kChoiceMembers[0] is Choice1.
wxChoice* Vyber::*const kChoiceMembers[] = {
    &Vyber::Choice1, &Vyber::Choice2,  &Vyber::Choice3, &Vyber::Choice4,
    &Vyber::Choice5, &Vyber::Choice6,  &Vyber::Choice7, &Vyber::Choice8,
    &Vyber::Choice9, &Vyber::Choice10, &Vyber::Choice11};
// Both createInfoButton and bindHandlers read this table, so they agree on which button belongs to
// which criterion.
wxButton* Vyber::*const kInfoButtonMembers[] = {
    &Vyber::Button1, &Vyber::Button2,  &Vyber::Button3, &Vyber::Button4,
    &Vyber::Button5, &Vyber::Button6,  &Vyber::Button7, &Vyber::Button8,
    &Vyber::Button9, &Vyber::Button10, &Vyber::Button11};

// Rank position k is shown by the members numbered k.
wxBitmapButton* Vyber::*const kPictureButtonMembers[] = {
    &Vyber::BitmapButton1,  &Vyber::BitmapButton2,  &Vyber::BitmapButton3,
    &Vyber::BitmapButton4,  &Vyber::BitmapButton5,  &Vyber::BitmapButton6,
    &Vyber::BitmapButton7,  &Vyber::BitmapButton8,  &Vyber::BitmapButton9,
    &Vyber::BitmapButton10, &Vyber::BitmapButton11, &Vyber::BitmapButton12,
    &Vyber::BitmapButton13, &Vyber::BitmapButton14, &Vyber::BitmapButton15,
    &Vyber::BitmapButton16, &Vyber::BitmapButton17};
// Score label k sits under picture button k; both are handed to m_grid in this order.
wxStaticText* Vyber::*const kScoreLabelMembers[] = {
    &Vyber::text_procenta1,  &Vyber::text_procenta2,  &Vyber::text_procenta3,
    &Vyber::text_procenta4,  &Vyber::text_procenta5,  &Vyber::text_procenta6,
    &Vyber::text_procenta7,  &Vyber::text_procenta8,  &Vyber::text_procenta9,
    &Vyber::text_procenta10, &Vyber::text_procenta11, &Vyber::text_procenta12,
    &Vyber::text_procenta13, &Vyber::text_procenta14, &Vyber::text_procenta15,
    &Vyber::text_procenta16, &Vyber::text_procenta17};

// Pictures in catalogue order: entry k is the picture of measure k, shown until the first ranking
// reorders them.
const char* const* const kMeasurePictures[slq::kMeasureCount] = {
    _01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
    _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
    _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};

// Where criterion N stands: its label, and its choice and info button.
struct CriterionRow {
  int labelY;
  int controlY;
};
// Entry n - 1 places criterion n; for example, criterion 3 has its label at y 120 and its choice
// and info button at y 110.
constexpr CriterionRow kCriterionRows[slq::kSelectionCriterionCount] = {
    {50, 40},   {75, 70},   {120, 110}, {145, 140}, {190, 180}, {215, 210},
    {240, 240}, {285, 275}, {310, 305}, {355, 345}, {380, 375}};
// The three columns from left to right: labels, info buttons inside StaticBox1 (x 329, 40 wide),
// and choices inside StaticBox2 (x 368).
constexpr int kLabelX = 30;
constexpr int kInfoButtonX = 336;
constexpr int kChoiceX = 373;

// Every box but the module help carries this caption.
constexpr char kItemHelpCaption[] = u8"Nápověda k položce";

// Boxes 1 to 11 explain criteria 1 to 11.
constexpr const char* kCriterionHelp[slq::kSelectionCriterionCount] = {
    // "Preferované téma"
    u8"Zvolte, co zájmovou lokalitu nejvíce trápí, popřípadě vyberte vhodnou "
    u8"kombinaci. Pokud vyberete přehřívání, preferovaným opatřením bude "
    u8"zapojení více zeleně a vodní plochy do prostoru. Pro akumulaci "
    u8"dešťové vody se nabízí akumulační nádrže na jímání vody. Pokud chcete "
    u8"zabránit rychlému odtoku, aplikace nabídne širokou paletu retenčních "
    u8"opatření.",
    // "Funkční typ rozvojové plochy"
    u8"Zvolte, pro jaký typ funkční plochy hledáte vhodná opatření. Každý "
    u8"typ "
    u8"má své specifikace, některá opatření mohou být u každého typu různě "
    u8"efektivní. \n\nV obecné terminologii je občanská vybavenost (plochy "
    u8"občanského vybavení) poměrně širokou kategorií. V rámci SLQ je "
    u8"uvažována pouze „Občanská vybavenost – komerční“.",
    // "Prostor pro realizaci HDV"
    u8"Zvolte, jaký je převládající charakter území, na které mají být "
    u8"opatření HDV aplikována.",
    // "Poměr nepropustných a vsakovacích ploch"
    u8"Zvolte, jaký je přibližně poměr mezi nepropustnými a vsakovacími "
    u8"plochami v řešené lokalitě (Avsak/Ared - TVN 75 9011). Vsakovací "
    u8"plochy jsou takové, kde může docházet k vsakování dešťové vody "
    u8"(tráva, záhon, keře, ...), ostatní plochy jsou nepropustné (chodník, "
    u8"asfaltová cesta, střecha, ...). Pokud se jedná o stávající plochu, do "
    u8"které budou přidána opatření HDV, můžete využít fotosnímků např. na "
    u8"mapy.cz. Pokud se jedná o nově vznikající lokalitu, je nutné "
    u8"nahlédnout do plánovací dokumentace.",
    // "Propustnost půd"
    u8"Zvolte propustnost půd v zájmovém území. Čím vyšší je propustnost "
    u8"půd, tím je lokalita vhodnější pro zasakování srážkové vody a naopak. "
    u8"Vysokou propustnost mají zejména štěrkové nebo písčité půdy. Střední "
    u8"propustnost mají hnědé nebo černé hlíny. Nízkou propustnost mají půdy "
    u8"s vysokým obsahem jílu. Více o propustnosti půd je možné najít zde: "
    u8"https://portal.vumop.cz. ",
    // "Sklon terénu"
    u8"Zvolte kategorii sklonu terénu. U lokalit se sklonem větším než 5 % "
    u8"je "
    u8"povrchové vsakování (zejména plošné) často nevhodné či nemožné. Sklon "
    u8"5 % odpovídá převýšení 1:20 (1 m převýšení na délce 20 m). Pro "
    u8"zjištění hodnoty sklonu v zájmovém území lze využít webové aplikace "
    u8"Analýza výškopisu ČÚZK (https://ags.cuzk.cz/av/).",
    // "Výška hladiny podzemní vody"
    u8"Zvolte, jaká je přibližně vzdálenost mezi hladinou podzemní vody a "
    u8"povrchem terénu. Tuto vzdálenost můžete změřit například v nejbližší "
    u8"studni. Případně může být uvedena ve výsledcích hydrogeologického "
    u8"průzkumu.",
    // "Ekologická zátěz"
    u8"Za ekologickou zátěž považujeme závažnou kontaminaci horninového "
    u8"prostředí, podzemních nebo povrchových vod, ke které v minulosti "
    u8"došlo "
    u8"nevhodným nakládáním s rizikovými látkami, jako např. ropnými "
    u8"látkami, pesticidy, PCB, chlorovanými a aromatickými uhlovodíky, "
    u8"těžkými kovy apod. V těchto místech je vsakování dešťových vod "
    u8"zakázáno normou TNV 75 9011. Více o ekologické zátěži je možné "
    u8"dohledat zde: https://www.mzp.cz/cz/stare_ekologicke_zateze.",
    // "Přítomnost recipientu"
    u8"Nachází se v zájmové lokalitě nebo v její blízkosti vodní tok nebo "
    u8"dešťová kanalizace, do které je možné v případě potřeby přebytečnou "
    u8"srážkovou vodu odvádět?",
    // "Potřeba údržby"
    u8"Jaká jsou očekávání správce lokality týkající se budoucí náročnosti "
    u8"údržby nově navrhovaných opatření HDV?",
    // "Cena opatření Kč/m2"
    u8"Hraje roli při rozhodování o volbě opatření HDV cena jeho realizace? "
    u8"Technická opatření, jako jsou akumulačné nádrže, zasakovací galerie "
    u8"nebo tvorba vodních ploch, jsou cenově náročnější na realizaci.",
};

// Shown from the "O preferenční matici" menu item.
constexpr char kMatrixHelp[] =
    u8"Preferenční matice v sobě nese specifické nastavení parametrů, které "
    u8"přímo ovlivňují výpočet vhodnosti jednotlivých prvků HDV.\n\nVýpočet "
    u8"vhodnosti je realizován na základě multikriteriální analýzy, která "
    u8"vyžaduje definování preferenční matice. Položky v preferenční matici "
    u8"jsou škálovány od 1 (nejméně vhodné) do 5 (nejvíce vhodné). "
    u8"Nastavením "
    u8"hodnoty 0 se daná položka z hodnocení vylučuje. Pokud se uživatel "
    u8"rozhodne měnit preferenční matici, musí počítat s tím, že jeho "
    u8"nastavení není automaticky uloženo a po zavření programu se hodnoty "
    u8"vrátí do továrního nastavení. Vlastní matici je ale možné manuálně "
    u8"uložit a v případě potřeby později nahrát.\n\nPřednastavené hodnoty "
    u8"jsou výsledkem široké diskuze řešitelského týmu, který se skládal z "
    u8"mnoha odborníků, proto se nedoporučuje uživatelům z řad laické "
    u8"veřejnosti tyto hodnoty měnit.";

// Shown from the "O modulu" menu item.
constexpr char kModuleHelp[] =
    u8"Tento modul pomáhá uživateli s výběrem vhodného opatření HDV pro jeho "
    u8"potřebu. Uživatel vybírá odpovědi na specifické otázky. Na základě "
    u8"těchto odpovědí je mu doporučováno nejvhodnejší opatření. Po přidání "
    u8"/ "
    u8"změně odpovědi dojde k vyhodnocení. Ikony, které představují "
    u8"jednotlivá opatření HDV jsou pak řazeny sestupně. Pod ikonami je také "
    u8"uvedeno jejich skóre (0 % - 100 %, kde 100 % označuje maximální "
    u8"možnou "
    u8"vhodnost). Pokud uživatel na ikonu najede kurzorem myši, zobrazí se "
    u8"název daného opatření. Na ikony je také možné kliknout a tím přejít k "
    u8"detailnímu popisu daného opatření HDV.\n\nPo stisknutí tlačítka "
    u8"\"Přejít k dimenzování\" se otevře modul \"Dimenzování opatření\". "
    u8"Dojde také k přenosu některých informací (pořadí opatření dle "
    u8"dosaženého skóre, sklon terénu, funkční typ rozvojové plochy) mezi "
    u8"těmito dvěma moduly.";
constexpr char kModuleHelpCaption[] = u8"Nápověda k modulu \"Výběr opatření\"";

// criterion is 1-based, like the info buttons' numbers, so 1 shows kCriterionHelp[0].
void showCriterionHelp(int criterion) {
  slq::showHelpBox(kCriterionHelp[criterion - 1], kItemHelpCaption);
}

// Passed through utf8 to openRankedDocument on every picture click.
constexpr char kDocumentNotFound[] = u8"Zvolené opatření HDV nebylo nalezeno.";

}  // namespace

// Every window is opened the same way, so the requested id, position and
// size are ignored.
Vyber::Vyber(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&) {
  // Create comes first so that the window exists before any child control is built in it.
  Create(parent, wxID_ANY, translated("Výběr opatření HDV"), wxDefaultPosition,
         wxDefaultSize, wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  slq::useCompactControls(this);
  // Set here for the layout, and again after the bars.
  SetClientSize(wxSize(1380, 495));
  Move(wxPoint(0, 0));
  SetBackgroundColour(windowColour());

  // Order matters. bindHandlers reads m_choices and the numbered buttons, and fillTables draws
  // through m_grid, so these three creators must run first.
  createCriteria();
  createPictureGrid();
  createBars();
  // Without window decorations the frame is all client area; the bars took
  // their room out of it, so give the form its full size again.
  SetClientSize(wxSize(1380, 495));
  DirDialog1 = slq::createFolderDialog(
      this, translated("Zvolte složku s katalogem opatření HDV"));

  bindHandlers();
  // Last, because it needs m_grid and fills the tables that the first ranking replaces.
  fillTables();
}

Vyber::~Vyber() = default;

void Vyber::createCriteria() {
  // One static box: the member it fills, its id, name and caption, its position and size, whether
  // it takes the window colour, and the face of its bold 10-point font.
  struct Frame {
    wxStaticBox* Vyber::*member;
    long id;
    const char* name;
    const char* caption;
    wxPoint position;
    wxSize size;
    bool windowColoured;
    const char* face;
  };
  // Created before the controls they frame: GTK stacks later siblings above
  // earlier ones.
  // clang-format off
  const Frame frames[] = {
      {&Vyber::StaticBox7, ID_STATICBOX7, "ID_STATICBOX7", u8"Náklady",
       {10, 335}, {320, 70}, true, ""},
      {&Vyber::StaticBox6, ID_STATICBOX6, "ID_STATICBOX6", u8"Lokální omezení",
       {10, 265}, {320, 70}, true, ""},
      {&Vyber::StaticBox5, ID_STATICBOX5, "ID_STATICBOX5",
       u8"Přírodní podmínky", {10, 170}, {320, 95}, false, ""},
      {&Vyber::StaticBox4, ID_STATICBOX4, "ID_STATICBOX4",
       u8"Využití prostoru", {10, 100}, {320, 70}, false, ""},
      {&Vyber::StaticBox3, ID_STATICBOX3, "ID_STATICBOX3",
       u8"Tématické zaměření", {10, 30}, {320, 70}, false, ""},
      // The columns of info buttons and of choices.
      {&Vyber::StaticBox1, ID_STATICBOX1, "ID_STATICBOX1", "",
       {329, 30}, {40, 375}, true, "Arial"},
      {&Vyber::StaticBox2, ID_STATICBOX2, "ID_STATICBOX2", "",
       {368, 30}, {170, 375}, false, ""},
  };
  // clang-format on

  for (const Frame& f : frames) {
    // Captions go through translated; the two boxes with empty captions frame the info-button and
    // choice columns.
    auto* box = new wxStaticBox(this, f.id, translated(f.caption), f.position,
                                f.size, 0, f.name);
    box->SetFont(slq::swissFont(10, wxFONTWEIGHT_BOLD, f.face));
    // Boxes not marked windowColoured keep their default background.
    if (f.windowColoured) box->SetBackgroundColour(windowColour());
    // Stores the box through its member pointer; the first entry fills StaticBox7.
    this->*f.member = box;
  }

  const long labelIds[] = {ID_STATICTEXT1,  ID_STATICTEXT2, ID_STATICTEXT3,
                           ID_STATICTEXT4,  ID_STATICTEXT5, ID_STATICTEXT6,
                           ID_STATICTEXT7,  ID_STATICTEXT8, ID_STATICTEXT9,
                           ID_STATICTEXT10, ID_STATICTEXT11};
  const long choiceIds[] = {ID_CHOICE1, ID_CHOICE2,  ID_CHOICE3, ID_CHOICE4,
                            ID_CHOICE5, ID_CHOICE6,  ID_CHOICE7, ID_CHOICE8,
                            ID_CHOICE9, ID_CHOICE10, ID_CHOICE11};
  const long infoIds[] = {ID_BUTTON1, ID_BUTTON2,  ID_BUTTON3, ID_BUTTON4,
                          ID_BUTTON5, ID_BUTTON6,  ID_BUTTON7, ID_BUTTON8,
                          ID_BUTTON9, ID_BUTTON10, ID_BUTTON11};
  // Criterion n - 1's options are appended in order, so a choice's selection index is the option's
  // index within its criterion.
  const auto& criteria = slq::selectionCriteria();

  const auto createChoice = [&](int n) {
    auto* choice = new wxChoice(
        this, choiceIds[n - 1],
        wxPoint(kChoiceX, kCriterionRows[n - 1].controlY), wxSize(160, 25), 0,
        nullptr, 0, wxDefaultValidator, numberedName("ID_CHOICE", n));
    for (const char* option : criteria[n - 1].options)
      choice->Append(translated(option));
    choice->SetBackgroundColour(windowColour());
    // The theme's font is larger than the one the form was drawn for; one
    // step smaller, the longest option fits the 160 pixels whole.
    choice->SetFont(choice->GetFont().Smaller());
    // Each choice is stored twice: in its numbered member, and in m_choices, which ranking,
    // binding and the hand-over read.
    this->*kChoiceMembers[n - 1] = choice;
    m_choices[n - 1] = choice;
  };
  const auto createLabel = [&](int n) {
    // The label text is criteria[n - 1].label, passed to newLabel as it is.
    this->*kLabelMembers[n - 1] = slq::newLabel(
        this, labelIds[n - 1], numberedName("ID_STATICTEXT", n),
        criteria[n - 1].label, wxPoint(kLabelX, kCriterionRows[n - 1].labelY));
  };
  const auto createInfoButton = [&](int n) {
    // Each info button reads "i" and is 25 x 25 without a border; it is bound later through
    // kInfoButtonMembers.
    this->*kInfoButtonMembers[n - 1] = new wxButton(
        this, infoIds[n - 1], translated("i"),
        wxPoint(kInfoButtonX, kCriterionRows[n - 1].controlY), wxSize(25, 25),
        wxBORDER_NONE, wxDefaultValidator, numberedName("ID_BUTTON", n));
  };

  // The form's creation order, which is also the keyboard order.
  for (int n : {6, 7, 8, 5, 11, 10, 9}) createChoice(n);
  // Each of these loops names all eleven criteria exactly once. The choices are split across two
  // loops: 6, 7, 8, 5, 11, 10, 9 before the labels, and 1 to 4 after them.
  for (int n : {2, 1, 3, 4, 5, 6, 8, 9, 7, 10, 11}) createLabel(n);
  for (int n : {1, 2, 3, 4}) createChoice(n);
  for (int n : {4, 5, 11, 10, 9, 8, 7, 6, 3, 2, 1}) createInfoButton(n);
}

void Vyber::createPictureGrid() {
  const long labelIds[] = {
      ID_TEXTPROC1,  ID_TEXTPROC2,  ID_TEXTPROC3,  ID_TEXTPROC4,  ID_TEXTPROC5,
      ID_TEXTPROC6,  ID_TEXTPROC7,  ID_TEXTPROC8,  ID_TEXTPROC9,  ID_TEXTPROC10,
      ID_TEXTPROC11, ID_TEXTPROC12, ID_TEXTPROC13, ID_TEXTPROC14, ID_TEXTPROC15,
      ID_TEXTPROC16, ID_TEXTPROC17};
  const long buttonIds[] = {
      ID_BITMAPBUTTON1,  ID_BITMAPBUTTON2,  ID_BITMAPBUTTON3,
      ID_BITMAPBUTTON4,  ID_BITMAPBUTTON5,  ID_BITMAPBUTTON6,
      ID_BITMAPBUTTON7,  ID_BITMAPBUTTON8,  ID_BITMAPBUTTON9,
      ID_BITMAPBUTTON10, ID_BITMAPBUTTON11, ID_BITMAPBUTTON12,
      ID_BITMAPBUTTON13, ID_BITMAPBUTTON14, ID_BITMAPBUTTON15,
      ID_BITMAPBUTTON16, ID_BITMAPBUTTON17};

  using Grid = slq::RankedPictureGrid;
  std::vector<wxStaticText*> labels;
  // Labels are created before buttons. Each pointer goes both to its numbered member and to the
  // vector that m_grid takes over.
  for (int k = 0; k < slq::kMeasureCount; ++k) {
    labels.push_back(Grid::createLabel(this, labelIds[k], k));
    this->*kScoreLabelMembers[k] = labels.back();
  }
  std::vector<wxBitmapButton*> buttons;
  for (int k = 0; k < slq::kMeasureCount; ++k) {
    buttons.push_back(Grid::createButton(this, buttonIds[k], k, 0));
    this->*kPictureButtonMembers[k] = buttons.back();
  }
  // One square size serves every picture and the hand-over button, which sits in cell
  // kMeasureCount, just after position 16.
  const wxSize pictureSize(Grid::kPictureSide, Grid::kPictureSide);
  // m_grid keeps raw pointers to the controls; the controls themselves remain children of this
  // window.
  m_grid = std::make_unique<Grid>(std::move(buttons), std::move(labels),
                                  pictureSize);
  // Each label shows "%" until the first ranking replaces it with a score.
  for (int k = 0; k < slq::kMeasureCount; ++k)
    m_grid->setLabel(k, translated("%"));

  // In the cell after the last picture.
  Button12 = new wxButton(this, ID_BUTTON12,
                          translated("Přejít k \ndimenzování"),
                          Grid::cellPosition(slq::kMeasureCount), pictureSize,
                          0, wxDefaultValidator, "ID_BUTTON12");
}

void Vyber::createBars() {
  StatusBar1 = slq::attachStatusBar(this, ID_STATUSBAR1, -10);

  // Info_Param, Zmen_Param and ID_MENUITEM1 are the ids that bindHandlers ties to the matrix help,
  // the editor and the module help.
  MenuBar1 = new wxMenuBar();
  Menu1 = new wxMenu();
  MenuItem3 =
      new wxMenuItem(Menu1, Info_Param, translated("O preferenční matici"),
                     wxEmptyString, wxITEM_NORMAL);
  Menu1->Append(MenuItem3);
  MenuItem1 = new wxMenuItem(Menu1, Zmen_Param, translated("Změna parametrů"),
                             wxEmptyString, wxITEM_NORMAL);
  Menu1->Append(MenuItem1);
  MenuBar1->Append(Menu1, translated("Preferenční matice"));
  Menu2 = new wxMenu();
  MenuItem2 = new wxMenuItem(Menu2, ID_MENUITEM1, translated("O modulu"),
                             translated("Show info about this application"),
                             wxITEM_NORMAL);
  Menu2->Append(MenuItem2);
  MenuBar1->Append(Menu2, translated("Nápověda"));
  SetMenuBar(MenuBar1);
}

void Vyber::bindHandlers() {
  // One handler serves every choice and ranks from all of them each time.
  for (wxChoice* choice : m_choices)
    Bind(wxEVT_CHOICE, &Vyber::OnChoiceSelect, this, choice->GetId());

  using Handler = void (Vyber::*)(wxCommandEvent&);
  const Handler infoHandlers[] = {
      &Vyber::OnButton1Click,  &Vyber::OnButton2Click, &Vyber::OnButton3Click,
      &Vyber::OnButton4Click,  &Vyber::OnButton5Click, &Vyber::OnButton6Click,
      &Vyber::OnButton7Click,  &Vyber::OnButton8Click, &Vyber::OnButton9Click,
      &Vyber::OnButton10Click, &Vyber::OnButton11Click};
  // Index n binds the info button of criterion n + 1 to the handler that shows help box n + 1.
  for (int n = 0; n < slq::kSelectionCriterionCount; ++n)
    Bind(wxEVT_BUTTON, infoHandlers[n], this,
         (this->*kInfoButtonMembers[n])->GetId());

  const Handler pictureHandlers[] = {
      &Vyber::OnBitmapButton1Click,  &Vyber::OnBitmapButton2Click,
      &Vyber::OnBitmapButton3Click,  &Vyber::OnBitmapButton4Click,
      &Vyber::OnBitmapButton5Click,  &Vyber::OnBitmapButton6Click,
      &Vyber::OnBitmapButton7Click,  &Vyber::OnBitmapButton8Click,
      &Vyber::OnBitmapButton9Click,  &Vyber::OnBitmapButton10Click,
      &Vyber::OnBitmapButton11Click, &Vyber::OnBitmapButton12Click,
      &Vyber::OnBitmapButton13Click, &Vyber::OnBitmapButton14Click,
      &Vyber::OnBitmapButton15Click, &Vyber::OnBitmapButton16Click,
      &Vyber::OnBitmapButton17Click};
  // Picture button k + 1, whichever measure it shows, calls zobraz_opatreni with its rank position
  // k.
  for (int k = 0; k < slq::kMeasureCount; ++k)
    Bind(wxEVT_BUTTON, pictureHandlers[k], this,
         (this->*kPictureButtonMembers[k])->GetId());

  // The hand-over button and the three menu items bind by their fixed ids.
  Bind(wxEVT_BUTTON, &Vyber::OnButton12Click, this, ID_BUTTON12);
  Bind(wxEVT_MENU, &Vyber::OnMenuItem3Selected, this, Info_Param);
  Bind(wxEVT_MENU, &Vyber::Zmena_parametru, this, Zmen_Param);
  Bind(wxEVT_MENU, &Vyber::MenuOProgramu, this, ID_MENUITEM1);
}

void Vyber::fillTables() {
  // ParamMat is the matrix that rankings use and the editor changes. Default_Mat keeps the
  // built-in copy that the editor's "Defaultní nastavení" writes, so repeated edits can always go
  // back to it.
  ParamMat = slq::builtInPreferenceMatrix();
  Default_Mat = ParamMat;
  // SumVec and poradi_opatreni_ start at zeros, one entry per measure.
  SumVec.zeros(slq::kMeasureCount);
  EvaluMat.set_size(slq::kMeasureCount, slq::kSelectionCriterionCount);
  // Every criterion starts as kNotChosen, with one row per measure and one column per criterion.
  EvaluMat.fill(slq::kNotChosen);
  poradi_opatreni_.zeros(slq::kMeasureCount);
  // arrayOfXpm starts in catalogue order so that the grid shows every picture before any choice is
  // made; arrayOfXpm_ starts with null entries.
  for (int k = 0; k < slq::kMeasureCount; ++k) {
    arrayOfXpm[k] = kMeasurePictures[k];
    arrayOfXpm_[k] = nullptr;
  }
  // poradi_opatreni starts as the order given by measureOrder.
  poradi_opatreni = slq::measureOrder();
  for (int k = 0; k < slq::kMeasureCount; ++k)
    m_grid->setPicture(k, arrayOfXpm[k]);
  // Names are kept in catalogue order, index k for measure k.
  for (int k = 0; k < slq::kMeasureCount; ++k)
    nazvy_opatreni[k] = utf8(slq::selectionMeasureName(k));
}

// ---------------------------------------------------------------------------
// Ranked evaluation

void Vyber::OnChoiceSelect(wxCommandEvent&) {
  // rankItems gets the current ParamMat and every choice's selection, not only the one just
  // changed.
  const auto ranking =
      slq::rankItems(ParamMat, slq::kMeasureCount, slq::selectionOptionBlocks(),
                     slq::chosenOptions(m_choices), slq::kMeasureRankingRules);
  // A matrix without all the measures and options ranks nothing; the grid
  // keeps what it shows.
  if (ranking)
    slq::keepAndShowRanking(slq::rankingMembersOf(*this), *ranking, *m_grid);
}

// ---------------------------------------------------------------------------
// Measure documents

void Vyber::zobraz_opatreni(int opatreni) {
  // opatreni is the clicked button's position, from 0 for BitmapButton1 to 16 for BitmapButton17.
  slq::openRankedDocument(slq::rankingMembersOf(*this), opatreni,
                          utf8(kDocumentNotFound));
}

// Button k + 1 opens rank position k.
void Vyber::OnBitmapButton1Click(wxCommandEvent&) { zobraz_opatreni(0); }
void Vyber::OnBitmapButton2Click(wxCommandEvent&) { zobraz_opatreni(1); }
void Vyber::OnBitmapButton3Click(wxCommandEvent&) { zobraz_opatreni(2); }
void Vyber::OnBitmapButton4Click(wxCommandEvent&) { zobraz_opatreni(3); }
void Vyber::OnBitmapButton5Click(wxCommandEvent&) { zobraz_opatreni(4); }
void Vyber::OnBitmapButton6Click(wxCommandEvent&) { zobraz_opatreni(5); }
void Vyber::OnBitmapButton7Click(wxCommandEvent&) { zobraz_opatreni(6); }
void Vyber::OnBitmapButton8Click(wxCommandEvent&) { zobraz_opatreni(7); }
void Vyber::OnBitmapButton9Click(wxCommandEvent&) { zobraz_opatreni(8); }
void Vyber::OnBitmapButton10Click(wxCommandEvent&) { zobraz_opatreni(9); }
void Vyber::OnBitmapButton11Click(wxCommandEvent&) { zobraz_opatreni(10); }
void Vyber::OnBitmapButton12Click(wxCommandEvent&) { zobraz_opatreni(11); }
void Vyber::OnBitmapButton13Click(wxCommandEvent&) { zobraz_opatreni(12); }
void Vyber::OnBitmapButton14Click(wxCommandEvent&) { zobraz_opatreni(13); }
void Vyber::OnBitmapButton15Click(wxCommandEvent&) { zobraz_opatreni(14); }
void Vyber::OnBitmapButton16Click(wxCommandEvent&) { zobraz_opatreni(15); }
void Vyber::OnBitmapButton17Click(wxCommandEvent&) { zobraz_opatreni(16); }

// ---------------------------------------------------------------------------
// Hand-over to dimensioning

void Vyber::OnButton12Click(wxCommandEvent&) {
  // The Dimenz window has no parent and is shown, not run modally, so this handler returns at once
  // and this window stays usable.
  auto* window = new Dimenz(nullptr, 1);
  // The seven slope rows of the dimensioning window, all set from the one slope criterion below.
  wxChoice* const slopes[] = {window->Sklon_1, window->Sklon_2, window->Sklon_3,
                              window->Sklon_4, window->Sklon_5, window->Sklon_6,
                              window->Sklon_7};

  // Applying the type below puts rows 1..7 on its preset categories.
  const int type = m_choices[slq::kDevelopmentTypeCriterion]->GetSelection();
  // With no type chosen, GetSelection gives wxNOT_FOUND, and that is passed on as it is.
  window->Choice1->SetSelection(type);
  // The criterion asks "< 5 %" or "> 5 %": slope classes 1 and 2.
  const int slope = m_choices[slq::kTerrainSlopeCriterion]->GetSelection();
  // With no slope chosen, the seven rows stay as Dimenz set them. Otherwise all seven get the same
  // class: option index 0 gives 1 and index 1 gives 2.
  if (slope != wxNOT_FOUND) {
    for (wxChoice* row : slopes) row->SetSelection(slope + 1);
  }
  // Runs after both selections, so it sees the type and slopes just set.
  window->nastav_def_ketegorie();
  window->Show(true);
}

// ---------------------------------------------------------------------------
// Preference matrix

// The editor works on copies; what it hands back becomes this window's
// matrix, which the ranking on screen uses from the next choice on.
void Vyber::Zmena_parametru(wxCommandEvent&) {
  // The editor lives on the stack, and ShowModal blocks until it closes. Default_Mat goes in as
  // the matrix the editor's "Defaultní nastavení" writes.
  SetPatMat editor(ParamMat, Default_Mat, this, -1, wxDefaultPosition,
                   wxDefaultSize);
  editor.ShowModal();
  // The copy is taken after ShowModal returns, while the editor still exists. SetPatMat sets
  // NewParMat on its own buttons and on a close request.
  ParamMat = editor.NewParMat;
}

// ---------------------------------------------------------------------------
// Help

void Vyber::OnButton1Click(wxCommandEvent&) { showCriterionHelp(1); }
// Button N shows help box N; the eleven handlers differ only in that number.
void Vyber::OnButton2Click(wxCommandEvent&) { showCriterionHelp(2); }
void Vyber::OnButton3Click(wxCommandEvent&) { showCriterionHelp(3); }
void Vyber::OnButton4Click(wxCommandEvent&) { showCriterionHelp(4); }
void Vyber::OnButton5Click(wxCommandEvent&) { showCriterionHelp(5); }
void Vyber::OnButton6Click(wxCommandEvent&) { showCriterionHelp(6); }
void Vyber::OnButton7Click(wxCommandEvent&) { showCriterionHelp(7); }
void Vyber::OnButton8Click(wxCommandEvent&) { showCriterionHelp(8); }
void Vyber::OnButton9Click(wxCommandEvent&) { showCriterionHelp(9); }
void Vyber::OnButton10Click(wxCommandEvent&) { showCriterionHelp(10); }
void Vyber::OnButton11Click(wxCommandEvent&) { showCriterionHelp(11); }
// Matrix help uses the per-item caption, unlike the module help below.
void Vyber::OnMenuItem3Selected(wxCommandEvent&) {
  slq::showHelpBox(kMatrixHelp, kItemHelpCaption);
}
void Vyber::MenuOProgramu(wxCommandEvent&) {
  slq::showHelpBox(kModuleHelp, kModuleHelpCaption);
}
