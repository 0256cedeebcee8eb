#include "WindowIntro.h"

WindowIntro::WindowIntro() : Label2(new QLabel(this)), Label3(new QLabel(this)) {
    setWindowTitle("Corvane");
    setFixedSize(450, 400);
    Label2->setGeometry(14, 91, 418, 230);
    Label2->setWordWrap(true);
    Label3->setGeometry(0, 359, 450, 38);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}
