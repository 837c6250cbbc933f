#pragma once
// A stand-alone window that edits a preference matrix in a grid, without
// the modal editor's question and files, and leaves the result in
// NewParMat. No other window opens it.

#include <wx/frame.h>
#include <wx/string.h>

#include <armadillo>

#include "selection/PreferenceEditorForm.h"

class wxCommandEvent;
class wxGridEvent;
class wxStaticText;

class Param_mat : public wxFrame, public slq::PreferenceEditorForm {
 public:
  // Starts from the built-in preference matrix.
  Param_mat(wxWindow* parent, wxWindowID id = -1,
            const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
  // Starts from `matrix`, of which the grid's 17 x 38 are used; from zeros
  // where none is given.
  Param_mat(const arma::mat* matrix, wxWindow* parent, wxWindowID id = -1,
            const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
  ~Param_mat() override;

  // Of the form's matrices, ParMat is the starting matrix that "Defaultní
  // nastavení", the cell check and "Cancel" read; NewParMat, the result, is
  // zeros until a button writes it.

  // The criterion headers.
  wxStaticText *StaticText1, *StaticText2, *StaticText3, *StaticText4,
      *StaticText5, *StaticText6, *StaticText7, *StaticText8, *StaticText9,
      *StaticText10, *StaticText11;

 private:
  void OnGrid1CellChange(wxGridEvent& event);
  void OnButtonDefaultClick(wxCommandEvent& event);
  void OnButtonCancelClick(wxCommandEvent& event);
  void OnButtonUseParamClick(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
