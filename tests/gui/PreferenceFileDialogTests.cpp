// "Load" and "Save" of the modal editor, through its file dialogs: what is
// written, what a loaded file does to the grid and the result, and the
// files that are refused without changing either.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/grid.h>

#include "common/Text.h"
#include "gui/PreferenceEditorDriver.h"
#include "selection/SetPatMat.h"
#include "selection/model/PreferenceMatrixFile.h"
#include "support/Dialogs.h"
#include "support/TempFolder.h"
#include "support/Windows.h"

namespace {

using namespace slq::test::editor;
using slq::test::ExpectFileDialog;
using slq::test::ExpectMessage;
using slq::test::readAll;
using slq::test::TempFolder;
using Names = std::set<std::string>;

// A matrix written as text, one line per row ("nan" and "inf" included).
std::string textOf(const arma::mat& matrix, const char* separator = " ") {
  std::string text;
  for (arma::uword i = 0; i < matrix.n_rows; ++i) {
    for (arma::uword j = 0; j < matrix.n_cols; ++j)
      text += (j ? separator : "") + std::to_string(matrix(i, j));
    text += "\n";
  }
  return text;
}

class PreferenceFileTest : public slq::test::WindowTest {
 protected:
  // The editor on its editing screen, opened on `matrix`.
  SetPatMat* openEditing(const arma::mat& matrix = openedMatrix()) {
    auto* editor = new SetPatMat(matrix, builtInMatrix(), nullptr);
    press(editor->Button4);
    return editor;
  }

  // Load or save that ends in an error box; returns its text.
  std::string refused(wxButton* button, long kind, const std::string& path) {
    std::string shown;
    wxTEST_DIALOG(press(button),
                  ExpectFileDialog::confirm(kind, path),
                  RecordMessage(&shown));
    return shown;
  }

  TempFolder folder;
};

TEST_F(PreferenceFileTest, SaveWritesTheCellsAsWholeNumbersInTheFixedForm) {
  const arma::mat opened = openedMatrix();
  SetPatMat* editor = openEditing(opened);
  const std::string path = folder.file("matice.txt");
  save(editor, path);

  const std::string bytes = readAll(path);
  EXPECT_EQ(bytes.size(), 17u * 876);
  EXPECT_EQ(bytes, slq::formatMatrixFile(wholeNumbersOf(opened)));
  // Row 1 of the opened matrix begins with 0, 1.5 and 3.
  EXPECT_EQ(bytes.substr(0, 69),
            "  0.00000000000000e+000  2.00000000000000e+000"
            "  3.00000000000000e+000");
  // The result holds the cells; the editor stays open.
  EXPECT_TRUE(sameMatrix(editor->NewParMat, wholeNumbersOf(opened)));
  EXPECT_TRUE(editor->Grid1->IsShown());
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

TEST_F(PreferenceFileTest, SaveThenLoadShowsTheSameValues) {
  SetPatMat* editor = openEditing();
  type(editor->Grid1, 3, 4, "0");
  type(editor->Grid1, 16, 0, "5");
  const std::string path = folder.file("úprava č. 1.txt");
  save(editor, path);
  arma::mat saved = wholeNumbersOf(openedMatrix());
  saved(3, 4) = 0;
  saved(16, 0) = 5;

  press(editor->Button1);  // the grid shows something else now
  load(editor, path);
  EXPECT_TRUE(showsMatrix(editor->Grid1, saved));
  EXPECT_TRUE(sameMatrix(editor->NewParMat, saved));
}

// Names from older Czech disks, in Latin-2 and so not UTF-8, each in a
// folder of its own: Save and Load reach the very bytes on disk.
struct NotUtf8 {
  const char* folder;
  const char* name;

  // The file's path in `temp`, its folder made.
  std::string pathIn(const TempFolder& temp) const {
    std::filesystem::create_directory(temp.file(folder));
    return temp.file(folder) + "/" + name;
  }
};
constexpr NotUtf8 kNotUtf8[] = {
    {"soubor", "matice\xE8.txt"},
    {"star\xE1 slo\xBEka", "matice.txt"},  // "stará složka"
};

// GTK's save chooser takes the name as typed text, always UTF-8; the folder
// it saves in may have any name.
TEST_F(PreferenceFileTest, SaveWritesIntoAFolderWhoseNameIsNotUtf8) {
  const std::string path = kNotUtf8[1].pathIn(folder);
  SetPatMat* editor = openEditing();
  type(editor->Grid1, 2, 7, "0");
  save(editor, path);  // no message
  arma::mat saved = wholeNumbersOf(openedMatrix());
  saved(2, 7) = 0;
  EXPECT_EQ(folder.names(kNotUtf8[1].folder), Names{"matice.txt"});
  EXPECT_EQ(readAll(path), slq::formatMatrixFile(saved));

  press(editor->Button1);  // the grid shows something else now
  load(editor, path);
  EXPECT_TRUE(showsMatrix(editor->Grid1, saved));
}

TEST_F(PreferenceFileTest, LoadReadsANameThatIsNotUtf8UnderItsOwnBytes) {
  arma::mat matrix = builtInMatrix();
  matrix(16, 37) = 4;
  for (const NotUtf8& c : kNotUtf8) {
    SCOPED_TRACE(c.folder);
    const std::string path = c.pathIn(folder);
    std::ofstream(path, std::ios::binary) << textOf(matrix);
    SetPatMat* editor = openEditing();
    load(editor, path);  // no message
    EXPECT_TRUE(showsMatrix(editor->Grid1, matrix));
    EXPECT_TRUE(sameMatrix(editor->NewParMat, matrix));
  }
}

TEST_F(PreferenceFileTest, ACommaSeparatedFileIsTakenLikeTheSavedForm) {
  const arma::mat matrix = builtInMatrix();
  SetPatMat* editor = openEditing();
  load(editor, folder.write("matice.csv", textOf(matrix, ",")));
  EXPECT_TRUE(showsMatrix(editor->Grid1, matrix));
  press(editor->Button3);
  EXPECT_TRUE(sameMatrix(editor->NewParMat, wholeNumbersOf(matrix)));
}

TEST_F(PreferenceFileTest, ALargerMatrixKeepsItsExtrasInTheResultAndTheFile) {
  arma::mat larger(20, 40);
  for (arma::uword i = 0; i < 20; ++i)
    for (arma::uword j = 0; j < 40; ++j) larger(i, j) = double((i + j) % 5);
  larger(19, 39) = 2.5;  // beyond the grid: kept as it is
  SetPatMat* editor = openEditing();
  load(editor, folder.write("velka.txt", textOf(larger)));
  EXPECT_TRUE(showsMatrix(editor->Grid1, larger));

  type(editor->Grid1, 0, 0, "5");
  larger(0, 0) = 5;
  const std::string again = folder.file("znovu.txt");
  save(editor, again);
  EXPECT_EQ(readAll(again), slq::formatMatrixFile(larger));

  press(editor->Button3);
  EXPECT_TRUE(sameMatrix(editor->NewParMat, larger));
}

TEST_F(PreferenceFileTest, LoadedValuesShowWholeAndAreCheckedAtTheNextEdit) {
  arma::mat file = builtInMatrix();
  file(0, 0) = 9;
  file(5, 5) = -1;
  file(10, 10) = 2.5;
  file(16, 37) = 7;
  const arma::mat opened = openedMatrix();
  SetPatMat* editor = openEditing(opened);
  load(editor, folder.write("matice.txt", textOf(file)));  // no message
  EXPECT_EQ(cell(editor->Grid1, 0, 0), "9");
  EXPECT_EQ(cell(editor->Grid1, 5, 5), "-1");
  EXPECT_EQ(cell(editor->Grid1, 10, 10), "3");
  EXPECT_EQ(cell(editor->Grid1, 16, 37), "7");

  // One message per offending cell, in row order; each gets its value as
  // opened back.
  wxTEST_DIALOG(
      type(editor->Grid1, 8, 8, "2"),
      ExpectMessage(slq::utf8("zadaná hodnota musí být v rozsahu 5")),
      ExpectMessage(slq::utf8("zadaná hodnota musí být v rozsahu 0")),
      ExpectMessage(slq::utf8("zadaná hodnota musí být v rozsahu 5")));
  EXPECT_EQ(cell(editor->Grid1, 0, 0), slq::formatFixed(opened(0, 0), 0));
  EXPECT_EQ(cell(editor->Grid1, 5, 5), slq::formatFixed(opened(5, 5), 0));
  EXPECT_EQ(cell(editor->Grid1, 16, 37), slq::formatFixed(opened(16, 37), 0));
  EXPECT_EQ(cell(editor->Grid1, 10, 10), "3");

  press(editor->Button3);
  EXPECT_EQ(editor->NewParMat(10, 10), 3.0);
  EXPECT_EQ(editor->NewParMat(8, 8), 2.0);
}

TEST_F(PreferenceFileTest, ANineLoadedAndTakenAtOnceReachesTheResult) {
  arma::mat file = builtInMatrix();
  file(0, 0) = 9;
  file(1, 1) = 2.5;
  SetPatMat* editor = openEditing();
  load(editor, folder.write("matice.txt", textOf(file)));
  press(editor->Button3);
  EXPECT_EQ(editor->NewParMat(0, 0), 9.0);
  EXPECT_EQ(editor->NewParMat(1, 1), 3.0);
}

TEST_F(PreferenceFileTest, LoadThenCancelKeepsTheMatrixAsOpened) {
  const arma::mat opened = openedMatrix();
  SetPatMat* editor = openEditing(opened);
  load(editor, folder.write("matice.txt", textOf(builtInMatrix())));
  press(editor->Button2);
  EXPECT_TRUE(sameMatrix(editor->NewParMat, opened));
}

// Load and Save write the result, but only a button decides it: a close
// request without one returns the matrix as opened.
TEST_F(PreferenceFileTest, ACloseAfterLoadOrSaveReturnsTheMatrixAsOpened) {
  const arma::mat opened = openedMatrix();
  SetPatMat* afterLoad = openEditing(opened);
  load(afterLoad, folder.write("matice.txt", textOf(builtInMatrix())));
  ASSERT_TRUE(sameMatrix(afterLoad->NewParMat, builtInMatrix()));
  afterLoad->Close();
  EXPECT_TRUE(sameMatrix(afterLoad->NewParMat, opened));

  SetPatMat* afterSave = openEditing(opened);
  save(afterSave, folder.file("ulozena.txt"));
  ASSERT_TRUE(sameMatrix(afterSave->NewParMat, wholeNumbersOf(opened)));
  afterSave->Close();
  EXPECT_TRUE(sameMatrix(afterSave->NewParMat, opened));
}

TEST_F(PreferenceFileTest, SaveToAnExistingNameReplacesItWhole) {
  const std::string path =
      folder.write("matice.txt", std::string(50000, '7') + "\r\n");
  SetPatMat* editor = openEditing();
  save(editor, path);
  EXPECT_EQ(readAll(path),
            slq::formatMatrixFile(wholeNumbersOf(openedMatrix())));
  EXPECT_EQ(folder.names(), Names{"matice.txt"});
}

TEST_F(PreferenceFileTest, ASaveIntoAReadOnlyFolderIsReportedAndLeavesNothing) {
  std::filesystem::create_directory(folder.file("jen čtení"));
  if (!folder.protect("jen čtení"))
    GTEST_SKIP() << "no way to make a folder read-only here";
  // Root is held back only by the folder's immutable mark.
  const std::string reason =
      slq::test::hasFileFlags(folder.file("jen čtení"), FS_IMMUTABLE_FL)
          ? "Složka je označena jako neměnná, nelze do ní zapisovat."
          : "Do této složky nelze zapisovat.";
  SetPatMat* editor = openEditing();
  const std::string path = folder.file("jen čtení/matice.txt");
  EXPECT_EQ(refused(editor->Button7, wxFD_SAVE, path),
            "Soubor se nepodařilo uložit:\n" + path + "\n\n" + reason);
  EXPECT_EQ(folder.names("jen čtení"), Names{});
  EXPECT_TRUE(editor->Grid1->IsShown());  // the editor stays open
}

// A file the loader takes may hold a matrix whose saved form it would not:
// 17 rows of 2700 ones take 0.4 MB as written here, 1.06 MB as saved.
TEST_F(PreferenceFileTest, ASaveThatLoadCouldNotReadBackKeepsTheOldFile) {
  const std::string path =
      folder.write("široká.txt", textOf(arma::ones<arma::mat>(17, 2700)));
  const std::string before = readAll(path);
  SetPatMat* editor = openEditing();
  load(editor, path);
  ASSERT_EQ(editor->NewParMat.n_cols, 2700u);
  EXPECT_EQ(refused(editor->Button7, wxFD_SAVE, path),
            "Soubor se nepodařilo uložit:\n" + path +
                "\n\nTakový soubor by nešlo znovu načíst. Soubor je větší "
                "než 1 MiB, preferenční matice je mnohem menší.");
  EXPECT_EQ(readAll(path), before);
  EXPECT_EQ(folder.names(), Names{"široká.txt"});
  load(editor, path);  // still loads
  EXPECT_EQ(editor->NewParMat.n_cols, 2700u);
}

TEST_F(PreferenceFileTest, CancelledFileDialogsReadAndWriteNothing) {
  const arma::mat opened = openedMatrix();
  SetPatMat* editor = openEditing(opened);
  type(editor->Grid1, 0, 0, "5");
  const arma::mat result = editor->NewParMat;
  wxTEST_DIALOG(press(editor->Button7), ExpectFileDialog::cancel(wxFD_SAVE));
  wxTEST_DIALOG(press(editor->Button6), ExpectFileDialog::cancel(wxFD_OPEN));
  EXPECT_EQ(cell(editor->Grid1, 0, 0), "5");
  EXPECT_TRUE(sameMatrix(editor->NewParMat, result));
  EXPECT_EQ(folder.names(), Names{});
}

TEST_F(PreferenceFileTest, TheFileDialogsAskForTextFiles) {
  SetPatMat* editor = openEditing();
  for (wxFileDialog* dialog : {editor->FileDialog1, editor->FileDialog2}) {
    EXPECT_EQ(dialog->GetMessage(), "Select file");
    EXPECT_EQ(dialog->GetWildcard(), "*.txt");
  }
  EXPECT_TRUE(editor->FileDialog1->HasFlag(wxFD_OPEN));
  EXPECT_TRUE(editor->FileDialog2->HasFlag(wxFD_SAVE));
}

// Each refused file leaves the grid and the result as they were, and says
// why.
TEST_F(PreferenceFileTest, RefusedFilesChangeNothingAndSayWhy) {
  arma::mat matrix = builtInMatrix();
  std::string ragged = textOf(matrix);
  ragged.insert(ragged.find('\n'), " 1");
  std::string word = textOf(matrix);
  word.replace(0, 1, "abc");
  arma::mat withNan = matrix;
  withNan(2, 3) = arma::datum::nan;
  arma::mat withInfinity = matrix;
  withInfinity(4, 5) = arma::datum::inf;
  std::string binary(3000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<char>(i * 151 % 256);
  std::string large = textOf(matrix);
  large.append(slq::kMatrixFileMaxBytes + 1 - large.size(), ' ');

  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"too few rows", textOf(matrix.rows(0, 15)),
       "Matice v souboru má rozměr 16 × 38 (řádky × sloupce), potřebný je "
       "alespoň 17 × 38."},
      {"too few columns", textOf(matrix.cols(0, 36)),
       "Matice v souboru má rozměr 17 × 37 (řádky × sloupce), potřebný je "
       "alespoň 17 × 38."},
      {"ragged lines", ragged,
       "Řádky souboru nemají stejný počet hodnot: řádek 1 jich má 39, řádek "
       "2 38."},
      {"text", word, "Řádek 1 souboru obsahuje „abc.000000“, což není číslo."},
      {"NaN", textOf(withNan),
       "Hodnota na řádku 3 ve sloupci 4 není konečné číslo: je to NaN, "
       "nekonečno nebo číslo mimo rozsah."},
      {"infinity", textOf(withInfinity),
       "Hodnota na řádku 5 ve sloupci 6 není konečné číslo: je to NaN, "
       "nekonečno nebo číslo mimo rozsah."},
      {"empty", "", "Soubor je prázdný."},
      {"binary", binary, "Soubor neobsahuje matici čísel v textové podobě."},
      {"over 1 MiB", large,
       "Soubor je větší než 1 MiB, preferenční matice je mnohem menší."},
  };

  // GTK's chooser selects only files that were there when it first read
  // the folder, so all are written first.
  std::vector<std::string> paths;
  for (const auto& c : cases)
    paths.push_back(folder.write(std::string(c.name) + ".txt", c.bytes));

  const arma::mat opened = openedMatrix();
  SetPatMat* editor = openEditing(opened);
  load(editor, folder.write("dobra.txt", textOf(matrix)));
  type(editor->Grid1, 1, 1, "4");
  std::vector<std::string> cellsBefore;
  for (int row = 0; row < 17; ++row)
    for (int col = 0; col < 38; ++col)
      cellsBefore.push_back(cell(editor->Grid1, row, col));
  const arma::mat resultBefore = editor->NewParMat;

  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const auto& c = cases[n];
    const std::string& path = paths[n];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(refused(editor->Button6, wxFD_OPEN, path),
              "Soubor nelze načíst:\n" + path + "\n\n" + c.reason);
    std::vector<std::string> cellsAfter;
    for (int row = 0; row < 17; ++row)
      for (int col = 0; col < 38; ++col)
        cellsAfter.push_back(cell(editor->Grid1, row, col));
    EXPECT_EQ(cellsAfter, cellsBefore);
    EXPECT_TRUE(sameMatrix(editor->NewParMat, resultBefore));
  }
}

// The open dialog chooses only files that exist; this one is deleted by
// another program once it is chosen and before it is read.
class ChooseThenDelete
    : public wxExpectModalBase<wxFileDialog, ChooseThenDelete> {
 public:
  explicit ChooseThenDelete(const std::string& path) : m_path(path) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    slq::test::choosePath(dialog, m_path);
    std::filesystem::remove(m_path);
    return wxID_OK;
  }

 private:
  std::string m_path;
};

TEST_F(PreferenceFileTest, AFileThatDoesNotExistIsReported) {
  SetPatMat* editor = openEditing();
  const std::string path = folder.write("zmizelá.txt", textOf(builtInMatrix()));
  std::string shown;
  wxTEST_DIALOG(press(editor->Button6), ChooseThenDelete(path),
                RecordMessage(&shown));
  EXPECT_EQ(shown, "Soubor nelze načíst:\n" + path + "\n\nSoubor neexistuje.");
  EXPECT_TRUE(showsMatrix(editor->Grid1, openedMatrix()));
}

}  // namespace
