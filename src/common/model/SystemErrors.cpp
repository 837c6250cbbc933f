/*
 * Turns an errno value into a Czech sentence for the user. Each cause with a fixed meaning has its
 * own sentence, and codes that share a cause share one sentence, such as ENOSPC with EDQUOT and
 * EMFILE with ENFILE.
 */
#include "common/model/SystemErrors.h"

#include <cerrno>

namespace slq {

std::string describeSystemError(int error) {
  switch (error) {
    case EROFS:
      return "Úložiště je určeno jen pro čtení.";
    case ENOSPC:
    case EDQUOT:
      return "Na disku není dost místa.";
    case EISDIR:
      return "Pod tímto názvem je složka.";
    case ENAMETOOLONG:
      return "Název souboru je příliš dlouhý.";
    case EFBIG:
      return "Soubor je příliš velký.";
    case ELOOP:
      return "Odkazy pod tímto názvem tvoří smyčku nebo jich je příliš mnoho.";
    case EBUSY:
    case ETXTBSY:
      return "Soubor je právě používán.";
    case EMFILE:
    case ENFILE:
      return "Je otevřeno příliš mnoho souborů.";
    case ENOMEM:
      return "Není dost paměti.";
    default:
      // Any other code is named by its number. For example, 5 gives "Chyba systému číslo 5.".
      return "Chyba systému číslo " + std::to_string(error) + ".";
  }
}

}  // namespace slq
