#!/bin/sh
# Runs a test program under the xcb platform on a private Xvfb server.
# Exit status 77 (skipped) where no X server can be started.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "SKIP: xvfb-run is not installed" >&2
    exit 77
fi
if ! xvfb-run -a -s "-screen 0 1920x1080x24" true >/dev/null 2>&1; then
    echo "SKIP: Xvfb cannot start here" >&2
    exit 77
fi
# Widgets draw without GL; Qt's GLX integration would load the machine's GL
# driver, whose own leaks at exit no sanitizer suppression can name.
QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none exec xvfb-run -a -s "-screen 0 1920x1080x24" "$@"
