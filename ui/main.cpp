// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app.h"

int main() { return kestrova::RunKestrova(); }
