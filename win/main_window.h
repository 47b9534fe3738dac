// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/session/window_session.h"
#include "win/diagram.h"
#include "win/form_fonts.h"

namespace kestrova {

// Every row's control has the number of its row in form/'s table, so that
// the window and whatever looks at it from outside (the tests, a screen
// reader's scripts) find a control by the design's name.
inline constexpr int kFirstControlId = 1000;

inline int ControlId(const Row& row) { return kFirstControlId + static_cast<int>(RowIndex(row)); }

// The row of a control's number, or nullptr for another number.
inline const Row* RowOfControl(int id) {
  const auto index = static_cast<std::size_t>(id - kFirstControlId);
  return id >= kFirstControlId && index < kRowCount ? &RowTable()[index] : nullptr;
}

// The program's window on plain Win32: every row of form/'s table a control,
// and every change of a field handed to the window's session
// (form/session/window_session.h), whose answer it draws.
class TKestrova {
 public:
  // The window's class name, which finds it among the desktop's windows.
  static constexpr wchar_t kClassName[] = L"TKestrova";

  // Creates the window, hidden, at its place and in its size for the
  // screen it opens on; its error boxes carry applicationTitle.
  TKestrova(HINSTANCE instance, std::wstring applicationTitle);
  ~TKestrova();
  TKestrova(const TKestrova&) = delete;
  TKestrova& operator=(const TKestrova&) = delete;

  // The window, or nullptr once it has been closed.
  HWND Handle() const { return window_; }
  void Open(int showCommand);

  // What every change of a field calls: draws what the session answers to
  // the field's new text.
  void Rechnen(const FieldRow& field);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  HWND Control(const Row& row) const { return controls_[RowIndex(row)]; }
  HWND Edit(const FieldRow& field) const { return Control(*field.row); }
  HWND Make(const Row& row, const std::wstring& text);
  // Gives each field its accessible name, its quantity, once.
  void NameFields();
  // Where a row showing text stands at the window's density, after the
  // right edge of the row after, if any, as it stands now.
  RECT PlaceOf(const Row& row, const std::wstring& text, const Row* after) const;
  void Place(const Row& row, const std::wstring& text, const Row* after);
  // Places every row again, and gives it its font, for a new density.
  void Layout(UINT dpi);
  // Draws each row anew as the session says, in its place.
  void Show(const std::vector<RowUpdate>& updates);
  // The tooltip control, made when the mouse first comes to the window: the
  // window opens without waiting for it.
  void MakeTips();
  // Hands the tooltip control a control's tip, as message (TTM_ADDTOOLW,
  // TTM_UPDATETIPTEXTW); nothing while there is no tooltip control.
  void Tip(UINT message, HWND control, std::string_view text);
  void ScaleTips();
  void DrawNote(const DRAWITEMSTRUCT& item, const Row& row);

  HINSTANCE instance_;
  std::wstring title_;
  HWND window_ = nullptr;
  WindowSession session_;
  Diagram diagram_;
  HDC measure_;  // where texts are measured
  UINT dpi_ = 0;
  std::unique_ptr<FormFonts> fonts_;
  HWND tips_ = nullptr;
  // By row of the table; none for the picture, nor for a row not shown yet.
  std::array<HWND, kRowCount> controls_{};
  bool fieldsNamed_ = false;
};

}  // namespace kestrova
