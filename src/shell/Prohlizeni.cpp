/*
 * Builds a fixed catalogue sheet about green roofs, all of it in the constructor. File-local
 * constant texts fill seven read-only text fields, each framed by a bold caption box, and a
 * three-page notebook holds empty picture frames. The event table is empty, so no control reacts
 * to input and no text changes after construction. Every shown string passes through
 * slq::translated before it reaches a control. Controls sit at absolute pixel positions in a 1400
 * by 900 client area, with no sizer.
 */
#include "shell/Prohlizeni.h"

#include "common/CompactControls.h"
#include "common/ControlBuilders.h"
#include "common/Text.h"

// wxNewId runs during static initialisation, so each control gets a distinct ID before any window
// exists; the order of these lines fixes which number each name receives.
const long Prohlizeni::ID_STATICBOX8 = wxNewId();
const long Prohlizeni::ID_CHOICE1 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL7 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL6 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL5 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL4 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL3 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL2 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL1 = wxNewId();
const long Prohlizeni::ID_STATICBOX3 = wxNewId();
const long Prohlizeni::ID_STATICBOX2 = wxNewId();
const long Prohlizeni::ID_STATICBOX6 = wxNewId();
const long Prohlizeni::ID_STATICBOX4 = wxNewId();
const long Prohlizeni::ID_STATICBOX5 = wxNewId();
const long Prohlizeni::ID_STATICBOX1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP2 = wxNewId();
const long Prohlizeni::ID_PANEL1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP3 = wxNewId();
const long Prohlizeni::ID_PANEL2 = wxNewId();
const long Prohlizeni::ID_NOTEBOOK1 = wxNewId();

// An empty table: no handler is bound, so the IDs above only name controls and never route events.
wxBEGIN_EVENT_TABLE(Prohlizeni, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// The sheet describes green roofs. Several texts lack accents on purpose:
// they are kept exactly as the catalogue has them.

constexpr const char* kOperatingCosts =
    "Typ střechy          Provozní náklady\n"
    "extenzivní            15 – 60 Kč/m²/rok\n"
    "intenzivní             80 – 250 Kč/m²/rok";

// Tabs line up the cost table's columns, so how it looks depends on the tab stops of the text
// control's font.
constexpr const char* kInvestmentCosts =
    "Investični naklady na izolačni vrstvu, folie, textilie, substrat a "
    "vegetaci, dopravu a provedeni. Provedeni vegetačni (zelene) střechy "
    "na šikme střešni ploše je materialově nakladnějši. Naklady na vyšši "
    "konstrukčni požadavky na statiku budovy nejsou zahrnuty.\n"
    "\n"
    "Typ střechy \t\t\tInvestični naklady\n"
    "extenzivni – \t\t\tplocha 1 000 – 2 000 Kč/m2\n"
    "extenzivni – šikma > 15°\t 2 000 – 2 500 Kč/m2\n"
    "intenzivni \t\t\t2 000 – 3 500 Kč/m2\n";

// Shown in the maintenance field, the tallest of the right-hand column at 253 pixels.
constexpr const char* kMaintenance =
    "U extenzivni a polointenzivni zelene střechy probiha udržba 2 – 3 × "
    "za rok, u intenzivni 4 – 8 × do roka. Nejběžnějši pracovni operace "
    "jsou kontrola, připadna zavlaha, přihnojeni, odstraňovani nechtěnych "
    "druhů a naletove vegetace, doplněni vegetace nebo redukce "
    "expandujicich druhů, připadně pokoseni, doplněni substratu v připadě "
    "eroze, čištěni a kontrola souvisejících technickych prvků a zařizeni "
    "(Podrobněji uvadi Standard Vegetačni souvrstvi zelenych střech).\n";

// Each line starts with a hyphen for a drawback. The explicit newlines fix where a point breaks,
// and wxTE_WORDWRAP can still wrap a line that is too long for the 298-pixel field.
constexpr const char* kLimits =
    "- Můžou klást zvýšené nároky na statickou únosnost\n"
    "konstrukce\n"
    "- Nutnost kvalitní hydroizolace\n"
    "- Výběr typu zelené střechy limitují možnosti\n"
    "údržby, míra zálivky nebo její absence\n"
    "- Památková péče (např. v případě rekonstrukce\n"
    "je nutno zohlednit historický kontext)\n"
    "- Počáteční vyšší finanční nároky na realizaci než\n"
    "alternativní technické řešení (plech, kačírek)";

// Each benefit starts with a plus, mirroring the hyphens of the limits text; continuation lines
// carry no sign.
constexpr const char* kBenefits =
    "+ Zásadní snížení povrchového odtoku, zmírnění\n"
    "síly přívalové srážky\n"
    "+ Zvýšení podílu zeleně v sídlech a urbanizované\n"
    "krajině, zlepšení obytného i pracovního prostředí\n"
    "+ Zlepšení místního klimatu a kvality ovzduší –\n"
    "zvyšují vlhkost a snižují teplotu, zachycují prach\n"
    "a nečistoty z ovzduší\n"
    "+ Vyrovnávání extrémních teplot, snížení intenzity\n"
    "vyzařování na sousední plochy\n"
    "+ Protihluková funkce ‒ díky nižší zvukové odrazivosti\n"
    "vegetace\n"
    "+ Nový prostor pro produkci potravin ‒ zahradničení,\n"
    "farmaření\n"
    "+ Estetická funkce (zajímavé a měnící se působení\n"
    "v průběhu roku, kvetení, pestrý detail, výrazné\n"
    "architektonické působení)\n"
    "+ Rekreační funkce ‒ pobytová střecha\n"
    "+ Kořenový systém spolu s půdními organismy\n"
    "působí jako filtrační vrstva pro předčištění srážkové\n"
    "vody\n"
    "+ Tvorba biotopu a podpora biodiverzity – vytvoření\n"
    "náhradních ploch pro flóru a faunu v lidských\n"
    "sídlech\n"
    "+ Ochrana hydroizolace před působením UV záření\n"
    "a mechanickým poškozením\n"
    "+ Úspory energie – zlepšení tepelné ochrany budovy\n"
    "v zimě a klimatizační efekt menšího přehřívání\n"
    "v létě\n"
    "+ Pozitivní vliv na cenu nemovitosti a cenu okolních\n"
    "nemovitostí";

// Single newlines separate paragraphs, and blank lines set off the three roof categories A, B and
// C with their layer heights and saturated loads.
constexpr const char* kTechnicalDescription =
    "Střešni konstrukce musi byt řešeny tak, aby umožňovaly zřizeni zelene "
    "střechy. Nosná konstrukce musí bezpečně přenést stálé zatížení "
    "vegetačního souvrství v plně nasyceném stavu, zatížení sněhem i "
    "provozní zatížení při údržbě.\n"
    "Základem je spolehlivá hydroizolace odolná proti prorůstání kořenů. "
    "Před položením vegetačního souvrství se provádí zátopová zkouška: "
    "střecha se nejméně na 24 hodin zaplaví vodou a ověří se těsnost "
    "izolace i funkce vpustí. Zvláštní péči vyžadují napojení na atiky, "
    "prostupy a okraje střechy.\n"
    "Na hydroizolaci leží ochranná textilie, drenážní vrstva, která odvádí "
    "přebytečnou vodu ke vpustím, a filtrační textilie, jež brání "
    "vyplavování jemných částic. Podél okrajů a u vpustí zůstává kačírkový "
    "pás bez vegetace.\n"
    "Vegetační substrát je lehká, propustná a objemově stálá směs "
    "minerálních složek s nízkým podílem organické hmoty. Musí zadržet "
    "vodu pro rostliny a zároveň odvést její přebytek.\n"
    "Jednovrstvé souvrství spojuje drenáž a substrát v jedné vrstvě a hodí "
    "se pro tenké extenzivní střechy. Vícevrstvé souvrství odděluje "
    "drenáž, filtr a substrát a umožní větší mocnost i náročnější "
    "vegetaci.\n"
    "Výběr rostlin se řídí mocností substrátu, sklonem a orientací "
    "střechy, dostupností závlahy a zamýšlenou údržbou. Podle vegetace a "
    "skladby souvrství rozlišujeme tři kategorie zelených střech.\n"
    "\n"
    "A. Extenzivní vegetační střecha\n"
    "Rozchodníky, netřesky, suchomilné trávy a byliny, které snášejí sucho "
    "a nevyžadují závlahu; nízký porost se udržuje jen občas a střecha "
    "není určena k pobytu. Hodí se i pro šikmé střechy.\n"
    "Výška souvrství 6 – 15 cm, zatížení v nasyceném stavu přibližně 60 – "
    "200 kg/m².\n"
    "\n"
    "B. Polointenzivní vegetační střecha\n"
    "Trávy, trvalky, byliny a nízké keře; vegetace potřebuje občasnou "
    "závlahu a pravidelnější péči než u extenzivní střechy; může mít i "
    "pochozí části.\n"
    "Výška souvrství 12 – 25 cm, zatížení v nasyceném stavu přibližně 150 "
    "– 350 kg/m².\n"
    "\n"
    "C. Intenzivní vegetační střecha\n"
    "Trávníky, trvalky, keře i stromy, tedy střešní zahrada k pobytu; "
    "vyžaduje pravidelnou závlahu, hnojení a údržbu jako zahrada na "
    "rostlém terénu.\n"
    "Výška souvrství 25 – 100 cm i více, zatížení v nasyceném stavu od 300 "
    "do více než 1 000 kg/m².\n"
    "\n"
    "U všech kategorií je nutné posoudit únosnost konstrukce statikem a "
    "navrhnout pojistné přepady, aby voda z přívalové srážky neohrozila "
    "stavbu.";

// The opening quotation and its attribution come first, followed by three paragraphs: urban
// benefit, historic districts and large flat roofs.
constexpr const char* kBasicDescription =
    "„Střešní zahrada vrací domu kus země, kterou mu stavba vzala. Je to "
    "zahrada nad ulicí, kde se zeleň, vzduch a světlo potkávají s "
    "architekturou.“\n"
    "– z dobové příručky o zahradách na střechách\n"
    "\n"
    "S vědomim rozšiřovani zastavěneho uzemi jsou zelené střechy možnosti, "
    "jak se vypořadat s úbytkem volne přirodni plochy. Zadržují srážkovou "
    "vodu a zpomalují její odtok do kanalizace, vlhkost vracejí do ovzduší "
    "výparem, ochlazují okolí budovy a chrání střešní plášť před "
    "přehříváním a UV zářením. Ve městě vytvářejí útočiště pro hmyz a "
    "ptáky a nabízejí lidem nový prostor pro odpočinek i pěstování "
    "rostlin. Zelená střecha tak vrací do zastavěného území část funkcí, o "
    "které přišlo výstavbou, a zlepšuje pohled na město z okolních budov.\n"
    "\n"
    "V historických částech měst je třeba zelenou střechu navrhovat s "
    "citem k okolní zástavbě. Na památkově chráněných objektech a v jejich "
    "sousedství se zpravidla volí nižší extenzivní souvrství na dvorních "
    "křídlech, garážích nebo přístavbách, které nejsou vidět z ulice, a "
    "vždy po dohodě s orgány památkové péče. Výběr rostlin, barvy a výšky "
    "porostu má respektovat charakter střešní krajiny.\n"
    "\n"
    "Největší přínos mají zelené střechy na rozsáhlých plochých střechách "
    "průmyslových hal, logistických center, obchodních areálů a bytových "
    "domů. Na velké ploše zachytí značné objemy srážkové vody, sníží "
    "zatížení kanalizace i potřebu retenčních nádrží a zlepší tepelnou "
    "stabilitu budov. Zelené plochy na střechách zmírňují tepelný ostrov "
    "průmyslových zón a na podnikových areálech mohou nahradit část "
    "zeleně, pro kterou na pozemku není místo. U bytových domů mohou navíc "
    "sloužit jako společná zahrada pro obyvatele.\n";

}  // namespace

// The id, position and size arguments are ignored; the window always uses wxID_ANY, takes its size
// from SetClientSize and moves to (40, 40).
Prohlizeni::Prohlizeni(wxWindow* parent, wxWindowID, const wxPoint&,
                       const wxSize&) {
  // The base wxFrame is default-constructed, so Create must build the native window here, before
  // any child control is given this frame as its parent.
  Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_FRAME_STYLE, "wxID_ANY");
  // 1400 by 900 leaves room for the widest and lowest controls: the right column ends at 1070 +
  // 300 = 1370, and the cost boxes end at 795 + 100 = 895.
  SetClientSize(wxSize(1400, 900));
  Move(wxPoint(40, 40));
  // The read-only fields and the notebook below take the same colour, so they read as part of the
  // window rather than as input boxes.
  SetBackgroundColour(slq::windowColour());
  // The choice's 24 pixels are less than the theme's natural height.
  slq::useCompactControls(this);

  // Read-only texts that blend with the window.
  const long textStyle =
      wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_NONE;
  // Captures textStyle and this by reference. It is called only while the constructor runs, so the
  // captured local is still alive. The helper returns the raw pointer, and the frame owns the
  // control as its child.
  auto textField = [&](long id, const char* text, const wxPoint& pos,
                       const wxSize& size, const char* name) {
    auto* field = new wxTextCtrl(this, id, slq::translated(text), pos, size,
                                 textStyle, wxDefaultValidator, name);
    field->SetBackgroundColour(slq::windowColour());
    return field;
  };
  // Every caption box gets the same bold 10-point font, so all seven captions look alike; style 0
  // adds no extra box flags.
  auto captionBox = [&](long id, const char* label, const wxPoint& pos,
                        const wxSize& size, const char* name) {
    auto* box = new wxStaticBox(this, id, slq::translated(label), pos, size, 0,
                                name);
    box->SetFont(slq::boldFont(10));
    return box;
  };

  // The technical-description box runs from y 495 to 895. Its text field starts 20 pixels below
  // the box top, where the other fields start 25 below theirs.
  StaticBox8 = captionBox(ID_STATICBOX8, "Technický popis", wxPoint(30, 495),
                          wxSize(300, 400), "ID_STATICBOX8");
  // Built empty, with a null item array and a count of 0; the nine entries are appended below.
  Choice1 = new wxChoice(this, ID_CHOICE1, wxPoint(30, 30), wxSize(272, 24), 0,
                         nullptr, 0, wxDefaultValidator, "ID_CHOICE1");
  // Append returns the new item's index, 0 for the first entry, so the first measure is selected.
  // Nothing handles a change of selection, so picking another entry leaves every text as it is.
  Choice1->SetSelection(Choice1->Append(slq::translated("Opatření 1")));
  Choice1->Append(slq::translated("Opatření 2"));
  Choice1->Append(slq::translated("Opatření 3"));
  Choice1->Append(slq::translated("Opatření 4"));
  Choice1->Append(slq::translated("Opatření 5"));
  Choice1->Append(slq::translated("Opatření 6"));
  Choice1->Append(slq::translated("Opatření 7"));
  Choice1->Append(slq::translated("Opatření 8"));
  Choice1->Append(slq::translated("Opatření 9"));
  // Each field sits one pixel right of its caption box and 25 pixels below its top. It is two
  // pixels narrower than the box: here 343 inside the 345-wide operating-costs box at (708, 795).
  TextCtrl7 = textField(ID_TEXTCTRL7, kOperatingCosts, wxPoint(709, 820),
                        wxSize(343, 70), "ID_TEXTCTRL7");
  TextCtrl6 = textField(ID_TEXTCTRL6, kInvestmentCosts, wxPoint(346, 820),
                        wxSize(343, 70), "ID_TEXTCTRL6");
  TextCtrl5 = textField(ID_TEXTCTRL5, kMaintenance, wxPoint(1071, 635),
                        wxSize(298, 253), "ID_TEXTCTRL5");
  // Ends at 420 + 172 = 592, just inside the limits box, which ends at 395 + 200 = 595.
  TextCtrl4 = textField(ID_TEXTCTRL4, kLimits, wxPoint(1071, 420),
                        wxSize(298, 172), "ID_TEXTCTRL4");
  // Ends at 105 + 271 = 376, inside the benefits box, which ends at 380.
  TextCtrl3 = textField(ID_TEXTCTRL3, kBenefits, wxPoint(1071, 105),
                        wxSize(298, 271), "ID_TEXTCTRL3");
  TextCtrl2 = textField(ID_TEXTCTRL2, kTechnicalDescription, wxPoint(31, 515),
                        wxSize(298, 370), "ID_TEXTCTRL2");
  // Ends at 475, inside the basic-description box at (30, 80) of height 400, which ends at 480.
  TextCtrl1 = textField(ID_TEXTCTRL1, kBasicDescription, wxPoint(31, 105),
                        wxSize(298, 370), "ID_TEXTCTRL1");
  // Created after its text field, unlike StaticBox8, which is created before TextCtrl2; the layout
  // places the box around the field either way.
  StaticBox3 = captionBox(ID_STATICBOX3, "Základní popis", wxPoint(30, 80),
                          wxSize(300, 400), "ID_STATICBOX3");
  StaticBox2 = captionBox(ID_STATICBOX2, "Přínosy", wxPoint(1070, 80),
                          wxSize(300, 300), "ID_STATICBOX2");
  StaticBox6 = captionBox(ID_STATICBOX6, "Údržba", wxPoint(1070, 610),
                          wxSize(300, 285), "ID_STATICBOX6");
  StaticBox4 = captionBox(ID_STATICBOX4, "Investiční náklady", wxPoint(345, 795),
                          wxSize(345, 100), "ID_STATICBOX4");
  StaticBox5 = captionBox(ID_STATICBOX5, "Provozní náklady", wxPoint(708, 795),
                          wxSize(345, 100), "ID_STATICBOX5");
  StaticBox1 = captionBox(ID_STATICBOX1, "Limity", wxPoint(1070, 395),
                          wxSize(300, 200), "ID_STATICBOX1");
  // Spans x 345 to 1055 and y 80 to 780, so it clears the right column at x 1070 and the cost
  // boxes starting at y 795.
  Notebook1 = new wxNotebook(this, ID_NOTEBOOK1, wxPoint(345, 80),
                             wxSize(710, 700), 0, "ID_NOTEBOOK1");
  Notebook1->SetBackgroundColour(slq::windowColour());

  // The pictures are never supplied: every page stays empty.
  StaticBitmap1 = new wxStaticBitmap(Notebook1, ID_STATICBITMAP1, wxNullBitmap,
                                     wxPoint(313, 334), wxDefaultSize,
                                     wxSIMPLE_BORDER, "ID_STATICBITMAP1");
  // Created as a child of Notebook1, because a notebook page must have the notebook as its parent
  // before AddPage.
  Panel1 = new wxPanel(Notebook1, ID_PANEL1, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL, "ID_PANEL1");
  // Given a fixed 702 by 670 size with wxNullBitmap, so it shows only its simple border.
  StaticBitmap2 = new wxStaticBitmap(Panel1, ID_STATICBITMAP2, wxNullBitmap,
                                     wxPoint(0, 0), wxSize(702, 670),
                                     wxSIMPLE_BORDER, "ID_STATICBITMAP2");
  Panel2 = new wxPanel(Notebook1, ID_PANEL2, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL, "ID_PANEL2");
  StaticBitmap3 = new wxStaticBitmap(Panel2, ID_STATICBITMAP3, wxNullBitmap,
                                     wxPoint(0, 0), wxSize(702, 670),
                                     wxSIMPLE_BORDER, "ID_STATICBITMAP3");
  // The bitmap is a page on its own, while the two example pages are panels that contain a bitmap.
  // Passing false to AddPage asks not to select the new page.
  Notebook1->AddPage(StaticBitmap1, slq::translated("Schéma opatření"), false);
  Notebook1->AddPage(Panel1, slq::translated("Příklad opatření 1"), false);
  Notebook1->AddPage(Panel2, slq::translated("Příklad opatření 2"), false);
}

// Empty: wxWidgets destroys the child controls together with the frame, so there is nothing to
// free here.
Prohlizeni::~Prohlizeni() {}
