// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/key_order.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <deque>

namespace kestrova {
namespace {

// Key presses and releases share one layout.
using KeyEvent = xcb_key_press_event_t;

// The window a key would reach now: the focus window, shown, and blocked by
// no modal window; or none.
QWindow* KeyTarget() {
  QWindow* focus = QGuiApplication::focusWindow();
  if (focus == nullptr || !focus->isVisible()) return nullptr;
  const QWindow* modal = QGuiApplication::modalWindow();
  return modal == nullptr || modal == focus ? focus : nullptr;
}

bool SameKey(const KeyEvent& a, const KeyEvent& b) {
  return (a.response_type & 0x7f) == (b.response_type & 0x7f) && a.detail == b.detail && a.time == b.time &&
         a.state == b.state;
}

class KeyQueue : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit KeyQueue(xcb_connection_t* connection) : QObject(qGuiApp), connection_(connection) {
    qGuiApp->installNativeEventFilter(this);
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyQueue::SendNext);
  }

  // A window shown or hidden may open or close a modal box without moving
  // the focus (one closed before it had the focus): the first key that
  // waits may go on.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!waiting_.empty() && object->isWindowType() &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
      QMetaObject::invokeMethod(this, &KeyQueue::SendNext, Qt::QueuedConnection);
    return false;
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    const auto& key = *reinterpret_cast<const KeyEvent*>(event);
    if (sent_ && (event->response_type & 0x80) != 0 && SameKey(key, waiting_.front())) {
      sent_ = false;                            // back from the X server: the first that waits
      if (KeyTarget() == nullptr) return true;  // waits on, for the focus
      waiting_.pop_front();
      return Hand();
    }
    if (waiting_.empty() && !handing_ && KeyTarget() != nullptr) return Hand();
    waiting_.push_back(key);
    return true;
  }

 private:
  // Lets Qt take the key now; the next is sent once Qt has handled it, which
  // it does after reading every key that has come in.
  bool Hand() {
    handing_ = true;
    QMetaObject::invokeMethod(this, &KeyQueue::Handled, Qt::QueuedConnection);
    return false;
  }

  void Handled() {
    handing_ = false;
    SendNext();
  }

  void SendNext() {
    if (waiting_.empty() || handing_ || sent_) return;
    QWindow* target = KeyTarget();
    if (target == nullptr) return;  // until the focus is in a window that takes keys
    KeyEvent& key = waiting_.front();
    key.response_type &= 0x7f;
    key.event = static_cast<xcb_window_t>(target->winId());
    xcb_send_event(connection_, false, key.event, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&key));
    xcb_flush(connection_);
    sent_ = true;
  }

  xcb_connection_t* connection_;
  std::deque<KeyEvent> waiting_;  // in the order typed; the first may be on its way back (sent_)
  bool sent_ = false;
  bool handing_ = false;  // a key handed to Qt has not been handled yet
};

}  // namespace

void KeepKeysInOrder() {
  static QPointer<KeyQueue> queue;  // one for the application, which owns it
  if (queue != nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    queue = new KeyQueue(x11->connection());
}

}  // namespace kestrova
