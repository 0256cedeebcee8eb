#include "WindowParameters.h"

WindowParameters::WindowParameters() : PushButton1(new QPushButton("AB", this)) {
    setWindowTitle("Parameters");
    setFixedSize(480, 380);
    PushButton1->setGeometry(253, 272, 60, 20);
}
