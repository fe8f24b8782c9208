#!/usr/bin/python3
# The peer of W7 in Qt 5 (python3-pyqt5): a tool tip over a window, two
# texts in turn, each show timed from the call to its pixels on the screen
# (a pointer query, which waits for Qt's connection to the server, ends
# it). A tip hides after a short fade in Qt: each show waits for the last
# tip to be gone, untimed, so that each is a show from nothing.
#   qt_tip.py [SHOWS]
import sys
import time

from PyQt5.QtCore import QPoint
from PyQt5.QtGui import QCursor
from PyQt5.QtWidgets import QApplication, QToolTip, QWidget


def main():
    shows = int(sys.argv[1]) if len(sys.argv) > 1 else 40
    app = QApplication(sys.argv)
    window = QWidget()
    window.setGeometry(40, 40, 456, 391)
    window.show()
    while not window.isVisible():
        app.processEvents()
    for _ in range(20):
        app.processEvents()
    texts = ["Add a new folder to the list", "Delete"]
    times = []
    for i in range(shows):
        start = time.perf_counter()
        QToolTip.showText(QPoint(200 + 100 * (i % 2), 200), texts[i % 2], window)
        while not QToolTip.isVisible():
            app.processEvents()
        app.processEvents()  # Its paint.
        QCursor.pos()
        times.append((time.perf_counter() - start) * 1000)
        QToolTip.hideText()
        deadline = time.perf_counter() + 2
        while QToolTip.isVisible() and time.perf_counter() < deadline:
            app.processEvents()
            time.sleep(0.001)
    rest = times[1:]
    # As W7 prints it: the first show, then the others' total over their number.
    print("qt-tip first-tip=%.3fms/1 tip=%.3fms/%d" % (times[0], sum(rest), len(rest)))


main()
