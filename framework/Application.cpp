/*
 * Ends the Qt event loop, so that exec returns the given code.
 */
#include "Application.h"

#include <QCoreApplication>

void Quit(int code) {
    QCoreApplication::exit(code);
}
