#include "selection/model/PreferenceMatrixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "common/model/FileNames.h"
#include "common/model/MeasureCatalogue.h"
#include "common/model/ReplaceFile.h"
#include "common/model/SystemErrors.h"
#include "selection/model/SelectionCriteria.h"

namespace slq {
namespace {

// The most values a file within the size limit can hold as text (a digit
// and a separator each). A header that announces more is not believed:
// Armadillo would allocate, and for some forms fill, all of them first.
constexpr arma::uword kMaxValues = kMatrixFileMaxBytes / 2;

// Armadillo guesses a headerless file's form from this many first bytes.
constexpr std::size_t kDetectionBytes = 4096;

struct Refusal {
  MatrixFileProblem problem;
  std::string reason;
};

MatrixFileLoad refused(const std::string& path, Refusal refusal) {
  MatrixFileLoad load;
  load.problem = refusal.problem;
  load.message =
      "Soubor nelze načíst:\n" + displayName(path) + "\n\n" + refusal.reason;
  return load;
}

std::string decimal(unsigned long long value) { return std::to_string(value); }

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' ||
         c == '\f';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Armadillo reads each value with strtod and keeps whatever prefix that
// takes, so "1,5" would quietly become 1. A value counts only when strtod
// takes all of it; "nan" and "inf" do count here and are refused later as
// not finite.
bool isWholeNumber(std::string_view token) {
  if (token.empty()) return false;
  const std::string copy(token);
  char* end = nullptr;
  std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

// The token in quotes where it is short, printable text; a message must
// stay valid UTF-8 whatever the file holds.
std::string quoted(std::string_view token) {
  if (token.size() > 24) return {};
  for (char c : token)
    if (c < 0x20 || c > 0x7E) return {};
  return "„" + std::string(token) + "“";
}

// `line` counts from 1; 0 where the form has no lines to speak of.
Refusal notANumber(std::size_t line, std::string_view token) {
  if (token.empty())
    return {MatrixFileProblem::notANumber,
            "Na řádku " + decimal(line) + " souboru chybí hodnota."};
  const std::string where =
      line > 0 ? "Řádek " + decimal(line) + " souboru obsahuje "
               : std::string("Soubor obsahuje ");
  const std::string shown = quoted(token);
  return {MatrixFileProblem::notANumber,
          shown.empty() ? where + "text, který není číslo."
                        : where + shown + ", což není číslo."};
}

Refusal unevenRows(std::size_t firstCount, std::size_t line,
                   std::size_t count) {
  return {MatrixFileProblem::unevenRows,
          "Řádky souboru nemají stejný počet hodnot: řádek 1 jich má " +
              decimal(firstCount) + ", řádek " + decimal(line) + " " +
              decimal(count) + "."};
}

const Refusal kBadHeader{MatrixFileProblem::badHeader,
                         "Hlavička souboru je neúplná nebo nepodporovaná."};

// The forms Armadillo's automatic detection tells apart, decided the way it
// decides them.
enum class Form { armaText, armaBinary, pgm, csv, ssv, rawBinary, rawText };

Form detectForm(const std::string& bytes) {
  if (bytes.compare(0, 12, "ARMA_MAT_TXT") == 0) return Form::armaText;
  if (bytes.compare(0, 12, "ARMA_MAT_BIN") == 0) return Form::armaBinary;
  if (bytes.compare(0, 2, "P5") == 0) return Form::pgm;
  bool bracket = false, semicolon = false, comma = false;
  const std::size_t n = std::min(bytes.size(), kDetectionBytes);
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c <= 8 || c >= 123) return Form::rawBinary;
    bracket = bracket || c == '(' || c == ')';
    semicolon = semicolon || c == ';';
    comma = comma || c == ',';
  }
  if (semicolon && !bracket) return Form::ssv;
  if (comma && !bracket) return Form::csv;
  return Form::rawText;
}

// Armadillo loops over the rows even when there are no columns, so each
// size is bounded on its own as well as their product.
std::optional<Refusal> checkDeclaredCount(arma::uword rows, arma::uword cols) {
  if (rows > kMaxValues || cols > kMaxValues ||
      (cols != 0 && rows > kMaxValues / cols))
    return Refusal{MatrixFileProblem::declaredTooLarge,
                   "Hlavička souboru ohlašuje matici " + decimal(rows) +
                       " × " + decimal(cols) +
                       ", takové množství hodnot soubor nemůže obsahovat."};
  return std::nullopt;
}

// The header of Armadillo's own forms: a name and two sizes. Armadillo
// allocates the announced size before it reads a single value.
std::optional<Refusal> checkArmaForm(const std::string& bytes, bool text) {
  std::istringstream stream(bytes);
  std::string name;
  arma::uword rows = 0, cols = 0;
  if (!(stream >> name >> rows >> cols)) return kBadHeader;
  if (name != (text ? "ARMA_MAT_TXT_FN008" : "ARMA_MAT_BIN_FN008"))
    return kBadHeader;
  if (auto refusal = checkDeclaredCount(rows, cols)) return refusal;
  if (!text) return std::nullopt;
  // Armadillo's text form takes a value it cannot read as 0.
  std::string token;
  for (arma::uword n = rows * cols; n > 0 && stream >> token; --n)
    if (!isWholeNumber(token)) return notANumber(0, token);
  return std::nullopt;
}

// Armadillo's comment skipping in PGM headers, with one difference: a
// comment that runs to the end of the file, which would keep Armadillo's
// loop waiting for a line end forever, is reported instead.
bool skipPgmComments(std::istream& stream) {
  while (std::isspace(stream.peek())) {
    while (std::isspace(stream.peek())) stream.get();
    if (stream.peek() == '#') {
      while (stream.peek() != '\r' && stream.peek() != '\n') {
        if (stream.peek() == std::char_traits<char>::eof()) return false;
        stream.get();
      }
    }
  }
  return true;
}

std::optional<Refusal> checkPgmForm(const std::string& bytes) {
  std::istringstream stream(bytes);
  std::string name;
  arma::uword rows = 0, cols = 0;
  int maxValue = 0;
  stream >> name;
  if (name != "P5") return kBadHeader;
  if (!skipPgmComments(stream)) return kBadHeader;
  stream >> cols;
  if (!skipPgmComments(stream)) return kBadHeader;
  stream >> rows;
  if (!skipPgmComments(stream)) return kBadHeader;
  stream >> maxValue;
  if (!stream || maxValue <= 0 || maxValue > 65535) return kBadHeader;
  return checkDeclaredCount(rows, cols);
}

// The lines Armadillo reads of a text form: up to the first empty one.
std::vector<std::string_view> textLines(const std::string& bytes) {
  std::vector<std::string_view> lines;
  std::string_view rest(bytes);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    if (line.empty()) break;
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<std::string_view> valuesOf(std::string_view line, char separator) {
  std::vector<std::string_view> values;
  if (separator != ' ') {
    // Armadillo counts a field after every separator, a last empty one too.
    for (std::size_t start = 0;;) {
      const std::size_t end = line.find(separator, start);
      values.push_back(trimmed(line.substr(start, end - start)));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
    return values;
  }
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    if (i > start) values.push_back(line.substr(start, i - start));
  }
  return values;
}

// Every line of a text matrix holds the same number of values, and every
// value is a number. Armadillo checks the first only for blank-separated
// text; separated by commas, it fills a short line and an unreadable value
// with zeros, which would exclude measures nobody meant to exclude.
std::optional<Refusal> checkTextForm(const std::string& bytes, char separator) {
  std::size_t firstCount = 0;
  std::size_t lineNumber = 0;
  for (const std::string_view line : textLines(bytes)) {
    ++lineNumber;
    const std::vector<std::string_view> values = valuesOf(line, separator);
    if (lineNumber == 1) firstCount = values.size();
    if (values.size() != firstCount)
      return unevenRows(firstCount, lineNumber, values.size());
    for (const std::string_view value : values)
      if (!isWholeNumber(value)) return notANumber(lineNumber, value);
  }
  return std::nullopt;
}

std::optional<Refusal> checkBeforeLoading(const std::string& bytes) {
  switch (detectForm(bytes)) {
    case Form::armaText:
      return checkArmaForm(bytes, true);
    case Form::armaBinary:
      return checkArmaForm(bytes, false);
    case Form::pgm:
      return checkPgmForm(bytes);
    case Form::csv:
      return checkTextForm(bytes, ',');
    case Form::ssv:
      return checkTextForm(bytes, ';');
    case Form::rawText:
      return checkTextForm(bytes, ' ');
    case Form::rawBinary:
      break;
  }
  return Refusal{MatrixFileProblem::notText,
                 "Soubor neobsahuje matici čísel v textové podobě."};
}

std::optional<Refusal> checkLoaded(const arma::mat& matrix) {
  if (matrix.is_empty())
    return Refusal{MatrixFileProblem::tooSmall,
                   "Soubor neobsahuje žádná čísla."};
  const auto rows = static_cast<arma::uword>(kMeasureCount);
  const auto cols = static_cast<arma::uword>(kOptionColumnCount);
  if (matrix.n_rows < rows || matrix.n_cols < cols)
    return Refusal{MatrixFileProblem::tooSmall,
                   "Matice v souboru má rozměr " + decimal(matrix.n_rows) +
                       " × " + decimal(matrix.n_cols) +
                       " (řádky × sloupce), potřebný je alespoň " +
                       decimal(rows) + " × " + decimal(cols) + "."};
  for (arma::uword row = 0; row < matrix.n_rows; ++row)
    for (arma::uword col = 0; col < matrix.n_cols; ++col)
      if (!std::isfinite(matrix(row, col)))
        return Refusal{MatrixFileProblem::notFinite,
                       "Hodnota na řádku " + decimal(row + 1) + " ve sloupci " +
                           decimal(col + 1) +
                           " není konečné číslo: je to NaN, nekonečno nebo "
                           "číslo mimo rozsah."};
  return std::nullopt;
}

Refusal tooLarge() {
  return {MatrixFileProblem::tooLarge,
          "Soubor je větší než 1 MiB, preferenční matice je mnohem menší."};
}

std::optional<Refusal> checkSize(std::size_t size) {
  if (size > kMatrixFileMaxBytes) return tooLarge();
  if (size == 0) return Refusal{MatrixFileProblem::empty, "Soubor je prázdný."};
  return std::nullopt;
}

// What the loader takes from a file's bytes: the one rule for both loading
// and saving, so that a save never writes what a load would refuse.
std::optional<Refusal> readMatrix(const std::string& bytes, arma::mat& matrix) {
  if (auto refusal = checkSize(bytes.size())) return refusal;
  if (auto refusal = checkBeforeLoading(bytes)) return refusal;
  std::istringstream stream(bytes);
  if (!matrix.load(stream, arma::auto_detect))
    return Refusal{MatrixFileProblem::notAMatrix,
                   "Obsah souboru nelze přečíst jako matici čísel."};
  return checkLoaded(matrix);
}

Refusal openFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {MatrixFileProblem::cannotOpen, "Soubor neexistuje."};
    case EACCES:
    case EPERM:
      return {MatrixFileProblem::cannotOpen,
              "Ke čtení souboru nemáte oprávnění."};
    case ENXIO:  // a socket
      return {MatrixFileProblem::notAFile, "Zvolená položka není soubor."};
    case EIO:
      return {MatrixFileProblem::cannotOpen, "Chyba při čtení ze zařízení."};
  }
  return {MatrixFileProblem::cannotOpen, describeSystemError(error)};
}

// The whole file, read once, so that the checks and the load see the same
// bytes. The descriptor is opened without blocking, so a named pipe is
// refused instead of waiting for a writer.
std::optional<Refusal> readFile(int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    return Refusal{MatrixFileProblem::notAFile, "Zvolená položka není soubor."};
  if (static_cast<std::size_t>(info.st_size) > kMatrixFileMaxBytes)
    return tooLarge();
  // One byte more than allowed tells a file that has grown since.
  bytes.resize(kMatrixFileMaxBytes + 1);
  std::size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = ::read(fd, &bytes[size], bytes.size() - size);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return Refusal{MatrixFileProblem::unreadable, "Soubor nelze přečíst."};
    size += static_cast<std::size_t>(got);
  }
  bytes.resize(size);
  return std::nullopt;
}

std::optional<Refusal> readFile(const std::string& path, std::string& bytes) {
  const int fd =
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return openFailure(errno);
  std::optional<Refusal> refusal = readFile(fd, bytes);
  ::close(fd);
  return refusal;
}

// One value as "%.14e" with a three-digit exponent.
std::string valueText(double value) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string digits(buffer, static_cast<std::size_t>(length));
  // The C library writes at least two exponent digits; the form has three.
  const std::size_t e = digits.find('e');
  if (e != std::string::npos && digits.size() - (e + 2) < 3)
    digits.insert(e + 2, 3 - (digits.size() - (e + 2)), '0');
  return digits;
}

void appendValue(std::string& text, double value) {
  const std::string digits = valueText(value);
  text += ' ';
  if (digits.size() < 22) text.append(22 - digits.size(), ' ');
  text += digits;
}

// Every value takes 23 characters, every row two more for its end.
std::size_t matrixFileSize(const arma::mat& matrix) {
  return matrix.n_rows * (matrix.n_cols * 23 + 2);
}

}  // namespace

std::string formatMatrixFile(const arma::mat& matrix) {
  std::string text;
  text.reserve(matrixFileSize(matrix));
  for (arma::uword row = 0; row < matrix.n_rows; ++row) {
    for (arma::uword col = 0; col < matrix.n_cols; ++col)
      appendValue(text, matrix(row, col));
    text += "\r\n";
  }
  return text;
}

namespace {

MatrixFileLoad loadChecked(const std::string& path) {
  std::string bytes;
  if (auto refusal = readFile(path, bytes)) return refused(path, *refusal);
  MatrixFileLoad load;
  if (auto refusal = readMatrix(bytes, load.matrix))
    return refused(path, *refusal);
  return load;
}

MatrixFileSave notSaved(const std::string& path, const std::string& reason) {
  return {false, notSavedMessage(path, reason)};
}

MatrixFileSave saveChecked(const std::string& path, const arma::mat& matrix) {
  const std::string unloadable = "Takový soubor by nešlo znovu načíst. ";
  // The size alone rules out an enormous matrix, before its text is made.
  if (matrixFileSize(matrix) > kMatrixFileMaxBytes)
    return notSaved(path, unloadable + tooLarge().reason);
  const std::string bytes = formatMatrixFile(matrix);
  arma::mat readBack;
  if (auto refusal = readMatrix(bytes, readBack))
    return notSaved(path, unloadable + refusal->reason);
  FileWriteResult result = replaceFile(path, bytes);
  return {result.written, std::move(result.problem)};
}

}  // namespace

// Whatever the file holds, no exception leaves the loader.
MatrixFileLoad loadMatrixFile(const std::string& path) {
  try {
    return loadChecked(path);
  } catch (const std::bad_alloc&) {
    return refused(path, {MatrixFileProblem::failed,
                          "Pro načtení souboru není dost paměti."});
  } catch (...) {
    return refused(path, {MatrixFileProblem::failed,
                          "Při čtení souboru došlo k chybě."});
  }
}

MatrixFileSave saveMatrixFile(const std::string& path,
                              const arma::mat& matrix) {
  try {
    return saveChecked(path, matrix);
  } catch (const std::bad_alloc&) {
    return notSaved(path, "Pro uložení souboru není dost paměti.");
  } catch (...) {
    return notSaved(path, "Při ukládání souboru došlo k chybě.");
  }
}

}  // namespace slq
