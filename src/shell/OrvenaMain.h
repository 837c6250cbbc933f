/*
 * Declares the hub frame. Its picture buttons, menu items, status bar and bitmap are reached
 * through the pointer fields, and their IDs are static members shared by every instance. The
 * private handlers run only through the event table that wxDECLARE_EVENT_TABLE declares. myDIRPath
 * and the directory dialog give the frame room to hold a chosen folder.
 */
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

// The main window: a fixed-size hub whose picture buttons and "&File" entries
// open the modules and the measure catalogue.
class OrvenaFrame : public wxFrame {
 public:
  OrvenaFrame(wxWindow* parent, wxWindowID id = wxID_ANY);
  ~OrvenaFrame() override;

 private:
  void OnQuit(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnOProjektu(wxCommandEvent& event);
  void OnBitmapButton1Click(wxCommandEvent& event);
  void OnBitmapButton2Click(wxCommandEvent& event);
  void OnBitmapButton3Click(wxCommandEvent& event);
  void OnBitmapButton4Click(wxCommandEvent& event);

  // Returns the directory dialog by reference, so a caller gets a live object and never a null
  // pointer.
  wxDirDialog& folderDialog();

  static const long ID_BITMAPBUTTON4;
  static const long ID_BITMAPBUTTON3;
  static const long ID_BITMAPBUTTON2;
  static const long ID_BITMAPBUTTON1;
  static const long ID_STATICBITMAP1;
  static const long ID_MENUITEM1;
  static const long ID_MENUITEM2;
  static const long ID_MENUITEM3;
  static const long ID_MENUITEM4;
  static const long idMenuQuit;
  static const long idMenuAbout;
  static const long idMenuOProjektu;
  static const long ID_STATUSBAR1;

  wxMenuItem* MenuItem7;
  wxStaticBitmap* StaticBitmap1;
  wxMenuItem* MenuItem4;
  wxBitmapButton* BitmapButton2;
  wxBitmapButton* BitmapButton1;
  wxMenuItem* MenuItem3;
  wxStatusBar* StatusBar1;
  // The only member pointer given an initialiser: it starts as nullptr and holds no dialog until
  // code assigns one.
  wxDirDialog* DirDialog1 = nullptr;
  wxMenuItem* MenuItem6;
  wxBitmapButton* BitmapButton4;
  wxBitmapButton* BitmapButton3;
  wxString myDIRPath;

  wxDECLARE_EVENT_TABLE();
};
