// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win/main_window.h"

#include <commctrl.h>

#include <span>
#include <utility>

#include "form/rows/window.h"
#include "form/wording/catalogue.h"
#include "win/field_edit.h"
#include "win/resource_ids.h"
#include "win/scale.h"
#include "win/show_error.h"
#include "win/wide_text.h"

namespace kestrova {
namespace {

constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

COLORREF ToColor(Rgb rgb) {
  return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(KESTROVA_ICON));  // the small one of it too
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = CreateSolidBrush(ToColor(kSilver));  // Windows deletes it with the class
  windowClass.lpszClassName = TKestrova::kClassName;
  RegisterClassExW(&windowClass);
}

// A row's ink and ground on dc; returns the brush of its ground.
HBRUSH Colour(HDC dc, const Row& row) {
  SetTextColor(dc, row.ink == RowInk::Blue     ? ToColor(kBlue)
                   : row.ink == RowInk::Maroon ? ToColor(kMaroon)
                                               : GetSysColor(COLOR_WINDOWTEXT));
  const COLORREF ground = row.ground == RowGround::Form      ? ToColor(kSilver)
                          : row.ground == RowGround::Light3D ? ToColor(kLight3D)
                                                             : GetSysColor(COLOR_BTNFACE);
  SetBkColor(dc, ground);
  SetDCBrushColor(dc, ground);
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

}  // namespace

TKestrova::TKestrova(HINSTANCE instance, std::wstring applicationTitle)
    : instance_(instance),
      title_(std::move(applicationTitle)),
      diagram_(instance),
      measure_(CreateCompatibleDC(nullptr)) {
  RegisterWindowClass(instance, WindowProc);
  CreateWindowExW(0, kClassName, Wide(WindowCaption()).c_str(), kWindowStyle, kWindowLeft, kWindowTop, 0, 0,
                  nullptr, nullptr, instance, this);
  // Every control is made at its place for the screen the window opens on.
  dpi_ = GetDpiForWindow(window_);
  fonts_ = std::make_unique<FormFonts>(dpi_);
  // A new control lies beneath those made before it. So the fields come
  // first, in tab order, above every label, in the order the dialog
  // manager tabs through them; then the other rows shown at start, from the
  // last of the table up, so that a later row lies above an earlier one.
  for (const FieldRow& field : FieldTable()) Make(*field.row, Wide(session_.Text(field)));
  const std::span<const Row> table = RowTable();
  for (auto row = table.rbegin(); row != table.rend(); ++row) {
    if (row->kind != RowKind::Edit && session_.Look(*row).shown) Make(*row, Wide(row->text));
  }
  Show(session_.Opening());
  // The client area's design size at the window's density, at the window's
  // place in screen pixels.
  RECT frame = {0, 0, Scaled(kClientWidth, dpi_), Scaled(kClientHeight, dpi_)};
  AdjustWindowRectExForDpi(&frame, kWindowStyle, FALSE, 0, dpi_);
  SetWindowPos(window_, nullptr, kWindowLeft, kWindowTop, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(Edit(WindowSession::StartField()), EM_SETSEL, 0, -1);
}

TKestrova::~TKestrova() {
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteDC(measure_);
}

// Makes the control of a row at its place, with its text, in its font.
HWND TKestrova::Make(const Row& row, const std::wstring& text) {
  const RECT place = PlaceOf(row, text, AfterOf(row));
  const auto make = [&](DWORD extendedStyle, const wchar_t* type, DWORD style) {
    return CreateWindowExW(extendedStyle, type, text.c_str(), WS_CHILD | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, window_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(row))), instance_, nullptr);
  };
  HWND control = nullptr;
  switch (row.kind) {
    case RowKind::Picture:
      return nullptr;  // drawn by the window itself, beneath every control
    case RowKind::Label:
      // SS_NOTIFY: a label takes the mouse, so that its tooltip shows.
      control = make(0, L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX | SS_NOTIFY);
      break;
    case RowKind::Edit:
      control = make(WS_EX_CLIENTEDGE, L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL);
      MakeFieldEdit(control, session_);
      break;
    case RowKind::Note:
      // Painted by the window (DrawNote); its window text is its tip, which
      // a screen reader reads. Beneath every control, so that Active
      // Accessibility still names each field after the label just before it.
      control = make(0, L"STATIC", SS_OWNERDRAW | SS_NOTIFY);
      SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
  }
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Of(row.font)), FALSE);
  Tip(TTM_ADDTOOLW, control, session_.Look(row).tip);
  return controls_[RowIndex(row)] = control;
}

void TKestrova::NameFields() {
  if (fieldsNamed_) return;
  fieldsNamed_ = true;
  // Active Accessibility names an edit after the label just before it, and
  // a hidden label does. Made only when asked for: under Wine every control
  // costs the start a millisecond, and most starts have no screen reader.
  for (const FieldRow& row : FieldTable()) {
    HWND field = Edit(row);
    HWND name = CreateWindowExW(0, L"STATIC", Wide(Say(row.accessibleName)).c_str(), WS_CHILD | SS_NOPREFIX,
                                0, 0, 0, 0, window_, nullptr, instance_, nullptr);
    HWND above = GetWindow(field, GW_HWNDPREV);
    SetWindowPos(name, above != nullptr ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

RECT TKestrova::PlaceOf(const Row& row, const std::wstring& text, const Row* after) const {
  SIZE size = {};
  SelectObject(measure_, fonts_->Of(row.font));
  GetTextExtentPoint32W(measure_, text.c_str(), static_cast<int>(text.size()), &size);
  RECT edge = {};
  if (after != nullptr && Control(*after) != nullptr) {
    GetWindowRect(Control(*after), &edge);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&edge), 2);
  }
  return ToRECT(
      PlaceFor(row, ScaledRect(row.geometry, dpi_), size.cx, Scaled(kTextHeight, dpi_), edge.right));
}

void TKestrova::Place(const Row& row, const std::wstring& text, const Row* after) {
  const RECT place = PlaceOf(row, text, after);
  SetWindowPos(Control(row), nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TKestrova::Layout(UINT dpi) {
  dpi_ = dpi;
  // The fonts of the density before are deleted once no control uses them.
  const std::unique_ptr<FormFonts> before = std::exchange(fonts_, std::make_unique<FormFonts>(dpi));
  for (const Row& row : RowTable()) {
    if (Control(row) == nullptr) continue;
    SendMessageW(Control(row), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_->Of(row.font)), FALSE);
    Place(row, Wide(session_.Look(row).text), AfterOf(row));
  }
  ScaleTips();
  InvalidateRect(window_, nullptr, TRUE);
}

void TKestrova::Open(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetFocus(Edit(session_.Entered()));
}

void TKestrova::Rechnen(const FieldRow& field) {
  const Answer answer = session_.Change(field, Utf8(WindowText(Edit(field))));
  Show(answer.rows);  // the notes too, in sight while a box is open
  if (answer.box) ShowError(window_, title_, answer.box->text, Edit(*answer.box->focusAfter));
}

void TKestrova::Show(const std::vector<RowUpdate>& updates) {
  for (const RowUpdate& update : updates) {
    const Row& row = *update.row;
    HWND control = Control(row);
    if (control == nullptr && !update.shown) continue;  // made when first shown
    if (control == nullptr) control = Make(row, L"");
    if (update.tip) {
      Tip(TTM_UPDATETIPTEXTW, control, *update.tip);
      if (row.kind == RowKind::Note) SetWindowTextW(control, Wide(*update.tip).c_str());
    }
    if (update.text) {
      // At its new width first: a static control paints a new text at once,
      // wrapped to the width it has, and a widening after that repaints only
      // the strip it adds, so that "Ncm" would stay wrapped out of sight.
      const std::wstring text = Wide(*update.text);
      Place(row, text, update.after);
      if (row.kind == RowKind::Note) InvalidateRect(control, nullptr, TRUE);
      if (row.kind == RowKind::Label) SetWindowTextW(control, text.c_str());
    }
    ShowWindow(control, update.shown ? SW_SHOWNA : SW_HIDE);
  }
}

void TKestrova::MakeTips() {
  tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                          nullptr, nullptr);
  ScaleTips();
  for (const Row& row : RowTable()) {
    if (Control(row) != nullptr) Tip(TTM_ADDTOOLW, Control(row), session_.Look(row).tip);
  }
}

void TKestrova::Tip(UINT message, HWND control, std::string_view text) {
  if (tips_ == nullptr) return;
  std::wstring wide = Wide(text);
  TOOLINFOW info = {};
  info.cbSize = sizeof(info);
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = window_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = wide.data();  // copied by the tooltip control
  SendMessageW(tips_, message, 0, reinterpret_cast<LPARAM>(&info));
}

// A tip breaks at its own line breaks, and only there unless it is wider.
void TKestrova::ScaleTips() {
  if (tips_ != nullptr) SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scaled(400, dpi_));
}

// A note: its text on its ground, cut short with "…" where it is narrower.
void TKestrova::DrawNote(const DRAWITEMSTRUCT& item, const Row& row) {
  const std::wstring text = Wide(session_.Look(row).text);
  RECT place = item.rcItem;
  FillRect(item.hDC, &place, Colour(item.hDC, row));
  SelectObject(item.hDC, fonts_->Of(row.font));
  SetBkMode(item.hDC, TRANSPARENT);
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &place,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

LRESULT TKestrova::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      // Enter and Escape (IDOK, IDCANCEL from the dialog manager) do nothing.
      const Row* row = RowOfControl(LOWORD(wParam));
      const FieldRow* field = row != nullptr ? FieldOf(*row) : nullptr;
      if (field == nullptr) return 0;
      if (HIWORD(wParam) == EN_CHANGE) Rechnen(*field);
      if (HIWORD(wParam) == EN_SETFOCUS) session_.Enter(*field);
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (const Row* row = RowOfControl(static_cast<int>(item->CtlID))) {
        DrawNote(*item, *row);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC: {
      const Row* row = RowOfControl(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      if (row != nullptr && row->kind == RowKind::Label)
        return reinterpret_cast<LRESULT>(Colour(reinterpret_cast<HDC>(wParam), *row));
      break;
    }
    case WM_GETOBJECT:  // a screen reader, or another client of accessibility, asks
    case kFieldAskedAbout:
      NameFields();
      if (message == kFieldAskedAbout) return 0;
      break;
    case WM_SETCURSOR:
      if (tips_ == nullptr) MakeTips();  // the mouse has come: its tips can show
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      diagram_.Paint(BeginPaint(window_, &paint), PictureRow(), dpi_);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ACTIVATE:
      // Back to the field the user was in, when the window is activated
      // again (after an error box, or from another program).
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(Edit(session_.Entered()));
      return 0;
    case WM_SETFOCUS:
      SetFocus(Edit(session_.Entered()));
      return 0;
    case WM_DPICHANGED: {
      Layout(HIWORD(wParam));
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK TKestrova::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TKestrova*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TKestrova*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  // A fault of the calculation comes back from the session as its box; only
  // running out of memory could throw here, and noexcept ends the program
  // then rather than unwind through Windows' frames.
  return self->Handle(message, wParam, lParam);
}

}  // namespace kestrova
