/*
 * Defines clearwin and display with empty bodies, so calls to either leave g untouched.
 */
#include "Module1.h"

#include "framework/Graphics.h"

namespace Module1 {

void clearwin(Graphics&) {}
void display(Graphics&) {}

} // namespace Module1
