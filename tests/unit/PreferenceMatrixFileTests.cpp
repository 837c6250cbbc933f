/*
 * Tests the preference matrix file. formatMatrixFile writes each value in a fixed 23-byte field
 * and ends each row with CR LF. saveMatrixFile checks that text against the loader's own rule
 * before it replaces a file. loadMatrixFile takes any finite matrix of at least 17 × 38 up to 1
 * MiB, in text, Armadillo or PGM form, and refuses the rest with a MatrixFileProblem and a message
 * that starts with the path. Helpers build the 17 × 38 fixture and its text, Armadillo binary and
 * PGM forms, and TempFolder gives each test its own files. Child processes cover signal,
 * file-size-limit and permission cases, and a seeded generator feeds the loader varied bad input
 * while peak memory is watched.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/ProcessSetup.h"
#include "selection/model/PreferenceMatrixFile.h"
#include "support/ChildProcess.h"
#include "support/Sanitizers.h"
#include "support/TempFolder.h"
#include "unit/FailingAllocation.h"

namespace {

using slq::MatrixFileProblem;
using slq::test::readAll;
using slq::test::TempFolder;

// Whole numbers and halves from 0 to 5, different in every row and column.
arma::mat fixtureMatrix(arma::uword rows = 17, arma::uword cols = 38) {
  // Each value is ((7i + 3j) mod 11) / 2. Row 0 therefore starts 0, 1.5, 3, and every value is a
  // half or a whole from 0 to 5. Such values are exact in binary and print exactly with "%g" and
  // with 14 decimals.
  arma::mat matrix(rows, cols);
  for (arma::uword i = 0; i < rows; ++i)
    for (arma::uword j = 0; j < cols; ++j)
      matrix(i, j) = static_cast<double>((i * 7 + j * 3) % 11) / 2.0;
  return matrix;
}

// A matrix as text tokens, each value with "%g", for tests to change.
using Tokens = std::vector<std::vector<std::string>>;

// "%g" gives at most six significant digits, which is exact for the fixture's halves. A 32-byte
// buffer holds any "%g" text of a double.
Tokens tokensOf(const arma::mat& matrix) {
  Tokens tokens(matrix.n_rows);
  char buffer[32];
  for (arma::uword i = 0; i < matrix.n_rows; ++i)
    for (arma::uword j = 0; j < matrix.n_cols; ++j) {
      std::snprintf(buffer, sizeof buffer, "%g", matrix(i, j));
      tokens[i].push_back(buffer);
    }
  return tokens;
}

// Puts separator only between tokens, and ends every row with lineEnd, the last row included. An
// empty row gives lineEnd alone.
std::string textOf(const Tokens& tokens, const std::string& separator = " ",
                   const std::string& lineEnd = "\n") {
  std::string text;
  for (const auto& line : tokens) {
    for (std::size_t j = 0; j < line.size(); ++j)
      text += (j > 0 ? separator : std::string()) + line[j];
    text += lineEnd;
  }
  return text;
}

std::string textOf(const arma::mat& matrix, const std::string& separator = " ",
                   const std::string& lineEnd = "\n") {
  return textOf(tokensOf(matrix), separator, lineEnd);
}

// Armadillo's binary form is a header line, a line with rows and columns, then the raw doubles.
// They are written in the column-major order memptr stores them in, and in this machine's byte
// order.
std::string armaBinaryOf(const arma::mat& matrix) {
  std::string bytes = "ARMA_MAT_BIN_FN008\n" + std::to_string(matrix.n_rows) +
                      " " + std::to_string(matrix.n_cols) + "\n";
  bytes.append(reinterpret_cast<const char*>(matrix.memptr()),
               matrix.n_elem * sizeof(double));
  return bytes;
}

// PGM states width before height, so the column count comes first. Each value is cast to one byte,
// so the matrix must hold whole numbers from 0 to 255, as the rounded fixture does.
std::string pgmOf(const arma::mat& matrix) {
  std::string bytes = "P5\n" + std::to_string(matrix.n_cols) + " " +
                      std::to_string(matrix.n_rows) + "\n255\n";
  for (arma::uword i = 0; i < matrix.n_rows; ++i)
    for (arma::uword j = 0; j < matrix.n_cols; ++j)
      bytes += static_cast<char>(matrix(i, j));
  return bytes;
}

// ---- Writing ----------------------------------------------------------

TEST(MatrixFileFormat, WritesEachValueAsASpaceAndATwentyTwoCharacterField) {
  // Each field is one blank and a 22-character number: a sign place, 14 decimals and a three-digit
  // signed exponent. A 1 × 1 matrix therefore gives 23 bytes plus CR LF.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {2, "  2.00000000000000e+000"},   {12, "  1.20000000000000e+001"},
      {0, "  0.00000000000000e+000"},   {-1, " -1.00000000000000e+000"},
      {2.5, "  2.50000000000000e+000"}, {0.1, "  1.00000000000000e-001"},
      {1e100, "  1.00000000000000e+100"}, {1.5e-7, "  1.50000000000000e-007"},
      {-3e-300, " -3.00000000000000e-300"},
      {123456.789, "  1.23456789000000e+005"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(slq::formatMatrixFile(arma::mat{c.value}),
              std::string(c.text) + "\r\n")
        << c.value;
}

TEST(MatrixFileFormat, AFullMatrixIsSeventeenLinesOf874CharactersAndCrLf) {
  const std::string text = slq::formatMatrixFile(fixtureMatrix());
  // 38 fields × 23 bytes make 874 characters per line, or 876 with CR LF. So 17 lines total 14892
  // bytes, line k starts at k × 876, and no CR or LF may appear inside a line.
  ASSERT_EQ(text.size(), 17u * (874 + 2));
  for (std::size_t line = 0; line < 17; ++line) {
    const std::size_t start = line * 876;
    EXPECT_EQ(text.substr(start + 874, 2), "\r\n") << "line " << line + 1;
    EXPECT_EQ(text.substr(start, 874).find_first_of("\r\n"), std::string::npos);
  }
  // Row 1 begins with the values 0, 1.5 and 3 of the fixture.
  EXPECT_EQ(text.substr(0, 69),
            "  0.00000000000000e+000  1.50000000000000e+000"
            "  3.00000000000000e+000");
}

// ---- Saving and loading -----------------------------------------------

TEST(MatrixFile, SaveThenLoadGivesTheSameMatrix) {
  TempFolder folder;
  const std::string path = folder.file("matice.txt");
  const arma::mat matrix = fixtureMatrix();
  const auto save = slq::saveMatrixFile(path, matrix);
  ASSERT_TRUE(save.saved) << save.message;
  EXPECT_EQ(readAll(path), slq::formatMatrixFile(matrix));

  // "absdiff" with a tolerance of 0 requires every value back unchanged, and an accepted load
  // carries an empty message.
  const auto load = slq::loadMatrixFile(path);
  ASSERT_TRUE(load.accepted()) << load.message;
  EXPECT_TRUE(arma::approx_equal(load.matrix, matrix, "absdiff", 0.0));
  EXPECT_EQ(load.message, "");
}

TEST(MatrixFile, ALargerMatrixIsKeptWholeAndSavedAgain) {
  TempFolder folder;
  // A 20 × 40 matrix is kept as 20 × 40, not cut to 17 × 38. When saved again, each of its lines
  // is 40 × 23 + 2 = 922 bytes.
  const arma::mat matrix = fixtureMatrix(20, 40);
  const auto load =
      slq::loadMatrixFile(folder.write("velka.txt", textOf(matrix)));
  ASSERT_TRUE(load.accepted()) << load.message;
  EXPECT_TRUE(arma::approx_equal(load.matrix, matrix, "absdiff", 0.0));

  const std::string again = folder.file("znovu.txt");
  ASSERT_TRUE(slq::saveMatrixFile(again, load.matrix).saved);
  EXPECT_EQ(readAll(again).size(), 20u * (40 * 23 + 2));
  EXPECT_TRUE(arma::approx_equal(slq::loadMatrixFile(again).matrix, matrix,
                                 "absdiff", 0.0));
}

TEST(MatrixFile, PathsWithCzechLettersWork) {
  TempFolder folder;
  // Both a folder and a file name with non-ASCII UTF-8 letters and blanks must work for save and
  // load alike.
  std::filesystem::create_directory(folder.file("Matice ČÚZK"));
  const std::string path = folder.file("Matice ČÚZK/šetrná úprava.txt");
  ASSERT_TRUE(slq::saveMatrixFile(path, fixtureMatrix()).saved);
  EXPECT_TRUE(slq::loadMatrixFile(path).accepted());
}

// Names from an older disk may be Latin-2: the file is saved and loaded
// under exactly its bytes, and a message shows what UTF-8 cannot carry as
// U+FFFD, so that the text stays valid.
TEST(MatrixFile, ANameThatIsNotUtf8IsSavedLoadedAndShownInMessages) {
  TempFolder folder;
  const std::string path = folder.file("matice\xE8.txt");
  ASSERT_TRUE(slq::saveMatrixFile(path, fixtureMatrix()).saved);
  EXPECT_EQ(folder.names(), std::set<std::string>{"matice\xE8.txt"});
  const auto load = slq::loadMatrixFile(path);
  EXPECT_TRUE(load.accepted()) << load.message;

  const std::string missing = folder.file("chyb\xED.txt");
  EXPECT_EQ(slq::loadMatrixFile(missing).message,
            "Soubor nelze načíst:\n" + folder.path() +
                "/chyb\uFFFD.txt\n\nSoubor neexistuje.");
  // A save into a folder that does not exist gets its own reason, and the folder's name is shown
  // in the same way as the file's.
  EXPECT_EQ(slq::saveMatrixFile(folder.file("chyb\xED/m.txt"),
                                fixtureMatrix())
                .message,
            "Soubor se nepodařilo uložit:\n" + folder.path() +
                "/chyb\uFFFD/m.txt\n\nSložka neexistuje.");
}

// A save holds the bytes it would write against the loader's own rule, so
// it never replaces a loadable file by one that Load refuses. Fourteen
// decimals round the largest doubles up to a text beyond the range, which
// would load as infinity.
TEST(MatrixFile, ASaveNeverWritesWhatTheLoaderRefuses) {
  const std::string unloadable = "Takový soubor by nešlo znovu načíst. ";
  const std::string tooLarge =
      "Soubor je větší než 1 MiB, preferenční matice je mnohem menší.";
  const auto notFinite = [](const char* where) {
    return std::string("Hodnota ") + where +
           " není konečné číslo: je to NaN, nekonečno nebo číslo mimo rozsah.";
  };
  const auto withValue = [](arma::uword row, arma::uword col, double value) {
    arma::mat matrix = fixtureMatrix();
    matrix(row, col) = value;
    return matrix;
  };
  const double largest = std::numeric_limits<double>::max();
  // Messages count rows and columns from 1, so element (3, 4) is named row 4, column 5.
  // nextafter(largest, 0) is about 1.7976931348623155e308, and its 14-decimal text
  // 1.79769313486232e+308 is also beyond the range. 17 × 3000 ones would take 17 × (3000 × 23 + 2)
  // = 1173034 bytes. 2682 columns take 17 × 61688 = 1048696 bytes, just over the 1048576 bytes of
  // 1 MiB.
  const struct {
    const char* name;
    arma::mat matrix;
    std::string reason;
  } cases[] = {
      {"NaN", withValue(3, 4, arma::datum::nan),
       notFinite("na řádku 4 ve sloupci 5")},
      {"-infinity", withValue(0, 0, -arma::datum::inf),
       notFinite("na řádku 1 ve sloupci 1")},
      {"the largest double", withValue(16, 37, largest),
       notFinite("na řádku 17 ve sloupci 38")},
      {"the lowest double", withValue(2, 5, -largest),
       notFinite("na řádku 3 ve sloupci 6")},
      {"just below the largest", withValue(7, 1, std::nextafter(largest, 0.0)),
       notFinite("na řádku 8 ve sloupci 2")},
      {"17 x 3000 ones", arma::ones<arma::mat>(17, 3000), tooLarge},
      {"one column beyond 1 MiB", fixtureMatrix(17, 2682), tooLarge},
      {"empty", arma::mat(), "Soubor je prázdný."},
      {"rows without columns", arma::mat(17, 0),
       "Soubor neobsahuje žádná čísla."},
      {"too few rows", fixtureMatrix(16, 38),
       "Matice v souboru má rozměr 16 × 38 (řádky × sloupce), potřebný je "
       "alespoň 17 × 38."},
      {"too few columns", fixtureMatrix(17, 37),
       "Matice v souboru má rozměr 17 × 37 (řádky × sloupce), potřebný je "
       "alespoň 17 × 38."},
  };
  // Each case starts from a file that holds "old". After the refused save it must still hold "old"
  // and be the folder's only entry, so the refused save leaves no temporary file behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.write("matice.txt", "old");
    const auto save = slq::saveMatrixFile(path, c.matrix);
    EXPECT_FALSE(save.saved);
    EXPECT_EQ(save.message, "Soubor se nepodařilo uložit:\n" + path + "\n\n" +
                                unloadable + c.reason);
    EXPECT_EQ(readAll(path), "old");
    EXPECT_EQ(folder.names(), std::set<std::string>{"matice.txt"});
  }
}

// The widest matrix whose text stays within the limit saves, and loads.
TEST(MatrixFile, TheLargestMatrixWithinTheLimitIsSavedAndLoaded) {
  TempFolder folder;
  const std::string path = folder.file("matice.txt");
  const arma::mat matrix = fixtureMatrix(17, 2681);
  const auto save = slq::saveMatrixFile(path, matrix);
  ASSERT_TRUE(save.saved) << save.message;
  // 2681 columns give 17 × (2681 × 23 + 2) = 1048305 bytes, which is within 1048576. One column
  // more crosses the limit, as the refused case above shows.
  EXPECT_EQ(readAll(path).size(), 17u * (2681 * 23 + 2));
  const auto load = slq::loadMatrixFile(path);
  ASSERT_TRUE(load.accepted()) << load.message;
  EXPECT_TRUE(arma::approx_equal(load.matrix, matrix, "absdiff", 0.0));
}

// Memory that runs out while the text is made leaves the old file.
TEST(MatrixFile, AnAllocationThatFailsWhileSavingIsReported) {
  TempFolder folder;
  const std::string path = folder.write("matice.txt", "old");
  slq::MatrixFileSave save;
  {
    // The argument equals the size of the saved text, 17 × 876 = 14892 bytes, and failed()
    // confirms the save reached that allocation. The inner block ends the guard before the checks
    // below run.
    const slq::test::FailingAllocation failing(17 * 876);
    save = slq::saveMatrixFile(path, fixtureMatrix());
    EXPECT_TRUE(failing.failed());
  }
  EXPECT_FALSE(save.saved);
  EXPECT_EQ(save.message, "Soubor se nepodařilo uložit:\n" + path +
                              "\n\nPro uložení souboru není dost paměti.");
  EXPECT_EQ(readAll(path), "old");
  EXPECT_EQ(folder.names(), std::set<std::string>{"matice.txt"});
}

// Under a file-size limit a write raises SIGXFSZ, which would end the
// program with its unsaved work; the program ignores it from its start, so
// the save fails with a message instead. Tried in a child process with the
// signal's default action, as a process starts.
TEST(MatrixFile, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
  // Each run is done in a child process, so the lowered limit and any signal stay out of the test
  // process.
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "prepared" : "not prepared");
    TempFolder folder;
    const std::string path = folder.write("matice.txt", "old");
    const slq::test::ChildOutcome saver = slq::test::runInChild([&] {
      std::signal(SIGXFSZ, SIG_DFL);
      if (prepared) slq::prepareProcess();
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      // Only the soft limit is lowered, to 1000 bytes. That is well below the 14892-byte text, so
      // the write must cross it.
      limit.rlim_cur = 1000;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      return slq::saveMatrixFile(path, fixtureMatrix()).message;
    });
    // With preparation, the child exits normally and returns the message. Without it, the child is
    // ended by SIGXFSZ itself.
    if (prepared) {
      EXPECT_TRUE(saver.exited);
      EXPECT_EQ(saver.output, "Soubor se nepodařilo uložit:\n" + path +
                                  "\n\nSoubor je příliš velký.");
      EXPECT_EQ(folder.names(), std::set<std::string>{"matice.txt"});
    } else {
      EXPECT_EQ(saver.signal, SIGXFSZ);  // the fault the preparation mends
    }
    // In both runs the old content must survive, even when the child was killed in the middle of
    // the save. So the save cannot write its bytes into the target file directly.
    EXPECT_EQ(readAll(path), "old");
  }
}

// The largest values whose text still reads back are saved and load again.
TEST(MatrixFile, TheLargestValuesThatReadBackAreSavedAndLoaded) {
  TempFolder folder;
  const std::string path = folder.file("matice.txt");
  arma::mat matrix = fixtureMatrix();
  // 1.79769313486231e308 has exactly 14 decimals and lies below DBL_MAX, so its text reads back as
  // itself, whereas DBL_MAX's text rounds up beyond the range. denorm_min, the smallest positive
  // subnormal, must not read back as zero.
  matrix(0, 0) = 1.79769313486231e308;
  matrix(1, 1) = -1.79769313486231e308;
  matrix(2, 2) = std::numeric_limits<double>::denorm_min();
  const auto save = slq::saveMatrixFile(path, matrix);
  ASSERT_TRUE(save.saved) << save.message;
  const auto load = slq::loadMatrixFile(path);
  ASSERT_TRUE(load.accepted()) << load.message;
  EXPECT_EQ(load.matrix(0, 0), 1.79769313486231e308);
  EXPECT_EQ(load.matrix(1, 1), -1.79769313486231e308);
  EXPECT_GT(load.matrix(2, 2), 0);
}

// Every form that Armadillo's detection reads and that holds a finite
// matrix of at least 17 x 38 is taken in its own size.
TEST(MatrixFile, AcceptsTheFormsArmadilloDetects) {
  const arma::mat matrix = fixtureMatrix();
  arma::mat withNineAndHalf = fixtureMatrix();
  // The value 9 lies outside the fixture's 0 to 5 range. The header of armaText declares 17 38,
  // and padded puts blanks before the text so that the file is exactly kMatrixFileMaxBytes long.
  withNineAndHalf(0, 0) = 9;
  withNineAndHalf(16, 37) = 2.5;
  arma::mat whole = arma::round(matrix);
  std::string armaText = "ARMA_MAT_TXT_FN008\n17 38\n" + textOf(matrix);
  std::string padded = textOf(matrix);
  padded.insert(0, slq::kMatrixFileMaxBytes - padded.size(), ' ');

  const struct {
    const char* name;
    std::string bytes;
    arma::mat expected;
  } cases[] = {
      {"saved form", slq::formatMatrixFile(matrix), matrix},
      {"LF line ends", textOf(matrix), matrix},
      {"no last line end", textOf(matrix).substr(0, textOf(matrix).size() - 1),
       matrix},
      {"tabs and blank runs", textOf(matrix, " \t  ", " \r\n"), matrix},
      {"commas", textOf(matrix, ","), matrix},
      {"commas and blanks, CR LF", textOf(matrix, ", ", "\r\n"), matrix},
      {"semicolons", textOf(matrix, ";"), matrix},
      {"9 and 2.5", textOf(withNineAndHalf), withNineAndHalf},
      {"Armadillo text", armaText, matrix},
      {"Armadillo binary", armaBinaryOf(matrix), matrix},
      {"PGM image", pgmOf(whole), whole},
      {"exactly 1 MiB", padded, matrix},
  };
  TempFolder folder;
  // One file name is written over for every case, and folder.write returns its path. The first
  // refusal stops the loop through ASSERT.
  for (const auto& c : cases) {
    const auto load = slq::loadMatrixFile(folder.write("matice.txt", c.bytes));
    ASSERT_TRUE(load.accepted()) << c.name << ": " << load.message;
    EXPECT_TRUE(arma::approx_equal(load.matrix, c.expected, "absdiff", 0.0))
        << c.name;
  }
}

// reason is a fragment that must appear in the message, not the whole message.
struct RefusedCase {
  const char* name;
  std::string bytes;
  MatrixFileProblem problem;
  const char* reason;  // a part of the message
};

std::vector<RefusedCase> refusedCases() {
  const arma::mat matrix = fixtureMatrix();
  // ragged gives row 2 a 39th value, and raggedCsv drops the last value of row 17. decimalCommas
  // separates "2,5" tokens with blanks, so once commas count as separators, a field spans "5 2"
  // and is not a number.
  Tokens ragged = tokensOf(matrix);
  ragged[1].push_back("4");
  Tokens raggedCsv = tokensOf(matrix);
  raggedCsv[16].pop_back();
  Tokens withWord = tokensOf(matrix);
  withWord[1][5] = "abc";
  Tokens withOverflow = tokensOf(matrix);
  withOverflow[0][0] = "1e999";
  Tokens emptyField = tokensOf(matrix);
  emptyField[0][1] = "";
  arma::mat withNan = matrix;
  withNan(0, 1) = arma::datum::nan;
  arma::mat withInfinity = matrix;
  withInfinity(5, 6) = -arma::datum::inf;
  const std::string decimalCommas =
      textOf(Tokens(17, std::vector<std::string>(38, "2,5")));
  // One line of 30000 values is followed by 30000 lines of one value each. That is 120000 bytes in
  // all, so it is refused for its uneven rows, not for its size.
  std::string wideCsv = "1";
  for (int i = 1; i < 30000; ++i) wideCsv += ",1";
  wideCsv += "\n";
  for (int i = 0; i < 30000; ++i) wideCsv += "1\n";
  // 4000 bytes made by arithmetic, zero bytes included, that form no text.
  std::string binary(4000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<char>((i * 37) % 256);

  // The raw doubles are the fixture's 17 × 38 = 646 values of 8 bytes, with no header.
  // 18446744073709551615 is the largest 64-bit unsigned value, so twice it overflows, and with 0
  // columns it declares endless empty rows. 4000000000 squared is 1.6e19 elements, whose bytes no
  // 64-bit size can count. A PGM maxval of 65535 means two bytes per pixel, so 38 × 17 pixels need
  // 1292 bytes.
  return {
      {"too few rows", textOf(fixtureMatrix(16, 38)),
       MatrixFileProblem::tooSmall, "rozměr 16 × 38 (řádky × sloupce)"},
      {"too few columns", textOf(fixtureMatrix(17, 37)),
       MatrixFileProblem::tooSmall,
       "rozměr 17 × 37 (řádky × sloupce), potřebný je alespoň 17 × 38."},
      {"only blanks", "   \n", MatrixFileProblem::tooSmall, "žádná čísla"},
      {"ragged lines", textOf(ragged), MatrixFileProblem::unevenRows,
       "řádek 1 jich má 38, řádek 2 39"},
      {"ragged comma lines", textOf(raggedCsv, ","),
       MatrixFileProblem::unevenRows, "řádek 17 37"},
      {"a word", textOf(withWord), MatrixFileProblem::notANumber,
       "Řádek 2 souboru obsahuje „abc“, což není číslo."},
      {"NaN", textOf(withNan), MatrixFileProblem::notFinite,
       "na řádku 1 ve sloupci 2 není konečné číslo"},
      {"infinity", textOf(withInfinity), MatrixFileProblem::notFinite,
       "na řádku 6 ve sloupci 7"},
      {"overflowing exponent", textOf(withOverflow),
       MatrixFileProblem::notFinite, "na řádku 1 ve sloupci 1"},
      {"decimal commas", decimalCommas, MatrixFileProblem::notANumber,
       "„5 2“, což není číslo"},
      {"an empty comma field", textOf(emptyField, ","),
       MatrixFileProblem::notANumber, "Na řádku 1 souboru chybí hodnota."},
      {"empty", "", MatrixFileProblem::empty, "Soubor je prázdný."},
      {"binary", binary, MatrixFileProblem::notText, "v textové podobě"},
      {"raw binary doubles",
       std::string(reinterpret_cast<const char*>(matrix.memptr()), 646 * 8),
       MatrixFileProblem::notText, "v textové podobě"},
      {"comma lines of very different lengths", wideCsv,
       MatrixFileProblem::unevenRows, "řádek 1 jich má 30000, řádek 2 1"},
      {"Armadillo binary of an enormous size",
       "ARMA_MAT_BIN_FN008\n4000000000 4000000000\n" + std::string(64, '\1'),
       MatrixFileProblem::declaredTooLarge, "4000000000 × 4000000000"},
      {"Armadillo binary of a size that overflows",
       "ARMA_MAT_BIN_FN008\n18446744073709551615 2\n",
       MatrixFileProblem::declaredTooLarge, "ohlašuje"},
      {"Armadillo text of endless empty rows",
       "ARMA_MAT_TXT_FN008\n18446744073709551615 0\n",
       MatrixFileProblem::declaredTooLarge, "ohlašuje"},
      {"PGM of endless empty rows", "P5\n0 18446744073709551615\n255\n",
       MatrixFileProblem::declaredTooLarge, "ohlašuje"},
      {"Armadillo text of a large size",
       "ARMA_MAT_TXT_FN008\n30000 30000\n1 2\n",
       MatrixFileProblem::declaredTooLarge, "30000 × 30000"},
      {"Armadillo binary without sizes", "ARMA_MAT_BIN_FN008\n",
       MatrixFileProblem::badHeader, "Hlavička souboru"},
      {"Armadillo binary of integers",
       "ARMA_MAT_BIN_IS004\n17 38\n" + std::string(17 * 38 * 4, '\0'),
       MatrixFileProblem::badHeader, "Hlavička souboru"},
      {"Armadillo text with a word", "ARMA_MAT_TXT_FN008\n1 2\n1 abc\n",
       MatrixFileProblem::notANumber, "Soubor obsahuje „abc“"},
      {"Armadillo text too short", "ARMA_MAT_TXT_FN008\n17 38\n1 2 3\n",
       MatrixFileProblem::notAMatrix, "nelze přečíst jako matici"},
      {"PGM of an enormous size",
       "P5\n100000 100000\n255\n" + std::string(10, 'x'),
       MatrixFileProblem::declaredTooLarge, "100000 × 100000"},
      {"PGM with a comment to the end", "P5 38 17 # no line end",
       MatrixFileProblem::badHeader, "Hlavička souboru"},
      {"PGM of 16 bits too short", "P5\n38 17\n65535\n" + std::string(10, 'x'),
       MatrixFileProblem::notAMatrix, "nelze přečíst jako matici"},
  };
}

TEST(MatrixFile, RefusesWhatIsNotAFiniteMatrixOfAtLeast17By38) {
  TempFolder folder;
  for (const RefusedCase& c : refusedCases()) {
    const std::string path = folder.write("matice.txt", c.bytes);
    const auto load = slq::loadMatrixFile(path);
    EXPECT_EQ(load.problem, c.problem) << c.name << ": " << load.message;
    EXPECT_FALSE(load.accepted()) << c.name;
    // rfind from position 0 checks a prefix: the heading, the path and a blank line must begin the
    // message.
    EXPECT_EQ(load.message.rfind("Soubor nelze načíst:\n" + path + "\n\n", 0),
              0u)
        << c.name << ": " << load.message;
    EXPECT_NE(load.message.find(c.reason), std::string::npos)
        << c.name << ": " << load.message;
  }
}

TEST(MatrixFile, RefusesPathsThatAreNoReadableFile) {
  TempFolder folder;
  // A directory, a FIFO and a socket exist but are not regular files. The two symbolic links name
  // each other and form a loop. A 256-byte name exceeds the usual 255-byte name limit of Linux
  // file systems. large is one byte over kMatrixFileMaxBytes.
  std::filesystem::create_directory(folder.file("složka"));
  ASSERT_EQ(::mkfifo(folder.file("roura").c_str(), 0600), 0);
  const std::string socketPath = folder.file("zásuvka");
  const slq::test::BoundSocket socketEntry(socketPath);
  ASSERT_TRUE(socketEntry.bound());
  std::filesystem::create_symlink("smyčka B", folder.file("smyčka A"));
  std::filesystem::create_symlink("smyčka A", folder.file("smyčka B"));
  std::string large = textOf(fixtureMatrix());
  large.append(slq::kMatrixFileMaxBytes + 1 - large.size(), ' ');
  folder.write("velký.txt", large);

  const struct {
    std::string path;
    MatrixFileProblem problem;
    const char* reason;
  } cases[] = {
      {folder.file("chybí.txt"), MatrixFileProblem::cannotOpen,
       "Soubor neexistuje."},
      {folder.file("chybí/matice.txt"), MatrixFileProblem::cannotOpen,
       "Soubor neexistuje."},
      {folder.file("smyčka A"), MatrixFileProblem::cannotOpen,
       "Odkazy pod tímto názvem tvoří smyčku nebo jich je příliš mnoho."},
      {folder.file(std::string(256, 'm')), MatrixFileProblem::cannotOpen,
       "Název souboru je příliš dlouhý."},
      {folder.file("složka"), MatrixFileProblem::notAFile,
       "Zvolená položka není soubor."},
      {folder.file("roura"), MatrixFileProblem::notAFile,
       "Zvolená položka není soubor."},
      {socketPath, MatrixFileProblem::notAFile, "Zvolená položka není soubor."},
      {folder.file("velký.txt"), MatrixFileProblem::tooLarge,
       "Soubor je větší než 1 MiB, preferenční matice je mnohem menší."},
  };
  for (const auto& c : cases) {
    const auto load = slq::loadMatrixFile(c.path);
    EXPECT_EQ(load.problem, c.problem) << c.path;
    EXPECT_EQ(load.message,
              "Soubor nelze načíst:\n" + c.path + "\n\n" + c.reason);
  }
}

// A file, or a folder on its way, that the user may not read, as another
// user finds it.
TEST(MatrixFile, AFileTheUserMayNotReadIsSaidToBeSo) {
  // Skipped unless the nobody account can reach the temporary folder. The folder is opened to
  // 0755, so only the file mode or the subfolder mode blocks the read.
  SLQ_SKIP_UNLESS_REACHABLE_BY(slq::test::kNobody);
  TempFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  const std::string text = textOf(fixtureMatrix());
  const std::string privateFile = folder.write("soukromá.txt", text);
  ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
  std::filesystem::create_directory(folder.file("zamčená"));
  // 0700 keeps others out of the folder, even though the file inside is 0644 and readable by all.
  ASSERT_EQ(::chmod(folder.file("zamčená").c_str(), 0700), 0);
  const std::string lockedAway = folder.write("zamčená/matice.txt", text);
  ASSERT_EQ(::chmod(lockedAway.c_str(), 0644), 0);

  for (const std::string& path : {privateFile, lockedAway}) {
    const slq::test::ChildOutcome reader = slq::test::runAsNobody(
        [&] { return slq::loadMatrixFile(path).message; });
    EXPECT_EQ(reader.output, "Soubor nelze načíst:\n" + path +
                                 "\n\nKe čtení souboru nemáte oprávnění.");
    EXPECT_TRUE(slq::loadMatrixFile(path).accepted());  // for its owner
  }
}

// The kernel's view of this process's memory is a regular, empty file
// whose first page cannot be read: a read that fails half-way.
TEST(MatrixFile, AReadThatFailsIsReported) {
  const std::string path = "/proc/self/mem";
  struct stat status {};
  // The test is skipped where this path is missing or is not a regular file.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    GTEST_SKIP() << "no process memory file here";
  const auto load = slq::loadMatrixFile(path);
  EXPECT_EQ(load.problem, MatrixFileProblem::unreadable) << load.message;
  EXPECT_EQ(load.message,
            "Soubor nelze načíst:\n" + path + "\n\nSoubor nelze přečíst.");
}

// An allocation that fails, in the loader's own work or in Armadillo's:
// the first one of the size of a whole file.
TEST(MatrixFile, AnAllocationThatFailsIsReported) {
  TempFolder folder;
  const std::string path = folder.write("matice.txt", textOf(fixtureMatrix()));
  slq::MatrixFileLoad load;
  {
    // After the guard ends, the same file loads again, so the failed attempt leaves nothing that
    // blocks later loads.
    const slq::test::FailingAllocation failing(slq::kMatrixFileMaxBytes);
    load = slq::loadMatrixFile(path);
    EXPECT_TRUE(failing.failed());
  }
  EXPECT_EQ(load.problem, MatrixFileProblem::failed) << load.message;
  EXPECT_EQ(load.message, "Soubor nelze načíst:\n" + path +
                              "\n\nPro načtení souboru není dost paměti.");
  EXPECT_TRUE(slq::loadMatrixFile(path).accepted());
}

// ---- Bad input --------------------------------------------------------

// Random files of every kind the loader may meet. Each is either taken as a
// finite matrix of at least 17 x 38 or refused with a message; none may
// crash, hang or take much memory.
class RandomFiles {
 public:
  // A fixed seed gives every run the same sequence of files, so a failure repeats.
  explicit RandomFiles(unsigned seed) : m_random(seed) {}

  std::string next() {
    // Seven kinds are equally likely. The last kind is the saved form of a random integer matrix
    // from 17 × 38 to 19 × 40, with values from -2 to 9, which the loader must accept.
    switch (pick(7)) {
      case 0:
        return matrixText(false);
      case 1:
        return matrixText(true);
      case 2:
        return binaryBytes();
      case 3:
        return armaHeader("ARMA_MAT_BIN_FN008") + binaryBytes();
      case 4:
        return armaHeader(pick(2) ? "ARMA_MAT_TXT_FN008"
                                  : "ARMA_MAT_TXT_IS004") +
               matrixText(true);
      case 5:
        return pgmHeader() + binaryBytes();
      default:
        return slq::formatMatrixFile(
            arma::randi<arma::mat>(17 + pick(3), 38 + pick(3),
                                   arma::distr_param(-2, 9)));
    }
  }

 private:
  int pick(int n) {
    // Returns a value from 0 to n - 1 with equal chance. The distribution keeps no state beyond
    // m_random.
    return std::uniform_int_distribution<int>(0, n - 1)(m_random);
  }

  std::string size() {
    // Mixes valid sizes with zero, sizes whose product overflows, a negative size and a
    // non-number.
    static const char* const sizes[] = {"17", "38", "0", "4000000000",
                                        "18446744073709551615", "-1", "x",
                                        "100000", "65536"};
    return sizes[pick(9)];
  }

  std::string armaHeader(const char* name) {
    return std::string(name) + "\n" + size() + " " + size() + "\n";
  }

  std::string pgmHeader() {
    std::string header = "P5";
    if (pick(3) == 0) header += "\n# comment";
    if (pick(4) == 0) return header;  // the comment may run to the end
    // Width, then height, then a maxval of 255 for one byte per pixel or 65535 for two.
    return header + "\n" + size() + " " + size() + "\n" +
           (pick(2) ? "255" : "65535") + "\n";
  }

  std::string binaryBytes() {
    // From 0 to 5999 bytes, each drawn from 0 to 255.
    std::string bytes(static_cast<std::size_t>(pick(6000)), '\0');
    for (char& c : bytes) c = static_cast<char>(pick(256));
    return bytes;
  }

  // Mostly plausible values; sometimes words, commas as decimal points,
  // huge exponents, ragged or empty lines.
  std::string matrixText(bool noisy) {
    static const char* const tokens[] = {
        "0",  "1",   "2.5",  "5",     "-1",      "9",   "1e999", "-1e999",
        "nan", "inf", "abc", "2,5",  "0x10", "1e-400", "",   "+3",
        ".5",  "5.",  "1e308", "NaN", "-0",  "1e+05", "\x01", "ž"};
    static const char* const separators[] = {" ", "\t", ",", ";", "  ", ", "};
    // Clean text has 17 to 20 rows and 38 to 41 columns, always large enough. Noisy text has 0 to
    // 22 rows and 0 to 45 columns, so it is often too small.
    const int rows = noisy ? pick(23) : 17 + pick(4);
    const int cols = noisy ? pick(46) : 38 + pick(4);
    // Clean text uses only a blank or a tab. Noisy text may use any of the six separators.
    const std::string separator = separators[noisy ? pick(6) : pick(2)];
    const std::string lineEnd = pick(2) ? "\n" : "\r\n";
    std::string text;
    for (int i = 0; i < rows; ++i) {
      // One noisy row in ten gets cols - 1, cols or cols + 1 values.
      const int count = noisy && pick(10) == 0 ? cols + pick(3) - 1 : cols;
      for (int j = 0; j < count; ++j) {
        if (j > 0) text += separator;
        // The first six tokens are plain finite numbers. One noisy field in eight is drawn from
        // all 24 tokens.
        text += noisy && pick(8) == 0 ? tokens[pick(24)] : tokens[pick(6)];
      }
      text += lineEnd;
      // One noisy row in thirty is followed by an empty line.
      if (noisy && pick(30) == 0) text += lineEnd;
    }
    return text;
  }

  std::mt19937 m_random;
};

long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // ru_maxrss is the process's peak resident size, in KiB on Linux. As a peak, it never falls.
  return usage.ru_maxrss;
}

TEST(MatrixFileBadInput, EveryFileIsEitherAFiniteMatrixOrRefusedWithAMessage) {
  TempFolder folder;
  RandomFiles files(20240917);
  // Only the rise in the peak during the loop counts against the limit below.
  const long memoryBefore = peakMemoryKiB();
  int accepted = 0, refused = 0;
  for (int n = 0; n < 400; ++n) {
    const std::string bytes = files.next();
    const auto load = slq::loadMatrixFile(folder.write("matice.txt", bytes));
    if (load.accepted()) {
      ++accepted;
      EXPECT_GE(load.matrix.n_rows, 17u) << "file " << n;
      EXPECT_GE(load.matrix.n_cols, 38u) << "file " << n;
      EXPECT_TRUE(load.matrix.is_finite()) << "file " << n;
      // What is saved again loads again; what would not is not saved.
      const std::string again = folder.file("znovu.txt");
      std::filesystem::remove(again);
      if (slq::saveMatrixFile(again, load.matrix).saved)
        EXPECT_TRUE(slq::loadMatrixFile(again).accepted()) << "file " << n;
      else
        EXPECT_FALSE(std::filesystem::exists(again)) << "file " << n;
    } else {
      ++refused;
      EXPECT_EQ(load.message.rfind("Soubor nelze načíst:", 0), 0u)
          << "file " << n;
      // The message must be longer than the heading, the path and the blank line, so some reason
      // follows them.
      EXPECT_GT(load.message.size(), std::strlen("Soubor nelze načíst:\n\n") +
                                         folder.file("matice.txt").size())
          << "file " << n;
    }
  }
  // With the fixed seed, more than 40 of the 400 files must load and more than 200 must be
  // refused, so both paths are exercised.
  EXPECT_GT(accepted, 40);
  EXPECT_GT(refused, 200);
  // Files of at most 1 MiB must not make the loader take much more. The
  // sanitizer's quarantine alone holds more than that.
  if (!slq::test::kAddressSanitizer) {
    // 64 × 1024 KiB is 64 MiB, 64 times the largest file the loader takes.
    EXPECT_LT(peakMemoryKiB() - memoryBefore, 64 * 1024);
  }
}

}  // namespace
