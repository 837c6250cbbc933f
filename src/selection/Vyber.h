#pragma once
// Measure-selection window: eleven site criteria rank the stormwater
// measures through the preference matrix, the ranked measures open their
// documents from the catalogue folder, and the site can be handed over to a
// new dimensioning window.

#include <wx/frame.h>
#include <wx/string.h>

#include <armadillo>
#include <array>
#include <memory>
#include <vector>

#include "common/model/MeasureCatalogue.h"
#include "selection/model/SelectionCriteria.h"

class wxBitmapButton;
class wxButton;
class wxChoice;
class wxCommandEvent;
class wxDirDialog;
class wxMenu;
class wxMenuBar;
class wxMenuItem;
class wxStaticBox;
class wxStaticText;
class wxStatusBar;

namespace slq {
class RankedPictureGrid;
}

class Vyber : public wxFrame {
 public:
  Vyber(wxWindow* parent, wxWindowID id = wxID_ANY,
        const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize);
  ~Vyber() override;

  // Opens the document of the measure at rank position `opatreni` + 1.
  void zobraz_opatreni(int opatreni);

  // Controls; the toolkit owns them through the frame. Criterion N is asked
  // by StaticTextN, ChoiceN and ButtonN; rank position k is shown by
  // BitmapButtonk with text_procentak under it.
  wxStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4,
      *StaticText5, *StaticText6, *StaticText7, *StaticText8, *StaticText9,
      *StaticText10, *StaticText11;
  wxChoice *Choice1, *Choice2, *Choice3, *Choice4, *Choice5, *Choice6, *Choice7,
      *Choice8, *Choice9, *Choice10, *Choice11;
  wxButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7,
      *Button8, *Button9, *Button10, *Button11, *Button12;
  wxStaticBox *StaticBox1, *StaticBox2, *StaticBox3, *StaticBox4, *StaticBox5,
      *StaticBox6, *StaticBox7;
  wxBitmapButton *BitmapButton1, *BitmapButton2, *BitmapButton3, *BitmapButton4,
      *BitmapButton5, *BitmapButton6, *BitmapButton7, *BitmapButton8,
      *BitmapButton9, *BitmapButton10, *BitmapButton11, *BitmapButton12,
      *BitmapButton13, *BitmapButton14, *BitmapButton15, *BitmapButton16,
      *BitmapButton17;
  wxStaticText *text_procenta1, *text_procenta2, *text_procenta3,
      *text_procenta4, *text_procenta5, *text_procenta6, *text_procenta7,
      *text_procenta8, *text_procenta9, *text_procenta10, *text_procenta11,
      *text_procenta12, *text_procenta13, *text_procenta14, *text_procenta15,
      *text_procenta16, *text_procenta17;
  wxMenuBar* MenuBar1;
  wxMenu *Menu1, *Menu2;
  wxMenuItem *MenuItem1, *MenuItem2, *MenuItem3;
  wxStatusBar* StatusBar1;
  // Asked for when the catalogue folder turns out to be missing.
  wxDirDialog* DirDialog1;

  // The current preference matrix (measures x option columns) and the
  // built-in one it started from.
  arma::mat ParamMat;
  arma::mat Default_Mat;
  // The last evaluation: scores in rank order, per-criterion values of the
  // measures in catalogue order (-1 before the first).
  arma::rowvec SumVec;
  arma::mat EvaluMat;
  // Pictures, names and numbers of the measures, in catalogue order and,
  // with the trailing underscore, in rank order.
  const char* const* arrayOfXpm[slq::kMeasureCount];
  const char* const* arrayOfXpm_[slq::kMeasureCount];
  wxString nazvy_opatreni[slq::kMeasureCount];
  wxString nazvy_opatreni_[slq::kMeasureCount];
  arma::vec poradi_opatreni;
  arma::vec poradi_opatreni_;

  // Catalogue folder, set by the opener after construction.
  wxString myDIRPath;
  // File name and full path of the last measure document requested.
  wxString myFILE;
  wxString myPath;

 protected:
  static const long ID_STATICBOX1;
  static const long ID_STATICBOX2;
  static const long ID_STATICBOX3;
  static const long ID_STATICBOX4;
  static const long ID_STATICBOX5;
  static const long ID_STATICBOX6;
  static const long ID_STATICBOX7;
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
  static const long ID_TEXTPROC1;
  static const long ID_TEXTPROC2;
  static const long ID_TEXTPROC3;
  static const long ID_TEXTPROC4;
  static const long ID_TEXTPROC5;
  static const long ID_TEXTPROC6;
  static const long ID_TEXTPROC7;
  static const long ID_TEXTPROC8;
  static const long ID_TEXTPROC9;
  static const long ID_TEXTPROC10;
  static const long ID_TEXTPROC11;
  static const long ID_TEXTPROC12;
  static const long ID_TEXTPROC13;
  static const long ID_TEXTPROC14;
  static const long ID_TEXTPROC15;
  static const long ID_TEXTPROC16;
  static const long ID_TEXTPROC17;
  static const long ID_BITMAPBUTTON1;
  static const long ID_BITMAPBUTTON2;
  static const long ID_BITMAPBUTTON3;
  static const long ID_BITMAPBUTTON4;
  static const long ID_BITMAPBUTTON5;
  static const long ID_BITMAPBUTTON6;
  static const long ID_BITMAPBUTTON7;
  static const long ID_BITMAPBUTTON8;
  static const long ID_BITMAPBUTTON9;
  static const long ID_BITMAPBUTTON10;
  static const long ID_BITMAPBUTTON11;
  static const long ID_BITMAPBUTTON12;
  static const long ID_BITMAPBUTTON13;
  static const long ID_BITMAPBUTTON14;
  static const long ID_BITMAPBUTTON15;
  static const long ID_BITMAPBUTTON16;
  static const long ID_BITMAPBUTTON17;
  static const long ID_STATUSBAR1;
  static const long Info_Param;
  static const long Zmen_Param;
  static const long ID_MENUITEM1;

 private:
  void OnChoiceSelect(wxCommandEvent& event);
  void OnBitmapButton1Click(wxCommandEvent& event);
  void OnBitmapButton2Click(wxCommandEvent& event);
  void OnBitmapButton3Click(wxCommandEvent& event);
  void OnBitmapButton4Click(wxCommandEvent& event);
  void OnBitmapButton5Click(wxCommandEvent& event);
  void OnBitmapButton6Click(wxCommandEvent& event);
  void OnBitmapButton7Click(wxCommandEvent& event);
  void OnBitmapButton8Click(wxCommandEvent& event);
  void OnBitmapButton9Click(wxCommandEvent& event);
  void OnBitmapButton10Click(wxCommandEvent& event);
  void OnBitmapButton11Click(wxCommandEvent& event);
  void OnBitmapButton12Click(wxCommandEvent& event);
  void OnBitmapButton13Click(wxCommandEvent& event);
  void OnBitmapButton14Click(wxCommandEvent& event);
  void OnBitmapButton15Click(wxCommandEvent& event);
  void OnBitmapButton16Click(wxCommandEvent& event);
  void OnBitmapButton17Click(wxCommandEvent& event);
  void OnButton1Click(wxCommandEvent& event);
  void OnButton2Click(wxCommandEvent& event);
  void OnButton3Click(wxCommandEvent& event);
  void OnButton4Click(wxCommandEvent& event);
  void OnButton5Click(wxCommandEvent& event);
  void OnButton6Click(wxCommandEvent& event);
  void OnButton7Click(wxCommandEvent& event);
  void OnButton8Click(wxCommandEvent& event);
  void OnButton9Click(wxCommandEvent& event);
  void OnButton10Click(wxCommandEvent& event);
  void OnButton11Click(wxCommandEvent& event);
  void OnButton12Click(wxCommandEvent& event);
  void OnMenuItem3Selected(wxCommandEvent& event);
  void MenuOProgramu(wxCommandEvent& event);
  void Zmena_parametru(wxCommandEvent& event);

  void createCriteria();
  void createPictureGrid();
  void createBars();
  void bindHandlers();
  void fillTables();

  // The numbered controls as arrays, for the loops over criteria and ranks.
  std::array<wxChoice*, slq::kSelectionCriterionCount> m_choices{};
  std::unique_ptr<slq::RankedPictureGrid> m_grid;

  wxDECLARE_EVENT_TABLE();
};
