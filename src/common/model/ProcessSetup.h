#pragma once
// What the program sets for its whole process before anything else runs.

namespace slq {

// - Texts are UTF-8 (LC_CTYPE "C.UTF-8"); numbers stay in the classic "C"
//   form whatever the user's locale says.
// - A write beyond the user's file-size limit fails with EFBIG, which the
//   save reports, instead of raising SIGXFSZ, which would end the program
//   with its unsaved work.
void prepareProcess();

}  // namespace slq
