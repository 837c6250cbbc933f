/*
 * Declares the application object whose start-up builds and shows the main frame.
 */
#pragma once

#include <wx/app.h>

class OrvenaApp : public wxApp {
 public:
  bool OnInit() override;
};
