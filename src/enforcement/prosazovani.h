#pragma once
// Enforcement-tools window: four criteria rank the legal, planning and
// economic tools through the enforcement matrix, and the ranked tools open
// their documents from the catalogue folder.

#include <wx/frame.h>
#include <wx/string.h>

#include <armadillo>
#include <array>
#include <memory>

#include "enforcement/model/EnforcementTools.h"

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

class prosazovani : public wxFrame {
 public:
  prosazovani(wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
  ~prosazovani() override;

  // Opens the document of the tool at rank position `opatreni` + 1.
  void zobraz_opatreni(int opatreni);

  // Controls; the toolkit owns them through the frame. Criterion N is asked
  // by StaticTextN, ChoiceN and ButtonN; rank position k is shown by
  // BitmapButtonk with text_procentak under it.
  wxStaticText* text_procenta15;
  wxBitmapButton* BitmapButton15;
  wxStaticText* text_procenta9;
  wxStaticText* text_procenta6;
  wxButton* Button4;
  wxStaticText* text_procenta8;
  wxBitmapButton* BitmapButton5;
  wxBitmapButton* BitmapButton16;
  wxStaticText* text_procenta12;
  wxStaticText* text_procenta13;
  wxStaticText* text_procenta3;
  wxStaticText* StaticText2;
  wxStaticText* text_procenta17;
  wxBitmapButton* BitmapButton17;
  wxChoice* Choice3;
  wxButton* Button1;
  wxBitmapButton* BitmapButton9;
  wxMenuItem* MenuItem1;
  wxBitmapButton* BitmapButton10;
  wxBitmapButton* BitmapButton14;
  wxStaticText* text_procenta5;
  wxBitmapButton* BitmapButton2;
  wxStaticText* StaticText1;
  wxBitmapButton* BitmapButton13;
  wxBitmapButton* BitmapButton8;
  wxStaticText* StaticText3;
  wxStaticText* text_procenta16;
  wxStaticBox* StaticBox1;
  wxMenu* Menu1;
  wxStaticText* text_procenta1;
  wxBitmapButton* BitmapButton1;
  wxButton* Button2;
  wxBitmapButton* BitmapButton12;
  wxStaticBox* StaticBox2;
  wxStaticText* text_procenta11;
  wxBitmapButton* BitmapButton18;
  wxButton* Button3;
  wxStaticText* text_procenta14;
  wxStatusBar* StatusBar1;
  // Asked for when the catalogue folder turns out to be missing.
  wxDirDialog* DirDialog1;
  wxChoice* Choice4;
  wxStaticText* text_procenta7;
  wxBitmapButton* BitmapButton6;
  wxBitmapButton* BitmapButton7;
  wxBitmapButton* BitmapButton4;
  wxStaticBox* StaticBox3;
  wxStaticText* text_procenta4;
  wxBitmapButton* BitmapButton3;
  wxMenuBar* MenuBar1;
  wxStaticText* text_procenta10;
  wxStaticText* text_procenta18;
  wxStaticText* StaticText4;
  wxBitmapButton* BitmapButton11;
  wxChoice* Choice1;
  wxStaticText* text_procenta2;
  wxChoice* Choice2;

  // The enforcement matrix (tools x option columns); never changed.
  arma::mat ParamMat;
  // The last evaluation: scores in rank order, per-criterion values of the
  // tools in catalogue order (-1 before the first).
  arma::rowvec SumVec;
  arma::mat EvaluMat;
  // Pictures, names and numbers of the tools, in catalogue order and, with
  // the trailing underscore, in rank order.
  const char* const* arrayOfXpm[slq::kToolCount];
  const char* const* arrayOfXpm_[slq::kToolCount];
  wxString nazvy_opatreni[slq::kToolCount];
  wxString nazvy_opatreni_[slq::kToolCount];
  arma::vec poradi_opatreni;
  arma::vec poradi_opatreni_;

  // Catalogue folder, set by the opener after construction.
  wxString myDIRPath;
  // File name and full path of the last tool document requested.
  wxString myFILE;
  wxString myPath;

 protected:
  static const long ID_STATICBOX1;
  static const long ID_STATICBOX2;
  static const long ID_STATICBOX3;
  static const long ID_STATICTEXT1;
  static const long ID_STATICTEXT2;
  static const long ID_STATICTEXT3;
  static const long ID_STATICTEXT4;
  static const long ID_BUTTON1;
  static const long ID_BUTTON2;
  static const long ID_BUTTON3;
  static const long ID_BUTTON4;
  static const long ID_CHOICE1;
  static const long ID_CHOICE2;
  static const long ID_CHOICE3;
  static const long ID_CHOICE4;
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
  static const long ID_BITMAPBUTTON18;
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
  static const long ID_TEXTPROC18;
  static const long ID_MENUITEM1;
  static const long ID_STATUSBAR1;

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
  void OnBitmapButton18Click(wxCommandEvent& event);
  void OnButton1Click(wxCommandEvent& event);
  void OnButton2Click(wxCommandEvent& event);
  void OnButton3Click(wxCommandEvent& event);
  void OnButton4Click(wxCommandEvent& event);
  void On_O_modulu_Selected(wxCommandEvent& event);

  void createCriteria();
  void createPictureGrid();
  void createBars();
  void bindHandlers();
  void fillTables();

  // The numbered controls as arrays, for the loops over criteria and ranks.
  std::array<wxChoice*, slq::kEnforcementCriterionCount> m_choices{};
  std::unique_ptr<slq::RankedPictureGrid> m_grid;

  wxDECLARE_EVENT_TABLE();
};
