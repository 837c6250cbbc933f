/*
 * Declares the sheet as a wxFrame whose constructor creates every control. The public pointer
 * fields let code outside the class reach those controls once construction has finished. The IDs
 * are protected static members, so a derived class can see them too.
 */
#pragma once
// Catalogue sheet of one stormwater measure: read-only description texts and
// a notebook of three picture pages. A form without behaviour: no handlers.
// No other window opens it.

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

// Has no methods beyond the constructor and destructor.
class Prohlizeni : public wxFrame {
 public:
  // Only parent is used; the remaining parameters are ignored by the constructor.
  Prohlizeni(wxWindow* parent, wxWindowID id = wxID_ANY,
             const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);
  ~Prohlizeni() override;

  // Non-owning pointers, set in the constructor; the frame owns each control as a child, and a
  // pointer is valid only while the frame exists.
  wxStaticBitmap* StaticBitmap2;
  wxTextCtrl* TextCtrl4;
  wxStaticBox* StaticBox8;
  wxStaticBox* StaticBox5;
  wxNotebook* Notebook1;
  wxStaticBitmap* StaticBitmap1;
  wxTextCtrl* TextCtrl6;
  wxPanel* Panel1;
  wxStaticBox* StaticBox6;
  wxStaticBox* StaticBox1;
  wxStaticBox* StaticBox2;
  wxTextCtrl* TextCtrl2;
  wxStaticBox* StaticBox3;
  wxTextCtrl* TextCtrl7;
  wxTextCtrl* TextCtrl1;
  wxPanel* Panel2;
  wxTextCtrl* TextCtrl5;
  wxTextCtrl* TextCtrl3;
  wxChoice* Choice1;
  wxStaticBitmap* StaticBitmap3;
  wxStaticBox* StaticBox4;

 protected:
  // Assigned with wxNewId at static initialisation, so each control ID is distinct within the
  // program run.
  static const long ID_STATICBOX8;
  static const long ID_CHOICE1;
  static const long ID_TEXTCTRL7;
  static const long ID_TEXTCTRL6;
  static const long ID_TEXTCTRL5;
  static const long ID_TEXTCTRL4;
  static const long ID_TEXTCTRL3;
  static const long ID_TEXTCTRL2;
  static const long ID_TEXTCTRL1;
  static const long ID_STATICBOX3;
  static const long ID_STATICBOX2;
  static const long ID_STATICBOX6;
  static const long ID_STATICBOX4;
  static const long ID_STATICBOX5;
  static const long ID_STATICBOX1;
  static const long ID_STATICBITMAP1;
  static const long ID_STATICBITMAP2;
  static const long ID_PANEL1;
  static const long ID_STATICBITMAP3;
  static const long ID_PANEL2;
  static const long ID_NOTEBOOK1;

  // Paired with an empty wxBEGIN_EVENT_TABLE, so the class binds no events.
  wxDECLARE_EVENT_TABLE();
};
