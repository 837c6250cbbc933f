/*
 * Builds the main window: a fixed-size background picture with four image buttons, a menu, a
 * status bar and a folder path. Each button and its menu item share one handler. The first opens
 * the measure selection, the second the dimensioning, the third the enforcement tools, and the
 * fourth the catalogue document. The "HDV" folder path is fixed at construction and copied into
 * the selection and enforcement windows when they open. The folder dialog the catalogue needs is
 * made only when the catalogue is first opened.
 */
#include "shell/OrvenaMain.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include "common/CatalogueDocument.h"
#include "common/FolderDialog.h"
#include "common/MessageBoxes.h"
#include "common/Paths.h"
#include "common/StatusBar.h"
#include "common/Text.h"
#include "common/XpmImage.h"
#include "dimensioning/Dimenz.h"
#include "enforcement/prosazovani.h"
#include "selection/Vyber.h"

#include "pozadi.xpm"
#include "tlac_1a.xpm"
#include "tlac_1b.xpm"
#include "tlac_2a.xpm"
#include "tlac_2b.xpm"
#include "tlac_3a.xpm"
#include "tlac_3b.xpm"
#include "tlac_4a.xpm"
#include "tlac_4b.xpm"

// Each ID is drawn from wxNewId during static initialisation, so each is distinct. The constructor
// uses the same IDs both to create the controls and to bind them.
const long OrvenaFrame::ID_BITMAPBUTTON4 = wxNewId();
const long OrvenaFrame::ID_BITMAPBUTTON3 = wxNewId();
const long OrvenaFrame::ID_BITMAPBUTTON2 = wxNewId();
const long OrvenaFrame::ID_BITMAPBUTTON1 = wxNewId();
const long OrvenaFrame::ID_STATICBITMAP1 = wxNewId();
const long OrvenaFrame::ID_MENUITEM1 = wxNewId();
const long OrvenaFrame::ID_MENUITEM2 = wxNewId();
const long OrvenaFrame::ID_MENUITEM3 = wxNewId();
const long OrvenaFrame::ID_MENUITEM4 = wxNewId();
const long OrvenaFrame::idMenuQuit = wxNewId();
const long OrvenaFrame::idMenuAbout = wxNewId();
const long OrvenaFrame::idMenuOProjektu = wxNewId();
const long OrvenaFrame::ID_STATUSBAR1 = wxNewId();

// The table is left empty because every handler is connected with Bind in the constructor.
wxBEGIN_EVENT_TABLE(OrvenaFrame, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// The file name is looked up inside myDIRPath when the fourth button or menu item is used.
const char* const kCatalogueFile = "00_Katalog_opatření.pdf";

const char* const kProgramDescription =
    "Stillmere (SLQ) slouží jako podpora při rozhodování o volbě konkrétního "
    "opatření pro hospodaření se srážkovou vodou (opatření HDV).\n"
    "Software se skládá ze čtyř základních modulů:\n"
    "\n"
    "\"Výběr opatření\"\n"
    "Modul pomáhá uživateli s volbou vhodného opatření HDV\n"
    "\n"
    "\"Dimenzování opatření\"\n"
    "Modul pomáhá uživateli s orientačním dimenzováním konkrétního opatření "
    "HDV a hodnocením jeho efektivity\n"
    "\n"
    "\"Nástroje prosazování\"\n"
    "Modul pomáhá uživateli s volbou vhodného legislativního postupu, jak je "
    "možné realizaci opatření HDV prosadit\n"
    "\n"
    "\"Katalog opatření\"\n"
    "Odkaz do katalog opatření HDV. V tomto katalogu jsou detailně popsána "
    "jednotlivá opatření HDV a další užitečné informace\n"
    "\n";

const char* const kProjectDescription =
    "Projekt „Srážková voda v nových čtvrtích“ (program aplikovaného "
    "výzkumu, projekt č. SLQ-01) – se zabývá problematikou hospodaření se srážkovou "
    "vodou v nově vznikajících lokalitách. Představuje paletu možných opatření "
    "pro hospodaření se stážkovou vodou (opatření HDV), podmínky jejich "
    "aplikace/realizace a jejich legislativní ukotvení. \n"
    "\n"
    "Jedním z výstupů projektu je také software \"Stillmere (SLQ)\".";

}  // namespace

// The frame is created in two steps: the base object is built first, and Create then makes the
// native window with the translated title.
OrvenaFrame::OrvenaFrame(wxWindow* parent, wxWindowID id) {
  Create(parent, id, slq::translated("Stillmere (SLQ)"), wxDefaultPosition,
         wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id");
  // GTK stacks later siblings above earlier ones, so the background comes
  // first to lie behind the buttons.
  StaticBitmap1 = new wxStaticBitmap(this, ID_STATICBITMAP1, wxNullBitmap,
                                     wxPoint(0, 0), wxSize(925, 660),
                                     wxSIMPLE_BORDER, "ID_STATICBITMAP1");
  StaticBitmap1->SetBitmap(slq::bitmapFromXpm(pozadi_xpm));

  // The button member is held by reference, so assigning it inside the loop stores each new button
  // in its own member. With x = 62, 262, 462, 662 and a width of 200, the buttons sit side by side
  // with no gap (62 + 200 = 262).
  const struct {
    wxBitmapButton*& button;
    long id;
    const char* name;
    int x;
    const char* const* normal;
    const char* const* pressed;
  } buttons[] = {
      {BitmapButton4, ID_BITMAPBUTTON4, "ID_BITMAPBUTTON4", 662, tlac_4a_xpm, tlac_4b_xpm},
      {BitmapButton3, ID_BITMAPBUTTON3, "ID_BITMAPBUTTON3", 462, tlac_3a_xpm, tlac_3b_xpm},
      {BitmapButton2, ID_BITMAPBUTTON2, "ID_BITMAPBUTTON2", 262, tlac_2a_xpm, tlac_2b_xpm},
      {BitmapButton1, ID_BITMAPBUTTON1, "ID_BITMAPBUTTON1", 62, tlac_1a_xpm, tlac_1b_xpm},
  };
  for (const auto& b : buttons) {
    // A y of 192 and a height of 275 end at 467, well inside the 660-pixel-high background.
    b.button = new wxBitmapButton(this, b.id, wxNullBitmap, wxPoint(b.x, 192),
                                  wxSize(200, 275),
                                  wxBU_AUTODRAW | wxTRANSPARENT_WINDOW,
                                  wxDefaultValidator, b.name);
    b.button->SetBitmapLabel(slq::bitmapFromXpm(b.normal));
    b.button->SetBitmapPressed(slq::bitmapFromXpm(b.pressed));
  }

  auto* menuBar = new wxMenuBar();
  auto* fileMenu = new wxMenu();
  // Menu items 1 to 4 are bound to the same handlers as buttons 1 to 4, so the menu and the
  // picture buttons always do the same thing.
  MenuItem6 = fileMenu->Append(ID_MENUITEM1, slq::translated("Výběr opatření"),
                               slq::translated("Access to measure selection"));
  MenuItem3 = fileMenu->Append(ID_MENUITEM2,
                               slq::translated("Dimenzování opatření"),
                               slq::translated("Access to dimensioning"));
  MenuItem4 = fileMenu->Append(
      ID_MENUITEM3, slq::translated("Katalog prosazování"),
      slq::translated("Access to the enforcement selection"));
  MenuItem7 = fileMenu->Append(ID_MENUITEM4,
                               slq::translated("Katalog opatření"),
                               slq::translated("catalog of measures"));
  fileMenu->Append(idMenuQuit, slq::translated("Ukončit\tAlt-F4"),
                   slq::translated("Quit the application"));
  menuBar->Append(fileMenu, slq::translated("&File"));
  auto* helpMenu = new wxMenu();
  helpMenu->Append(idMenuAbout, slq::translated("O Programu\tF1"),
                   slq::translated("Show info about this application"));
  helpMenu->Append(idMenuOProjektu, slq::translated("O Projektu"),
                   slq::translated("Show info about the project"));
  menuBar->Append(helpMenu, slq::translated("Nápověda"));
  SetMenuBar(menuBar);

  StatusBar1 = slq::attachStatusBar(this, ID_STATUSBAR1, -1);

  // The picture fills exactly the client area left between the menu bar and
  // the status bar; equal minimum and maximum sizes keep the frame at it.
  SetClientSize(wxSize(925, 660));
  // GetSize, read after SetClientSize, includes the menu bar, the status bar and the frame
  // borders. That outer size is therefore what keeps the client area at 925 × 660.
  const wxSize outer = GetSize();
  SetMinSize(outer);
  SetMaxSize(outer);

  Bind(wxEVT_BUTTON, &OrvenaFrame::OnBitmapButton4Click, this, ID_BITMAPBUTTON4);
  Bind(wxEVT_BUTTON, &OrvenaFrame::OnBitmapButton3Click, this, ID_BITMAPBUTTON3);
  Bind(wxEVT_BUTTON, &OrvenaFrame::OnBitmapButton2Click, this, ID_BITMAPBUTTON2);
  Bind(wxEVT_BUTTON, &OrvenaFrame::OnBitmapButton1Click, this, ID_BITMAPBUTTON1);
  Bind(wxEVT_MENU, &OrvenaFrame::OnBitmapButton1Click, this, ID_MENUITEM1);
  Bind(wxEVT_MENU, &OrvenaFrame::OnBitmapButton2Click, this, ID_MENUITEM2);
  Bind(wxEVT_MENU, &OrvenaFrame::OnBitmapButton3Click, this, ID_MENUITEM3);
  Bind(wxEVT_MENU, &OrvenaFrame::OnBitmapButton4Click, this, ID_MENUITEM4);
  Bind(wxEVT_MENU, &OrvenaFrame::OnQuit, this, idMenuQuit);
  Bind(wxEVT_MENU, &OrvenaFrame::OnAbout, this, idMenuAbout);
  Bind(wxEVT_MENU, &OrvenaFrame::OnOProjektu, this, idMenuOProjektu);

  // The path is taken from the working directory once, here. A later change of directory does not
  // move it.
  myDIRPath = slq::joinPath(wxGetCwd(), "HDV");
}

OrvenaFrame::~OrvenaFrame() = default;

wxDirDialog& OrvenaFrame::folderDialog() {
  // A GTK folder chooser costs a third of the start-up time, and most runs
  // never need it: it is made on first use and then kept, so it still
  // remembers the folder last confirmed in it.
  if (!DirDialog1) {
    DirDialog1 = slq::createFolderDialog(
        this, slq::translated("Zvolte složku v níž se nachází katalogem opatření HDV"));
  }
  return *DirDialog1;
}

void OrvenaFrame::OnQuit(wxCommandEvent&) { Close(); }

void OrvenaFrame::OnAbout(wxCommandEvent&) {
  slq::showHelpBox(kProgramDescription, "O programu...");
}

void OrvenaFrame::OnOProjektu(wxCommandEvent&) {
  slq::showHelpBox(kProjectDescription, "O projektu...");
}

// Each click opens a new top-level selection window with no parent, with no check for one already
// open. The window gets its own copy of the folder path.
void OrvenaFrame::OnBitmapButton1Click(wxCommandEvent&) {
  auto* window = new Vyber(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  window->myDIRPath = myDIRPath;
  window->Show(true);
}

// Unlike the selection and enforcement windows, the dimensioning window is not given myDIRPath.
void OrvenaFrame::OnBitmapButton2Click(wxCommandEvent&) {
  auto* window = new Dimenz(nullptr, 1);
  window->Show(true);
}

void OrvenaFrame::OnBitmapButton3Click(wxCommandEvent&) {
  auto* window = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
  window->myDIRPath = myDIRPath;
  window->Show(true);
}

// The literal file name and the not-found message pass through slq::utf8. folderDialog() makes the
// dialog on the first catalogue request and reuses it afterwards.
void OrvenaFrame::OnBitmapButton4Click(wxCommandEvent&) {
  slq::openCatalogueDocument(
      myDIRPath, folderDialog(), slq::utf8(kCatalogueFile),
      slq::utf8("Katalog opatření nebyl v přiložené složce (HDV) nalezen."));
}
