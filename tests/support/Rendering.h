#pragma once

#include <wx/image.h>

class wxWindow;

namespace slq::test {

// Paints the toolkit container that holds `child`, with all its children in
// their stacking order, into an image of its own. Unlike a grab from the
// screen it does not depend on what other programs show on the same display.
// Returns an invalid image where the toolkit cannot do it.
wxImage renderContainerOf(wxWindow* child);

}  // namespace slq::test
