/*
 * Runs the modal matrix editor. The constructor builds the shared form, the question with its two
 * buttons, and the Load and Save buttons. It then fills the grid from the padded matrix to edit
 * and hides the editing controls until "ANO" is pressed. The two result buttons set resultChosen
 * before closing, and OnClose puts back the matrix as opened while it is still false. The two file
 * dialogs are made once, reused by Load and Save, and deleted by this object.
 */
#include "selection/SetPatMat.h"

#include <string>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/CompactControls.h"
#include "common/ControlBuilders.h"
#include "common/FileChoice.h"
#include "common/LabelFit.h"
#include "common/MessageBoxes.h"
#include "common/Text.h"
#include "selection/model/PreferenceMatrixFile.h"

const long SetPatMat::ID_BUTTON4 = wxNewId();
const long SetPatMat::ID_BUTTON5 = wxNewId();
const long SetPatMat::ID_BUTTON6 = wxNewId();
const long SetPatMat::ID_BUTTON7 = wxNewId();

wxBEGIN_EVENT_TABLE(SetPatMat, wxDialog)
wxEND_EVENT_TABLE()

namespace {

wxFont largeBoldFont() { return slq::boldFont(36); }

// Both dialogs filter on *.txt; only the style decides whether a dialog opens or saves.
wxFileDialog* newFileDialog(wxWindow* parent, long style) {
  return new wxFileDialog(parent, slq::translated("Select file"), wxEmptyString,
                          slq::translated(".txt"), slq::translated("*.txt"),
                          style, wxDefaultPosition, wxDefaultSize,
                          "wxFileDialog");
}

}  // namespace

// The requested id, position and size are not used: the editor always
// looks the same.
SetPatMat::SetPatMat(arma::mat param, arma::mat default_Param,
                     wxWindow* parent, wxWindowID, const wxPoint&,
                     const wxSize&) {
  Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
         "wxID_ANY");
  // Headers start from number 2, leaving ID_STATICTEXT1 for the question below. The buttons start
  // at x 1035, and rows and columns cannot be dragged.
  createForm(this,
             {&StaticText2, &StaticText3, &StaticText4, &StaticText5,
              &StaticText6, &StaticText7, &StaticText8, &StaticText9,
              &StaticText10, &StaticText11, &StaticText12},
             2, 1035, false, wxEmptyString);
  Button4 = slq::createEditorButton(this, ID_BUTTON4, "ID_BUTTON4", "ANO",
                                    wxPoint(1000, 200), wxSize(150, 80));
  Button4->SetFont(largeBoldFont());
  Button5 = slq::createEditorButton(this, ID_BUTTON5, "ID_BUTTON5", "NE",
                                    wxPoint(1000, 300), wxSize(150, 80));
  Button5->SetFont(largeBoldFont());
  StaticText1 = new wxStaticText(
      this, ID_STATICTEXT1,
      slq::translated("Opravdu si přejete měnit \nnastavení preferencí?"),
      wxPoint(184, 224), wxDefaultSize, 0, "ID_STATICTEXT1");
  slq::setLabelFont(StaticText1, largeBoldFont());
  Button6 = slq::createEditorButton(this, ID_BUTTON6, "ID_BUTTON6", "Load",
                                    wxPoint(50, 640), wxSize(70, 30));
  Button7 = slq::createEditorButton(this, ID_BUTTON7, "ID_BUTTON7", "Save",
                                    wxPoint(140, 640), wxSize(70, 30));
  FileDialog1 = newFileDialog(this, wxFD_OPEN);
  FileDialog2 = newFileDialog(this, wxFD_SAVE);
  slq::useCompactControls(this);

  Bind(wxEVT_GRID_CELL_CHANGED, &SetPatMat::OnGrid1CellChange, this, ID_GRID1);
  Bind(wxEVT_BUTTON, &SetPatMat::OnDefaultButtonClick, this, ID_BUTTON1);
  Bind(wxEVT_BUTTON, &SetPatMat::OnCancelButtonClick, this, ID_BUTTON2);
  Bind(wxEVT_BUTTON, &SetPatMat::OnUseParamButtonClick, this, ID_BUTTON3);
  Bind(wxEVT_BUTTON, &SetPatMat::OnButton4Click, this, ID_BUTTON4);
  // "NE" ends the editor like "Cancel", returning the matrix as opened.
  Bind(wxEVT_BUTTON, &SetPatMat::OnCancelButtonClick, this, ID_BUTTON5);
  Bind(wxEVT_BUTTON, &SetPatMat::OnLoadButtonClick, this, ID_BUTTON6);
  Bind(wxEVT_BUTTON, &SetPatMat::OnSaveButtonClick, this, ID_BUTTON7);
  Bind(wxEVT_CLOSE_WINDOW, &SetPatMat::OnClose, this);

  // Padding comes before writeCells, which reads a full grid-sized block. NewParMat is sized so
  // that takeCells can write into it.
  ParMat = atLeastGridSize(std::move(param));
  NewParMat.zeros(slq::kMeasureCount, slq::kOptionColumnCount);
  builtInMatrix = atLeastGridSize(std::move(default_Param));
  writeCells(ParMat);
  // Hides every control that createForm built, plus Load and Save, so only the question and its
  // two buttons show.
  showEditingScreen(false);
}

// The file dialogs go first: one that wx deletes as a child of its parent
// leaves its GTK chooser alive for the rest of the program, and every such
// leftover slows all later toolkit work.
SetPatMat::~SetPatMat() {
  delete FileDialog1;
  delete FileDialog2;
}

void SetPatMat::showEditingScreen(bool show) {
  for (wxWindow* control : std::initializer_list<wxWindow*>{
           StaticText2, StaticText3, StaticText4, StaticText5, StaticText6,
           StaticText7, StaticText8, StaticText9, StaticText10, StaticText11,
           StaticText12, StaticLine1, StaticLine2, StaticLine3, StaticLine4,
           StaticLine5, StaticLine6, StaticLine7, StaticLine8, StaticLine9,
           StaticLine10, StaticLine11, StaticLine12, StaticLine13,
           StaticLine14, Grid1, Button1, Button2, Button3, Button6, Button7})
    control->Show(show);
}

// Nothing in this file brings the question back, so after "ANO" the editing screen stays until the
// editor ends.
void SetPatMat::OnButton4Click(wxCommandEvent&) {
  showEditingScreen(true);
  for (wxButton* button : {Button4, Button5}) {
    button->Disable();
    button->Hide();
  }
  StaticText1->Hide();
}

void SetPatMat::OnCancelButtonClick(wxCommandEvent&) {
  NewParMat = ParMat;
  resultChosen = true;
  Close();
}

void SetPatMat::OnUseParamButtonClick(wxCommandEvent&) {
  takeCells();
  resultChosen = true;
  Close();
}

// Changes only the grid; NewParMat takes these values only through "Použít nové nastavení" or
// "Save".
void SetPatMat::OnDefaultButtonClick(wxCommandEvent&) {
  writeCells(builtInMatrix);
}

void SetPatMat::OnGrid1CellChange(wxGridEvent&) {
  checkCells();
}

void SetPatMat::OnClose(wxCloseEvent& event) {
  // Close() from the two result buttons also arrives here with resultChosen set, so their result
  // stands.
  if (!resultChosen) NewParMat = ParMat;
  event.Skip();  // the dialog's own handling ends the modal run
}

// A refused file leaves the grid and the result as they were; the user is
// told why.
void SetPatMat::OnLoadButtonClick(wxCommandEvent&) {
  if (FileDialog1->ShowModal() != wxID_OK) return;
  const std::string cesta_otevri = slq::chosenFileBytes(*FileDialog1);
  slq::MatrixFileLoad load = slq::loadMatrixFile(cesta_otevri);
  if (!load.accepted()) {
    slq::showErrorBox(slq::utf8(load.message));
    return;
  }
  // The loaded matrix is the result so far, but a close without a result button still replaces it
  // with the matrix as opened.
  NewParMat = std::move(load.matrix);
  writeCells(NewParMat);
}

void SetPatMat::OnSaveButtonClick(wxCommandEvent&) {
  if (FileDialog2->ShowModal() != wxID_OK) return;
  // Reading the grid before saving makes the file hold what the grid shows. It also leaves the
  // grid in NewParMat, which OnClose still replaces unless a result button ends the editor.
  takeCells();
  const std::string cesta_uloz = slq::chosenFileBytes(*FileDialog2);
  const slq::MatrixFileSave save = slq::saveMatrixFile(cesta_uloz, NewParMat);
  // A save that went through may still carry a warning.
  if (!save.message.empty()) slq::showErrorBox(slq::utf8(save.message));
}
