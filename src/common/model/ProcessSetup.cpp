/*
 * Sets UTF-8 character handling and ignores SIGXFSZ for the whole process.
 */
#include "common/model/ProcessSetup.h"

#include <clocale>
#include <csignal>

namespace slq {

void prepareProcess() {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace slq
