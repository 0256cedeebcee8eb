#pragma once

// Ends the event loop; the program then exits with this code.
void Quit(int code);
