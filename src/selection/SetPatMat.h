#pragma once
// The modal preference-matrix editor of a measure-selection window: after a
// confirmation it shows the matrix in a grid, reads and writes it as a
// file, and leaves the matrix to take over in NewParMat.

#include <wx/dialog.h>
#include <wx/string.h>

#include <armadillo>

#include "selection/PreferenceEditorForm.h"

class wxButton;
class wxCloseEvent;
class wxCommandEvent;
class wxFileDialog;
class wxGridEvent;
class wxStaticText;

class SetPatMat : public wxDialog, public slq::PreferenceEditorForm {
 public:
  // `param` is the matrix to edit, `default_Param` the built-in one.
  SetPatMat(arma::mat param, arma::mat default_Param, wxWindow* parent,
            wxWindowID id = -1, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
  ~SetPatMat() override;

  // Of the form's matrices, ParMat is the matrix as opened and never
  // changes; NewParMat, the result, holds the grid's cells after "Použít
  // nové nastavení" or "Save", a loaded file after "Load", and the matrix as
  // opened after "Cancel", "NE" or a close without a button.

  // The question, then the criterion headers.
  wxStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4,
      *StaticText5, *StaticText6, *StaticText7, *StaticText8, *StaticText9,
      *StaticText10, *StaticText11, *StaticText12;
  // "ANO", "NE", "Load" and "Save".
  wxButton *Button4, *Button5, *Button6, *Button7;
  wxFileDialog *FileDialog1, *FileDialog2;

 protected:
  static const long ID_BUTTON4, ID_BUTTON5, ID_BUTTON6, ID_BUTTON7;

 private:
  void OnGrid1CellChange(wxGridEvent& event);
  void OnDefaultButtonClick(wxCommandEvent& event);
  void OnCancelButtonClick(wxCommandEvent& event);
  void OnUseParamButtonClick(wxCommandEvent& event);
  void OnButton4Click(wxCommandEvent& event);
  void OnLoadButtonClick(wxCommandEvent& event);
  void OnSaveButtonClick(wxCommandEvent& event);
  // A close request without either button returns the matrix as opened.
  void OnClose(wxCloseEvent& event);

  // The controls of the editing screen, hidden behind the question.
  void showEditingScreen(bool show);

  // What "Defaultní nastavení" writes back: the built-in matrix.
  arma::mat builtInMatrix;
  // Set by the two buttons that end the editor with a result.
  bool resultChosen = false;

  wxDECLARE_EVENT_TABLE();
};
