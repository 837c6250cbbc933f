#pragma once
// Drives the preference-matrix editors the way a user does: buttons are
// pressed, cells are typed into through the grid's own editor.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <armadillo>

#include "common/Text.h"
#include "common/model/NumberText.h"
#include "selection/SetPatMat.h"
#include "selection/model/PreferenceMatrix.h"
#include "support/Dialogs.h"

namespace slq::test::editor {

// A matrix as a selection window may hand it over: whole numbers and halves
// from 0 to 5, different in every row and column.
inline arma::mat openedMatrix() {
  arma::mat matrix(17, 38);
  for (arma::uword i = 0; i < 17; ++i)
    for (arma::uword j = 0; j < 38; ++j)
      matrix(i, j) = static_cast<double>((i * 7 + j * 3) % 11) / 2.0;
  return matrix;
}

inline arma::mat builtInMatrix() { return builtInPreferenceMatrix(); }

// What the grid makes of a matrix: halves go up to the next whole number.
inline arma::mat wholeNumbersOf(const arma::mat& matrix) {
  return arma::floor(matrix + 0.5);
}

inline void press(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

// One edit as the user makes it: the cell editor opens, gets the text and
// closes, which sends one change event.
inline void type(wxGrid* grid, int row, int col, const std::string& text) {
  grid->SetGridCursor(row, col);
  grid->EnableCellEditControl();
  ASSERT_TRUE(grid->IsCellEditControlShown()) << "no editor in cell " << row
                                              << ", " << col;
  wxGridCellEditor* editor = grid->GetCellEditor(row, col);
  auto* field = dynamic_cast<wxTextCtrl*>(editor->GetControl());
  editor->DecRef();
  ASSERT_NE(field, nullptr);
  field->SetValue(wxString::FromUTF8(text));
  grid->DisableCellEditControl();
}

inline std::string cell(const wxGrid* grid, int row, int col) {
  return grid->GetCellValue(row, col).utf8_string();
}

// The matrix as the grid shows it: each value written with "%.0f".
inline ::testing::AssertionResult showsMatrix(const wxGrid* grid,
                                              const arma::mat& matrix) {
  for (int row = 0; row < 17; ++row)
    for (int col = 0; col < 38; ++col) {
      const std::string expected = formatFixed(matrix(row, col), 0);
      if (cell(grid, row, col) != expected)
        return ::testing::AssertionFailure()
               << "cell " << row << ", " << col << " shows \""
               << cell(grid, row, col) << "\" instead of \"" << expected
               << "\"";
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameMatrix(const arma::mat& actual,
                                             const arma::mat& expected) {
  if (actual.n_rows == expected.n_rows && actual.n_cols == expected.n_cols &&
      arma::approx_equal(actual, expected, "absdiff", 0.0))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "matrix " << actual.n_rows << " x " << actual.n_cols
         << " differs from the expected " << expected.n_rows << " x "
         << expected.n_cols;
}

// The modal editor, shown with ShowModal and worked by `steps` instead of a
// user; ShowModal then returns `returnCode`.
class WorkEditor : public wxExpectModalBase<SetPatMat, WorkEditor> {
 public:
  explicit WorkEditor(std::function<void(SetPatMat*)> steps,
                      int returnCode = wxID_CANCEL)
      : m_steps(std::move(steps)), m_returnCode(returnCode) {}

 protected:
  int OnInvoked(SetPatMat* dialog) const override {
    m_steps(dialog);
    return m_returnCode;
  }

 private:
  std::function<void(SetPatMat*)> m_steps;
  int m_returnCode;
};

// The ways a modal run of the editor can end, and whether the result is
// then the grid's whole numbers or else the matrix as opened.
struct EditorEnding {
  const char* name;
  std::function<void(SetPatMat*)> steps;
  bool takesTheGrid;
};

inline std::vector<EditorEnding> editorEndings() {
  return {
      {"ANO, then Použít nové nastavení",
       [](SetPatMat* e) {
         press(e->Button4);
         press(e->Button3);
       },
       true},
      {"NE", [](SetPatMat* e) { press(e->Button5); }, false},
      {"ANO, edits, then Cancel",
       [](SetPatMat* e) {
         press(e->Button4);
         type(e->Grid1, 0, 0, "5");
         press(e->Button2);
       },
       false},
      {"a close request on the question", [](SetPatMat* e) { e->Close(); },
       false},
      {"ANO, edits, Defaultní nastavení, then a close request",
       [](SetPatMat* e) {
         press(e->Button4);
         type(e->Grid1, 3, 3, "1");
         press(e->Button1);
         e->Close();
       },
       false},
  };
}

// "Load" or "Save" of an editor on its editing screen, with `path` chosen
// in the file dialog.
inline void load(SetPatMat* editor, const std::string& path) {
  wxTEST_DIALOG(press(editor->Button6),
                ExpectFileDialog::confirm(wxFD_OPEN, path));
}

inline void save(SetPatMat* editor, const std::string& path) {
  wxTEST_DIALOG(press(editor->Button7),
                ExpectFileDialog::confirm(wxFD_SAVE, path));
}

// An error box, answered with OK; its text is kept for the test to read.
class RecordMessage : public wxExpectModalBase<wxMessageDialog, RecordMessage> {
 public:
  explicit RecordMessage(std::string* shown) : m_shown(shown) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    *m_shown = dialog->GetMessage().utf8_string();
    EXPECT_EQ(dialog->GetCaption(), "Message");
    return wxID_OK;
  }

 private:
  std::string* m_shown;
};

}  // namespace slq::test::editor
