/*
 * Declares Dimenz, a wxFrame whose every control is a public pointer and whose working state lives
 * beside them as Armadillo matrices and vectors, single floats, one int and a wxString array. The
 * public input and calculation methods share that state: the matrices are members, and most
 * calculation methods also take the matrix they work on as a by-value argument. Private members
 * taking a wxCommandEvent reference have the signature the toolkit needs for command event
 * handlers. Seven parameterless private helpers work only through members. The three slq control
 * groups are held by value next to the controls.
 */
#pragma once
// The dimensioning window: a site described by area rows or by a total area
// split by the key of a development type, a design rainfall, planned
// stormwater measures, and the results without and with them. The numbers
// come from the UI-free model beside this file; the window reads its
// controls, calls the model and writes the results back.

#include <wx/frame.h>
#include <wx/string.h>

#include <armadillo>
#include <array>

#include "dimensioning/ClimateControls.h"
#include "dimensioning/MeasureControls.h"
#include "dimensioning/SiteControls.h"

namespace slq {
// Only declared here: resultFields returns it by value, which a declaration may do with an
// incomplete type, but the definition of resultFields and every caller need the full
// slq::ResultFields.
struct ResultFields;
}

// Forward declarations are enough because the class holds these controls only through pointers; a
// file that calls their methods must include the matching wx header itself.
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxCommandEvent;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxPanel;
class wxScrolledWindow;
class wxStaticText;
class wxStatusBar;
class wxTextCtrl;

class Dimenz : public wxFrame {
 public:
  // The id defaults to -1, the value wxWidgets reserves as wxID_ANY, which lets the toolkit pick
  // one; no position or size can be passed.
  Dimenz(wxWindow* parent, wxWindowID id = -1);
  // Overrides the virtual destructor of wxFrame, so deleting a Dimenz through a wxFrame or
  // wxWindow pointer still runs it.
  ~Dimenz() override;

  // Controls; the toolkit owns them through their parents.
  wxScrolledWindow *ScrolledWindow1, *ScrolledWindow2;
  wxMenuBar* MenuBar1;
  // MenuItem2 has the type wxMenu, not wxMenuItem, so despite its name it is a menu of its own;
  // Menu1 and MenuItem2 are the only wxMenu members.
  wxMenu *Menu1, *MenuItem2;
  wxMenuItem *MenuItem1, *MenuItem3, *MenuItem4, *MenuItem5, *MenuItem6,
      *MenuItem7;
  wxStatusBar* StatusBar1;
  wxPanel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5, *Panel6;
  // Seventy-three label pointers, one for each of ID_STATICTEXT1 to ID_STATICTEXT73 below.
  wxStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4,
      *StaticText5, *StaticText6, *StaticText7, *StaticText8, *StaticText9,
      *StaticText10, *StaticText11, *StaticText12, *StaticText13, *StaticText14,
      *StaticText15, *StaticText16, *StaticText17, *StaticText18, *StaticText19,
      *StaticText20, *StaticText21, *StaticText22, *StaticText23, *StaticText24,
      *StaticText25, *StaticText26, *StaticText27, *StaticText28, *StaticText29,
      *StaticText30, *StaticText31, *StaticText32, *StaticText33, *StaticText34,
      *StaticText35, *StaticText36, *StaticText37, *StaticText38, *StaticText39,
      *StaticText40, *StaticText41, *StaticText42, *StaticText43, *StaticText44,
      *StaticText45, *StaticText46, *StaticText47, *StaticText48, *StaticText49,
      *StaticText50, *StaticText51, *StaticText52, *StaticText53, *StaticText54,
      *StaticText55, *StaticText56, *StaticText57, *StaticText58, *StaticText59,
      *StaticText60, *StaticText61, *StaticText62, *StaticText63, *StaticText64,
      *StaticText65, *StaticText66, *StaticText67, *StaticText68, *StaticText69,
      *StaticText70, *StaticText71, *StaticText72, *StaticText73;
  // Choice1 and Choice2, plus fifteen Kategorie_ and fifteen Sklon_ pointers, make thirty-two
  // choices, the same count as ID_CHOICE1 to ID_CHOICE32.
  wxChoice *Choice1, *Choice2;
  // Thirteen buttons, matching ID_BUTTON1 to ID_BUTTON13.
  wxButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7,
      *Button8, *Button9, *Button10, *Button11, *Button12, *Button13;
  wxCheckBox* CheckBox1;
  wxCheckListBox *CheckListBox1, *CheckListBox2;
  // Plocha_, Kategorie_ and Sklon_ come in numbered sets of fifteen. The fifteen Plocha_ fields
  // and TextCtrl1 to TextCtrl38 make fifty-three text fields, the same count as ID_TEXTCTRL1 to
  // ID_TEXTCTRL53.
  wxTextCtrl *Plocha_1, *Plocha_2, *Plocha_3, *Plocha_4, *Plocha_5, *Plocha_6,
      *Plocha_7, *Plocha_8, *Plocha_9, *Plocha_10, *Plocha_11, *Plocha_12,
      *Plocha_13, *Plocha_14, *Plocha_15;
  // Kategorie_ and Sklon_ are choices, not text fields, so their values are read as selections
  // rather than as typed text.
  wxChoice *Kategorie_1, *Kategorie_2, *Kategorie_3, *Kategorie_4, *Kategorie_5,
      *Kategorie_6, *Kategorie_7, *Kategorie_8, *Kategorie_9, *Kategorie_10,
      *Kategorie_11, *Kategorie_12, *Kategorie_13, *Kategorie_14, *Kategorie_15;
  wxChoice *Sklon_1, *Sklon_2, *Sklon_3, *Sklon_4, *Sklon_5, *Sklon_6, *Sklon_7,
      *Sklon_8, *Sklon_9, *Sklon_10, *Sklon_11, *Sklon_12, *Sklon_13, *Sklon_14,
      *Sklon_15;
  wxTextCtrl *TextCtrl1, *TextCtrl2, *TextCtrl3, *TextCtrl4, *TextCtrl5,
      *TextCtrl6, *TextCtrl7, *TextCtrl8, *TextCtrl9, *TextCtrl10, *TextCtrl11,
      *TextCtrl12, *TextCtrl13, *TextCtrl14, *TextCtrl15, *TextCtrl16,
      *TextCtrl17, *TextCtrl18, *TextCtrl19, *TextCtrl20, *TextCtrl21,
      *TextCtrl22, *TextCtrl23, *TextCtrl24, *TextCtrl25, *TextCtrl26,
      *TextCtrl27, *TextCtrl28, *TextCtrl29, *TextCtrl30, *TextCtrl31,
      *TextCtrl32, *TextCtrl33, *TextCtrl34, *TextCtrl35, *TextCtrl36,
      *TextCtrl37, *TextCtrl38;

  // Working values and reference tables.
  float Ared;
  // Default-constructed Armadillo matrices and vectors are empty, with zero rows and columns.
  // Nothing may index them until something sizes or assigns them.
  arma::mat mat_Ared;
  arma::mat mat_Ared_HDV;
  arma::mat soucinitel_odtoku;
  arma::vec helsinki_green_factor;
  arma::mat Uhrn_Srazek_Mat;
  // Ared, the other floats and Nahr_Ploch have no default member initializer. They hold
  // indeterminate values unless a constructor sets them.
  float dostupna_plocha_strechy;
  int Nahr_Ploch;
  arma::mat mat_Naplo;
  // The working numbers are single-precision floats while the tables hold doubles, so a value
  // moved from a matrix into one of these floats loses precision.
  float celkova_plocha;
  // A plain array of fifteen wxString, the same count as the numbered area rows. Each element
  // starts as an empty string.
  wxString Nahrady[15];
  arma::mat mat_HDV;
  arma::mat submat_HDV;
  float Ared_bezHDV;
  arma::mat LimKMZI;
  arma::mat submat_Nahrady;
  arma::vec poradi_opatreni;
  arma::mat mat_ceny;
  float mistni_udaj_srazky;

  // The computing members are public although the program calls few of
  // them from outside: another window may set the controls and call them
  // before it shows a new window.

  // Input operations.
  void nastav_def_ketegorie();
  void nastav_kategorie();
  void Nacti_data_Ared();
  void napln_mat_HDV();
  void vymaz_zadani();
  // Returns an int rather than a bool, so a caller can get a count, not only a yes or no.
  int kontrola_zadani_sklonu();
  void rozpocti_plochu();
  void kontrola_rozpocti_plochu();
  void vypln_srazkove_udaje();
  void nasob_klimazmena(float nasobek);
  void zapni_tlacitko(int n);
  void vypni_tlacitko(int n);

  // Calculation.
  float Vypocet_max_odtoku(arma::mat mat_Ared);
  float Vypocet_obemu_srazkove_vody(arma::mat mat_Ared);
  float Vypocet_KMZI(arma::mat mat_Ared);
  float Bonus_KMZI(float kmzi);
  // Takes no argument, so objem_nadrzi_HDV can only work from members and controls.
  float objem_nadrzi_HDV();
  float Odecti_objem_HDV(float objem);
  // Returns a new matrix instead of filling a member; both inputs are copies.
  arma::mat zachyceno_v_nadrzi(arma::mat mat_Ared_HDV, float objem_nadrzi);
  // Returns nothing, so any result of investicni_naklady has to go into members or controls.
  void investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny);
  // Takes the amount by value as a float and returns new display text.
  wxString oddelovac_tisicu(float cena);
  void vymaz_vysledky();

 protected:
  // One window identifier per control. Each is a static const long declared without a value, so
  // each needs exactly one definition in a source file. Being protected, they stay reachable from
  // subclasses.
  static const long ID_STATICTEXT1;
  static const long ID_STATICTEXT2;
  static const long ID_STATICTEXT3;
  static const long ID_STATICTEXT4;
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
  static const long ID_STATICTEXT73;
  static const long ID_CHOICE1;
  static const long ID_CHOICE2;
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
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON3;
  static const long ID_BUTTON4;
  static const long ID_BUTTON5;
  static const long ID_BUTTON6;
  static const long ID_BUTTON7;
  static const long ID_BUTTON8;
  static const long ID_BUTTON9;
  static const long ID_BUTTON10;
  static const long ID_BUTTON11;
  static const long ID_BUTTON12;
  static const long ID_BUTTON13;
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
  static const long ID_TEXTCTRL15;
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
  static const long ID_TEXTCTRL52;
  static const long ID_TEXTCTRL53;
  static const long ID_CHECKBOX1;
  static const long ID_CHECKLISTBOX1;
  static const long ID_CHECKLISTBOX2;
  static const long ID_PANEL1;
  static const long ID_PANEL2;
  static const long ID_PANEL3;
  static const long ID_PANEL4;
  static const long ID_PANEL5;
  static const long ID_PANEL6;
  static const long ID_SCROLLEDWINDOW1;
  static const long ID_SCROLLEDWINDOW2;
  static const long ID_MENUITEM1;
  static const long ID_MENUITEM2;
  static const long ID_MENUITEM3;
  static const long ID_MENUITEM4;
  static const long ID_MENUITEM5;
  static const long ID_MENUITEM6;
  static const long ID_MENUITEM7;
  static const long ID_STATUSBAR1;

 private:
  // Each private handler takes a wxCommandEvent reference, the form that wxWidgets event tables
  // and Bind calls expect. Code outside the class cannot call them directly.
  void Typ_rozvojive_plochy_Select(wxCommandEvent& event);
  void Kategorie_Select(wxCommandEvent& event);
  void secti_plochu_kategorii(wxCommandEvent& event);
  void rozpocti_plochu_dle_klice(wxCommandEvent& event);
  void Vymazat_Click(wxCommandEvent& event);
  void Editovat_Click(wxCommandEvent& event);
  void srazkomerna_stanice_Select(wxCommandEvent& event);
  void Klima_zmena_Check(wxCommandEvent& event);
  void klimazmena_text_enter(wxCommandEvent& event);
  void mistni_srazkove_udaje_enter(wxCommandEvent& event);
  void OnCheckListBox1Toggled(wxCommandEvent& event);
  void Vypocet_Click(wxCommandEvent& event);
  void O_modulu(wxCommandEvent& event);
  void i_Panel_1(wxCommandEvent& event);
  void i_Panel_2(wxCommandEvent& event);
  void i_Panel_3(wxCommandEvent& event);
  void i_Panel_4(wxCommandEvent& event);
  void i_Panel_5(wxCommandEvent& event);
  void i_typ_rozvoj_ploch(wxCommandEvent& event);
  void i_plocha_reseneho_uzemi_Click(wxCommandEvent& event);
  void i_vypln_plochy_kategorie_sklony_Click(wxCommandEvent& event);
  void i_srazkomerna_stanice_Click(wxCommandEvent& event);
  void i_klimazmena_Click(wxCommandEvent& event);
  void i_odhad_cena_Click(wxCommandEvent& event);
  void i_max_odtok_Click(wxCommandEvent& event);
  void i_spec_odtok_Click(wxCommandEvent& event);
  void i_objem_Click(wxCommandEvent& event);
  void i_KMZI_Click(wxCommandEvent& event);

  // Seven helpers without parameters or results. They can act only through members, so any order
  // among them is set by their caller.
  void createDevelopmentPanel();
  void createInputPanel();
  void createMeasurePanel();
  void createResultPanels();
  void createMenus();
  void bindHandlers();
  void fillTables();

  void writeRaisedRainfall(float rainfall, float factor);
  // Without measures, with measures, and the costs.
  slq::ResultFields resultFields() const;

  // The site input and the measures panel, which the second dimensioning
  // window shares.
  slq::SiteControls m_site;
  // The three control groups are held by value, so their full types must be known here, hence the
  // included headers. They are constructed before the constructor body runs, in the order m_site,
  // m_measures, m_climate.
  slq::MeasureControls m_measures;
  slq::ClimateControls m_climate;

  // Declares the static event table that a source file must define for this class with
  // wxBEGIN_EVENT_TABLE and wxEND_EVENT_TABLE.
  wxDECLARE_EVENT_TABLE();
};
