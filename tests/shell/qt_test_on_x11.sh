#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvant developers

# Runs a Qt Test program on a private Xvfb server instead of the offscreen
# platform, for what needs the real event loop's order of events, with
# openbox managing the windows when asked.
#   qt_test_on_x11.sh [--openbox] TEST [ARG...]
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
start_x11_session "${1:-}"
if [ "${1:-}" = "--openbox" ]; then shift; fi
QT_QPA_PLATFORM=xcb "$@"
