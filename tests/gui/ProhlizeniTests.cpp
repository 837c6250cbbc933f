// The catalogue sheet window: a fixed form of read-only texts, a choice of
// nine entries and three empty picture pages, with no behaviour of its own.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/settings.h>

#include "common/Text.h"
#include "shell/Prohlizeni.h"
#include "support/Windows.h"

namespace {

using slq::utf8;

// Copied exactly as the control should hold them, with spacing runs, tabs and accents, because the
// comparison is over the whole string.
constexpr const char* kExpectedOperatingCosts =
    "Typ střechy          Provozní náklady\n"
    "extenzivní            15 – 60 Kč/m²/rok\n"
    "intenzivní             80 – 250 Kč/m²/rok";

constexpr const char* kExpectedInvestmentCosts =
    "Investični naklady na izolačni vrstvu, folie, textilie, substrat a "
    "vegetaci, dopravu a provedeni. Provedeni vegetačni (zelene) střechy "
    "na šikme střešni ploše je materialově nakladnějši. Naklady na vyšši "
    "konstrukčni požadavky na statiku budovy nejsou zahrnuty.\n"
    "\n"
    "Typ střechy \t\t\tInvestični naklady\n"
    "extenzivni – \t\t\tplocha 1 000 – 2 000 Kč/m2\n"
    "extenzivni – šikma > 15°\t 2 000 – 2 500 Kč/m2\n"
    "intenzivni \t\t\t2 000 – 3 500 Kč/m2\n";

constexpr const char* kExpectedMaintenance =
    "U extenzivni a polointenzivni zelene střechy probiha udržba 2 – 3 × "
    "za rok, u intenzivni 4 – 8 × do roka. Nejběžnějši pracovni operace "
    "jsou kontrola, připadna zavlaha, přihnojeni, odstraňovani nechtěnych "
    "druhů a naletove vegetace, doplněni vegetace nebo redukce "
    "expandujicich druhů, připadně pokoseni, doplněni substratu v připadě "
    "eroze, čištěni a kontrola souvisejících technickych prvků a zařizeni "
    "(Podrobněji uvadi Standard Vegetačni souvrstvi zelenych střech).\n";

constexpr const char* kExpectedLimits =
    "- Můžou klást zvýšené nároky na statickou únosnost\n"
    "konstrukce\n"
    "- Nutnost kvalitní hydroizolace\n"
    "- Výběr typu zelené střechy limitují možnosti\n"
    "údržby, míra zálivky nebo její absence\n"
    "- Památková péče (např. v případě rekonstrukce\n"
    "je nutno zohlednit historický kontext)\n"
    "- Počáteční vyšší finanční nároky na realizaci než\n"
    "alternativní technické řešení (plech, kačírek)";

constexpr const char* kExpectedBenefits =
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

// The system's inactive-caption colour, expected as the background of the sheet, every text field
// and the notebook.
wxColour windowColour() {
  return wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
}

// Lines of a text, "a\n" giving "a" and "".
std::vector<wxString> linesOf(const wxString& text) {
  std::vector<wxString> lines;
  wxString rest = text;
  for (;;) {
    // Find gives the index of the first newline in what is left, or wxNOT_FOUND once none remain.
    const int end = rest.Find('\n');
    if (end == wxNOT_FOUND) break;
    lines.push_back(rest.Left(end));
    rest = rest.Mid(end + 1);
  }
  // The remainder after the last newline is always kept, even when it is empty.
  lines.push_back(rest);
  return lines;
}

class ProhlizeniTest : public slq::test::WindowTest {
 protected:
  // Each test gets a new sheet with no parent and leaves it hidden.
  void SetUp() override { sheet = new Prohlizeni(nullptr); }

  Prohlizeni* sheet = nullptr;
};

TEST_F(ProhlizeniTest, OpensHiddenWithItsFrameGeometry) {
  EXPECT_FALSE(sheet->IsShown());
  EXPECT_EQ(sheet->GetParent(), nullptr);
  EXPECT_TRUE(sheet->GetTitle().empty());
  // With no name given, the window's name is the literal text "wxID_ANY".
  EXPECT_EQ(sheet->GetName(), "wxID_ANY");
  EXPECT_EQ(sheet->GetClientSize(), wxSize(1400, 900));
  EXPECT_EQ(sheet->GetPosition(), wxPoint(40, 40));
  EXPECT_EQ(sheet->GetBackgroundColour(), windowColour());
}

TEST_F(ProhlizeniTest, IgnoresRequestedIdPositionAndSize) {
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  // Id 1, position (321, 123) and size 200 × 100 are all passed, and all three are expected to be
  // ignored.
  auto* other = new Prohlizeni(owner, 1, wxPoint(321, 123), wxSize(200, 100));

  EXPECT_EQ(other->GetParent(), owner);
  // The id is not the requested 1, the size stays 1400 × 900, and the position stays (40, 40).
  EXPECT_NE(other->GetId(), 1);
  EXPECT_EQ(other->GetClientSize(), wxSize(1400, 900));
  EXPECT_EQ(other->GetPosition(), wxPoint(40, 40));
  EXPECT_FALSE(other->IsShown());
}

TEST_F(ProhlizeniTest, EveryControlCarriesTheNameOfItsIdInIdOrder) {
  const std::vector<std::pair<const char*, wxWindow*>> controls = {
      {"ID_STATICBOX8", sheet->StaticBox8},
      {"ID_CHOICE1", sheet->Choice1},
      {"ID_TEXTCTRL7", sheet->TextCtrl7},
      {"ID_TEXTCTRL6", sheet->TextCtrl6},
      {"ID_TEXTCTRL5", sheet->TextCtrl5},
      {"ID_TEXTCTRL4", sheet->TextCtrl4},
      {"ID_TEXTCTRL3", sheet->TextCtrl3},
      {"ID_TEXTCTRL2", sheet->TextCtrl2},
      {"ID_TEXTCTRL1", sheet->TextCtrl1},
      {"ID_STATICBOX3", sheet->StaticBox3},
      {"ID_STATICBOX2", sheet->StaticBox2},
      {"ID_STATICBOX6", sheet->StaticBox6},
      {"ID_STATICBOX4", sheet->StaticBox4},
      {"ID_STATICBOX5", sheet->StaticBox5},
      {"ID_STATICBOX1", sheet->StaticBox1},
      {"ID_STATICBITMAP1", sheet->StaticBitmap1},
      {"ID_STATICBITMAP2", sheet->StaticBitmap2},
      {"ID_PANEL1", sheet->Panel1},
      {"ID_STATICBITMAP3", sheet->StaticBitmap3},
      {"ID_PANEL2", sheet->Panel2},
      {"ID_NOTEBOOK1", sheet->Notebook1},
  };
  // Starting from 0 also requires every id to be positive.
  wxWindowID previousId = 0;
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    ASSERT_NE(control, nullptr);
    // The name lookup is limited to the sheet, so windows elsewhere cannot match.
    EXPECT_EQ(wxWindow::FindWindowByName(name, sheet), control);
    EXPECT_EQ(control->GetName(), name);
    // Ids come from the generator in declaration order, so they rise.
    EXPECT_GT(control->GetId(), previousId);
    previousId = control->GetId();
  }
}

TEST_F(ProhlizeniTest, FrameChildrenAreCreatedInFormOrder) {
  const std::vector<wxWindow*> expected = {
      sheet->StaticBox8, sheet->Choice1,    sheet->TextCtrl7,
      sheet->TextCtrl6,  sheet->TextCtrl5,  sheet->TextCtrl4,
      sheet->TextCtrl3,  sheet->TextCtrl2,  sheet->TextCtrl1,
      sheet->StaticBox3, sheet->StaticBox2, sheet->StaticBox6,
      sheet->StaticBox4, sheet->StaticBox5, sheet->StaticBox1,
      sheet->Notebook1};
  // GetChildren lists only direct children in creation order. The pictures and panels belong to
  // the notebook, so they are absent here.
  std::vector<wxWindow*> children(sheet->GetChildren().begin(),
                                  sheet->GetChildren().end());
  EXPECT_EQ(children, expected);
}

TEST_F(ProhlizeniTest, ControlsStandWhereTheFormPutsThem) {
  struct Placement {
    const char* name;
    wxWindow* control;
    wxPoint position;
    wxSize size;
  };
  // Positions are relative to the parent, so the two pictures stand at (0, 0) inside their panels.
  const std::vector<Placement> placements = {
      {"StaticBox8", sheet->StaticBox8, {30, 495}, {300, 400}},
      {"Choice1", sheet->Choice1, {30, 30}, {272, 24}},
      {"TextCtrl7", sheet->TextCtrl7, {709, 820}, {343, 70}},
      {"TextCtrl6", sheet->TextCtrl6, {346, 820}, {343, 70}},
      {"TextCtrl5", sheet->TextCtrl5, {1071, 635}, {298, 253}},
      {"TextCtrl4", sheet->TextCtrl4, {1071, 420}, {298, 172}},
      {"TextCtrl3", sheet->TextCtrl3, {1071, 105}, {298, 271}},
      {"TextCtrl2", sheet->TextCtrl2, {31, 515}, {298, 370}},
      {"TextCtrl1", sheet->TextCtrl1, {31, 105}, {298, 370}},
      {"StaticBox3", sheet->StaticBox3, {30, 80}, {300, 400}},
      {"StaticBox2", sheet->StaticBox2, {1070, 80}, {300, 300}},
      {"StaticBox6", sheet->StaticBox6, {1070, 610}, {300, 285}},
      {"StaticBox4", sheet->StaticBox4, {345, 795}, {345, 100}},
      {"StaticBox5", sheet->StaticBox5, {708, 795}, {345, 100}},
      {"StaticBox1", sheet->StaticBox1, {1070, 395}, {300, 200}},
      {"Notebook1", sheet->Notebook1, {345, 80}, {710, 700}},
      {"StaticBitmap2", sheet->StaticBitmap2, {0, 0}, {702, 670}},
      {"StaticBitmap3", sheet->StaticBitmap3, {0, 0}, {702, 670}},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.control->GetPosition(), p.position);
    EXPECT_EQ(p.control->GetSize(), p.size);
  }
}

TEST_F(ProhlizeniTest, EachTextLiesInsideTheBoxOfItsSubject) {
  struct Framed {
    wxTextCtrl* text;
    wxStaticBox* box;
    // Vertical offset of the text inside its box, under the caption. Only the technical
    // description uses 20 instead of 25.
    int below;
  };
  const std::vector<Framed> framed = {
      {sheet->TextCtrl1, sheet->StaticBox3, 25},
      {sheet->TextCtrl2, sheet->StaticBox8, 20},
      {sheet->TextCtrl3, sheet->StaticBox2, 25},
      {sheet->TextCtrl4, sheet->StaticBox1, 25},
      {sheet->TextCtrl5, sheet->StaticBox6, 25},
      {sheet->TextCtrl6, sheet->StaticBox4, 25},
      {sheet->TextCtrl7, sheet->StaticBox5, 25},
  };
  for (const Framed& f : framed) {
    SCOPED_TRACE(f.box->GetLabel().utf8_str().data());
    // For example, StaticBox3 at (30, 80) plus (1, 25) gives TextCtrl1's (31, 105).
    EXPECT_EQ(f.text->GetPosition(),
              f.box->GetPosition() + wxPoint(1, f.below));
    // The whole text must stay inside the box. TextCtrl1 ends at y = 474, and its box ends at 479.
    EXPECT_TRUE(f.box->GetRect().Contains(f.text->GetRect()));
  }
}

TEST_F(ProhlizeniTest, BoxesCarryTheirCaptionsInBoldTenPointSans) {
  const std::vector<std::pair<wxStaticBox*, const char*>> boxes = {
      {sheet->StaticBox8, "Technický popis"},
      {sheet->StaticBox3, "Základní popis"},
      {sheet->StaticBox2, "Přínosy"},
      {sheet->StaticBox6, "Údržba"},
      {sheet->StaticBox4, "Investiční náklady"},
      {sheet->StaticBox5, "Provozní náklady"},
      {sheet->StaticBox1, "Limity"},
  };
  for (const auto& [box, caption] : boxes) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(box->GetLabel(), utf8(caption));
    const wxFont font = box->GetFont();
    EXPECT_EQ(font.GetPointSize(), 10);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_FALSE(font.GetUnderlined());
  }
}

TEST_F(ProhlizeniTest, QuotedTextsStandExactlyAsWritten) {
  const std::vector<std::pair<wxTextCtrl*, const char*>> texts = {
      {sheet->TextCtrl7, kExpectedOperatingCosts},
      {sheet->TextCtrl6, kExpectedInvestmentCosts},
      {sheet->TextCtrl5, kExpectedMaintenance},
      {sheet->TextCtrl4, kExpectedLimits},
      {sheet->TextCtrl3, kExpectedBenefits},
  };
  for (const auto& [field, text] : texts) {
    SCOPED_TRACE(field->GetName().utf8_str().data());
    EXPECT_EQ(field->GetValue(), utf8(text));
  }
  // The alignment runs and tabs survive the control.
  EXPECT_EQ(linesOf(sheet->TextCtrl7->GetValue()).size(), 3u);
  EXPECT_EQ(linesOf(sheet->TextCtrl3->GetValue()).size(), 30u);
  // Ten tabs in all: three after each roof-type line except the sloped one, which has one.
  EXPECT_EQ(sheet->TextCtrl6->GetValue().Freq('\t'), 10u);
}

TEST_F(ProhlizeniTest, TechnicalDescriptionOpensWithTheRoofAndNamesThreeKinds) {
  // This text has no constant here, so only its start, length, line count and heading layout are
  // checked.
  const wxString text = sheet->TextCtrl2->GetValue();
  const std::vector<wxString> lines = linesOf(text);

  EXPECT_TRUE(text.StartsWith(utf8(
      "Střešni konstrukce musi byt řešeny tak, aby umožňovaly zřizeni zelene "
      "střechy.")));
  // wxString length counts characters, not UTF-8 bytes, so the accented letters count once.
  EXPECT_EQ(text.length(), 2289u);
  ASSERT_EQ(lines.size(), 20u);
  for (const char* heading : {"A. Extenzivní vegetační střecha",
                              "B. Polointenzivní vegetační střecha",
                              "C. Intenzivní vegetační střecha"}) {
    SCOPED_TRACE(heading);
    auto at = std::find(lines.begin(), lines.end(), utf8(heading));
    ASSERT_NE(at, lines.end());
    // Asserted first so that the lines just before and after each heading exist before they are
    // read.
    ASSERT_NE(at, lines.begin());
    EXPECT_TRUE((at - 1)->empty());
    ASSERT_NE(at + 1, lines.end());
    EXPECT_FALSE((at + 1)->empty());
  }
  // A non-empty last line means the text does not end with a newline.
  EXPECT_FALSE(lines.back().empty());
}

TEST_F(ProhlizeniTest, BasicDescriptionIsAQuotationAndThreeParagraphs) {
  const wxString text = sheet->TextCtrl1->GetValue();
  const std::vector<wxString> lines = linesOf(text);

  // Nine lines in all: the quotation, its attribution, and three paragraphs, each followed by an
  // empty line.
  EXPECT_EQ(text.length(), 1630u);
  ASSERT_EQ(lines.size(), 9u);
  // Quotation in Czech low and high marks, then who said it.
  EXPECT_TRUE(lines[0].StartsWith(utf8("„")));
  EXPECT_TRUE(lines[0].EndsWith(utf8("“")));
  EXPECT_EQ(lines[0].Freq('.'), 2u);
  EXPECT_FALSE(lines[1].empty());
  EXPECT_TRUE(lines[2].empty());
  EXPECT_TRUE(lines[3].StartsWith(utf8(
      "S vědomim rozšiřovani zastavěneho uzemi jsou zelené střechy možnosti, "
      "jak se vypořadat s úbytkem volne přirodni plochy.")));
  EXPECT_TRUE(lines[4].empty());
  EXPECT_FALSE(lines[5].empty());
  EXPECT_TRUE(lines[6].empty());
  EXPECT_FALSE(lines[7].empty());
  // The empty last line means this text, unlike the technical description, ends with a newline.
  EXPECT_TRUE(lines[8].empty());
}

TEST_F(ProhlizeniTest, TextFieldsAreReadOnlyWrappingAndBlendIn) {
  for (wxTextCtrl* field :
       {sheet->TextCtrl1, sheet->TextCtrl2, sheet->TextCtrl3, sheet->TextCtrl4,
        sheet->TextCtrl5, sheet->TextCtrl6, sheet->TextCtrl7}) {
    SCOPED_TRACE(field->GetName().utf8_str().data());
    // All seven fields are multi-line, read-only, word-wrapped and borderless on the window
    // colour, so they read as plain text.
    EXPECT_TRUE(field->IsMultiLine());
    EXPECT_FALSE(field->IsEditable());
    EXPECT_TRUE(field->HasFlag(wxTE_WORDWRAP));
    EXPECT_EQ(field->GetBorder(), wxBORDER_NONE);
    EXPECT_EQ(field->GetBackgroundColour(), windowColour());
  }
}

TEST_F(ProhlizeniTest, ChoiceOffersNinePlaceholdersWithTheFirstSelected) {
  ASSERT_EQ(sheet->Choice1->GetCount(), 9u);
  for (unsigned i = 0; i < 9; ++i)
    EXPECT_EQ(sheet->Choice1->GetString(i),
              utf8("Opatření ") + wxString::Format("%u", i + 1));
  EXPECT_EQ(sheet->Choice1->GetSelection(), 0);
}

TEST_F(ProhlizeniTest, NotebookHoldsThreeEmptyPicturePages) {
  wxNotebook* book = sheet->Notebook1;
  ASSERT_EQ(book->GetPageCount(), 3u);
  // The first page is the picture itself, while the other two are panels that each hold a picture.
  EXPECT_EQ(book->GetPage(0), sheet->StaticBitmap1);
  EXPECT_EQ(book->GetPage(1), sheet->Panel1);
  EXPECT_EQ(book->GetPage(2), sheet->Panel2);
  EXPECT_EQ(book->GetPageText(0), utf8("Schéma opatření"));
  EXPECT_EQ(book->GetPageText(1), utf8("Příklad opatření 1"));
  EXPECT_EQ(book->GetPageText(2), utf8("Příklad opatření 2"));
  EXPECT_EQ(book->GetSelection(), 0);
  EXPECT_EQ(book->GetBackgroundColour(), windowColour());

  EXPECT_EQ(sheet->StaticBitmap2->GetParent(), sheet->Panel1);
  EXPECT_EQ(sheet->StaticBitmap3->GetParent(), sheet->Panel2);
  for (wxStaticBitmap* picture :
       {sheet->StaticBitmap1, sheet->StaticBitmap2, sheet->StaticBitmap3}) {
    SCOPED_TRACE(picture->GetName().utf8_str().data());
    // No picture holds a bitmap, so all three pages are empty.
    EXPECT_FALSE(picture->GetBitmap().IsOk());
    EXPECT_EQ(picture->GetBorder(), wxBORDER_SIMPLE);
  }
}

// Everything the sheet shows, to compare before and after a user action.
struct SheetState {
  // The seven text values in field order, TextCtrl1 to TextCtrl7.
  std::vector<wxString> texts;
  int notebookPage;
  // True only while all three pictures lack a bitmap.
  bool picturesEmpty;

  explicit SheetState(const Prohlizeni& s)
      : texts{s.TextCtrl1->GetValue(), s.TextCtrl2->GetValue(),
              s.TextCtrl3->GetValue(), s.TextCtrl4->GetValue(),
              s.TextCtrl5->GetValue(), s.TextCtrl6->GetValue(),
              s.TextCtrl7->GetValue()},
        notebookPage(s.Notebook1->GetSelection()),
        picturesEmpty(!s.StaticBitmap1->GetBitmap().IsOk() &&
                      !s.StaticBitmap2->GetBitmap().IsOk() &&
                      !s.StaticBitmap3->GetBitmap().IsOk()) {}

  // Two states are equal when the texts, the notebook page and the emptiness of the pictures all
  // match.
  bool operator==(const SheetState& o) const {
    return texts == o.texts && notebookPage == o.notebookPage &&
           picturesEmpty == o.picturesEmpty;
  }
};

TEST_F(ProhlizeniTest, PickingAnotherEntryChangesNothingElse) {
  // Shown and flushed so that the state is read after the window's own start-up events.
  sheet->Show(true);
  slq::test::flushEvents();
  const SheetState before(*sheet);

  for (int entry : {4, 8, 1}) {
    // What a user's pick does: select, then the choice event.
    sheet->Choice1->SetSelection(entry);
    wxCommandEvent pick(wxEVT_CHOICE, sheet->Choice1->GetId());
    pick.SetEventObject(sheet->Choice1);
    pick.SetInt(entry);
    pick.SetString(sheet->Choice1->GetString(entry));
    sheet->Choice1->GetEventHandler()->ProcessEvent(pick);
    slq::test::flushEvents();

    EXPECT_EQ(sheet->Choice1->GetSelection(), entry);
    // Each pick leaves the texts, the page and the empty pictures exactly as before.
    EXPECT_TRUE(SheetState(*sheet) == before) << "after entry " << entry;
  }
}

}  // namespace
