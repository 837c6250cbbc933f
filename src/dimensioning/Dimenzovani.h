#pragma once
// The second dimensioning window: the site as area rows or as a total area
// split by the key of a development type, the design rainfall as a grid of
// every rain duration, planned measures, and the results without and with
// them. It shares the dimensioning model and the site and measure controls
// with the first window; what sets the two apart is the model's
// WindowRules. No other window opens it.

#include <wx/frame.h>
#include <wx/string.h>

#include <armadillo>
#include <array>

#include "dimensioning/ClimateControls.h"
#include "dimensioning/MeasureControls.h"
#include "dimensioning/SiteControls.h"

namespace slq {
struct ResultFields;
}

class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxCommandEvent;
class wxGrid;
class wxGridEvent;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxScrolledWindow;
class wxStaticBox;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

class Dimenzovani : public wxFrame {
 public:
  // Only `parent` is used: the frame places and sizes itself.
  Dimenzovani(wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
  ~Dimenzovani() override;

  // Controls; the toolkit owns them through their parents.
  wxStaticBox *StaticBox1, *StaticBox2, *StaticBox3, *StaticBox4, *StaticBox5,
      *StaticBox7;
  wxMenuBar* MenuBar1;
  wxMenu *Menu1, *MenuItem7;
  wxMenuItem *MenuItem1, *MenuItem2, *MenuItem3, *MenuItem4, *MenuItem5,
      *MenuItem6;
  wxStatusBar* StatusBar1;
  wxScrolledWindow* ScrolledWindow1;
  wxGrid* Grid2;
  wxCheckBox* CheckBox1;
  wxCheckListBox *CheckListBox1, *CheckListBox2;
  wxChoice *Choice1, *Choice3;
  wxButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6,
      *Button7, *Button8, *Button9, *Button11, *Button12, *Button13;
  wxStaticText *StaticText2, *StaticText3, *StaticText5, *StaticText6,
      *StaticText7, *StaticText8, *StaticText9, *StaticText10, *StaticText11,
      *StaticText12, *StaticText13, *StaticText14, *StaticText15,
      *StaticText16, *StaticText17, *StaticText18, *StaticText19,
      *StaticText20, *StaticText21, *StaticText22, *StaticText23,
      *StaticText24, *StaticText25, *StaticText26, *StaticText27,
      *StaticText28, *StaticText29, *StaticText30, *StaticText31,
      *StaticText32, *StaticText33, *StaticText34, *StaticText35,
      *StaticText36, *StaticText37, *StaticText38, *StaticText39,
      *StaticText40, *StaticText41, *StaticText42, *StaticText43,
      *StaticText44, *StaticText45, *StaticText46, *StaticText47,
      *StaticText48, *StaticText49, *StaticText50, *StaticText51,
      *StaticText52, *StaticText53, *StaticText54, *StaticText55,
      *StaticText56, *StaticText57, *StaticText58, *StaticText59,
      *StaticText60, *StaticText61, *StaticText62, *StaticText63,
      *StaticText64, *StaticText65, *StaticText66, *StaticText67,
      *StaticText68, *StaticText69, *StaticText70, *StaticText71,
      *StaticText72;
  wxTextCtrl *Plocha_1, *Plocha_2, *Plocha_3, *Plocha_4, *Plocha_5, *Plocha_6,
      *Plocha_7, *Plocha_8, *Plocha_9, *Plocha_10, *Plocha_11, *Plocha_12,
      *Plocha_13, *Plocha_14, *Plocha_15;
  wxChoice *Kategorie_1, *Kategorie_2, *Kategorie_3, *Kategorie_4, *Kategorie_5,
      *Kategorie_6, *Kategorie_7, *Kategorie_8, *Kategorie_9, *Kategorie_10,
      *Kategorie_11, *Kategorie_12, *Kategorie_13, *Kategorie_14, *Kategorie_15;
  wxChoice *Sklon_1, *Sklon_2, *Sklon_3, *Sklon_4, *Sklon_5, *Sklon_6, *Sklon_7,
      *Sklon_8, *Sklon_9, *Sklon_10, *Sklon_11, *Sklon_12, *Sklon_13, *Sklon_14,
      *Sklon_15;
  wxTextCtrl *TextCtrl1, *TextCtrl2, *TextCtrl3, *TextCtrl4, *TextCtrl5,
      *TextCtrl6, *TextCtrl7, *TextCtrl8, *TextCtrl9, *TextCtrl10, *TextCtrl11,
      *TextCtrl12, *TextCtrl13, *TextCtrl14, *TextCtrl16, *TextCtrl17,
      *TextCtrl18, *TextCtrl19, *TextCtrl20, *TextCtrl21, *TextCtrl22,
      *TextCtrl23, *TextCtrl24, *TextCtrl25, *TextCtrl26, *TextCtrl27,
      *TextCtrl28, *TextCtrl29, *TextCtrl30, *TextCtrl31, *TextCtrl32,
      *TextCtrl33, *TextCtrl34, *TextCtrl35, *TextCtrl36;

  // Reference tables.
  arma::mat Uhrn_Srazek_Mat;
  arma::mat soucinitel_odtoku;
  arma::mat mat_Naplo;
  arma::mat LimKMZI;
  arma::mat mat_HDV;
  arma::mat mat_ceny;
  arma::vec helsinki_green_factor;
  arma::vec poradi_opatreni;

  // Design rainfall read back from the grid.
  arma::mat mat_obem_srazky;

  // Working state of the calculation.
  arma::mat mat_Ared;
  arma::mat mat_Ared_HDV;
  arma::mat submat_HDV;
  arma::mat submat_Nahrady;
  float Ared;
  float Ared_bezHDV;
  float dostupna_plocha_strechy;
  float celkova_plocha;

  // Development type in force, and the replaceable surfaces by row.
  int Nahr_Ploch;
  wxString Nahrady[15];

  // The computing members are public although the program calls few of
  // them from outside: another window may set the controls and call them
  // before it shows a new window.

  // Development type, total area and its split.
  void nastav();
  void rozpocti_plochu();
  // Replaceable surfaces.
  void nastav_kategorie();
  // Design rainfall.
  void vypln_grid_srazky();
  int Nacti_srazkova_data();
  void nasob_klimazmena(float nasobek);
  // Measures panel.
  void zapni_tlacitko(int pripad);
  void vypni_tlacitko(int pripad);
  void napln_mat_HDV();
  // Calculation. The kernels read the 15-minute depth of the rainfall grid
  // and the total-area field as they stand when they run.
  void Nacti_data_Ared();
  int kontrola_zadani_sklonu();
  void vymaz_vysledky();
  float Vypocet_max_odtoku(arma::mat mat_Ared);
  // The reduced area it is given is not read.
  float Vypocet_obemu_srazkove_vody(float Ared, arma::mat mat_Ared);
  float Vypocet_KMZI(arma::mat mat_Ared);
  float Odecti_objem_HDV(float objem);
  void investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny);
  wxString oddelovac_tisicu(float cena);

  static const long ID_STATICBOX3;
  static const long ID_STATICBOX7;
  static const long ID_STATICBOX5;
  static const long ID_STATICBOX4;
  static const long ID_STATICBOX2;
  static const long ID_STATICBOX1;
  static const long ID_STATICTEXT2;
  static const long ID_STATICTEXT3;
  static const long ID_STATICTEXT5;
  static const long ID_STATICTEXT6;
  static const long ID_STATICTEXT7;
  static const long ID_STATICTEXT8;
  static const long ID_STATICTEXT9;
  static const long ID_STATICTEXT10;
  static const long ID_STATICTEXT11;
  static const long ID_STATICTEXT12;
  static const long ID_STATICTEXT13;
  static const long ID_STATICTEXT14;
  static const long ID_STATICTEXT15;
  static const long ID_STATICTEXT16;
  static const long ID_STATICTEXT17;
  static const long ID_STATICTEXT18;
  static const long ID_STATICTEXT19;
  static const long ID_STATICTEXT20;
  static const long ID_STATICTEXT21;
  static const long ID_STATICTEXT22;
  static const long ID_STATICTEXT23;
  static const long ID_STATICTEXT24;
  static const long ID_STATICTEXT25;
  static const long ID_STATICTEXT26;
  static const long ID_STATICTEXT27;
  static const long ID_STATICTEXT28;
  static const long ID_STATICTEXT29;
  static const long ID_STATICTEXT30;
  static const long ID_STATICTEXT31;
  static const long ID_STATICTEXT32;
  static const long ID_STATICTEXT33;
  static const long ID_STATICTEXT34;
  static const long ID_STATICTEXT35;
  static const long ID_STATICTEXT36;
  static const long ID_STATICTEXT37;
  static const long ID_STATICTEXT38;
  static const long ID_STATICTEXT39;
  static const long ID_STATICTEXT40;
  static const long ID_STATICTEXT41;
  static const long ID_STATICTEXT42;
  static const long ID_STATICTEXT43;
  static const long ID_STATICTEXT44;
  static const long ID_STATICTEXT45;
  static const long ID_STATICTEXT46;
  static const long ID_STATICTEXT47;
  static const long ID_STATICTEXT48;
  static const long ID_STATICTEXT49;
  static const long ID_STATICTEXT50;
  static const long ID_STATICTEXT51;
  static const long ID_STATICTEXT52;
  static const long ID_STATICTEXT53;
  static const long ID_STATICTEXT54;
  static const long ID_STATICTEXT55;
  static const long ID_STATICTEXT56;
  static const long ID_STATICTEXT57;
  static const long ID_STATICTEXT58;
  static const long ID_STATICTEXT59;
  static const long ID_STATICTEXT60;
  static const long ID_STATICTEXT61;
  static const long ID_STATICTEXT62;
  static const long ID_STATICTEXT63;
  static const long ID_STATICTEXT64;
  static const long ID_STATICTEXT65;
  static const long ID_STATICTEXT66;
  static const long ID_STATICTEXT67;
  static const long ID_STATICTEXT68;
  static const long ID_STATICTEXT69;
  static const long ID_STATICTEXT70;
  static const long ID_STATICTEXT71;
  static const long ID_STATICTEXT72;
  static const long ID_TEXTCTRL1;
  static const long ID_TEXTCTRL2;
  static const long ID_TEXTCTRL3;
  static const long ID_TEXTCTRL4;
  static const long ID_TEXTCTRL5;
  static const long ID_TEXTCTRL6;
  static const long ID_TEXTCTRL7;
  static const long ID_TEXTCTRL8;
  static const long ID_TEXTCTRL9;
  static const long ID_TEXTCTRL10;
  static const long ID_TEXTCTRL11;
  static const long ID_TEXTCTRL12;
  static const long ID_TEXTCTRL13;
  static const long ID_TEXTCTRL14;
  static const long ID_TEXTCTRL16;
  static const long ID_TEXTCTRL17;
  static const long ID_TEXTCTRL18;
  static const long ID_TEXTCTRL19;
  static const long ID_TEXTCTRL20;
  static const long ID_TEXTCTRL21;
  static const long ID_TEXTCTRL22;
  static const long ID_TEXTCTRL23;
  static const long ID_TEXTCTRL24;
  static const long ID_TEXTCTRL25;
  static const long ID_TEXTCTRL26;
  static const long ID_TEXTCTRL27;
  static const long ID_TEXTCTRL28;
  static const long ID_TEXTCTRL29;
  static const long ID_TEXTCTRL30;
  static const long ID_TEXTCTRL31;
  static const long ID_TEXTCTRL32;
  static const long ID_TEXTCTRL33;
  static const long ID_TEXTCTRL34;
  static const long ID_TEXTCTRL35;
  static const long ID_TEXTCTRL36;
  static const long ID_TEXTCTRL37;
  static const long ID_TEXTCTRL38;
  static const long ID_TEXTCTRL39;
  static const long ID_TEXTCTRL40;
  static const long ID_TEXTCTRL41;
  static const long ID_TEXTCTRL42;
  static const long ID_TEXTCTRL43;
  static const long ID_TEXTCTRL44;
  static const long ID_TEXTCTRL45;
  static const long ID_TEXTCTRL46;
  static const long ID_TEXTCTRL47;
  static const long ID_TEXTCTRL48;
  static const long ID_TEXTCTRL49;
  static const long ID_TEXTCTRL50;
  static const long ID_TEXTCTRL51;
  static const long ID_CHOICE1;
  static const long ID_CHOICE3;
  static const long ID_CHOICE4;
  static const long ID_CHOICE5;
  static const long ID_CHOICE6;
  static const long ID_CHOICE7;
  static const long ID_CHOICE8;
  static const long ID_CHOICE9;
  static const long ID_CHOICE10;
  static const long ID_CHOICE11;
  static const long ID_CHOICE12;
  static const long ID_CHOICE13;
  static const long ID_CHOICE14;
  static const long ID_CHOICE15;
  static const long ID_CHOICE16;
  static const long ID_CHOICE17;
  static const long ID_CHOICE18;
  static const long ID_CHOICE19;
  static const long ID_CHOICE20;
  static const long ID_CHOICE21;
  static const long ID_CHOICE22;
  static const long ID_CHOICE23;
  static const long ID_CHOICE24;
  static const long ID_CHOICE25;
  static const long ID_CHOICE26;
  static const long ID_CHOICE27;
  static const long ID_CHOICE28;
  static const long ID_CHOICE29;
  static const long ID_CHOICE30;
  static const long ID_CHOICE31;
  static const long ID_CHOICE32;
  static const long ID_CHOICE33;
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON3;
  static const long ID_BUTTON4;
  static const long ID_BUTTON5;
  static const long ID_BUTTON6;
  static const long ID_BUTTON7;
  static const long ID_BUTTON8;
  static const long ID_BUTTON9;
  static const long ID_BUTTON11;
  static const long ID_BUTTON12;
  static const long ID_BUTTON13;
  static const long ID_CHECKBOX1;
  static const long ID_CHECKLISTBOX1;
  static const long ID_CHECKLISTBOX2;
  static const long ID_GRID2;
  static const long ID_SCROLLEDWINDOW1;
  static const long ID_MENUITEM1;
  static const long ID_MENUITEM2;
  static const long ID_MENUITEM3;
  static const long ID_MENUITEM4;
  static const long ID_MENUITEM5;
  static const long ID_MENUITEM6;
  static const long ID_MENUITEM7;
  static const long ID_STATUSBAR1;

 private:
  // Development type, total area and area split.
  void OnPlochaAllText(wxCommandEvent& event);
  void Rozpocti_plochu_dle_klice(wxCommandEvent& event);
  void Editovat_Button_Click(wxCommandEvent& event);
  void OnButton11Click(wxCommandEvent& event);
  // Area rows.
  void Secti_plochu_kategorii(wxCommandEvent& event);
  void OnKategorie_Select(wxCommandEvent& event);
  // Design rainfall and climate change.
  void OnChoice3Select(wxCommandEvent& event);
  void OnGrid2CellChange(wxGridEvent& event);
  void On_KlimaZmena_Check(wxCommandEvent& event);
  void On_Klimazmena_TextEnter(wxCommandEvent& event);
  // Measures and calculation.
  void OnCheckListBox1Toggled(wxCommandEvent& event);
  void OnButtonVypocetClick(wxCommandEvent& event);
  // Help boxes.
  void OnButton1Click1(wxCommandEvent& event);
  void OnButton2Click(wxCommandEvent& event);
  void OnButton12Click(wxCommandEvent& event);
  void On_KlimaZmena_Click(wxCommandEvent& event);
  void On_i_max_odtok_Click(wxCommandEvent& event);
  void On_i_spec_odtok_Click(wxCommandEvent& event);
  void On_i_objem_Click(wxCommandEvent& event);
  void On_i_KMZI_Click(wxCommandEvent& event);
  void On_i_cena_Click(wxCommandEvent& event);
  void On_O_modulu_Selected(wxCommandEvent& event);
  void On_Light_Gray_Selected(wxCommandEvent& event);
  void On_Gray_MenuItem3Selected(wxCommandEvent& event);
  void On_White_Selected(wxCommandEvent& event);
  void On_Blue_Selected(wxCommandEvent& event);
  void On_Green_Selected(wxCommandEvent& event);

  void createFrames();
  void createSiteLabels();
  void createResultLabels();
  void createRainfallControls();
  void createMeasureLabels();
  void createAreaRows();
  void createMeasureFields();
  void createClimateControls();
  void createPanelNumbers();
  void createCostLabels();
  void createMenus();
  void bindHandlers();
  void fillTables();

  void raiseByPercentage();
  // The depth in a column of the rainfall grid, and the design depth.
  double depthInGrid(int column) const;
  double designDepth() const;
  // Without measures, with measures, and the costs.
  slq::ResultFields resultFields() const;

  // The site input and the measures panel, shared with the first window.
  slq::SiteControls m_site;
  slq::MeasureControls m_measures;
  slq::ClimateControls m_climate;
  // Depths typed for the site, by rain duration, as typed: every refill of
  // the grid under "Místní údaje" shows them again, and the climate-change
  // increase always starts from them.
  std::array<wxString, 17> m_localDepths;

  wxDECLARE_EVENT_TABLE();
};
