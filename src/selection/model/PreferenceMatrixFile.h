#pragma once
// The preference-matrix file: Armadillo's raw text form, one line per
// measure and one value per criterion option, as the editors save it.
// Loading takes what Armadillo's automatic detection takes, but only a
// finite matrix large enough for the editors gets through.

#include <string>

#include <armadillo>

namespace slq {

// A file larger than this is refused before it is read.
inline constexpr std::size_t kMatrixFileMaxBytes = 1024 * 1024;

// Why a load was refused.
enum class MatrixFileProblem {
  none,
  cannotOpen,        // missing, or not readable for us
  notAFile,          // a folder or a device
  tooLarge,          // over kMatrixFileMaxBytes
  unreadable,        // reading failed half-way
  empty,
  notText,           // raw binary data, never a matrix of 38 columns
  badHeader,         // an Armadillo or PGM header that cannot be read
  declaredTooLarge,  // a header announcing more values than fit the file
  unevenRows,
  notANumber,
  notAMatrix,        // Armadillo's load refused it
  failed,            // an exception, such as memory running out
  tooSmall,          // less than one row per measure, one column per option
  notFinite,
};

struct MatrixFileLoad {
  arma::mat matrix;  // the file's matrix, in its own size, when accepted
  MatrixFileProblem problem = MatrixFileProblem::none;
  std::string message;  // for the user (UTF-8); empty when accepted

  bool accepted() const { return problem == MatrixFileProblem::none; }
};

struct MatrixFileSave {
  bool saved = false;  // the name now holds the matrix
  // For the user (UTF-8): why nothing was saved, or, when saved, that the
  // save may not survive a crash. Empty when all went well.
  std::string message;
};

// The bytes a save writes: per value one space and the value right-aligned
// in 22 characters as "%.14e" with a three-digit exponent; CR LF after each
// row. A 17 x 38 matrix gives 17 lines of 874 characters.
std::string formatMatrixFile(const arma::mat& matrix);

// Reads the file at `path`, the bytes the system knows it by.
MatrixFileLoad loadMatrixFile(const std::string& path);

// Writes `matrix` to `path` (as for loading) in the form of formatMatrixFile,
// replacing a file of that name whole (ReplaceFile.h). Text that
// loadMatrixFile would refuse is never written: a matrix too large for the
// file limit, smaller than the editors need, or with a value whose text
// would not load back as a finite number leaves the file at `path` as it
// was. No exception leaves it.
MatrixFileSave saveMatrixFile(const std::string& path, const arma::mat& matrix);

}  // namespace slq
