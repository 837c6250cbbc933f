/*
 * Opens a frame around the shared preference editor form, starting from the built-in matrix or
 * from a given one cut or padded to the grid's size, and sends the grid and button events to the
 * form's cell helpers.
 */
#include "selection/Param_mat.h"

#include <wx/grid.h>
#include <wx/stattext.h>

#include "common/CompactControls.h"
#include "selection/model/PreferenceMatrix.h"

// Empty: every handler is attached with Bind in the constructor.
wxBEGIN_EVENT_TABLE(Param_mat, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// A function-local static, built on the first call and kept for the program's life, so the pointer
// handed to the other constructor stays valid.
const arma::mat* builtInMatrix() {
  static const arma::mat matrix = slq::builtInPreferenceMatrix();
  return &matrix;
}

}  // namespace

Param_mat::Param_mat(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size)
    : Param_mat(builtInMatrix(), parent, id, pos, size) {}

// The requested id, position and size are not used: the window always
// looks the same.
Param_mat::Param_mat(const arma::mat* matrix, wxWindow* parent, wxWindowID,
                     const wxPoint&, const wxSize&) {
  Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
         wxDEFAULT_FRAME_STYLE | wxSIMPLE_BORDER | wxDOUBLE_BORDER, "wxID_ANY");
  createForm(this,
             {&StaticText1, &StaticText2, &StaticText3, &StaticText4,
              &StaticText5, &StaticText6, &StaticText7, &StaticText8,
              &StaticText9, &StaticText10, &StaticText11},
             1, 650, true, "Arial");
  slq::useCompactControls(this);

  Bind(wxEVT_GRID_CELL_CHANGED, &Param_mat::OnGrid1CellChange, this, ID_GRID1);
  Bind(wxEVT_BUTTON, &Param_mat::OnButtonDefaultClick, this, ID_BUTTON1);
  Bind(wxEVT_BUTTON, &Param_mat::OnButtonCancelClick, this, ID_BUTTON2);
  Bind(wxEVT_BUTTON, &Param_mat::OnButtonUseParamClick, this, ID_BUTTON3);

  // Zeros first, so a null matrix leaves ParMat at zeros. Padding before submat keeps the block in
  // range: a 10-row matrix gets zero rows from 10 on, and a larger one gives only its top-left
  // block.
  ParMat.zeros(slq::kMeasureCount, slq::kOptionColumnCount);
  if (matrix)
    ParMat = atLeastGridSize(*matrix).submat(0, 0, slq::kMeasureCount - 1,
                                             slq::kOptionColumnCount - 1);
  // Sized but not filled, because takeCells overwrites every element next.
  NewParMat.set_size(slq::kMeasureCount, slq::kOptionColumnCount);
  // The grid opens empty, so the result starts as zeros.
  takeCells();
}

Param_mat::~Param_mat() {}

// Writes ParMat, the matrix this window started from, so it shows zeros when no matrix was given.
void Param_mat::OnButtonDefaultClick(wxCommandEvent&) {
  writeCells(ParMat);
}

void Param_mat::OnButtonCancelClick(wxCommandEvent&) {
  NewParMat = ParMat;
  Close();
}

void Param_mat::OnButtonUseParamClick(wxCommandEvent&) {
  takeCells();
  Close();
}

void Param_mat::OnGrid1CellChange(wxGridEvent&) {
  checkCells();
}
