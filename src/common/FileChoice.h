#pragma once
// What a file dialog chose, as the system knows it.

#include <string>

class wxFileDialog;

namespace slq {

// The bytes of the path chosen in `dialog`, empty when none is. GTK's
// chooser holds the name as it is on disk; wx's GetPath() reads it as UTF-8
// and so returns nothing at all for a name from an older disk (Latin-2,
// say) that is not.
std::string chosenFileBytes(const wxFileDialog& dialog);

}  // namespace slq
